#pragma once
#include <functional>

class TGLContext;
class TGLWidgetDevice;
class TGLWorldBuffer;

enum class TVSyncMode { vsmSync, vsmNoSync };

// Gives a viewer's OpenGL widget the frame buffer its buffer asks for (and
// what the viewer's own preparation adds) and the swap interval of the
// vertical-sync mode (1 synchronised, 0 not). Qt takes both only when it
// makes the widget's context: call before the widget is first shown, and
// before a new context is made.
void PrepareViewerFormat(TGLWidgetDevice& device, const TGLWorldBuffer& buffer, TVSyncMode vsync,
                         const std::function<void(TGLContext&)>& viewerPreparation = {});

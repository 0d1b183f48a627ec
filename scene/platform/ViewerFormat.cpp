/*
 * Collects a context's wishes from the buffer and from the viewer's preparation. It lets the
 * device set the widget's format from them, then adds the swap interval to that format.
 */
#include "scene/platform/ViewerFormat.h"

#include <QOpenGLWidget>

#include "scene/GLWorldBuffer.h"
#include "scene/platform/GLQtContext.h"

void PrepareViewerFormat(TGLWidgetDevice& device, const TGLWorldBuffer& buffer, TVSyncMode vsync,
                         const std::function<void(TGLContext&)>& viewerPreparation) {
  TGLQtContext wanted;  // never created: it only carries the wishes
  buffer.PrepareContextFormat(wanted);
  if (viewerPreparation) viewerPreparation(wanted);
  device.PrepareFormat(wanted);
  // Reads back the format the device left on the widget, so that the device's choices stay and
  // only the swap interval changes.
  QSurfaceFormat format = device.Widget().format();
  format.setSwapInterval(vsync == TVSyncMode::vsmSync ? 1 : 0);
  device.Widget().setFormat(format);
}

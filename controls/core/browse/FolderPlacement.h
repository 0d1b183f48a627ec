#pragma once
#include <optional>

#include "platform/core/Geometry.h"

// Where the folder dialog goes on the screen.
enum TVcFolderPos { fpDefault, fpScreenCenter, fpFormCenter, fpTopLeft, fpTopRight, fpBottomLeft, fpBottomRight };

// The window's top-left corner for a dialog of w x h inside the work area
// (the screen less its panels) or over the owner window; nullopt leaves
// the window where it is. Centring halves toward zero; the screen's centre
// is that of the work area wherever it lies, also on a second screen or
// beside a panel at the left or top.
std::optional<TPoint> FolderDialogOrigin(TVcFolderPos position, const TRect& workArea, int w, int h,
                                         const TRect& owner);

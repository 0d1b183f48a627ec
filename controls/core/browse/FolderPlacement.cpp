/*
 * Computes the folder dialog's top-left corner for each placement choice from the work area, the
 * owner rectangle, and the system's frame and caption metrics.
 */
#include "controls/core/browse/FolderPlacement.h"

#include "platform/core/SystemMetrics.h"

std::optional<TPoint> FolderDialogOrigin(TVcFolderPos position, const TRect& workArea, int w, int h,
                                         const TRect& owner) {
  const int frameWidth = GetSystemMetrics(SM_CXFIXEDFRAME);
  const int frameHeight = GetSystemMetrics(SM_CYFIXEDFRAME);
  const int caption = GetSystemMetrics(SM_CYCAPTION);
  switch (position) {
    case fpDefault: return std::nullopt;
    case fpScreenCenter:
      // Example: a work area of 0,0 to 1920,1040 and a 400 x 300 dialog give (760, 370). A dialog
      // larger than the area gets a negative offset, which is kept.
      return TPoint{workArea.Left + (workArea.Right - workArea.Left - w) / 2,
                    workArea.Top + (workArea.Bottom - workArea.Top - h) / 2};
    case fpFormCenter:
      return TPoint{owner.Left + (owner.Right - owner.Left - w) / 2, owner.Top + (owner.Bottom - owner.Top - h) / 2};
    case fpTopLeft: return TPoint{workArea.Left, workArea.Top};
    case fpTopRight: return TPoint{workArea.Right - w - frameWidth, workArea.Top};
    case fpBottomLeft: return TPoint{workArea.Left, workArea.Bottom - h - caption + frameHeight};
    case fpBottomRight: return TPoint{workArea.Right - w - frameWidth, workArea.Bottom - h - caption - frameHeight};
  }
  // Reached only for a position value outside the enum.
  return std::nullopt;
}

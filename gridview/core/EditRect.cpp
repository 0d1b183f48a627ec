/*
 * Computes where an editor's text goes within its client area: margins on both sides, an extra
 * left indent while a preview shows, and top and bottom set by vertical alignment.
 */
#include "gridview/core/EditRect.h"

namespace {

constexpr int kPreviewIndent = 27;

}  // namespace

TRect EditTextRect(int clientWidth, int clientHeight, int textHeight, int margin,
                   TVerticalAlignment verticalAlignment, bool showPreview) {
  TRect r;
  r.Left = margin + 2 + (showPreview ? kPreviewIndent : 0);
  r.Right = clientWidth - (margin + 1);
  switch (verticalAlignment) {
    case vaTop:
      r.Top = margin;
      r.Bottom = r.Top + textHeight;
      break;
    case vaMiddle:
      // Example: clientHeight 21 and textHeight 13 give top 10 - 6 = 4 and bottom 17.
      r.Top = (clientHeight - 1) / 2 - textHeight / 2;
      r.Bottom = r.Top + textHeight;
      break;
    case vaBottom:
      r.Bottom = clientHeight - margin;
      r.Top = r.Bottom - textHeight;
      break;
  }
  return r;
}

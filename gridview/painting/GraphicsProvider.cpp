/*
 * Shared drawing routines: button faces framed with Frame3D, focus frames, gradients built one
 * line at a time, and text drawn through Canvas::DrawText with flags derived from the alignment.
 */
#include "gridview/painting/GraphicsProvider.h"

#include "platform/Edges.h"

void TGraphicsProvider::DrawButtonFace(Canvas& canvas, const TRect& rect, bool pressed) {
  // The fill stops one pixel inside, so the frame drawn next takes the outer ring.
  canvas.FillRect(InflateRect(rect, -1, -1), clBtnFace);
  TRect frame = rect;
  Frame3D(canvas, frame, clBtnHighlight, pressed ? clWindowFrame : clBtnShadow, 1);
}

void TGraphicsProvider::DrawFocus(Canvas& canvas, const TRect& rect, bool solid) {
  if (!solid) {
    canvas.DrawFocusRect(rect);
    return;
  }
  // Only the brush colour is changed for FrameRect, and the whole brush is put back afterwards.
  const TBrush brush = canvas.Brush;
  canvas.Brush.Color = clHighlight;
  canvas.FrameRect(rect);
  canvas.Brush = brush;
}

void TGraphicsProvider::GradientVertical(Canvas& canvas, const TRect& rect, TColor colorTo, TColor colorFrom) {
  // The height is a double so the ratio is a fraction. Example: height 4 gives ratios 0, 0.25, 0.5
  // and 0.75, so the last row comes near colorTo but never reaches it.
  const double height = rect.Height();
  for (int y = rect.Top; y < rect.Bottom; ++y) {
    canvas.FillRect(Rect(rect.Left, y, rect.Right, y + 1), ::MixColors(colorFrom, colorTo, (y - rect.Top) / height));
  }
}

void TGraphicsProvider::GradientHorizontal(Canvas& canvas, const TRect& rect, TColor colorTo, TColor colorFrom) {
  const double width = rect.Width();
  for (int x = rect.Left; x < rect.Right; ++x) {
    canvas.FillRect(Rect(x, rect.Top, x + 1, rect.Bottom), ::MixColors(colorFrom, colorTo, (x - rect.Left) / width));
  }
}

void TGraphicsProvider::DrawSingleLine(Canvas& canvas, const TRect& rect, const QString& text, bool rightToLeft,
                                       TAlignment alignment) {
  unsigned flags =
      DT_END_ELLIPSIS | DT_NOPREFIX | DT_NOCLIP | DT_SINGLELINE | DT_VCENTER | AlignmentTextFlag(alignment);
  if (rightToLeft) flags |= DT_RTLREADING;
  TRect box = rect;
  // A clear brush lets the cell's background show behind the glyphs.
  canvas.Brush.Style = bsClear;
  canvas.DrawText(text, box, flags);
  canvas.Brush.Style = bsSolid;
}

void TGraphicsProvider::DrawTextBox(Canvas& canvas, const TRect& rect, const QString& text, bool wordWrap,
                                    TVerticalAlignment verticalAlignment, TAlignment alignment) {
  unsigned flags = DT_NOPREFIX | AlignmentTextFlag(alignment) | (wordWrap ? DT_WORDBREAK : DT_SINGLELINE);
  // vaTop adds no flag, so the text starts at the top unless one of these is set.
  if (verticalAlignment == vaMiddle) flags |= DT_VCENTER;
  if (verticalAlignment == vaBottom) flags |= DT_BOTTOM;
  TRect box = rect;
  canvas.DrawText(text, box, flags);
}

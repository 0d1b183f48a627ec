/*
 * Keeps the colour and tag of colour speed buttons and repaints only on a real change. Paints the
 * colour cell over the base speed-button face in one of three shapes, chosen by whether the button
 * has a glyph or a caption.
 */
#include "controls/buttons/ColorSpeedButtons.h"

namespace {

constexpr TColor kFrameGray = RGB(128, 128, 128);

}  // namespace

void TVcColorSpeedButton::SetButtonColor(TColor color) {
  if (color == buttonColor_) return;
  buttonColor_ = color;
  update();
}

void TVcSubColorButton::SetEdgeWidth(int width) {
  if (width == edgeWidth_) return;
  edgeWidth_ = width;
  update();
}

void TVcSubColorButton::Paint(Canvas& canvas) {
  TVcColorSpeedButton::Paint(canvas);
  const TColor color = isEnabled() ? ButtonColor() : kFrameGray;
  // EdgeWidthValue is virtual: it is a fifth of the height here and the stored EdgeWidth in the
  // colour button's main half. A negative value falls back to a fifth of the height.
  int edge = EdgeWidthValue();
  if (edge < 0) edge = height() / 5;
  const int w = width();
  const int h = height();
  canvas.Pen = TPen{};
  canvas.Pen.Color = kFrameGray;
  canvas.Brush = TBrush{};
  canvas.Brush.Color = color;
  if (Glyph().isNull() && Caption().isEmpty()) {
    // A plain cell: the colour fills the button, edge pixels in from every side, framed in grey.
    canvas.Rectangle(Rect(edge, edge, w - edge, h - edge));
  } else if (Glyph().isNull()) {
    // A frame round the whole caption button, and the colour at its left.
    const int in = edge - 1;
    canvas.Brush.Style = bsClear;
    canvas.Polygon({{in, in}, {w - in, in}, {w - in, h - in}, {in, h - in}});
    canvas.Brush.Style = bsSolid;
    // The square runs from just inside the frame to x = h, so its width follows the height. With h
    // = 22 and edge 4 it spans 5..22 across and 5..18 down.
    canvas.Rectangle(Rect(edge + 1, edge + 1, h, h - edge));
  } else {
    const int shift = (DrawState() == bsDown || DrawState() == bsExclusive) ? 1 : 0;
    // A 17-by-4 bar below the glyph's centre, shifted one pixel down and right when pressed. For w
    // = 23 and h = 22, up, it covers x 2..19 and y 15..19.
    const int x = w / 2 - 9 + shift;
    const int y = h / 2 + 4 + shift;
    canvas.FillRect(Rect(x, y, x + 17, y + 4), color);
  }
  // Pen and brush are reset so that later painting on this canvas starts from the defaults.
  canvas.Pen = TPen{};
  canvas.Brush = TBrush{};
}

/*
 * Draws 3D borders as rings of one-pixel lines. DrawEdge picks outer and inner ring colours from
 * the edge and flag bits and draws the rings from the outside in. Each ring shrinks the rectangle
 * on the sides it drew. After that come an optional face fill and, with BF_ADJUST, a write-back of
 * the inner rectangle. Frame3D draws `width` rings in two colours and always shrinks the caller's
 * rectangle. Both put the caller's pen back.
 */
#include "platform/Edges.h"

namespace {

struct RingColors {
  TColor light;
  TColor dark;
};

// Lines of one ring on the requested sides; the dark lines are drawn last
// so that they own the top-right and bottom-left corners.
void DrawRing(Canvas& canvas, const TRect& r, unsigned sides, RingColors colors) {
  // The pen is reset first so that the caller's width or style cannot thicken the lines.
  canvas.Pen = TPen{};
  canvas.Pen.Color = colors.light;
  if (sides & BF_LEFT) {
    canvas.MoveTo(r.Left, r.Bottom - 1);
    // Lines end one past their last pixel, as the top line does at r.Right, so running to Top - 1
    // covers row r.Top.
    canvas.LineTo(r.Left, r.Top - 1);
  }
  if (sides & BF_TOP) {
    canvas.MoveTo(r.Left, r.Top);
    canvas.LineTo(r.Right, r.Top);
  }
  canvas.Pen.Color = colors.dark;
  if (sides & BF_RIGHT) {
    canvas.MoveTo(r.Right - 1, r.Top);
    canvas.LineTo(r.Right - 1, r.Bottom);
  }
  if (sides & BF_BOTTOM) {
    canvas.MoveTo(r.Left, r.Bottom - 1);
    canvas.LineTo(r.Right, r.Bottom - 1);
  }
}

TRect Shrink(TRect r, unsigned sides) {
  // Only the drawn sides move. BF_LEFT | BF_TOP on (0,0,10,10) gives (1,1,10,10).
  if (sides & BF_LEFT) ++r.Left;
  if (sides & BF_TOP) ++r.Top;
  if (sides & BF_RIGHT) --r.Right;
  if (sides & BF_BOTTOM) --r.Bottom;
  return r;
}

RingColors OuterColors(unsigned edge, unsigned flags) {
  // BF_MONO wins over BF_FLAT, and both win over the raised or sunken bits. Without the raised
  // bit, the outer ring is drawn sunken.
  if (flags & BF_MONO) return {clWindowFrame, clWindowFrame};
  if (flags & BF_FLAT) return {clBtnShadow, clBtnShadow};
  if (edge & BDR_RAISEDOUTER) return {cl3DLight, cl3DDkShadow};
  return {clBtnShadow, clBtnHighlight};
}

RingColors InnerColors(unsigned edge, unsigned flags) {
  if (flags & BF_MONO) return {clWindow, clWindow};
  if (flags & BF_FLAT) return {clBtnFace, clBtnFace};
  if (edge & BDR_RAISEDINNER) return {clBtnHighlight, clBtnShadow};
  return {cl3DDkShadow, cl3DLight};
}

}  // namespace

bool DrawEdge(Canvas& canvas, TRect& rect, unsigned edge, unsigned flags) {
  const bool outer = edge & (BDR_RAISEDOUTER | BDR_SUNKENOUTER);
  const bool inner = edge & (BDR_RAISEDINNER | BDR_SUNKENINNER);
  // With no border bit set, nothing is drawn, the rectangle is left as it was, and the result is
  // false.
  if (!outer && !inner) return false;
  const TPen pen = canvas.Pen;
  const unsigned sides = flags & BF_RECT;
  TRect r = rect;
  if (outer) {
    DrawRing(canvas, r, sides, OuterColors(edge, flags));
    r = Shrink(r, sides);
  }
  if (inner) {
    DrawRing(canvas, r, sides, InnerColors(edge, flags));
    r = Shrink(r, sides);
  }
  if (flags & BF_MIDDLE) canvas.FillRect(r, clBtnFace);
  canvas.Pen = pen;
  // Only with BF_ADJUST does the caller's rectangle become the interior. For example, both rings
  // on all four sides take two pixels from each side.
  if (flags & BF_ADJUST) rect = r;
  return true;
}

void Frame3D(Canvas& canvas, TRect& rect, TColor topColor, TColor bottomColor, int width) {
  const TPen pen = canvas.Pen;
  for (int i = 0; i < width; ++i) {
    DrawRing(canvas, rect, BF_RECT, {topColor, bottomColor});
    // The caller's rectangle is narrowed after each ring, so it ends inside the frame. A width of
    // zero or less draws nothing.
    rect = InflateRect(rect, -1, -1);
  }
  canvas.Pen = pen;
}

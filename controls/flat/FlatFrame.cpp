/*
 * Draws the flat controls' frames as one-pixel rings on a rectangle's outline. Plain rings come
 * from Outline and 3D edges from DrawEdge, and Shrunk moves a second ring one pixel inwards. Only
 * fkThinBorder and fkNoBorder use the caller's colours; the other kinds use system colours.
 */
#include "controls/flat/FlatFrame.h"

#include "platform/Edges.h"

namespace {

// A one-pixel outline in the colour, inside left empty.
void Outline(Canvas& canvas, const TRect& rect, TColor color) {
  canvas.Pen = TPen{};
  canvas.Pen.Color = color;
  // bsClear keeps Rectangle from filling, so only the pen's ring is drawn and whatever is inside
  // stays.
  canvas.Brush.Style = bsClear;
  canvas.Rectangle(rect);
}

TRect Shrunk(const TRect& rect) { return InflateRect(rect, -1, -1); }

}  // namespace

void DrawFrame(Canvas& canvas, TRect rect, int kind, TColor color, TColor borderColor) {
  switch (kind) {
    case fkThinBorder: Outline(canvas, rect, borderColor); break;
    case fkSunken:
      DrawEdge(canvas, rect, BDR_SUNKENOUTER, BF_RECT);
      Outline(canvas, Shrunk(rect), clBtnFace);
      break;
    case fkNoBorder:
      Outline(canvas, rect, color);
      Outline(canvas, Shrunk(rect), color);
      break;
    case fkPressedButton: Outline(canvas, rect, clWindowFrame); break;
    case fkRaisedInner:
      DrawEdge(canvas, rect, BDR_RAISEDINNER, BF_RECT);
      Outline(canvas, Shrunk(rect), clBtnFace);
      break;
    case fkClassicSunken: DrawEdge(canvas, rect, EDGE_SUNKEN, BF_RECT); break;
    case fkRaised: DrawEdge(canvas, rect, EDGE_RAISED, BF_RECT); break;
    case fkFramed:
      Outline(canvas, rect, clWindowFrame);
      Outline(canvas, Shrunk(rect), clBtnShadow);
      break;
    case fkFramed3D: {
      Outline(canvas, rect, clWindowFrame);
      // A highlight ring, one pixel short at the right and bottom, is laid over the outer ring's
      // top and left.
      Outline(canvas, Rect(rect.Left, rect.Top, rect.Right - 1, rect.Bottom - 1), clBtnHighlight);
      rect = Shrunk(rect);
      Outline(canvas, rect, clBtnFace);
      rect = Shrunk(rect);
      // The pen left by Outline is reused with only its colour changed. It draws a shadow line
      // along the bottom and up the right side of the twice-shrunk rectangle.
      canvas.Pen.Color = clBtnShadow;
      canvas.MoveTo(rect.Left - 1, rect.Bottom);
      canvas.LineTo(rect.Right, rect.Bottom);
      canvas.LineTo(rect.Right, rect.Top - 2);
      break;
    }
    default: break;
  }
}

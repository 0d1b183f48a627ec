/*
 * Integer placement and rectangle arithmetic for the grid's drawing.
 */
#include "gridview/core/CalcProvider.h"

double TCalcProvider::Percent(double total, double part) { return part / total * 100; }

bool TCalcProvider::RectsIntersect(const TRect& a, const TRect& b) {
  // The tests are strict, so rectangles that share only an edge coordinate, such as a.Right 10 and
  // b.Left 10, count as intersecting.
  return !(a.Right < b.Left || a.Left > b.Right || a.Bottom < b.Top || a.Top > b.Bottom);
}

TPoint TCalcProvider::PlaceBox(int width, int height, TVerticalAlignment verticalAlignment, TAlignment alignment,
                               const TRect& area, int margin) {
  TPoint p;
  switch (alignment) {
    case taLeftJustify: p.X = area.Left + margin; break;
    // Right 100, margin 2 and width 20 give X = 78, so the box ends margin pixels before the right
    // edge.
    case taRightJustify: p.X = area.Right - (margin + width); break;
    // An area from 0 to 10 with width 5 gives 5 - 2 = 3.
    case taCenter: p.X = (area.Left + area.Right) / 2 - width / 2; break;
  }
  switch (verticalAlignment) {
    case vaTop: p.Y = area.Top + margin; break;
    case vaMiddle: p.Y = (area.Top + area.Bottom) / 2 - height / 2; break;
    case vaBottom: p.Y = area.Bottom - (margin + height); break;
  }
  return p;
}

TRect TCalcProvider::ShiftRect(const TRect& rect, int dLeft, int dTop, int dRight, int dBottom) {
  return {rect.Left + dLeft, rect.Top + dTop, rect.Right + dRight, rect.Bottom + dBottom};
}

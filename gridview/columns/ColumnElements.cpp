/*
 * Supplies the drawing steps that concrete column displays share from their Draw: the padded
 * content rectangle, text drawn with flags built from the column's horizontal and vertical
 * alignment and wrap kind, and the hint mark. The grid must set the canvas and CellRect first,
 * since every step draws on Target() inside CellRect.
 */
#include "gridview/columns/ColumnElements.h"

#include "gridview/columns/Column.h"
#include "gridview/core/CalcProvider.h"

namespace {

unsigned VerticalFlag(TVerticalAlignment alignment) {
  switch (alignment) {
    case vaMiddle: return DT_VCENTER;
    case vaBottom: return DT_BOTTOM;
    case vaTop: break;
  }
  return DT_TOP;
}

unsigned WrapFlags(TWrapKind kind) {
  switch (kind) {
    case wkEllipsis: return DT_SINGLELINE | DT_END_ELLIPSIS;
    case wkWordWrap: return DT_WORDBREAK;
    case wkNone: break;
  }
  return DT_SINGLELINE;
}

}  // namespace

TRect TColumnDisplay::ContentRect() const { return TCalcProvider::ShiftRect(CellRect, 2, 0, -2, 0); }

void TColumnDisplay::DrawCellText(const QString& text, const TRect& rect) {
  Canvas& canvas = Target();
  unsigned flags = DT_NOPREFIX | AlignmentTextFlag(column_.Alignment()) | VerticalFlag(column_.VerticalAlignment()) |
                   WrapFlags(column_.WrapKind());
  if (RightToLeft) flags |= DT_RTLREADING;
  TRect box = rect;
  // The clear brush keeps the cell's background behind the text; the solid style is put back so
  // later fills on the shared canvas paint.
  canvas.Brush.Style = bsClear;
  canvas.DrawText(text, box, flags);
  canvas.Brush.Style = bsSolid;
}

void TColumnDisplay::DrawHintMark() {
  Canvas& canvas = Target();
  const TRect& r = CellRect;
  canvas.Pen = TPen{clRed};
  canvas.Brush.Color = clRed;
  canvas.Brush.Style = bsSolid;
  // A small filled triangle in the top-right corner: with Right 100 and Top 10 its points are
  // (95,10), (99,10) and (99,14).
  canvas.Polygon({{r.Right - 5, r.Top}, {r.Right - 1, r.Top}, {r.Right - 1, r.Top + 4}});
}

/*
 * Draws and toggles the check boxes of a Boolean column; drawing and hit-testing both place the
 * box through PlaceCheckBox, so a click is tested against the same square that is drawn, sized by
 * whether themes are available.
 */
#include "gridview/columns/CheckBoxColumn.h"

#include "gridview/core/CalcProvider.h"
#include "gridview/painting/ThemesSupport.h"
#include "platform/core/BooleanText.h"

namespace {

constexpr int kThemedBox = 13;
constexpr int kClassicBox = 11;
constexpr int kUncheckedState = 1;
constexpr int kCheckedState = 5;

}  // namespace

TCheckBoxColumn::TCheckBoxColumn() {
  SetCellKind(TCellKind::Boolean);
  SetSortType(stBoolean);
}

std::unique_ptr<TColumnDisplay> TCheckBoxColumn::CreateDisplay() {
  return std::make_unique<TCheckBoxColumnDisplay>(*this);
}

std::unique_ptr<TColumnPlay> TCheckBoxColumn::CreatePlay() { return std::make_unique<TCheckBoxColumnPlay>(*this); }

int CheckBoxSize() { return ThemesAvailable() ? kThemedBox : kClassicBox; }

TRect PlaceCheckBox(const TRect& area, const TCustomColumn& column) {
  const int size = CheckBoxSize();
  const TPoint at = TCalcProvider::PlaceBox(size, size, column.VerticalAlignment(), column.Alignment(), area, 0);
  return Bounds(at.X, at.Y, size, size);
}

void TCheckBoxColumnDisplay::Draw() {
  Canvas& canvas = Target();
  const TRect box = PlaceCheckBox(CellRect, Column());
  if (ThemesAvailable()) {
    ThemeServices::DrawThemedBackground(canvas, box, "Button", 3, BooleanValue ? kCheckedState : kUncheckedState);
    return;
  }
  canvas.Brush.Color = clWindow;
  canvas.Brush.Style = bsSolid;
  canvas.Pen = TPen{clBtnShadow};
  canvas.Rectangle(box);
  if (!BooleanValue) return;
  canvas.Pen = TPen{clWindowText};
  const int x = box.Left;
  // Draws the same three-segment tick on three rows, one pixel lower each time, to make it three
  // pixels thick; relative to the box, the first row runs from (2,4) to (4,6) to (9,1).
  for (int y = box.Top; y < box.Top + 3; ++y) canvas.Polyline({{x + 2, y + 4}, {x + 4, y + 6}, {x + 9, y + 1}});
}

void TCheckBoxColumnPlay::Toggle() {
  Value = !Value;
  Text = QString::fromStdString(BoolToText(Value));
  Changed();
}

void TCheckBoxColumnPlay::KeyPress(char16_t key) {
  if (key == u' ') Toggle();
}

void TCheckBoxColumnPlay::Click(TPoint point) {
  // The point is in cell coordinates, so the cell is rebuilt from (-1,-1) and grown by one pixel
  // on each side: a 20 x 16 cell gives -1..21 by -1..17.
  const TRect cell = Rect(-1, -1, CellRect.Width() + 1, CellRect.Height() + 1);
  if (PtInRect(PlaceCheckBox(cell, Column()), point)) Toggle();
}

// The grid's keys: the navigation keys, Enter, and characters that click a
// check box, open an editor or search.
#include <QApplication>
#include <QKeyEvent>

#include "gridview/columns/ColumnElements.h"
#include "gridview/core/GridKeys.h"
#include "gridview/grid/CustomGridView.h"
#include "platform/KeyCodes.h"
#include "platform/TypedCharacters.h"

namespace {

constexpr char16_t kEscape = 0x1B;
constexpr char16_t kReturn = u'\r';

bool IsNavigationKey(int key) {
  switch (key) {
    case VK_HOME:
    case VK_END:
    case VK_PRIOR:
    case VK_NEXT:
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN: return true;
    default: return false;
  }
}

}  // namespace

// The grid as its navigation keys see it.
class TCustomGridView::KeyGrid : public IKeyNavigationGrid {
 public:
  explicit KeyGrid(TCustomGridView& grid) : grid_(grid) {}

  int RowCount() const override { return grid_.RowCount(); }
  int VisibleRowCount() const override { return grid_.VisibleRowCount(); }
  int TopRow() const override { return grid_.TopRow(); }
  int MaxTopRow() const override { return grid_.VertScrollBar().Max(); }
  int CurrentRow() const override { return grid_.CurrentRow(); }
  bool InputRowActive() const override { return grid_.InputRowActive(); }
  bool HasInputRow() const override { return (grid_.Options() & goInput) && grid_.GridStyle() == gsReport; }
  bool RowReachesBelow(int row) const override {
    const TGridGeometry geometry = grid_.Geometry();
    return geometry.RowRect(row).Bottom > geometry.DataArea().Bottom;
  }
  void SetTopRow(int row) override { grid_.VertScrollBar().SetPosition(row); }
  void LineUp() override { grid_.VertScrollBar().LineUp(); }
  void LineDown() override { grid_.VertScrollBar().LineDown(); }
  void SelectRow(int row, TShiftState shift) override { grid_.SelectCell(grid_.CurrentCol(), row, shift); }
  void SetInputRowActive(bool active) override { grid_.SetInputRowActive(active); }
  void MoveToPrevColumn() override { grid_.MoveToPrevColumn(); }
  void MoveToNextColumn() override { grid_.MoveToNextColumn(); }

 private:
  TCustomGridView& grid_;
};

void TCustomGridView::KeyDown(int& key, TShiftState shift) {
  // The hint would cover the editor a key may open, or a cell the key left.
  HideTextFitHint();
  KeyGrid grid(*this);
  NavigateByKey(key, shift, grid);
  TCustomGridViewControl::KeyDown(key, shift);
}

void TCustomGridView::KeyPress(char16_t& key) {
  TCustomGridViewControl::KeyPress(key);
  if (key == 0 || key == kEscape) return;
  if (key == kReturn) {
    if (wantReturns_) MoveBySelectionDirection();
    return;
  }
  const int col = CurrentCol();
  const int row = CurrentRow();
  if (col < 0 || col >= Columns().Count()) return;
  TCustomColumn& column = Columns().Items(col);
  const bool editing = (column.Options() & coEditing) != 0;
  TColumnPlay* play = column.Play();
  if (play && editing && row >= 0 && row < RowCount() && AttachPlay(col, row, CellRect(col, row))) {
    play->KeyPress(key);
  }
  // A column that cannot edit searches with what an editable one would
  // start its editor with.
  if (column.AcceptsKey(key) && (InputRowActive() || editing)) {
    const QString text(QChar{key});
    if (InputRowActive()) {
      BeginInput(column, text);
    } else {
      BeginEdit(col, row, text);
    }
  } else if (!InputRowActive() && !editing && SearchColumn() && RowCount() > 0) {
    Search(key);
  }
}

// The key down comes first; a key it took (set to 0) types nothing.
// Return is taken whatever happens to it, so that no default button gets
// it; Escape, Tab and other keys the grid does not use go on to the window.
void TCustomGridView::keyPressEvent(QKeyEvent* event) {
  const int code = VirtualKeyOf(*event);
  int key = code;
  KeyDown(key, ShiftStateFromQt(event->modifiers()));
  const QString typed = TypedCharacters(*event);
  if (code == 0 || key != 0) {
    for (QChar c : typed) {
      char16_t ch = c.unicode();
      KeyPress(ch);
    }
  }
  const bool used = code == VK_RETURN || IsNavigationKey(code) || (code != 0 && key == 0) ||
                    (!typed.isEmpty() && code != VK_ESCAPE);
  event->setAccepted(used);
}

void TCustomGridView::keyReleaseEvent(QKeyEvent* event) {
  if (!event->isAutoRepeat() && OnKeyUp) {
    int key = VirtualKeyOf(*event);
    OnKeyUp(*this, key, ShiftStateFromQt(event->modifiers()));
  }
  TCustomGridViewControl::keyReleaseEvent(event);
}

bool TCustomGridView::DialogKey(int key, TShiftState shift) {
  const QWidget* focus = QApplication::focusWidget();
  if (key != VK_RETURN || (focus != this && focus != viewport())) return false;
  int down = key;
  KeyDown(down, shift);
  char16_t typed = kReturn;
  if (down != 0) KeyPress(typed);
  return true;
}

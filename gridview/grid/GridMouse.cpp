// The grid's mouse: presses that select, releases that click, column
// sizing on a header's right border, header drags, the hover look, the
// wheel and double clicks.
#include <QMouseEvent>
#include <QWheelEvent>

#include <cstdlib>

#include "gridview/columns/ColumnElements.h"
#include "gridview/grid/CustomGridView.h"
#include "platform/KeyCodes.h"
#include "platform/QtGeometry.h"

namespace {

TPoint PointOf(const QMouseEvent& event) { return ToTPoint(event.position().toPoint()); }

// The mouse moves this far from the press before a header is dragged.
constexpr int kDragThreshold = 3;

}  // namespace

// --- Press --------------------------------------------------------------------------

void TCustomGridView::mousePressEvent(QMouseEvent* event) {
  setFocus(Qt::MouseFocusReason);
  // Whatever the press does, a release must not click a cell pressed before.
  mouseDownCell_ = {};
  clickStarted_ = event->button() == Qt::LeftButton;
  const bool acts = event->button() == Qt::LeftButton || event->button() == Qt::RightButton;
  // A right press keeps a multi-selection whole, for a context menu on it.
  if (acts && Columns().Count() > 0 && !(event->button() == Qt::RightButton && MultiSelecting())) {
    const TPoint p = PointOf(*event);
    pressPoint_ = QPoint(p.X, p.Y);
    pressCandidate_ = nullptr;
    if (TCustomColumn* column = SizingColumnAt(p)) {
      StartSizing(*column);
    } else {
      const TShiftState shift = ShiftStateFromQt(event->modifiers());
      switch (HitTest(p)) {
        case gpData: PressData(p, shift); break;
        case gpHeader: PressHeader(p); break;
        case gpIndicator: PressIndicator(p, shift); break;
        case gpNone:
          EndEditing();
          break;
        case gpFooter:
        case gpInput: break;
      }
    }
  }
  TCustomGridViewControl::mousePressEvent(event);
  NotifyMouseDown(*event, ShiftStateOf(*event));
}

void TCustomGridView::NotifyMouseDown(const QMouseEvent& event, TShiftState shift) {
  const TPoint p = PointOf(event);
  if (OnMouseDown) OnMouseDown(*this, MouseButtonOf(event), shift, p.X, p.Y);
}

// An open editor is written back (the input row's adds its row); the cell
// pressed becomes current, or the current row or column where the press
// missed one.
void TCustomGridView::PressData(TPoint p, TShiftState shift) {
  if (Editor()) {
    const bool inputRow = InputColumn() >= 0;
    CommitEdit();
    CloseEditor();
    if (inputRow) AcceptInput();
  }
  SetInputRowActive(false);
  mouseDownCell_ = CellAtPoint(p);
  if (RowCount() == 0) return;
  const int row = mouseDownCell_.Row >= 0 && mouseDownCell_.Row < RowCount() ? mouseDownCell_.Row : CurrentRow();
  const int col = mouseDownCell_.Col >= 0 ? mouseDownCell_.Col : CurrentCol();
  SelectCell(col, row, shift);
}

void TCustomGridView::PressHeader(TPoint p) {
  pressCandidate_ = ColumnAtX(p.X);
  if (!pressCandidate_ || !(pressCandidate_->Options() & coCanClick)) return;
  pressedColumn_ = pressCandidate_;
  InvalidateColumnPart(*pressedColumn_, gpHeader);
}

void TCustomGridView::PressIndicator(TPoint p, TShiftState shift) {
  CloseEditor();
  const int row = CellAtPoint(p).Row;
  if (row >= 0 && row < RowCount()) SelectCell(CurrentCol(), row, shift);
}

// --- Release ------------------------------------------------------------------------

// OnClick comes last, so that its handler finds the grid as the click
// left it.
void TCustomGridView::mouseReleaseEvent(QMouseEvent* event) {
  TCustomGridViewControl::mouseReleaseEvent(event);
  const TPoint p = PointOf(*event);
  if (OnMouseUp) OnMouseUp(*this, MouseButtonOf(*event), ShiftStateOf(*event), p.X, p.Y);
  const bool clicked = event->button() == Qt::LeftButton && clickStarted_ && viewport()->rect().contains(p.X, p.Y);
  if (event->button() == Qt::LeftButton) clickStarted_ = false;
  if (columnSizing_) {
    EndSizing(true);
  } else {
    Release(p, event->button());
  }
  if (clicked && OnClick) OnClick(*this);
}

void TCustomGridView::Release(TPoint p, Qt::MouseButton button) {
  const TGridPart part = HitTest(p);
  const TGridCoord cell = part == gpData ? CellAtPoint(p) : TGridCoord{};
  const bool sameCell = cell == mouseDownCell_;
  if (sameCell && cell.Col >= 0 && cell.Row >= 0 && cell.Row < RowCount() && OnCellClick) {
    OnCellClick(*this, cell.Col, cell.Row);
  }
  if (const TCustomColumn* pressed = pressedColumn_) {
    if (OnHeaderClick) OnHeaderClick(*this, pressed->Index());
    pressedColumn_ = nullptr;
    InvalidateColumnPart(*pressed, gpHeader);
  }
  pressCandidate_ = nullptr;
  pressPoint_ = {-1, -1};
  if (button != Qt::LeftButton) return;
  TCustomColumn* column = ColumnAtX(p.X);
  switch (part) {
    case gpData:
      if (sameCell && !MultiSelecting()) ReleaseData(p);
      break;
    case gpFooter:
      if (column && OnFooterClick) OnFooterClick(*this, column->Index());
      break;
    case gpHeader:
      if (column && (column->Options() & coCanSort)) ToggleSort(*column);
      break;
    case gpInput:
      if (column) BeginInput(*column, {});
      break;
    case gpIndicator:
    case gpNone: break;
  }
}

// A click on the current cell goes to its column's play element (a check
// box toggles when the click hits its box), or opens its editor.
void TCustomGridView::ReleaseData(TPoint p) {
  const int col = CurrentCol();
  const int row = CurrentRow();
  if (col < 0 || col >= Columns().Count()) return;
  TCustomColumn& column = Columns().Items(col);
  TColumnPlay* play = column.Play();
  if (play && (column.Options() & coEditing)) {
    if (row < 0 || row >= RowCount()) return;
    const TRect cell = CellRect(col, row);
    if (AttachPlay(col, row, cell)) play->Click({p.X - cell.Left, p.Y - cell.Top});
    return;
  }
  BeginEdit(col, row, {});
}

void TCustomGridView::ToggleSort(TCustomColumn& column) {
  if (!column.Sorted()) {
    column.SetSorted(true);
  } else {
    column.SetSortKind(column.SortKind() == skDescending ? skAscending : skDescending);
  }
}

// --- Move ---------------------------------------------------------------------------

void TCustomGridView::mouseMoveEvent(QMouseEvent* event) {
  TCustomGridViewControl::mouseMoveEvent(event);
  const TPoint p = PointOf(*event);
  if (OnMouseMove) OnMouseMove(*this, ShiftStateOf(*event), p.X, p.Y);
  if (Columns().Count() == 0 || Rolling()) return;
  if (columnSizing_) {
    // Without the button the release went elsewhere (a popup took the
    // mouse): the size is left as it was.
    if (event->buttons() & Qt::LeftButton) {
      MoveSizing(p.X);
    } else {
      EndSizing(false);
    }
    return;
  }
  switch (HitTest(p)) {
    case gpData: {
      // Moved fast from a header, the mouse may skip every point between.
      SetHotColumn(nullptr);
      const TGridCoord cell = CellAtPoint(p);
      if (cell.Col < 0 || cell.Row < 0 || cell.Row >= RowCount()) {
        HideTextFitHint();
        SetCursorShape(crDefault);
      } else if (cell == EditCell()) {
        HideTextFitHint();
      } else {
        ShowTextFitHint(cell.Col, cell.Row);
        SetCursorShape(Columns().Items(cell.Col).Cursor());
      }
      break;
    }
    case gpHeader: {
      SetCursorShape(SizingColumnAt(p) ? crHorzSplit : crDefault);
      const bool moved = std::abs(p.X - pressPoint_.x()) > kDragThreshold ||
                         std::abs(p.Y - pressPoint_.y()) > kDragThreshold;
      if (!(Options() & goDissableColumnMoving) && pressCandidate_ && (event->buttons() & Qt::LeftButton) && moved) {
        StartColumnDrag(p);
      } else if (CurrentDisplay().GetFeatures() & sfHotTracking) {
        SetHotColumn(ColumnAtX(p.X));
      }
      ShowHeaderFitHint(ColumnAtX(p.X));
      break;
    }
    case gpIndicator: {
      const TGridGeometry geometry = Geometry();
      const int rowsBottom = RowCount() == 0 ? 0 : geometry.RowRect(RowCount() - 1).Bottom;
      const bool besideRows = p.Y >= geometry.DataArea().Top && p.Y < rowsBottom;
      SetCursorShape(besideRows ? crIndicatorSelect : crDefault);
      HideTextFitHint();
      SetHotColumn(nullptr);
      break;
    }
    case gpFooter:
    case gpInput:
    case gpNone:
      SetCursorShape(crDefault);
      HideTextFitHint();
      SetHotColumn(nullptr);
      break;
  }
}

// --- Column sizing --------------------------------------------------------------------

// Nothing else is painted while a column is sized: its lines are drawn by
// inverting the picture as it stands.
void TCustomGridView::StartSizing(TCustomColumn& column) {
  sizingColumn_ = &column;
  sizing_ = TColumnSizing{column.ColumnLeft(), column.Width(), HorzScrollBar().Position(), column.VisibleIndex() == 0,
                          column.MinWidth()};
  columnSizing_ = true;
  FlipSizingLine(sizing_.LeftLine());
  FlipSizingLine(sizing_.RightLine());
}

void TCustomGridView::MoveSizing(int x) {
  const int old = sizing_.RightLine();
  sizing_.MoveTo(x);
  if (sizing_.RightLine() == old) return;
  FlipSizingLine(old);
  FlipSizingLine(sizing_.RightLine());
}

// Painting again, the grid repaints where lines were drawn or were about
// to be.
void TCustomGridView::EndSizing(bool apply) {
  if (!columnSizing_) return;
  columnSizing_ = false;
  sizingLineFlips_.push_back(sizing_.LeftLine());
  sizingLineFlips_.push_back(sizing_.RightLine());
  for (int x : sizingLineFlips_) InvalidateRegion(QRegion(x, 0, 1, viewport()->height()));
  sizingLineFlips_.clear();
  if (apply) sizingColumn_->SetWidth(sizing_.NewWidth());
  sizingColumn_ = nullptr;
}

void TCustomGridView::FlipSizingLine(int x) {
  sizingLineFlips_.push_back(x);
  InvalidateRegion(QRegion(x, 0, 1, viewport()->height()));
}

// --- Double click and wheel -------------------------------------------------------------

void TCustomGridView::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && HitTest(PointOf(*event)) == gpData && OnDblClick) OnDblClick(*this);
  NotifyMouseDown(*event, ShiftStateOf(*event) | ssDouble);
}

// One line a notch (turns of a touchpad add up to notches), a page with
// Ctrl held.
void TCustomGridView::wheelEvent(QWheelEvent* event) {
  if (Editor()) {
    event->ignore();
    return;
  }
  const TShiftState shift = ShiftStateFromQt(event->modifiers());
  const QPoint at = event->position().toPoint();
  const bool page = (shift & ssCtrl) != 0;
  int notches = wheel_.Add(event->angleDelta().y());
  for (; notches > 0; --notches) {
    if (OnMouseWheelUp) OnMouseWheelUp(*this, shift, {at.x(), at.y()});
    if (page) {
      VertScrollBar().PageUp();
    } else {
      VertScrollBar().LineUp();
    }
  }
  for (; notches < 0; ++notches) {
    if (OnMouseWheelDown) OnMouseWheelDown(*this, shift, {at.x(), at.y()});
    if (page) {
      VertScrollBar().PageDown();
    } else {
      VertScrollBar().LineDown();
    }
  }
  event->accept();
}

/*
 * Adds the grid's interactive extras on top of TCustomGridViewControl: incremental search over the
 * coSearchColumn column, dragging a header to a new place or off the headers, the hint that shows
 * a cut cell or caption text whole, hot headers and cursors, and a reset when the application goes
 * inactive. The drag box reports moves and drops back through DragMoved and Dropped, which place
 * two arrow windows over the target column's left edge. The press and drag state (pressCandidate_,
 * pressedColumn_, dropColumn_, pressPoint_, columnDragging_) is cleared both by Dropped and by
 * Deactivated.
 */
#include "gridview/grid/CustomGridView.h"

#include <QApplication>
#include <QFontMetrics>

#include "gridview/core/ColumnDrag.h"
#include "gridview/core/IncrementalSearch.h"
#include "gridview/popups/ColumnDragBox.h"
#include "gridview/popups/DragArrow.h"
#include "gridview/popups/HintWindow.h"

namespace {

constexpr int kSearchPause = 500;
// The arrows sit over the dropped-on column's left edge, one 12 pixels
// above the headers, the other at their bottom.
constexpr int kArrowAbove = 12;

}  // namespace

TCustomGridView::TCustomGridView(QWidget* parent)
    : TCustomGridViewControl(parent),
      dragBox_(new TColumnDragBox(*this)),
      dragArrows_{new TDragArrow(this), new TDragArrow(this)},
      textFitHint_(new THintWindow(this)) {
  // Registered so that Cursors() can hand these shapes to SetCursorShape and to the drag box.
  RegisterCursor(crHorzSplit, LoadCursorResource("HORZSPLIT"));
  RegisterCursor(crColumnNoDrag, LoadCursorResource("COLUMNNODRAG"));
  RegisterCursor(crIndicatorSelect, LoadCursorResource("INDICATORSELECT"));
  SetColor(clWindow);
  SetTabStop(true);
  resize(250, 150);
  HorzScrollBar().SetLargeChange(10);
  HorzScrollBar().SetSmallChange(5);
  VertScrollBar().SetLargeChange(10);
  // Hover cells and hot headers need the mouse also while no button is down.
  viewport()->setMouseTracking(true);
  // An event-loop timer by default. SetSearchTimer also wires the handler, so a replacement timer
  // empties the search text the same way.
  SetSearchTimer(NewEventLoopTimer());
  textFitHint_->setObjectName("TextFitHint");
  // Index 0 points down from above the headers and index 1 points up from their bottom;
  // ShowDropArrows places them in that order.
  dragArrows_[0]->SetDirection(DragArrowDown);
  dragArrows_[1]->SetDirection(DragArrowUp);
  dragBox_->OnDragMove = [this](TColumnDragBox&, int x, int y) { DragMoved(QPoint(x, y)); };
  dragBox_->OnDrop = [this](TColumnDragBox&, int x, int y) { Dropped(QPoint(x, y)); };
  // Going inactive ends any press, drag or sizing. On every state change the selection repaints,
  // because its colours depend on Focused.
  activationWatch_ =
      connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state != Qt::ApplicationActive) Deactivated();
        RepaintSelection();
      });
}

TCustomGridView::~TCustomGridView() { disconnect(activationWatch_); }

void TCustomGridView::SetSearchTimer(std::unique_ptr<IntervalTimer> timer) {
  searchTimer_ = std::move(timer);
  // Once the timer fires, the typed text empties and the timer stops, so the next key starts a
  // fresh search.
  searchTimer_->OnTimer = [this] {
    searchText_.clear();
    searchTimer_->Stop();
  };
}

// --- Incremental search ------------------------------------------------------------

const TCustomColumn* TCustomGridView::SearchColumn() const {
  for (int col = 0; col < Columns().Count(); ++col) {
    if (Columns().Items(col).Options() & coSearchColumn) return &Columns().Items(col);
  }
  return nullptr;
}

void TCustomGridView::Search(char16_t key) {
  // Each key restarts the 500 ms wait, so typing faster than kSearchPause keeps adding to the same
  // search text.
  searchTimer_->Start(kSearchPause);
  searchText_ += QString(QChar(key)).toStdString();
  const int col = SearchColumn()->Index();
  // FindSearchRow gets the current row, the row count, the text typed so far and a reader of the
  // search column's cells. Typing a then b within 500 ms searches with "ab". A negative result
  // leaves the current row as it is.
  const int found = FindSearchRow(CurrentRow(), RowCount(), searchText_, [&](int row) { return GetCellText(col, row); });
  if (found < 0) return;
  SetCurrentRow(found);
  ScrollIntoView(found);
}

// --- Column dragging ----------------------------------------------------------------

void TCustomGridView::StartColumnDrag(TPoint mouse) {
  columnDragging_ = true;
  const TCustomColumn& column = *pressCandidate_;
  // pressCandidate_ must be set by the press that began the drag. The box covers that column's
  // header in screen coordinates, shifted by the horizontal scroll position.
  const QPoint topLeft = viewport()->mapToGlobal(QPoint(column.ColumnLeft() - HorzScrollBar().Position(), 0));
  dragBox_->setGeometry(topLeft.x(), topLeft.y(), column.Width(), HeaderSize());
  const QPoint screen = viewport()->mapToGlobal(QPoint(mouse.X, mouse.Y));
  dragBox_->StartDrag(screen.x(), screen.y(), false, column);
}

bool TCustomGridView::InDropStrip(QPoint client) const {
  // With HeaderSize 20, the header rectangle grows 10 pixels above and 10 below.
  const TRect strip = InflateRect(Geometry().HeaderRect(), 0, HeaderSize() / 2);
  return PtInRect(strip, {client.x(), client.y()});
}

void TCustomGridView::DragMoved(QPoint screen) {
  const QPoint client = viewport()->mapFromGlobal(screen);
  // Outside the strip, or over no column, there is no drop target: the arrows hide and the no-drop
  // cursor shows.
  dropColumn_ = InDropStrip(client) ? ColumnAtX(client.x()) : nullptr;
  if (dropColumn_) {
    ShowDropArrows(*dropColumn_);
    dragBox_->setCursor(Cursors(crDefault));
  } else {
    HideDropArrows();
    dragBox_->setCursor(Cursors(crColumnNoDrag));
  }
}

// Over a column of the strip the dragged column takes its place; dropped
// off the strip it is hidden, where the grid allows that.
void TCustomGridView::Dropped(QPoint screen) {
  const QPoint client = viewport()->mapFromGlobal(screen);
  // The box holds a const column, so the column to change is looked up again by its index.
  TCustomColumn& dragged = Columns().Items(dragBox_->Column()->Index());
  if (InDropStrip(client)) {
    if (const TCustomColumn* target = ColumnAtX(client.x())) {
      // Move works on display places, so both columns are turned into places first.
      Columns().Move(Columns().PlaceOf(dragged), Columns().PlaceOf(*target));
    }
  } else if (Options() & goCanHideColumn) {
    dragged.SetVisible(false);
  }
  // Whatever the drop did, the header repaints and all press and drag state resets, so the next
  // press starts clean.
  InvalidatePart(gpHeader);
  pressedColumn_ = nullptr;
  pressCandidate_ = nullptr;
  pressPoint_ = {-1, -1};
  dropColumn_ = nullptr;
  columnDragging_ = false;
  HideDropArrows();
  SetCursorShape(crDefault);
}

void TCustomGridView::ShowDropArrows(const TCustomColumn& column) {
  // Centred on the column's left edge in viewport coordinates. A column at 100 with scroll 30 and
  // DragArrowSize 10 puts the arrows at x 65.
  const int x = column.ColumnLeft() - HorzScrollBar().Position() - DragArrowSize / 2;
  dragArrows_[0]->move(viewport()->mapToGlobal(QPoint(x, -kArrowAbove)));
  dragArrows_[1]->move(viewport()->mapToGlobal(QPoint(x, HeaderSize())));
  for (TDragArrow* arrow : dragArrows_) arrow->show();
}

void TCustomGridView::HideDropArrows() {
  for (TDragArrow* arrow : dragArrows_) arrow->hide();
}

// --- Hints, hot headers, cursors --------------------------------------------------------

void TCustomGridView::SetHotColumn(const TCustomColumn* column) {
  // Both the old and the new hot header repaint; an unchanged column skips both.
  if (column == hotColumn_) return;
  if (hotColumn_) InvalidateColumnPart(*hotColumn_, gpHeader);
  hotColumn_ = column;
  if (hotColumn_) InvalidateColumnPart(*hotColumn_, gpHeader);
}

// A cell text cut by its column is shown whole over the cell.
void TCustomGridView::ShowTextFitHint(int col, int row) {
  const TCustomColumn& column = Columns().Items(col);
  // A column without coShowTextFitHint never shows the hint, and any hint shown for another place
  // is hidden.
  if (!(column.Options() & coShowTextFitHint)) {
    HideTextFitHint();
    return;
  }
  const QString text = column.FormatText(QString::fromStdString(GetCellText(col, row)));
  const TRect cell = CellRect(col, row);
  ShowFitHint({col, row}, text, column.Font(), column.Width() - kCellTextMargin, QPoint(cell.Left, cell.Top));
}

// A header caption cut by its column is shown whole over the caption.
void TCustomGridView::ShowHeaderFitHint(const TCustomColumn* column) {
  // Image-only headers have no caption to show whole.
  if (!column || column->HeaderLook().DisplayMode == dmImageOnly) {
    HideTextFitHint();
    return;
  }
  const int captionLeft = HeaderCaptionLeft(*column);
  const QPoint at(column->ColumnLeft() - HorzScrollBar().Position() + captionLeft, 0);
  ShowFitHint({column->Index(), kHeaderHintRow}, column->Header().Caption(), column->Font(),
              column->Width() - captionLeft, at);
}

void TCustomGridView::ShowFitHint(TGridCoord at, const QString& text, const TFont& font, int room, QPoint topLeft) {
  // A text that fits its room, for example 80 pixels wide in a room of 95, needs no hint.
  if (QFontMetrics(font).horizontalAdvance(text) <= room) {
    HideTextFitHint();
    return;
  }
  if (textFitHint_->isVisible() && hintCell_ == at) return;
  hintCell_ = at;
  textFitHint_->setFont(font);
  textFitHint_->ActivateHint(viewport()->mapToGlobal(topLeft), text, viewport()->width());
}

void TCustomGridView::HideTextFitHint() {
  textFitHint_->hide();
  // Emptying hintCell_ lets the same place show its hint again later.
  hintCell_ = {};
}

// The command wrapper puts the screen cursor back after every event; the
// grid's own cursors are the viewport's.
void TCustomGridView::SetCursorShape(TCursor cursor) { viewport()->setCursor(Cursors(cursor)); }

bool TCustomGridView::viewportEvent(QEvent* event) {
  if (event->type() == QEvent::Leave) {
    HideTextFitHint();
    SetHotColumn(nullptr);
    SetCursorShape(crDefault);
  }
  return TCustomGridViewControl::viewportEvent(event);
}

void TCustomGridView::Deactivated() {
  // The pressed header repaints before its pointer clears, so it is drawn unpressed.
  if (pressedColumn_) InvalidateColumnPart(*pressedColumn_, gpHeader);
  pressedColumn_ = nullptr;
  pressCandidate_ = nullptr;
  dropColumn_ = nullptr;
  pressPoint_ = {-1, -1};
  mouseDownCell_ = {};
  clickStarted_ = false;
  // Any column sizing is abandoned and the column keeps its old width.
  EndSizing(false);
  dragBox_->EndDrag();
  columnDragging_ = false;
  HideDropArrows();
  SetCursorShape(crDefault);
}

void TCustomGridView::changeEvent(QEvent* event) {
  TCustomGridViewControl::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && !isActiveWindow()) EndSizing(false);
}

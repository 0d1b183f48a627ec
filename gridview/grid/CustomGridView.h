#pragma once
#include <QPoint>

#include <array>
#include <memory>
#include <string>

#include "gridview/core/ColumnSizing.h"
#include "gridview/core/WheelNotches.h"
#include "gridview/grid/CustomGridViewControl.h"
#include "gridview/scrolling/IntervalTimer.h"

class TColumnDragBox;
class TDragArrow;
class THintWindow;

// The grid's cursors: over a header's sizing border, where a dragged column
// has no place to drop, and beside the rows in the indicator column.
inline constexpr TCursor crHorzSplit = 3000;
inline constexpr TCursor crColumnNoDrag = 3001;
inline constexpr TCursor crIndicatorSelect = 3006;

// The grid as the program's windows use it: in the window colour, reached
// by Tab, 250 x 150 pixels until placed, following the mouse over it. It
// takes the keys and the mouse: the navigation keys and Enter, typing that
// opens an editor or searches the search column; presses that select,
// releases that click check boxes and open editors, header clicks that
// sort, a header's right border that sizes its column, headers dragged to
// another place; the wheel; and a hint with the whole of a cut text.
class TCustomGridView : public TCustomGridViewControl {
 public:
  // A cell's text shows whole while it is at most the column's width less
  // this: the text's insets and the grid line.
  static constexpr int kCellTextMargin = 5;

  explicit TCustomGridView(QWidget* parent = nullptr);
  ~TCustomGridView() override;

  // Whether Enter moves the current cell; else the grid swallows it.
  bool WantReturns() const { return wantReturns_; }
  void SetWantReturns(bool want) { wantReturns_ = want; }

  // What has been typed of a search; emptied 500 ms after the last
  // character.
  const std::string& SearchText() const { return searchText_; }
  // The timer that empties the search text; tests give one they tick by hand.
  void SetSearchTimer(std::unique_ptr<IntervalTimer> timer);
  // The data cell the last press fell on; (-1, -1) when none.
  TGridCoord MouseDownCell() const { return mouseDownCell_; }
  bool ColumnDragging() const { return columnDragging_; }

  // Enter belongs to the focused grid, never to a dialog's default button.
  bool DialogKey(int key, TShiftState shift) override;

 protected:
  // The navigation keys move the grid before OnKeyDown sees the key.
  void KeyDown(int& key, TShiftState shift) override;
  // Escape does nothing more; Enter moves by SelectionMoveDirection when
  // the grid wants it; other characters go to the current column's play
  // element, open its editor, or search.
  void KeyPress(char16_t& key) override;

  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  // Only OnDblClick and OnMouseDown; the press logic does not run again.
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  // A column being sized when a window of the program takes over (a
  // message box) keeps its width.
  void changeEvent(QEvent* event) override;
  // OnKeyUp, not for the repeats of a held key.
  void keyReleaseEvent(QKeyEvent* event) override;
  // Not while an editor is open.
  void wheelEvent(QWheelEvent* event) override;
  // The mouse leaving the client, also for a scroll bar, ends the hover
  // look.
  bool viewportEvent(QEvent* event) override;

 private:
  class KeyGrid;

  void PressData(TPoint p, TShiftState shift);
  void PressHeader(TPoint p);
  void PressIndicator(TPoint p, TShiftState shift);
  // After the press: OnMouseDown.
  void NotifyMouseDown(const QMouseEvent& event, TShiftState shift);
  // What a release other than the end of column sizing does.
  void Release(TPoint p, Qt::MouseButton button);
  void ReleaseData(TPoint p);
  void ToggleSort(TCustomColumn& column);
  void Search(char16_t key);
  const TCustomColumn* SearchColumn() const;

  void StartSizing(TCustomColumn& column);
  void MoveSizing(int x);
  // The new width is set when applied; the lines are erased either way.
  void EndSizing(bool apply);
  // The line at x is inverted at the next paint.
  void FlipSizingLine(int x);

  void StartColumnDrag(TPoint mouse);
  void DragMoved(QPoint screen);
  void Dropped(QPoint screen);
  // The header strip a dragged column can be dropped on: the headers,
  // grown to twice their height.
  bool InDropStrip(QPoint client) const;
  void ShowDropArrows(const TCustomColumn& column);
  void HideDropArrows();

  void SetHotColumn(const TCustomColumn* column);
  void ShowTextFitHint(int col, int row);
  void ShowHeaderFitHint(const TCustomColumn* column);
  // Shows the text whole at the viewport point while it is wider than the
  // room it has; the place it stands for (the header's row is
  // kHeaderHintRow) keeps a shown hint from being shown again.
  void ShowFitHint(TGridCoord at, const QString& text, const TFont& font, int room, QPoint topLeft);
  void HideTextFitHint();
  static constexpr int kHeaderHintRow = -2;
  void SetCursorShape(TCursor cursor);
  // The application went inactive: every press, drag and sizing ends.
  void Deactivated();

  QMetaObject::Connection activationWatch_;
  bool wantReturns_ = false;
  std::string searchText_;
  std::unique_ptr<IntervalTimer> searchTimer_;
  TGridCoord mouseDownCell_;
  // The left button went down on the grid: its release clicks.
  bool clickStarted_ = false;
  TGridCoord hintCell_;
  QPoint pressPoint_{-1, -1};
  const TCustomColumn* pressCandidate_ = nullptr;
  TCustomColumn* sizingColumn_ = nullptr;
  TColumnSizing sizing_;
  const TCustomColumn* dropColumn_ = nullptr;
  bool columnDragging_ = false;
  WheelNotches wheel_;
  // Owned as child windows.
  TColumnDragBox* dragBox_;
  std::array<TDragArrow*, 2> dragArrows_;  // above and below the headers
  THintWindow* textFitHint_;
};

#pragma once
#include <QPointer>
#include <QRegion>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "gridview/columns/Columns.h"
#include "gridview/core/GridGeometry.h"
#include "gridview/core/GridOptions.h"
#include "gridview/core/GridSelection.h"
#include "gridview/headers/StyleDisplays.h"
#include "gridview/scrolling/ScrollView.h"
#include "platform/MouseButtons.h"

class TCellEditor;
class TColumnPlay;

// The heart of a report grid: its columns, display options and layout, the
// current cell and the selection, the in-place editor and the update
// bracket. It stores no cells: cell text and colour, rows and row selection
// are left to the derived grid. Inside an update bracket nothing in the
// data area repaints; the outermost EndUpdate repaints it once.
class TCustomGridViewControl : public TScrollView, public IStyledGrid, public IColumnsOwner, public IGridRows {
 public:
  using ColumnEvent = std::function<void(TCustomGridViewControl& sender, int col)>;
  using CellEvent = std::function<void(TCustomGridViewControl& sender, int col, int row)>;
  using SortEvent = std::function<void(TCustomGridViewControl& sender, int col, bool ascending)>;
  using RowHeightEvent = std::function<void(TCustomGridViewControl& sender, int row, int& height)>;
  using CellColoringEvent = std::function<void(TCustomGridViewControl& sender, int col, int row, TColor& cellColor,
                                               TColor& gridColor, TCellState state)>;
  using DrawCellBackgroundEvent = std::function<void(TCustomGridViewControl& sender, Canvas& canvas, int col, int row,
                                                     const TRect& rect, TCellState state, bool& defaultDrawing)>;
  using CustomDrawCellEvent = std::function<void(TCustomGridViewControl& sender, Canvas& canvas, int col, int row,
                                                 const TRect& rect, TCellState state)>;
  using PostDrawEvent = std::function<void(TCustomGridViewControl& sender, Canvas& canvas)>;
  using AcceptCellEvent = std::function<void(TCustomGridViewControl& sender, int col, int row, bool& accept)>;
  using CellValueEvent =
      std::function<void(TCustomGridViewControl& sender, int col, int row, const std::string& value)>;
  using AcceptValueEvent =
      std::function<void(TCustomGridViewControl& sender, int col, int row, const std::string& value, bool& accept)>;
  using AcceptEvent = std::function<void(TCustomGridViewControl& sender, bool& accept)>;
  using NotifyEvent = std::function<void(TCustomGridViewControl& sender)>;
  using KeyEvent = std::function<void(TCustomGridViewControl& sender, int& key, TShiftState shift)>;
  using KeyPressEvent = std::function<void(TCustomGridViewControl& sender, char16_t& key)>;
  using MouseWheelEvent = std::function<void(TCustomGridViewControl& sender, TShiftState shift, TPoint mouse)>;
  using MouseEvent =
      std::function<void(TCustomGridViewControl& sender, TMouseButton button, TShiftState shift, int x, int y)>;
  using MouseMoveEvent = std::function<void(TCustomGridViewControl& sender, TShiftState shift, int x, int y)>;

  explicit TCustomGridViewControl(QWidget* parent = nullptr);
  ~TCustomGridViewControl() override;

  // --- Settings ---------------------------------------------------------------
  TAppearanceOptions AppearanceOptions() const { return appearanceOptions_; }
  void SetAppearanceOptions(TAppearanceOptions options);
  // Whether a new current row is scrolled into view.
  bool AutoScroll() const { return autoScroll_; }
  void SetAutoScroll(bool scroll) { autoScroll_ = scroll; }
  TBorderStyle BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(TBorderStyle style);
  // Shown in the data area while the grid has no rows.
  const QString& Caption() const { return caption_; }
  void SetCaption(const QString& caption);
  TColumns& Columns() const { return *columns_; }
  bool EnableVisualStyles() const { return enableVisualStyles_; }
  void SetEnableVisualStyles(bool enable);
  TGridStyle GridStyle() const { return gridStyle_; }
  void SetGridStyle(TGridStyle style);
  TColor GridLinesColor() const { return gridLinesColor_; }
  void SetGridLinesColor(TColor color);
  TGridLinesStyle GridLinesStyle() const { return gridLinesStyle_; }
  void SetGridLinesStyle(TGridLinesStyle style);
  // Also the footer's base height.
  int HeaderSize() const { return headerSize_; }
  void SetHeaderSize(int size);
  THeaderStyle HeaderStyle() const { return headerStyle_; }
  void SetHeaderStyle(THeaderStyle style);
  // The vertical bar disappears while every row fits.
  bool HideScrollBar() const { return hideScrollBar_; }
  void SetHideScrollBar(bool hide);
  TColor HighlightedTextColor() const { return highlightedTextColor_; }
  void SetHighlightedTextColor(TColor color);
  int InputSize() const { return inputSize_; }
  void SetInputSize(int size);
  TGridOptions Options() const { return options_; }
  void SetOptions(TGridOptions options);
  // A size below 1 is ignored. Rows keep the size they were added with.
  int RowSize() const { return rowSize_; }
  void SetRowSize(int size);
  TSelectionMoveDirection SelectionMoveDirection() const { return selectionMoveDirection_; }
  void SetSelectionMoveDirection(TSelectionMoveDirection direction) { selectionMoveDirection_ = direction; }
  int SlideSize() const { return slideSize_; }
  void SetSlideSize(int size);

  // The display of the current HeaderStyle.
  TStyleDisplay& CurrentDisplay() const { return *currentDisplay_; }
  // Where a column's header caption starts, from the header's left edge, as
  // the next paint draws it: the caption shows whole while it is no wider
  // than the column's width less this.
  int HeaderCaptionLeft(const TCustomColumn& column) const;
  TColor Color() const override { return Control::Color(); }

  // --- Rows and cells, kept by the derived grid ---------------------------------
  int RowCount() const override = 0;
  // RowSize here.
  int RowHeight(int row) const override;
  // False for a row outside the grid.
  virtual bool RowSelected(int row) const = 0;
  // Ignored for a row outside the grid.
  virtual void SetRowSelected(int row, bool selected) = 0;
  virtual std::string GetCellText(int col, int row) const = 0;
  virtual void SetCellText(int col, int row, const std::string& text) = 0;
  // The colour stored in the cell.
  virtual TColor GetCellColor(int col, int row) const = 0;
  virtual void AddRows(int count) = 0;
  // The colours a cell is painted in. A selected cell of a focused grid
  // has the highlight colours, with aoAlphaBlendedSelection a quarter of
  // the highlight mixed into the grid's Color (whatever the cell's own
  // colour); an unfocused grid shows its selection in clBtnFace.
  virtual TColor GetCellBackground(int col, int row) const;
  virtual TColor GetCellTextColor(int col, int row) const;
  // Whether the cell is drawn as selected (see DrawnAsSelected).
  bool CellDrawnSelected(int col, int row) const;
  // The font a cell's text is drawn with, after the grid set it up; nothing
  // changes here.
  virtual void FormatCell(int col, int row, TCellState state, TFont& font);
  int SelectedRowCount() const;

  // --- Current cell and selection ------------------------------------------------
  int CurrentCol() const { return selection_.Col(); }
  int CurrentRow() const { return selection_.Row(); }
  // Where a Shift range starts; -1 until a row was selected.
  int SelectionAnchor() const { return selection_.Anchor(); }
  // Rows were selected with Ctrl or Shift: the next move without either
  // unselects them.
  bool MultiSelecting() const { return selection_.MultiSelecting(); }
  // The one place the current cell changes (see TGridSelection): with
  // goSelectFullRow and goMultiSelect, Ctrl toggles a row and Shift selects
  // a range; OnSelectCell follows every call that stores a cell of a grid
  // with rows, outside the input row.
  virtual void SelectCell(int col, int row, TShiftState shift);
  // A row outside 0..RowCount()-1 changes nothing; the keyboard leaves the
  // input row.
  void SetCurrentRow(int row);
  // Every row unselected; the multi-selection ends.
  void ClearSelection();
  // A row above the view or past its last whole row becomes the top row.
  void ScrollIntoView(int row);
  // The nearest visible column before or after the current one, in display
  // order, becomes current; nothing at either end.
  void MoveToPrevColumn();
  void MoveToNextColumn();

  // --- In-place editing -------------------------------------------------------------
  // The cell whose editor is open; (-1, -1) when none.
  TGridCoord EditCell() const { return editCell_; }
  // The open editor, of a cell or of the input row; nullptr when none.
  TCellEditor* Editor() const;
  // The column whose input cell is being edited; -1 when none.
  int InputColumn() const { return inputColumn_; }
  // The keyboard is in the input row.
  bool InputRowActive() const { return inputRowActive_; }
  // Moving in or out unselects the current row and repaints the input row.
  void SetInputRowActive(bool active);
  // The grid or a cell editor inside it has the focus.
  bool Focused() const;
  // Opens the column's editor over the cell with the text, the caret after
  // it, or with the cell's text, all selected with coEditorAutoSelect, when
  // it is empty. Nothing for the cell already being edited, a cell outside
  // the grid or of a column that cannot edit, or when OnBeforeEdit
  // refuses; an editor still open is committed and closed first.
  void BeginEdit(int col, int row, const QString& initialText);
  // Writes the cell editor's text into its cell, unless it equals the
  // cell's text, OnEditAccept refuses it or the row is gone: true when
  // written. The input row's editor hands its text to its column.
  bool CommitEdit();
  // Hides the editor without writing anything.
  void CloseEditor();
  // The keyboard goes into the input row at the column; with coCanInput
  // its editor opens there with the text, or with the column's input text
  // when it is empty.
  void BeginInput(TCustomColumn& column, const QString& initialText);
  // With OnInputAccept's consent a new row takes every column's input text
  // (its default value where empty); the input texts go back to the
  // default values.
  void AcceptInput();

  // --- Update bracket ---------------------------------------------------------
  void BeginUpdate() { ++updateCount_; }
  // The outermost EndUpdate repaints the data area and updates the
  // vertical bar. One more EndUpdate than BeginUpdate does nothing.
  void EndUpdate();
  bool IsUpdating() const { return updateCount_ > 0; }

  // --- Layout -----------------------------------------------------------------
  // The layout of the grid as it is now.
  TGridGeometry Geometry() const;
  // The columns in display order.
  std::vector<TColumnSpan> ColumnSpans() const;
  // The column of the creation index as the layout sees it.
  TColumnSpan ColumnSpan(int col) const;
  int TopRow() const { return VertScrollBar().Position(); }
  int VisibleRowCount() const { return Geometry().VisibleRowCount(); }
  TGridPart HitTest(TPoint p) const { return Geometry().HitTest(p); }
  TGridCoord CellAtPoint(TPoint p) const;
  TCustomColumn* ColumnAtX(int x) const;
  TCustomColumn* SizingColumnAt(TPoint p) const;
  // Empty for a column outside the grid.
  TRect CellRect(int col, int row, TGridPart part = gpData) const;
  int AvailableWidth() const override { return Geometry().AvailableWidth(); }

  // --- Repainting ---------------------------------------------------------------
  // A part whose option is off is skipped; the data area always repaints.
  void InvalidatePart(TGridPart part);
  void InvalidateCell(int col, int row);
  void InvalidateColumnPart(const TCustomColumn& column, TGridPart part) override;
  void InvalidateRow(int row);
  void InvalidateRowRange(int first, int last);
  // The input row while the keyboard is in it; else the current cell, or
  // the selected rows in view.
  void RepaintSelection();
  void UpdateHorzScrollBar();
  void UpdateVertScrollBar();

  // --- Column collection's notifications -----------------------------------------
  int DataAreaLeft() const override;
  bool ReadingColumns() const override { return IsLoading(); }
  TFont ColumnsFont() const override { return TFont(font()); }
  void ColumnChanged(TCustomColumn& column, TColumnChange kind) override;
  void ColumnsChanged(int action, int a, int b) override;
  void ColumnsRealigned() override;

  // --- Header styles --------------------------------------------------------------
  bool HeaderPressed(const IStyledColumn& column) const override { return &column == pressedColumn_; }
  bool HeaderHot(const IStyledColumn& column) const override { return &column == hotColumn_; }

  // --- Scrolling --------------------------------------------------------------------
  int ScrollPixels(TScrollBarKind kind, int oldPos, int newPos) override;
  void ScrollContents(int dx, int dy) override;
  void ScrollMessage(TScrollBarKind kind, TScrollCode code) override;

  // A cell's contents or look changed outside an update bracket.
  CellEvent OnChange;
  // A cell is about to be painted: its colour and its grid lines' colour
  // may be changed. Also asked for the empty slots below the last row.
  CellColoringEvent OnCellColoring;
  // Before a cell's background is filled; clearing defaultDrawing leaves
  // the background to the handler.
  DrawCellBackgroundEvent OnDrawCellBackground;
  // After a cell of a column with custom drawing (DrawingOptions other
  // than doNormal) was painted.
  CustomDrawCellEvent OnCustomDrawCell;
  // At the end of every paint.
  PostDrawEvent OnPostDraw;
  ColumnEvent OnColumnResize;
  // A row's height is asked; the handler may change it.
  RowHeightEvent OnMeasuringRowHeight;
  SortEvent OnSortColumn;
  // The current cell left (col, row); it is already stored anew.
  CellEvent OnDeselectCell;
  // After the current cell was stored or the selection changed.
  CellEvent OnSelectCell;
  // A mouse button went down and up on the same data cell.
  CellEvent OnCellClick;
  // A click on a clickable header, or on a footer.
  ColumnEvent OnHeaderClick;
  ColumnEvent OnFooterClick;
  // The left button went down and up on the grid.
  NotifyEvent OnClick;
  // A double click in the data area.
  NotifyEvent OnDblClick;
  // Any button, at a point of the client area: a press after the grid
  // acted on it, a release before; a move before the grid follows it.
  MouseEvent OnMouseDown;
  MouseMoveEvent OnMouseMove;
  MouseEvent OnMouseUp;
  // Before an editor opens on a cell or a play element takes it; accept
  // starts true.
  AcceptCellEvent OnBeforeEdit;
  // Every change of the cell editor's text.
  CellValueEvent OnEdit;
  // Before an edited or clicked value is written; accept starts true.
  AcceptValueEvent OnEditAccept;
  // After an edited or clicked value was written.
  CellValueEvent OnAfterEdit;
  // Before the input row becomes a new row; accept starts true.
  AcceptEvent OnInputAccept;
  NotifyEvent OnInputAdded;
  // The focus came from, or went to, another control of the same window;
  // entering also when the window first gives the grid its focus.
  NotifyEvent OnEnter;
  NotifyEvent OnExit;
  // After the grid moved for the key; a key set to 0 types no character.
  KeyEvent OnKeyDown;
  // A character typed, before the grid uses it; 0 swallows it.
  KeyPressEvent OnKeyPress;
  // A key let go on the grid (once, however long it was held).
  KeyEvent OnKeyUp;
  // A notch of the wheel, before the grid scrolls.
  MouseWheelEvent OnMouseWheelDown;
  MouseWheelEvent OnMouseWheelUp;

 protected:
  // The column is to be sorted; an open editor closes when it can sort.
  virtual void SortColumn(TCustomColumn& column, bool ascending);
  // The editor goes onto its cell, shrunk by a pixel on each side and never
  // over the indicator column, is shown and takes the focus; once its cell
  // is out of sight, editing ends as when the focus leaves (EndEditing).
  void PlaceEditor();
  // An open editor is written back (CommitEdit) and closed.
  void EndEditing();
  // The cell's key-down handling; here OnKeyDown.
  virtual void KeyDown(int& key, TShiftState shift);
  // A character typed on the grid; here OnKeyPress.
  virtual void KeyPress(char16_t& key);
  // Where Enter takes the current cell (SelectionMoveDirection).
  void MoveBySelectionDirection();
  // The column's play element takes the cell, loaded with its value, once
  // OnBeforeEdit allowed it; false when refused or without one.
  bool AttachPlay(int col, int row, const TRect& cellRect);
  // The cell's value into the play element.
  virtual void LoadPlayValue(TColumnPlay& play) = 0;
  // The value a play element changed to, with OnEditAccept's consent.
  virtual void AcceptPlayValue(TColumnPlay& play) = 0;

  // Every repaint request ends here, the rows' band taken out while
  // updating.
  virtual void InvalidateRegion(const QRegion& region);
  void Invalidate(const TRect& rect);
  void InvalidateClient();
  // Moves the pixels of part of the data area up or down; a move as far as
  // the area is high repaints it instead.
  void ScrollDataArea(const TRect& area, int dy);
  // Whether the row can be seen, partly or whole.
  bool RowInView(int row) const;

  // The font and colour the cell's contents are drawn in; false leaves the
  // contents undrawn. Here the column's font in GetCellTextColor, as
  // FormatCell changes it, bold for a bold selection.
  virtual bool PrepareCellFont(Canvas& canvas, int col, int row, TCellState state);
  // Whether a row that would reach below the data area is left empty;
  // never here.
  virtual bool HidePartialRows() const { return false; }

  // Rows, the strip right of the columns, headers, input row and footer,
  // and the caption of an empty grid; or the slides. Nothing while a column
  // is being sized: its sizing lines would be damaged.
  void Paint(Canvas& canvas) override;
  virtual void PaintCell(Canvas& canvas, int col, int row);
  // The frame of the current row or cell, when the grid has the focus.
  void DrawCurrentFocus(Canvas& canvas);
  // The current row's or cell's focus frame repaints: its look follows the
  // focus, and after a horizontal scroll by dx its moved pixels are stale.
  void InvalidateFocusFrame(int dx = 0);

  void ColorChanged() override;
  void changeEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  // The themed border is drawn over the frame after the frame's own paint.
  bool event(QEvent* event) override;

  // The header held down for a click and the one under the mouse.
  const TCustomColumn* pressedColumn_ = nullptr;
  const TCustomColumn* hotColumn_ = nullptr;
  // Kept by the selection, mouse and editing code.
  TGridCoord editCell_;
  bool inputRowActive_ = false;
  bool columnSizing_ = false;
  // Lines being sized over the grid's picture: each x is inverted once at
  // the next paint, which paints nothing else while a column is sized.
  std::vector<int> sizingLineFlips_;

 private:
  // What one paint works with: the region it is asked to cover, the layout,
  // the columns' spans and the focus as the paint began, and the row being
  // painted, whose top and height the cells take while no handler measures
  // rows (a handler may answer differently each time).
  struct TPaintPass {
    QRegion Region;
    TGridGeometry Geometry;
    std::vector<TColumnSpan> Spans;  // in display order
    std::vector<int> PlaceOf;        // a column's index in Spans, by its Index
    bool Focused = false;
    bool RowCached = false;
    int LastVisibleIndex = -1;
    int Row = -1;
    int RowTop = 0;
    int RowHeight = 0;
  };

  // MoveToPrevColumn (step -1) and MoveToNextColumn (step 1).
  void MoveToVisibleColumn(int step);

  void PaintReport(Canvas& canvas);
  void PaintRows(Canvas& canvas);
  void PaintHeaders(Canvas& canvas);
  void PaintFiller(Canvas& canvas);
  void PaintCaption(Canvas& canvas);
  void PaintSlides(Canvas& canvas);
  void PaintEmptyCell(Canvas& canvas, int col, int row);
  void PaintRowIndicator(Canvas& canvas, int row);
  void FlipSizingLines(Canvas& canvas);
  void DrawGridLines(Canvas& canvas, const TCustomColumn& column, int row, TColor gridColor, const TRect& r);
  // The cell's rectangle in this paint.
  TRect PaintCellRect(int col, int row) const;
  // The cell and its grid lines, not below the data area.
  TRect CellClip(const TRect& r) const;
  void ClipTo(Canvas& canvas, const TRect& r) const;
  void ResetClip(Canvas& canvas) const;
  // Where the focus frame lies in a layout; empty without a current cell in
  // view.
  TRect FocusRect(const TGridGeometry& geometry) const;
  bool ThemedBorder() const;
  void PaintThemedBorder();
  TGridMetrics Metrics() const;

  void LayoutChanged();

  // The selection's view of the grid.
  class SelectionGrid;
  TSelectionRules SelectionRules() const;
  // The editor set up for the column, as a cell's or the input row's.
  void TakeEditor(TCellEditor& editor, TCustomColumn& column, TColor color, bool reportsChanges);
  void ReleaseEditor();
  void HideEditor();
  // The cell is scrolled into the view, as far as it fits.
  void BringIntoView(int col, int row);
  void EditorKeyDown(int& key, TShiftState shift);
  // The focus left or entered the grid and its editor.
  void FocusMoved(QWidget* old, QWidget* now);
  bool Holds(const QWidget* widget) const;
  // While updating, or for a move as far as the area reaches, the area
  // repaints instead of moving its pixels; true then.
  bool RepaintsInstead(const TRect& area, int dx, int dy);
  void UpdateBars(bool horizontal, bool vertical);
  void SetHorzBar();
  void SetVertBar();

  std::unique_ptr<TColumns> columns_;
  TDefaultStyleDisplay defaultDisplay_;
  TFlatStyleDisplay flatDisplay_;
  TOldStyleDisplay oldDisplay_;
  TStyleDisplay* currentDisplay_;
  std::optional<TPaintPass> paint_;
  QString caption_;
  TColor gridLinesColor_ = clBtnFace;
  TColor highlightedTextColor_ = clHighlightText;
  int headerSize_ = 18;
  int inputSize_ = 16;
  int rowSize_ = 16;
  int slideSize_ = 80;
  QMetaObject::Connection focusWatch_;
  // OnEnter fired, and OnExit not since.
  bool entered_ = false;
  TGridSelection selection_;
  // Owned by its column, which may go while it is open.
  QPointer<TCellEditor> editor_;
  int inputColumn_ = -1;
  bool cellEditing_ = false;
  bool inputEditing_ = false;
  int updateCount_ = 0;
  TGridOptions options_ = goHeader;
  TAppearanceOptions appearanceOptions_ = aoHideSelection | aoHintMarks;
  TBorderStyle borderStyle_ = bsSingle;
  TGridStyle gridStyle_ = gsReport;
  TGridLinesStyle gridLinesStyle_ = lsNormal;
  THeaderStyle headerStyle_ = hsAuto;
  TSelectionMoveDirection selectionMoveDirection_ = mdDown;
  bool autoScroll_ = false;
  bool enableVisualStyles_ = true;
  bool hideScrollBar_ = true;
  bool updatingBars_ = false;
  bool barsStale_ = false;
};

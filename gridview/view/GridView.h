#pragma once
#include <functional>
#include <string>

#include "gridview/core/CellGrid.h"
#include "gridview/core/CellOverrides.h"
#include "gridview/core/Cells.h"
#include "gridview/core/RowSource.h"
#include "gridview/core/Rows.h"
#include "gridview/grid/CustomGridView.h"

class TColumnDisplay;
class THintWindow;

// The grid the program's windows place: one cell per column and row, the
// rows with their heights and selection, footer formulas and cell hints.
// A cell outside the grid raises std::out_of_range
// "Cell out of bounds (<col>, <row>)".
//
// Or its rows come from a row source (SetRowSource): the grid keeps per row
// only its height and selection, asks the source for the rows it paints,
// edits, searches and reads, and keeps per cell only what is written into
// it afterwards (the cell functions below), over what the source gives,
// until Clear or the next source, or until the row is deleted. The cell
// objects, their hints, and inserting, moving, exchanging and sorting rows
// belong to the grid of cells.
class TGridView : public TCustomGridView, public ICellGrid {
 public:
  using CellFormattingEvent = std::function<void(TGridView& sender, int col, int row, TColor& textColor,
                                                 TFontStyles& fontStyle, TCellState state)>;

  explicit TGridView(QWidget* parent = nullptr);
  ~TGridView() override;

  TCells& Cells() { return cells_; }
  const TRows& Rows() const { return rows_; }

  // A grid with a row source raises std::logic_error: it has no cell objects.
  TCell& CellObject(int col, int row);
  std::string GetCellText(int col, int row) const override;
  // With a row source a text converts as the column's cell would take it.
  void SetCellText(int col, int row, const std::string& text) override;
  TColor GetCellColor(int col, int row) const override;
  // A cell's colour, font style and Boolean value, with or without a row
  // source; each write repaints the cell and fires OnChange.
  void SetCellColor(int col, int row, TColor color);
  TFontStyles CellFontStyle(int col, int row) const;
  void SetCellFontStyle(int col, int row, TFontStyles style);
  bool CellBoolean(int col, int row) const;
  void SetCellBoolean(int col, int row, bool value);

  // Every row goes and `rows` rows (none below 1) of RowSize height come,
  // unselected, whose cells `source` gives; the current cell stays.
  void SetRowSource(int rows, TRowSource source);
  bool HasRowSource() const { return static_cast<bool>(source_); }
  // Cells holding something written over the row source.
  int OverrideCount() const { return overrides_.Count(); }

  int RowCount() const override { return rows_.Count(); }
  // The row's own height, as OnMeasuringRowHeight may change it.
  int RowHeight(int row) const override;
  bool RowSelected(int row) const override;
  void SetRowSelected(int row, bool selected) override;

  // Appends rows of RowSize height; with goUseDefaultValues their cells take
  // their columns' default values. Nothing for a count below 1. With a row
  // source the new rows are the source's.
  void AddRows(int count) override;
  // Appends rows without default values.
  void AddCells(int count);
  // Every row goes, and with them the selection and the row source; the
  // columns and the current cell stay.
  void Clear();
  // Rows outside the grid raise std::out_of_range "Row out of bounds (<row>)".
  // The rows below move up; the current row stays.
  void DeleteRow(int row);
  // A new row at the index (0..RowCount); the current row moves down one,
  // wherever the new row is.
  void InsertRow(int row);
  // Cells, height and selection move together.
  void MoveRow(int from, int to);
  // Only the cells change places: heights and selection stay with the rows.
  void ExchangeRows(int a, int b);
  // Each footer with a formula shows its result over the column's values,
  // "0" while the grid has no rows.
  void UpdateFooters();

  // The font takes the cell's own style first; OnCellFormating may change
  // the colour and the style.
  void FormatCell(int col, int row, TCellState state, TFont& font) override;

  void ColumnsChanged(int action, int a, int b) override;

  TColor CellDisplayColor(int col, int row) const override { return GetCellBackground(col, row); }
  TColor CellDisplayFontColor(int col, int row) const override { return GetCellTextColor(col, row); }

  CellFormattingEvent OnCellFormating;

 protected:
  // Also hands the cell's value to the column's display, in the form of
  // the column's cell kind, and marks a cell that has a hint.
  bool PrepareCellFont(Canvas& canvas, int col, int row, TCellState state) override;
  // A paint reads each row from the row source once.
  void Paint(Canvas& canvas) override;
  // Only columns that can sort (coCanSort) sort.
  void SortColumn(TCustomColumn& column, bool ascending) override;
  // A Boolean cell's value.
  void LoadPlayValue(TColumnPlay& play) override;
  // With OnEditAccept's consent a Boolean cell takes the value (which
  // repaints it and fires OnChange), then OnAfterEdit.
  void AcceptPlayValue(TColumnPlay& play) override;

  void mouseMoveEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  void CheckCell(int col, int row) const;
  void CheckCellObjects() const;
  void CellChanged(int col, int row);
  // The row as shown (the source's cells with the written parts over them),
  // or as the source alone gives it; valid until the next call. Inside a
  // paint the row is asked of the source only once.
  const std::vector<TSourceCell>& ShownRow(int row) const;
  const std::vector<TSourceCell>& SourceRow(int row) const;
  const TSourceCell& ShownCell(int col, int row) const;
  // The shown cell's value handed to the column's display.
  void ShowSourceValue(TColumnDisplay& display, TCellKind kind, int col, int row) const;
  // Writes one part of a cell over the row source.
  template <class T>
  void Override(int col, int row, std::optional<T> TCellOverrides::Cell::*part, T value, T TSourceCell::*shown);
  // The cell's hint beside it while the mouse is over it.
  void ShowCellHint(int col, int row);
  void HideCellHint();

  // Fetching a cell records where it was fetched (running numbers read it);
  // that is no change of the grid.
  mutable TCells cells_;
  TRows rows_;
  TRowSource source_;
  TCellOverrides overrides_;
  mutable std::vector<TSourceCell> rowCells_;
  // The row rowCells_ holds while a paint reads it; -1 for none.
  mutable int paintedRow_ = -1;
  bool painting_ = false;
  THintWindow* cellHint_;  // owned as a child window
  TGridCoord hintCell_;
};

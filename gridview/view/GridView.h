#pragma once
#include <functional>
#include <string>

#include "gridview/core/CellGrid.h"
#include "gridview/core/Cells.h"
#include "gridview/core/Rows.h"
#include "gridview/grid/CustomGridView.h"

class THintWindow;

// The grid the program's windows place: one cell per column and row, the
// rows with their heights and selection, footer formulas and cell hints.
// A cell outside the grid raises std::out_of_range
// "Cell out of bounds (<col>, <row>)".
class TGridView : public TCustomGridView, public ICellGrid {
 public:
  using CellFormattingEvent = std::function<void(TGridView& sender, int col, int row, TColor& textColor,
                                                 TFontStyles& fontStyle, TCellState state)>;

  explicit TGridView(QWidget* parent = nullptr);
  ~TGridView() override;

  TCells& Cells() { return cells_; }
  const TRows& Rows() const { return rows_; }

  TCell& CellObject(int col, int row);
  std::string GetCellText(int col, int row) const override;
  void SetCellText(int col, int row, const std::string& text) override;
  TColor GetCellColor(int col, int row) const override;

  int RowCount() const override { return cells_.RowCount(); }
  // The row's own height, as OnMeasuringRowHeight may change it.
  int RowHeight(int row) const override;
  bool RowSelected(int row) const override;
  void SetRowSelected(int row, bool selected) override;

  // Appends rows of RowSize height; with goUseDefaultValues their cells take
  // their columns' default values. Nothing for a count below 1.
  void AddRows(int count) override;
  // Appends rows without default values.
  void AddCells(int count);
  // Every row goes, and with them the selection; the columns and the
  // current cell stay.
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
  void CellChanged(int col, int row);
  // The cell's hint beside it while the mouse is over it.
  void ShowCellHint(int col, int row);
  void HideCellHint();

  // Fetching a cell records where it was fetched (running numbers read it);
  // that is no change of the grid.
  mutable TCells cells_;
  TRows rows_;
  THintWindow* cellHint_;  // owned as a child window
  TGridCoord hintCell_;
};

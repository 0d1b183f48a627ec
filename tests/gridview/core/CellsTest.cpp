/*
 * Checks the cell storage TCells through CellsFixture: which cell class each column kind gets
 * depending on how the cell was made, which colour it takes from the column collection, how row
 * and column operations move whole cells, which operations clear the Sorted flag, the column limit
 * and which out-of-range indexes throw. Table-driven tests build a fresh fixture per case, so no
 * state carries from one case to the next.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <typeinfo>

#include "fixtures/gridview/CellsFixture.h"
#include "gridview/core/CellClasses.h"

namespace {

// The class made for each kind by appending (columns and rows), by
// inserting a column and by inserting a row.
struct KindClasses {
  TCellKind kind;
  // Compared with typeid of a fetched cell, which gives the dynamic class of the object behind the
  // TCell reference.
  const std::type_info& appended;
  const std::type_info& insertedColumn;
  const std::type_info& insertedRow;
};
// Kinds 1, 8 and 200 are cast from raw numbers and, like Graphic and Text, get TStringCell all
// three ways. Only Increment and Virtual depend on the operation: inserted Increment cells are
// TIntegerCell, and a Virtual cell made by inserting a row is a TStringCell.
const KindClasses kKindTable[] = {
    {TCellKind::Increment, typeid(TIncrementCell), typeid(TIntegerCell), typeid(TIntegerCell)},
    {TCellKind{1}, typeid(TStringCell), typeid(TStringCell), typeid(TStringCell)},
    {TCellKind::Graphic, typeid(TStringCell), typeid(TStringCell), typeid(TStringCell)},
    {TCellKind::Boolean, typeid(TBooleanCell), typeid(TBooleanCell), typeid(TBooleanCell)},
    {TCellKind::DateTime, typeid(TDateTimeCell), typeid(TDateTimeCell), typeid(TDateTimeCell)},
    {TCellKind::Float, typeid(TFloatCell), typeid(TFloatCell), typeid(TFloatCell)},
    {TCellKind::Integer, typeid(TIntegerCell), typeid(TIntegerCell), typeid(TIntegerCell)},
    {TCellKind::Text, typeid(TStringCell), typeid(TStringCell), typeid(TStringCell)},
    {TCellKind{8}, typeid(TStringCell), typeid(TStringCell), typeid(TStringCell)},
    {TCellKind::Virtual, typeid(TVirtualCell), typeid(TVirtualCell), typeid(TStringCell)},
    {TCellKind{200}, typeid(TStringCell), typeid(TStringCell), typeid(TStringCell)},
};

TEST(Cells, EachOperationMakesTheClassOfItsKindInTheColumnsColour) {
  for (const KindClasses& k : kKindTable) {
    const int kind = static_cast<int>(k.kind);
    CellsFixture f;
    f.cells.AddRows(1);                    // a row before the column: made by AddColumn
    f.AddColumn(k.kind, RGB(kind, 2, 3));  // column 0
    f.cells.AddRows(1);                    // made by AddRows
    f.cells.InsertRow(1);                  // made by InsertRow
    // The collection must hold the new entry before ColumnsChanged runs, since the inserted
    // storage column takes its kind and colour from index 0; the first column moves to index 1.
    f.columns.columns.insert(f.columns.columns.begin(), {k.kind, RGB(kind, 4, 5)});
    f.cells.ColumnsChanged(3, 0, 0);  // made by InsertColumn, now column 0
    ASSERT_EQ(f.cells.ColCount(), 2);
    ASSERT_EQ(f.cells.RowCount(), 3);

    EXPECT_EQ(typeid(f.cells.GetCell(1, 0)), k.appended) << kind;
    EXPECT_EQ(typeid(f.cells.GetCell(1, 2)), k.appended) << kind;
    EXPECT_EQ(typeid(f.cells.GetCell(1, 1)), k.insertedRow) << kind;
    for (int row = 0; row < 3; ++row) {
      EXPECT_EQ(typeid(f.cells.GetCell(0, row)), k.insertedColumn) << kind;
      // Each column keeps the colour of its own collection entry, RGB(kind, 4, 5) for the inserted
      // one and RGB(kind, 2, 3) for the first, however its cells were made.
      EXPECT_EQ(f.cells.GetCell(0, row).Color(), RGB(kind, 4, 5));
      EXPECT_EQ(f.cells.GetCell(1, row).Color(), RGB(kind, 2, 3));
      EXPECT_FALSE(f.cells.GetCell(1, row).Locked());
    }
    // None of the structural operations or the colour setup notifies.
    EXPECT_TRUE(f.changes.empty()) << kind;
  }
}

TEST(Cells, InsertedRowOfARunningNumberColumnShowsItsStoredInteger) {
  CellsFixture f;
  f.AddColumn(TCellKind::Increment);
  f.cells.AddRows(3);
  f.cells.InsertRow(1);
  // The cell inserted at row 1 is a plain integer cell showing its stored 0, while the
  // running-number cell pushed down to row 3 shows "4".
  EXPECT_EQ(f.cells.GetCell(0, 1).GetAsText(), "0");
  EXPECT_EQ(f.cells.GetCell(0, 3).GetAsText(), "4");
}

TEST(Cells, GetCellWritesWhereTheCellWasFetched) {
  CellsFixture f;
  f.AddColumn(TCellKind::Text);
  f.AddColumn(TCellKind::Text);
  f.cells.AddRows(4);
  // The reference stays on the same object across moves because the storage moves cell objects
  // rather than their contents.
  TCell& cell = f.cells.GetCell(1, 3);
  EXPECT_EQ(cell.Col(), 1);
  EXPECT_EQ(cell.Row(), 3);
  f.cells.ExchangeRows(3, 0);
  f.cells.MoveColumn(1, 0);
  EXPECT_EQ(cell.Row(), 3);  // moves do not touch it
  // Fetching at the new place 0,0 returns the same object and sets its Col and Row to the fetch
  // position, as the next two checks show.
  EXPECT_EQ(&f.cells.GetCell(0, 0), &cell);
  EXPECT_EQ(cell.Col(), 0);
  EXPECT_EQ(cell.Row(), 0);
}

// Columns and rows of text cells named "c<col>r<row>" as first made.
std::vector<std::string> Texts(TCells& cells) {
  // One string per row, the cells' texts joined by single spaces, so a whole layout is compared in
  // one check.
  std::vector<std::string> texts;
  for (int r = 0; r < cells.RowCount(); ++r) {
    std::string row;
    for (int c = 0; c < cells.ColCount(); ++c) row += (c ? " " : "") + cells.GetCell(c, r).GetAsText();
    texts.push_back(row);
  }
  return texts;
}

// Writes each cell's first-made coordinates as its text, so later moves can be traced back.
void Name(TCells& cells) {
  for (int c = 0; c < cells.ColCount(); ++c)
    for (int r = 0; r < cells.RowCount(); ++r)
      cells.GetCell(c, r).SetAsText("c" + std::to_string(c) + "r" + std::to_string(r));
}

TEST(Cells, RowAndColumnOperationsMoveWholeCells) {
  using Rows = std::vector<std::string>;
  CellsFixture f;
  for (int i = 0; i < 3; ++i) f.AddColumn(TCellKind::Text);
  f.cells.AddRows(3);
  Name(f.cells);
  f.cells.ExchangeRows(0, 2);
  EXPECT_EQ(Texts(f.cells), (Rows{"c0r2 c1r2 c2r2", "c0r1 c1r1 c2r1", "c0r0 c1r0 c2r0"}));
  // MoveRow(0, 2) takes the top row out and puts it at index 2, shifting the two others up.
  f.cells.MoveRow(0, 2);
  EXPECT_EQ(Texts(f.cells), (Rows{"c0r1 c1r1 c2r1", "c0r0 c1r0 c2r0", "c0r2 c1r2 c2r2"}));
  f.cells.MoveColumn(2, 0);
  EXPECT_EQ(Texts(f.cells), (Rows{"c2r1 c0r1 c1r1", "c2r0 c0r0 c1r0", "c2r2 c0r2 c1r2"}));
  f.cells.ColumnsChanged(128 + 4, 0, 1);  // the action is taken modulo 128
  // 132 modulo 128 is 4, which moves column 0 to index 1: c2 c0 c1 becomes c0 c2 c1.
  EXPECT_EQ(Texts(f.cells), (Rows{"c0r1 c2r1 c1r1", "c0r0 c2r0 c1r0", "c0r2 c2r2 c1r2"}));
  f.cells.DeleteRow(1);
  EXPECT_EQ(Texts(f.cells), (Rows{"c0r1 c2r1 c1r1", "c0r2 c2r2 c1r2"}));
  // Action 1 deletes the column at the first index, here c2 at index 1.
  f.cells.ColumnsChanged(1, 1, 0);
  EXPECT_EQ(Texts(f.cells), (Rows{"c0r1 c1r1", "c0r2 c1r2"}));
  f.cells.ColumnsChanged(5, 0, 0);  // no such action
  f.cells.ColumnsChanged(-1, 0, 0);
  EXPECT_EQ(f.cells.ColCount(), 2);
  // Clear empties the rows but keeps the two columns.
  f.cells.Clear();
  EXPECT_EQ(f.cells.RowCount(), 0);
  EXPECT_EQ(f.cells.ColCount(), 2);
}

TEST(Cells, DeletingTheLastColumnTakesTheRows) {
  CellsFixture f;
  f.AddColumn(TCellKind::Text);
  f.AddColumn(TCellKind::Text);
  f.cells.AddRows(5);
  // Rows survive while a column remains; deleting the last column drops the row count to 0.
  f.cells.DeleteColumn(0);
  EXPECT_EQ(f.cells.RowCount(), 5);
  f.cells.DeleteColumn(0);
  EXPECT_EQ(f.cells.RowCount(), 0);

  f.cells.AddRows(2);  // rows without columns are counted
  EXPECT_EQ(f.cells.RowCount(), 2);
  f.cells.ColumnsChanged(2, 0, 0);  // no columns: nothing to delete
  EXPECT_EQ(f.cells.RowCount(), 2);
  f.AddColumn(TCellKind::Text);
  f.AddColumn(TCellKind::Text);
  // With two columns, action 2 removes them all, and the rows go with the last column.
  f.cells.ColumnsChanged(2, 0, 0);
  EXPECT_EQ(f.cells.ColCount(), 0);
  EXPECT_EQ(f.cells.RowCount(), 0);
}

TEST(Cells, ExactlyTheListedOperationsClearSorted) {
  struct Case {
    const char* operation;
    std::function<void(CellsFixture&)> run;
    bool staysSorted;
  };
  // Each case runs on two text columns and three rows sorted on column 0; staysSorted marks
  // operations that leave Sorted set. AddRows(0) clears it though it adds nothing, and SetColor on
  // a fetched cell clears it while SetHint does not.
  const Case cases[] = {
      {"cell write", [](CellsFixture& f) { f.cells.GetCell(0, 0).SetAsText("z"); }, false},
      {"AddRows", [](CellsFixture& f) { f.cells.AddRows(1); }, false},
      {"AddRows(0)", [](CellsFixture& f) { f.cells.AddRows(0); }, false},
      {"InsertRow", [](CellsFixture& f) { f.cells.InsertRow(0); }, false},
      {"InsertColumn", [](CellsFixture& f) {
         // InsertColumn needs a collection entry for the new column, so one is pushed before the
         // call.
         f.columns.columns.push_back({TCellKind::Text, clWindow});
         f.cells.InsertColumn(0);
       }, false},
      {"MoveRow", [](CellsFixture& f) { f.cells.MoveRow(0, 1); }, false},
      {"Clear", [](CellsFixture& f) { f.cells.Clear(); }, false},
      {"AddColumn", [](CellsFixture& f) { f.AddColumn(TCellKind::Text); }, true},
      {"DeleteRow", [](CellsFixture& f) { f.cells.DeleteRow(0); }, true},
      {"ExchangeRows", [](CellsFixture& f) { f.cells.ExchangeRows(0, 2); }, true},
      {"DeleteColumn", [](CellsFixture& f) { f.cells.DeleteColumn(1); }, true},
      {"MoveColumn", [](CellsFixture& f) { f.cells.MoveColumn(0, 1); }, true},
      {"SetColor", [](CellsFixture& f) { f.cells.GetCell(0, 0).SetColor(clRed); }, false},
      {"SetHint", [](CellsFixture& f) { f.cells.GetCell(0, 0).SetHint("h"); }, true},
  };
  for (const Case& c : cases) {
    CellsFixture f;
    f.AddColumn(TCellKind::Text);
    f.AddColumn(TCellKind::Text);
    f.cells.AddRows(3);
    f.cells.Sort(0, stAlphabetic, false);
    ASSERT_TRUE(f.cells.Sorted());
    c.run(f);
    EXPECT_EQ(f.cells.Sorted(), c.staysSorted) << c.operation;
  }
}

TEST(Cells, RefusesTheColumnAfterTheLastItHolds) {
  CellsFixture f;
  // Filling to exactly kMaxColumns and then offering one more collection entry makes the refusal
  // come from the limit, not from a missing entry.
  for (int i = 0; i < TCells::kMaxColumns; ++i) f.AddColumn(TCellKind::Text);
  f.cells.AddRows(1);
  f.columns.columns.push_back({TCellKind::Text, clWindow});
  // Both ways of adding throw std::length_error and leave the count at the limit; after one
  // delete, AddColumn succeeds again.
  EXPECT_THROW(f.cells.AddColumn(), std::length_error);
  EXPECT_THROW(f.cells.InsertColumn(0), std::length_error);
  EXPECT_EQ(f.cells.ColCount(), TCells::kMaxColumns);
  f.cells.DeleteColumn(0);
  EXPECT_NO_THROW(f.cells.AddColumn());
}

TEST(Cells, IndexesOutsideTheStorageRaise) {
  CellsFixture f;
  f.AddColumn(TCellKind::Text);
  f.cells.AddRows(2);
  // Each call uses an index just outside a storage of one column and two rows: column 1, row 2 or
  // -1. InsertRow(3) fails while InsertRow(2) passes, since 2 equals the row count.
  const std::function<void()> refused[] = {
      [&] { f.cells.GetCell(1, 0); },        [&] { f.cells.GetCell(0, 2); },
      [&] { f.cells.GetCell(-1, 0); },       [&] { f.cells.DeleteRow(2); },
      [&] { f.cells.InsertRow(3); },         [&] { f.cells.MoveRow(0, 2); },
      [&] { f.cells.ExchangeRows(-1, 0); },  [&] { f.cells.DeleteColumn(1); },
      [&] { f.cells.MoveColumn(0, 1); },     [&] { f.cells.InsertColumn(2); },
      [&] { f.cells.ColumnsChanged(3, 1, 0); },  // the collection has no column 1 to copy
  };
  for (const auto& call : refused) EXPECT_THROW(call(), std::out_of_range);
  // The refused calls leave both sizes unchanged.
  EXPECT_EQ(f.cells.ColCount(), 1);
  EXPECT_EQ(f.cells.RowCount(), 2);
  EXPECT_NO_THROW(f.cells.InsertRow(2));  // appending by insertion is fine
}

}  // namespace

/*
 * Checks when a cell write reports a change through the storage's OnChange callback, which the
 * fixture records as (column, row) pairs. Each test builds a fresh CellsFixture, adds columns and
 * rows, writes to cells and compares the recorded pairs or their count. The last test also reads
 * the storage's Sorted flag from inside the callback and after it.
 */
#include <gtest/gtest.h>

#include <functional>

#include "fixtures/gridview/CellsFixture.h"
#include "gridview/core/CellClasses.h"

namespace {

using Changes = std::vector<std::pair<int, int>>;

// One writer for each typed setter, in a fixed order; the text write is the fifth, at index 4,
// which the virtual-cell test singles out by address.
const std::function<void(TCell&)> kTypedWrites[] = {
    [](TCell& c) { c.SetAsBoolean(true); }, [](TCell& c) { c.SetAsDateTime(2); },
    [](TCell& c) { c.SetAsFloat(1); },      [](TCell& c) { c.SetAsInteger(1); },
    [](TCell& c) { c.SetAsText("1"); },
};

TEST(CellNotification, EveryTypedWriteNotifiesOnceLockedOrNot) {
  // Every listed kind must give the same result: five writes, five notifications, all for the same
  // position.
  for (const TCellKind kind : {TCellKind::Text, TCellKind::Boolean, TCellKind::Integer, TCellKind::Float,
                               TCellKind::DateTime, TCellKind::Increment}) {
    CellsFixture f;
    f.AddColumn(TCellKind::Text);
    f.AddColumn(kind);
    f.cells.AddRows(3);
    // Column 0 is a text column beside the column under test, so a reported column of 1 shows the
    // cell's own position rather than a default 0.
    TCell& cell = f.cells.GetCell(1, 2);
    ASSERT_FALSE(cell.Locked());
    for (const auto& write : kTypedWrites) write(cell);
    // Changes(5, {1, 2}) is five copies of the pair (1, 2), one per typed write.
    EXPECT_EQ(f.changes, Changes(5, {1, 2})) << static_cast<int>(kind);
  }
  // A cell its storage has not set up yet is still locked; typed writes
  // notify all the same.
  CellsFixture f;
  // Built directly on the storage instead of being fetched through GetCell, so the storage never
  // set it up and it stays locked.
  TStringCell loose(f.cells);
  ASSERT_TRUE(loose.Locked());
  for (const auto& write : kTypedWrites) write(loose);
  EXPECT_EQ(f.changes.size(), 5u);
}

TEST(CellNotification, VirtualTypedWritesNotifyTwiceTextOnce) {
  CellsFixture f;
  f.AddColumn(TCellKind::Virtual);
  f.cells.AddRows(1);
  TCell& cell = f.cells.GetCell(0, 0);
  cell.SetAsText("a");
  EXPECT_EQ(f.changes.size(), 1u);
  for (const auto& write : kTypedWrites) {
    f.changes.clear();
    write(cell);
    // The text writer at index 4 reports once; each of the four other typed writes reports twice
    // on a virtual cell.
    EXPECT_EQ(f.changes.size(), &write == &kTypedWrites[4] ? 1u : 2u);
  }
}

TEST(CellNotification, ColourAndStyleNotifyOnlyWhenUnlockedAndNeverCompare) {
  CellsFixture f;
  f.AddColumn(TCellKind::Text, clRed);
  f.cells.AddRows(2);
  EXPECT_TRUE(f.changes.empty());  // setting up the new cells' colour is silent

  // Colour and style writes on a locked cell are stored but report nothing, unlike the typed
  // writes above.
  TStringCell loose(f.cells);
  loose.SetColor(clBlue);
  loose.SetFontStyle(fsBold);
  EXPECT_TRUE(f.changes.empty());
  EXPECT_EQ(loose.Color(), clBlue);
  EXPECT_EQ(loose.FontStyle(), fsBold);

  TCell& cell = f.cells.GetCell(0, 1);
  EXPECT_EQ(cell.Color(), clRed);
  EXPECT_EQ(cell.FontStyle(), 0);
  cell.SetColor(clRed);  // unchanged, still a notification
  cell.SetColor(clRed);
  cell.SetFontStyle(fsBold);
  cell.SetFontStyle(fsBold);
  // Four notifications for (0, 1), one per set call including both repeats, because the new value
  // is not compared with the old.
  EXPECT_EQ(f.changes, Changes(4, {0, 1}));
  EXPECT_EQ(cell.FontStyle(), fsBold);
}

TEST(CellNotification, ChangedFiresOnChangeThenClearsSorted) {
  CellsFixture f;
  f.AddColumn(TCellKind::Integer);
  f.cells.AddRows(3);
  f.cells.Sort(0, stNumeric, false);
  bool sortedDuringEvent = false;
  // The listener reads Sorted while it runs, showing the flag is still set when the event fires
  // and is cleared only afterwards.
  f.cells.OnChange = [&](TCells& sender, int, int) { sortedDuringEvent = sender.Sorted(); };
  f.cells.GetCell(0, 0).SetAsInteger(5);
  EXPECT_TRUE(sortedDuringEvent);
  EXPECT_FALSE(f.cells.Sorted());

  f.cells.OnChange = nullptr;  // no listener: still clears Sorted
  f.cells.Sort(0, stNumeric, false);
  f.cells.GetCell(0, 0).SetAsInteger(6);
  EXPECT_FALSE(f.cells.Sorted());
}

}  // namespace

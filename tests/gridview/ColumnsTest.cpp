/*
 * Checks how a column collection lays out, sizes and reports its columns, with a fake owner in
 * place of a real grid. The owner supplies the left edge, the free width, the reading flag and the
 * font, and logs every callback as text so a test can compare the exact sequence. Helpers build
 * each column detached from any owner, then add it. Placement and Widths read the result back in
 * creation order. Most tests build a fresh owner and collection for each case, so log entries
 * never carry over between cases.
 */
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "gridview/columns/Columns.h"
#include "tests/support/gui/GuiTestEnvironment.h"

namespace {

// A grid that records what its columns tell it, as "<index>:<kind>" for a
// column change, "strip <index>" for a repaint of a column's strip.
class FakeOwner : public IColumnsOwner {
 public:
  // Returned as the data area's left edge, so the first visible column starts here.
  int indicator = 0;
  // Free width that auto-sized columns share.
  int available = 400;
  // While true, adding columns does not auto-size them.
  bool reading = false;
  TFont font = TFont(TestFont(), clWindowText);
  std::vector<std::string> log;

  int DataAreaLeft() const override { return indicator; }
  int AvailableWidth() const override { return available; }
  bool ReadingColumns() const override { return reading; }
  TFont ColumnsFont() const override { return font; }
  // Kind is logged as its integer value, so tests match numbers such as "0:8".
  void ColumnChanged(TCustomColumn& column, TColumnChange kind) override {
    log.push_back(std::to_string(column.Index()) + ":" + std::to_string(kind));
  }
  // Only the action and the first index are logged; the third argument is dropped.
  void ColumnsChanged(int action, int a, int) override {
    log.push_back("columns " + std::to_string(action) + " " + std::to_string(a));
  }
  void ColumnsRealigned() override { log.push_back("realigned"); }
  void InvalidateColumnPart(const TCustomColumn& column, TGridPart part) override {
    log.push_back("strip " + std::to_string(column.Index()) + " " + std::to_string(part));
  }
};

// Position -1 leaves the place unset. Extra options are ORed onto the column's defaults rather
// than replacing them.
std::unique_ptr<TCustomColumn> Column(int width, int position = -1, TColumnOptions extra = 0) {
  auto column = std::make_unique<TCustomColumn>();
  column->SetWidth(width);
  column->SetPosition(position);
  column->SetOptions(column->Options() | extra);
  return column;
}

// A column's left edge, its index among visible columns (-1 once hidden) and its position.
struct Placed {
  int left;
  int visibleIndex;
  int position;
  friend bool operator==(const Placed&, const Placed&) = default;
};

// Lets gtest print a Placed value in a failure message.
void PrintTo(const Placed& p, std::ostream* os) {
  *os << "{left " << p.left << ", visible " << p.visibleIndex << ", position " << p.position << "}";
}

// By creation index.
std::vector<Placed> Placement(const TColumns& columns) {
  // Ordered by creation index, not by position, so expectations name each column by the order it
  // was added.
  std::vector<Placed> placed;
  for (int i = 0; i < columns.Count(); ++i) {
    const TCustomColumn& c = columns.Items(i);
    placed.push_back({c.ColumnLeft(), c.VisibleIndex(), c.Position()});
  }
  return placed;
}

std::vector<int> Widths(const TColumns& columns) {
  std::vector<int> widths;
  for (int i = 0; i < columns.Count(); ++i) widths.push_back(columns.Items(i).Width());
  return widths;
}

TEST(Columns, AddMoveAndHideLayTheColumnsOut) {
  struct Case {
    const char* what;
    int indicator;
    std::vector<int> positions;  // of columns of widths 80, 60, 40 as they are added
    std::function<void(TColumns&)> change;
    std::vector<Placed> placed;
  };
  const auto nothing = [](TColumns&) {};
  const std::vector<int> unset{-1, -1, -1};
  // With positions {2, 0, 1}, width 60 goes first at 0, width 40 next at 60, and width 80 last at
  // 100. Move(1, 9) is clamped to the end, giving the order 80, 40, 60 and the lefts 0, 80, 120.
  const Case cases[] = {
      {"added in turn", 0, unset, nothing, {{0, 0, -1}, {80, 1, -1}, {140, 2, -1}}},
      {"beside the indicator", 12, unset, nothing, {{12, 0, -1}, {92, 1, -1}, {152, 2, -1}}},
      {"each before the first with a greater position", 0, {2, 0, 1}, nothing,
       {{100, 2, 2}, {0, 0, 0}, {60, 1, 1}}},
      {"moved last, renumbered", 0, unset, [](TColumns& c) { c.Move(0, 2); },
       {{100, 2, 2}, {0, 0, 0}, {60, 1, 1}}},
      {"moved past the end, clamped", 0, unset, [](TColumns& c) { c.Move(1, 9); },
       {{0, 0, 0}, {120, 2, 2}, {80, 1, 1}}},
      {"moved by its position", 0, unset, [](TColumns& c) { c.Items(2).SetPosition(0); },
       {{40, 1, 1}, {120, 2, 2}, {0, 0, 0}}},
      {"hidden: the rest move left, positions stay", 0, unset,
       [](TColumns& c) {
         // This order is 40, 80, 60. The hidden column keeps position 2 and reports left 120, the
         // end of the visible ones.
         c.Move(2, 0);
         c.Items(1).SetVisible(false);
       },
       {{40, 1, 1}, {120, -1, 2}, {0, 0, 0}}},
      {"hidden and shown again", 12, unset,
       [](TColumns& c) {
         c.Items(0).SetVisible(false);
         c.Items(0).SetVisible(true);
       },
       {{12, 0, -1}, {92, 1, -1}, {152, 2, -1}}},
  };
  for (const Case& c : cases) {
    FakeOwner owner;
    owner.indicator = c.indicator;
    TColumns columns(owner);
    const int widths[] = {80, 60, 40};
    // The position is set before Add, so Add places each column by it.
    for (int i = 0; i < 3; ++i) columns.Add(Column(widths[i], c.positions[static_cast<std::size_t>(i)]));
    c.change(columns);
    EXPECT_EQ(Placement(columns), c.placed) << c.what;
  }
}

// Move renumbers the two columns to positions 0 and 1. The unpositioned third column then takes
// place 0. The total is 80+60+40=180, and hiding the 80 leaves 100.
TEST(Columns, AColumnWithoutPositionLandsInFrontOfRenumberedOnes) {
  FakeOwner owner;
  TColumns columns(owner);
  columns.Add(Column(80));
  columns.Add(Column(60));
  columns.Move(0, 1);
  columns.Add(Column(40));
  EXPECT_EQ(&columns.ByPosition(0), &columns.Items(2));
  EXPECT_EQ(columns.TotalWidth(), 180);
  columns.Items(0).SetVisible(false);
  EXPECT_EQ(columns.VisibleCount(), 2);
  EXPECT_EQ(columns.TotalWidth(), 100);
}

TEST(Columns, AddMoveAndClearTellTheGrid) {
  FakeOwner owner;
  TColumns columns(owner);
  columns.Add(Column(80));
  columns.Add(Column(60));
  // Each Add reports "columns 0 <index>" and then a realignment.
  EXPECT_EQ(owner.log, (std::vector<std::string>{"columns 0 0", "realigned", "columns 0 1", "realigned"}));
  owner.log.clear();
  columns.Move(1, 0);
  columns.Move(0, 0);
  // Only the first Move is logged, as a position change. The second Move changes nothing and
  // reports nothing.
  EXPECT_EQ(owner.log, std::vector<std::string>{"1:2"});
  owner.log.clear();
  columns.Clear();
  // Clear reports once for the whole collection, not once per column.
  EXPECT_EQ(owner.log, (std::vector<std::string>{"columns 2 0", "realigned"}));
  EXPECT_EQ(columns.Count(), 0);
}

TEST(Columns, AutoSizedColumnsShareTheFreeWidthInProportion) {
  struct Case {
    const char* what;
    std::vector<int> widths;
    std::vector<bool> autoSized;
    int available;
    std::vector<int> expected;
  };
  // Free width is split by the ratio of current widths. For example, 200·40/160=50 and
  // 200·120/160=150. In the tie case, 12.5 rounds to 12 and 37.5 to 38. A share below 8 becomes 8,
  // as in 100·10/1000=1. A fixed 300 that exceeds 200 leaves the auto-sized column at 8.
  const Case cases[] = {
      {"two", {40, 120}, {true, true}, 200, {50, 150}},
      {"beside a fixed one", {40, 50, 120}, {true, false, true}, 250, {50, 50, 150}},
      {"ties round to even", {10, 30}, {true, true}, 50, {12, 38}},
      {"never below 8", {10, 990}, {true, true}, 100, {8, 99}},
      {"no room left", {40, 300}, {true, false}, 200, {8, 300}},
      {"none auto-sized", {40, 120}, {false, false}, 200, {40, 120}},
      {"beside columns past the int range", {40, INT_MAX, INT_MAX}, {true, false, false}, 200, {8, INT_MAX, INT_MAX}},
  };
  for (const Case& c : cases) {
    FakeOwner owner;
    owner.available = c.available;
    // Holds off sizing so the first check sees the widths exactly as given.
    owner.reading = true;
    TColumns columns(owner);
    for (std::size_t i = 0; i < c.widths.size(); ++i) {
      columns.Add(Column(c.widths[i], -1, c.autoSized[i] ? coAutoSize : 0));
    }
    EXPECT_EQ(Widths(columns), c.widths) << c.what << ": nothing is sized while the grid is set up";
    owner.reading = false;
    // Sizing runs only after reading is switched off.
    columns.AutoSize(nullptr, false);
    EXPECT_EQ(Widths(columns), c.expected) << c.what;
  }
}

// Column 0 is added before reading is set, so only the two auto-sized columns keep 30 and 90
// unsized. Widening column 0 to 200 leaves 100, split 30:90 as 25 and 75. The third left is then
// 200+25=225.
TEST(Columns, WidthChangeSizesTheAutoSizedColumnsAfterIt) {
  FakeOwner owner;
  owner.available = 300;
  TColumns columns(owner);
  columns.Add(Column(100));
  owner.reading = true;
  columns.Add(Column(30, -1, coAutoSize));
  columns.Add(Column(90, -1, coAutoSize));
  owner.reading = false;
  owner.log.clear();
  columns.Items(0).SetWidth(200);
  EXPECT_EQ(Widths(columns), (std::vector<int>{200, 25, 75}));
  // One width report for the changed column, then a realignment.
  EXPECT_EQ(owner.log, (std::vector<std::string>{"0:8", "realigned"}));
  EXPECT_EQ(Placement(columns)[2].left, 225);
}

// However wide the columns are made, their edges and their sum stop at
// the largest int rather than wrapping round to the left.
TEST(Columns, EdgesPastTheIntRangeStopAtTheLargestInt) {
  // The left of column 1 would be 12+INT_MAX, which is past int. With column 0 hidden, column 2
  // would sit at 12+INT_MAX-7. Both stop at INT_MAX. Once the width is 100, column 2 sits at
  // 12+100=112.
  FakeOwner owner;
  owner.indicator = 12;
  TColumns columns(owner);
  for (int i = 0; i < 3; ++i) columns.Add(Column(80));
  columns.Items(0).SetWidth(INT_MAX);
  columns.Items(1).SetWidth(INT_MAX - 7);
  EXPECT_EQ(Placement(columns), (std::vector<Placed>{{12, 0, -1}, {INT_MAX, 1, -1}, {INT_MAX, 2, -1}}));
  EXPECT_EQ(columns.TotalWidth(), INT_MAX);
  columns.Items(0).SetVisible(false);
  EXPECT_EQ(Placement(columns)[2].left, INT_MAX);
  columns.Items(1).SetWidth(100);
  EXPECT_EQ(Placement(columns)[2].left, 112);
  EXPECT_EQ(columns.TotalWidth(), 180);
}

// 3 is raised to 8 and logged. Setting 8 and then -20 both leave 8 unchanged, so neither is
// logged. The move to 30 is the second entry.
TEST(Columns, WidthIsAtLeast8AndEveryChangeIsReported) {
  FakeOwner owner;
  TColumns columns(owner);
  TCustomColumn& column = columns.Add(Column(80));
  owner.log.clear();
  column.SetWidth(3);
  EXPECT_EQ(column.Width(), 8);
  column.SetWidth(8);
  column.SetWidth(-20);
  column.SetWidth(30);
  EXPECT_EQ(owner.log, (std::vector<std::string>{"0:8", "0:8"}));
}

// A column's least width holds for a width set, for auto-sizing and for
// a copy; raising it widens the column at once.
TEST(Columns, ALeastWidthHoldsForSettingAutoSizingAndCopies) {
  // The only auto-sized column takes 200-60=140. Raising the first column's least width to 70
  // leaves 130.
  FakeOwner owner;
  owner.available = 200;
  TColumns columns(owner);
  TCustomColumn& fixed = columns.Add(Column(60));
  TCustomColumn& last = columns.Add(Column(40, -1, coAutoSize));
  EXPECT_EQ(last.Width(), 140) << "the last column takes what the first leaves";

  fixed.SetMinWidth(70);
  EXPECT_EQ(fixed.Width(), 70) << "raised to its least width";
  EXPECT_EQ(last.Width(), 130);
  fixed.SetWidth(50);
  EXPECT_EQ(fixed.Width(), 70) << "no narrower";
  fixed.SetWidth(90);
  EXPECT_EQ(fixed.Width(), 90) << "wider as set";

  // The fixed column's 120 leaves 80, but the auto-sized column stays at its least width of 150.
  last.SetMinWidth(150);
  fixed.SetWidth(120);
  EXPECT_EQ(last.Width(), 150) << "the auto-sized column keeps its least width where the room runs out";
  fixed.SetMinWidth(3);
  EXPECT_EQ(fixed.MinWidth(), 8) << "never below the grid's least";

  TCustomColumn copy;
  copy.Assign(last);
  EXPECT_EQ(copy.MinWidth(), 150);
  EXPECT_EQ(copy.Width(), 150);
}

// Sorting the second column first reports the first column's change ("0:7") and then its own.
// Repeating SetSorted(true) reports nothing, while the sort kind and sort type each report "1:4".
TEST(Columns, OneSortedColumnAndOneSearchColumn) {
  FakeOwner owner;
  TColumns columns(owner);
  TCustomColumn& first = columns.Add(Column(80));
  TCustomColumn& second = columns.Add(Column(80));
  owner.log.clear();
  first.SetSorted(true);
  second.SetSorted(true);
  second.SetSorted(true);
  second.SetSortKind(skDescending);
  second.SetSortType(stNumeric);
  second.SetSorted(false);
  EXPECT_EQ(owner.log, (std::vector<std::string>{"0:3", "0:7", "1:3", "1:4", "1:4", "1:7"}));
  EXPECT_FALSE(first.Sorted());

  // Only one column may hold coSearchColumn, so the last one set keeps it.
  first.SetOptions(first.Options() | coSearchColumn);
  second.SetOptions(second.Options() | coSearchColumn);
  EXPECT_FALSE(first.Options() & coSearchColumn);
  EXPECT_TRUE(second.Options() & coSearchColumn);
}

TEST(Columns, SettersReportTheirChangeOnceAndAnUnchangedValueNotAtAll) {
  struct Case {
    const char* what;
    std::function<void(TCustomColumn&)> set;
    std::string reported;
  };
  const QImage glyph(4, 4, QImage::Format_RGB32);
  const Case cases[] = {
      {"alignment", [](TCustomColumn& c) { c.SetAlignment(taCenter); }, "0:5"},
      {"colour", [](TCustomColumn& c) { c.SetColor(clRed); }, "0:5"},
      {"cursor", [](TCustomColumn& c) { c.SetCursor(crHandPoint); }, "0:5"},
      {"drawing options", [](TCustomColumn& c) { c.SetDrawingOptions(doCustom); }, "0:5"},
      {"input caption", [](TCustomColumn& c) { c.SetInputCaption("new"); }, "0:5"},
      {"vertical alignment", [](TCustomColumn& c) { c.SetVerticalAlignment(vaTop); }, "0:5"},
      {"slide bounds", [](TCustomColumn& c) { c.SetSlideBounds(Bounds(1, 2, 3, 4)); }, "0:5"},
      {"options", [](TCustomColumn& c) { c.SetOptions(coEditing); }, "0:5"},
      {"input text", [](TCustomColumn& c) { c.SetInputText("typed"); }, "0:1"},
      {"visible", [](TCustomColumn& c) { c.SetVisible(false); }, "0:6"},
      {"position", [](TCustomColumn& c) { c.SetPosition(1); }, "0:2"},
      {"header caption", [](TCustomColumn& c) { c.Header().SetCaption("Name"); }, "strip 0 0"},
      {"footer colour", [](TCustomColumn& c) { c.Footer().SetColor(clRed); }, "strip 0 0"},
      {"header glyph", [&](TCustomColumn& c) { c.Header().SetGlyph(glyph); }, "0:5"},
      {"footer display mode", [](TCustomColumn& c) { c.Footer().SetDisplayMode(dmTextAndImage); }, "0:5"},
      {"footer formula", [](TCustomColumn& c) { c.Footer().SetFormulaKind(fkSum); }, "0:5"},
  };
  // Every setter runs twice and must leave exactly one log entry, so the repeat reports nothing.
  for (const Case& c : cases) {
    FakeOwner owner;
    TColumns columns(owner);
    TCustomColumn& column = columns.Add(Column(80));
    columns.Add(Column(80));
    owner.log.clear();
    c.set(column);
    c.set(column);
    EXPECT_EQ(owner.log, std::vector<std::string>{c.reported}) << c.what;
  }
}

// A column with its own font stops following the owner and reports "1:5". ParentFontChanged
// updates only the column that still follows. SetParentFont(true) makes the other one follow
// again.
TEST(Columns, ColumnsFollowTheGridsFontUntilGivenTheirOwn) {
  FakeOwner owner;
  TColumns columns(owner);
  TCustomColumn& following = columns.Add(Column(80));
  TCustomColumn& own = columns.Add(Column(80));
  EXPECT_EQ(following.Font(), owner.font);
  QFont bold = TestFont();
  bold.setBold(true);
  owner.log.clear();
  own.SetFont(TFont(bold));
  EXPECT_FALSE(own.ParentFont());
  EXPECT_EQ(owner.log, std::vector<std::string>{"1:5"});
  owner.font.setPixelSize(20);
  columns.ParentFontChanged();
  EXPECT_EQ(following.Font().pixelSize(), 20);
  EXPECT_TRUE(own.Font().bold());
  own.SetParentFont(true);
  EXPECT_EQ(own.Font(), owner.font);
}

}  // namespace

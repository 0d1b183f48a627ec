/*
 * Tests LayOutTabRows, which places the visible tabs in rows across a bar, wraps them when
 * multi-line, stretches rows, lifts the selected tab and moves its row next to the pages. It also
 * tests the PageOfTabIndex and PageAt lookups. TabOf finds a tab by page, because the placed list
 * holds only visible tabs.
 */
#include <gtest/gtest.h>

#include <vector>

#include "controls/core/tabs/TabRows.h"

namespace {

// Every tab starts visible; tests hide tabs afterwards.
std::vector<TabToPlace> Tabs(std::initializer_list<int> widths) {
  std::vector<TabToPlace> tabs;
  for (const int w : widths) tabs.push_back({w, true});
  return tabs;
}

const PlacedTab& TabOf(const TabRows& rows, int page) {
  for (const PlacedTab& tab : rows.Tabs) {
    if (tab.Page == page) return tab;
  }
  // Throwing makes a page without a placed tab fail the test instead of yielding a dangling
  // reference.
  throw std::out_of_range("page has no tab");
}

TEST(TabRows, OneRowKeepsTheTabsAtTheirOwnWidth) {
  // Unselected tabs start 2 down and keep their widths. The selected tab reaches to the top and
  // spreads 2 pixels over each neighbour (38..92 around 40..90).
  const TabRows rows = LayOutTabRows(Tabs({40, 50, 30}), 1, 300, 20, true);
  ASSERT_EQ(rows.RowCount, 1);
  EXPECT_EQ(rows.Height, kSelectedTabRise + 20);
  EXPECT_EQ(TabOf(rows, 0).Rect, Rect(0, 2, 40, 22));
  EXPECT_EQ(TabOf(rows, 1).Rect, Rect(38, 0, 92, 22)) << "the selected tab stands out";
  EXPECT_EQ(TabOf(rows, 2).Rect, Rect(90, 2, 120, 22));
}

TEST(TabRows, RowsWrapAndTheSelectedRowMovesNextToThePages) {
  // Rows by filling: {0, 1}, {2, 3}, {4}.
  const std::vector<TabToPlace> tabs = Tabs({60, 50, 70, 40, 90});
  struct Case {
    int selected;
    std::vector<int> rowOfPage;  // from the top
  };
  for (const Case& c : {Case{0, {2, 2, 0, 0, 1}}, Case{3, {1, 1, 2, 2, 0}}, Case{4, {0, 0, 1, 1, 2}}}) {
    SCOPED_TRACE(c.selected);
    const TabRows rows = LayOutTabRows(tabs, c.selected, 120, 20, true);
    ASSERT_EQ(rows.RowCount, 3);
    EXPECT_EQ(rows.Height, kSelectedTabRise + 60);
    for (int page = 0; page < 5; ++page) EXPECT_EQ(TabOf(rows, page).Row, c.rowOfPage[page]) << page;
  }
}

TEST(TabRows, EveryRowIsStretchedToTheWidthOnceThereAreSeveral) {
  // Spare pixels are split within each row: row {0, 1} gives 5 to each tab (65, 55), row {2, 3}
  // gives 75 and 45, and the lone 90 becomes 120. Rows are 20 apart, and the selected tab in the
  // bottom row rises to y 40 but stays 0..120 wide.
  const TabRows rows = LayOutTabRows(Tabs({60, 50, 70, 40, 90}), 4, 120, 20, true);
  // Row {0, 1} shares 10 spare pixels, row {2, 3} 10, row {4} 30.
  EXPECT_EQ(TabOf(rows, 0).Rect, Rect(0, 2, 65, 22));
  EXPECT_EQ(TabOf(rows, 1).Rect, Rect(65, 2, 120, 22));
  EXPECT_EQ(TabOf(rows, 2).Rect, Rect(0, 22, 75, 42));
  EXPECT_EQ(TabOf(rows, 3).Rect, Rect(75, 22, 120, 42));
  EXPECT_EQ(TabOf(rows, 4).Rect, Rect(0, 40, 120, 62)) << "selected, held inside the bar";
}

TEST(TabRows, AFirstTabWiderThanTheBarStillHasARowOfItsOwn) {
  // The 200-wide tab keeps its width, and the next tab wraps to a second row.
  const TabRows rows = LayOutTabRows(Tabs({200, 30}), 1, 120, 20, true);
  ASSERT_EQ(rows.RowCount, 2);
  EXPECT_EQ(TabOf(rows, 0).Rect.Width(), 200);
}

TEST(TabRows, WithoutMultiLineEverythingStaysInOneRow) {
  // A single row is neither wrapped nor stretched, so tab 2 runs past the 100-wide bar to 180.
  const TabRows rows = LayOutTabRows(Tabs({60, 50, 70}), 0, 100, 20, false);
  EXPECT_EQ(rows.RowCount, 1);
  EXPECT_EQ(TabOf(rows, 2).Rect, Rect(110, 2, 180, 22));
}

TEST(TabRows, HiddenTabsTakeNoPlaceAndTabIndexesSkipThem) {
  std::vector<TabToPlace> tabs = Tabs({40, 50, 30, 20});
  // Hidden tab 1 leaves no gap: tab 2 follows tab 0 at x 40. PageOfTabIndex counts only visible
  // tabs and gives −1 for an index that is negative or past the end.
  tabs[1].Visible = false;
  const TabRows rows = LayOutTabRows(tabs, 0, 300, 20, true);
  ASSERT_EQ(rows.Tabs.size(), 3u);
  EXPECT_EQ(TabOf(rows, 2).Rect, Rect(40, 2, 70, 22));
  EXPECT_EQ(PageOfTabIndex(tabs, 0), 0);
  EXPECT_EQ(PageOfTabIndex(tabs, 1), 2);
  EXPECT_EQ(PageOfTabIndex(tabs, 2), 3);
  EXPECT_EQ(PageOfTabIndex(tabs, 3), -1);
  EXPECT_EQ(PageOfTabIndex(tabs, -1), -1);

  for (TabToPlace& tab : tabs) tab.Visible = false;
  // With no visible tab there are no rows and the bar has no height.
  const TabRows none = LayOutTabRows(tabs, 0, 300, 20, true);
  EXPECT_EQ(none.RowCount, 0);
  EXPECT_EQ(none.Height, 0);
}

TEST(TabRows, PageAtPrefersTheSelectedTabWhereItOverlaps) {
  const TabRows rows = LayOutTabRows(Tabs({40, 50, 30}), 1, 300, 20, true);
  // x 39 lies in both tab 0 (0..40) and the selected tab 1 (38..92), and the selected tab wins. y
  // 1 lies above tab 0's top of 2, and x 200 lies past the last tab, so both give −1.
  EXPECT_EQ(PageAt(rows, 1, {39, 10}), 1);
  EXPECT_EQ(PageAt(rows, 1, {20, 10}), 0);
  EXPECT_EQ(PageAt(rows, 1, {100, 10}), 2);
  EXPECT_EQ(PageAt(rows, 1, {20, 1}), -1) << "above an unselected tab";
  EXPECT_EQ(PageAt(rows, 1, {200, 10}), -1);
}

}  // namespace

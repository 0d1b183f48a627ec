/*
 * Tests the menu item measurements: the text width a popup gives all its items, the sizes of
 * popup, bar and separator items, and how a popup item splits into left margin, check mark, image
 * and text columns. Both measuring functions give fixed 5-pixel characters, so every expected
 * number can be added up by hand.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/core/menus/MenuItemLayout.h"

namespace {

// Every character 5 pixels wide, '&' none: the accelerator marker is not drawn.
int CaptionWidth(std::u16string_view text) {
  int width = 0;
  for (const char16_t c : text) width += c == u'&' ? 0 : 5;
  return width;
}
// Unlike CaptionWidth, this counts '&' as a full 5 pixels.
int TextWidth(std::u16string_view text) { return static_cast<int>(text.size()) * 5; }

TEST(PopupTextWidth, SharedByEveryItemOfThePopup) {
  struct Case {
    const char* name;
    std::vector<PopupItemText> items;
    int expected;
  };
  // Worked numbers: "&Open" is 20 and "Save as" 35, so captions alone give 35. "Ctrl+Shift+S" is
  // 12 × 5 = 60, and eight spaces are 40. "Recent" is 30 plus two spaces (10). With both a
  // shortcut and a sub-item, only the shortcut's eight spaces are added, beside the 10 of "F4".
  const std::vector<Case> cases = {
      {"captions only", {{u"&Open", u"", false}, {u"Save as", u"", false}}, 35},
      {"shortcuts add the widest and eight spaces",
       {{u"Open", u"Ctrl+O", false}, {u"Save as", u"Ctrl+Shift+S", false}, {u"Quit", u"", false}},
       35 + 60 + 40},
      {"sub-items add two spaces", {{u"Recent", u"", true}, {u"Close", u"", false}}, 30 + 10},
      {"shortcuts win over sub-items", {{u"Recent", u"", true}, {u"Close", u"F4", false}}, 30 + 10 + 40},
      {"an empty popup", {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(PopupTextWidth(c.items, CaptionWidth, TextWidth), c.expected);
  }
}

TEST(MenuItemSizes, FollowTheTallestPartAndTheColumnsLeftOfTheCaption) {
  PopupItemMetrics office;  // the application's popups: image cell 15 wide, text margin 5 + 3
  office.ImageMargin = {2, 2, 3, 2};
  office.ImageWidth = 15;
  office.TextMargin = 8;
  // The width adds ImageMargin's first and third values around the image cell (2 + 15 + 3), then
  // the text margin and the text width, giving 98. The height is the largest of the 13-high text,
  // the 19 passed last and the image margins (2 + 2 = 4 in the third check).
  EXPECT_EQ(PopupItemSize(office, 70, 13, 19), (MenuItemSize{2 + 15 + 3 + 8 + 70, 19}));
  EXPECT_EQ(PopupItemSize(office, 70, 13, 0), (MenuItemSize{98, 13}));
  EXPECT_EQ(PopupItemSize(office, 70, 1, 0).Height, 4) << "the image margins alone";

  PopupItemMetrics checked;
  checked.CheckMarkWidth = 13;
  checked.CheckMarkHeight = 13;
  checked.ImageMargin = {1, 3, 1, 3};
  checked.ImageWidth = 16;
  checked.ImageHeight = 16;
  checked.TextMargin = 2;
  checked.LeftMargin = 20;
  // Here the image column is the tallest part, at 3 + 16 + 3 = 22 against 19. The width also takes
  // in the check mark and LeftMargin columns.
  EXPECT_EQ(PopupItemSize(checked, 50, 13, 19), (MenuItemSize{13 + 1 + 16 + 1 + 2 + 50 + 20, 22}));

  // A bar item is the 3 added to the 40 of text wide, and as high as the larger of the two heights
  // (19, then 24).
  EXPECT_EQ(BarItemSize(3, 40, 13, 19), (MenuItemSize{43, 19}));
  EXPECT_EQ(BarItemSize(3, 40, 24, 19), (MenuItemSize{43, 24}));
}

TEST(MenuItemSizes, SeparatorIsHalfADashButAtLeastNine) {
  struct Case {
    int dashHeight;
    int expected;
  };
  // Half the dash height, rounded down (27 gives 13), but never below 9, so 14, 18 and 19 all give
  // 9.
  for (const Case& c : {Case{14, 9}, Case{18, 9}, Case{19, 9}, Case{20, 10}, Case{27, 13}}) {
    EXPECT_EQ(SeparatorHeight(c.dashHeight), c.expected) << c.dashHeight;
  }
  PopupItemMetrics metrics;
  metrics.ImageWidth = 15;
  // The separator width is the text width plus the image cell, 60 + 15 = 75.
  EXPECT_EQ(PopupSeparatorSize(metrics, 60, 14), (MenuItemSize{75, 9}))
      << "as wide as the items beside it";
}

TEST(DividePopupItem, ColumnsFromTheLeftOrMirrored) {
  PopupItemMetrics m;
  m.LeftMargin = 4;
  m.CheckMarkWidth = 13;
  m.ImageMargin = {2, 2, 3, 2};
  m.ImageWidth = 15;
  m.TextMargin = 8;
  // From the left, the columns are 4, 13 and 2 + 15 + 3 = 20 wide, ending at 14, 27 and 47. The
  // text starts 8 further on, at 55. Mirrored, the same widths are measured from the right edge
  // 210, so the text ends at 173 − 8 = 165.
  const TRect item = Rect(10, 20, 210, 39);
  const PopupItemParts parts = DividePopupItem(item, m, false);
  EXPECT_EQ(parts.LeftMargin, Rect(10, 20, 14, 39));
  EXPECT_EQ(parts.CheckMark, Rect(14, 20, 27, 39));
  EXPECT_EQ(parts.Image, Rect(27, 20, 47, 37)) << "its bottom above the bottom margin";
  EXPECT_EQ(parts.Text, Rect(55, 20, 210, 39));

  const PopupItemParts mirrored = DividePopupItem(item, m, true);
  EXPECT_EQ(mirrored.LeftMargin, Rect(206, 20, 210, 39));
  EXPECT_EQ(mirrored.CheckMark, Rect(193, 20, 206, 39));
  EXPECT_EQ(mirrored.Image, Rect(173, 20, 193, 37));
  EXPECT_EQ(mirrored.Text, Rect(10, 20, 165, 39));
}

}  // namespace

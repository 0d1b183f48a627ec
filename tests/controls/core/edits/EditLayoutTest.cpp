/*
 * Checks the geometry behind a combo edit: the ellipsis glyph drawn on its button, the border
 * width and the text and button-holder rectangles for each frame style, the height picked for a
 * font, and where a popup opens on the work area. Each test is a table of rows run in a loop, with
 * SCOPED_TRACE naming the row that fails.
 */
#include <gtest/gtest.h>

#include <array>

#include "controls/core/edits/ComboEditLayout.h"
#include "controls/core/edits/EllipsisGlyph.h"

namespace {

// In every row the glyph is the button width less 6, but never below 1, so 3 gives 1 and not -3.
TEST(EllipsisGlyph, WidthAndDotsFollowTheButton) {
  const struct {
    int buttonWidth;
    int width;
    std::array<int, 3> dots;
  } cases[] = {
      {21, 15, {1, 6, 11}},  // the usual button: gap 3
      {16, 10, {0, 4, 8}},   // gap 2
      {14, 8, {0, 3, 6}},    // gap 1
      {40, 34, {11, 16, 21}},  // the gap stays at 3, the dots centred
      {12, 6, {-1, 2, 5}},   // too narrow: the first dot leaves the glyph
      {3, 1, {-3, 0, 3}},    // never narrower than 1
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.buttonWidth);
    // Dot positions are allowed to be negative: at a width of 12 the first dot starts at -1, left
    // of the glyph.
    const TEllipsisGlyph glyph = EllipsisGlyphFor(c.buttonWidth);
    EXPECT_EQ(glyph.Width, c.width);
    EXPECT_EQ(glyph.DotLeft, c.dots);
  }
}

TEST(ComboEditLayout, BorderTextAndHolderByFrame) {
  // A 121 x 21 edit with a 21 wide button; rectangles in its client area.
  const struct {
    const char* name;
    TComboEditFrame frame;
    int border;
    TRect text;
    TRect holder;
  } cases[] = {
      {"sunken", {true, true, false}, 2, Rect(0, 2, 95, 16), Bounds(96, 0, 21, 17)},
      {"flat", {true, false, false}, 1, Rect(0, 0, 95, 18), Bounds(98, 2, 21, 17)},
      {"themed", {true, true, true}, 1, Rect(1, 1, 94, 18), Bounds(98, 0, 21, 19)},
      {"themed flat", {true, false, true}, 1, Rect(3, 0, 96, 18), Bounds(99, 1, 21, 19)},
      {"no border", {false, true, false}, 0, Rect(0, 0, 95, 20), Bounds(100, 0, 21, 21)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const int border = ComboEditBorderWidth(c.frame);
    EXPECT_EQ(border, c.border);
    // The third argument is the client height with the border taken off both sides, e.g. 21 - 2 *
    // 2 = 17 for the sunken frame.
    EXPECT_EQ(ComboEditTextRect(c.frame, 121, 21 - 2 * border, 21 + 2), c.text);
    // The holder is asked for with the whole edit height and the button width, both 21.
    EXPECT_EQ(ButtonHolderRect(c.frame, 121, 21, 21), c.holder);
  }
}

// The rows fit sunken adding 8 to the font (16 gives 24) and flat adding 6 (16 gives 22). A result
// below the height passed in is replaced by that height, so 13 and 40 keep 21 and 40. The minimum
// is font plus 5 for sunken and the bare font without a border.
TEST(ComboEditLayout, HeightGrowsForTheFontAndNeverShrinks) {
  const TComboEditFrame sunken{true, true, false};
  const TComboEditFrame flat{true, false, false};
  EXPECT_EQ(ComboEditHeight(sunken, 21, 13), 21);
  EXPECT_EQ(ComboEditHeight(sunken, 21, 16), 24);
  EXPECT_EQ(ComboEditHeight(flat, 21, 16), 22);
  EXPECT_EQ(ComboEditHeight(sunken, 40, 13), 40);
  EXPECT_EQ(ComboEditMinHeight(sunken, 13), 18);
  EXPECT_EQ(ComboEditMinHeight({false, true, false}, 13), 13);
}

TEST(ComboEditLayout, PopupStaysOnTheWorkArea) {
  const TRect work = Rect(0, 0, 800, 600);
  const struct {
    const char* name;
    TRect edit;
    int width;
    int height;
    TPopupAlign side;
    TPoint origin;
  } cases[] = {
      {"under, right side", Bounds(300, 100, 100, 20), 150, 80, epaRight, {250, 120}},
      {"under, left side", Bounds(300, 100, 100, 20), 150, 80, epaLeft, {300, 120}},
      {"above at the bottom", Bounds(300, 550, 100, 20), 150, 80, epaLeft, {300, 470}},
      {"right side back at the left edge", Bounds(10, 100, 100, 20), 150, 80, epaRight, {10, 120}},
      {"left side shifted at the right edge", Bounds(680, 100, 100, 20), 150, 80, epaLeft, {630, 120}},
      {"kept inside across", Bounds(-20, 100, 100, 20), 150, 80, epaLeft, {0, 120}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Rows traced: under the edit means y = 100 + 20 = 120. Right side puts the popup's right edge
    // on the edit's, 400 - 150 = 250. At the bottom, 570 + 80 passes 600, so it opens above at 550
    // - 80 = 470. Right side at x 10 would give -40, so it falls back to 10. Left side at 680
    // would pass 800, so it ends at the edit's right edge, 780 - 150 = 630.
    EXPECT_EQ(PopupOrigin(c.edit, c.width, c.height, work, c.side), c.origin);
  }
}

}  // namespace

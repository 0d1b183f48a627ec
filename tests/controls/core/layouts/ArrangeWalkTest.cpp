/*
 * Checks ArrangeRows, which walks a panel's children in tab order, places the visible ones left to
 * right in rows that wrap, and reports the panel size that results. A table of cases fixes the
 * rules, the children and the panel size. Each case then compares every child's position, with
 * nullopt for a child left unplaced, and the new width and height. A second test checks how the
 * borders count in the arranged size.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "controls/core/panels/ArrangeWalk.h"

namespace {

using Position = std::optional<TPoint>;

// Builds a child from its size and tab order; visible is the third field of ArrangeChild but the
// last parameter here, so it can default to true.
ArrangeChild Child(int width, int height, int tabOrder, bool visible = true) {
  return {width, height, visible, tabOrder};
}

// One table row: positions has one entry per child in child order, and newWidth and newHeight are
// the expected Width and Height of the result.
struct Case {
  std::string name;
  std::vector<ArrangeChild> children;
  ArrangeRules rules;
  int width;
  int height;
  std::vector<Position> positions;
  int newWidth;
  int newHeight;
};

TEST(ArrangeRows, PlacesChildrenInRowsAndSizesThePanel) {
  // Worked example for the first case: the first child sits at the borders (4, 3), the second at 4
  // + 30 + 5 = 39, and the third would run to 39 + 30 + 5 + 30 = 104 > 100, so it wraps to y 3 +
  // 10 + 2 = 15 (the row's tallest child plus the vertical distance).
  ArrangeRules spaced;
  spaced.BorderLeft = 4;
  spaced.BorderTop = 3;
  spaced.DistanceHorizontal = 5;
  spaced.DistanceVertical = 2;

  // Each rule set changes only the fields it names; the default rules, as the tab-order cases
  // show, have no borders and no spacing between children.
  ArrangeRules autoWidth;
  autoWidth.AutoSize = asWidth;
  ArrangeRules autoHeight;
  autoHeight.AutoSize = asHeight;
  // With MaxWidth 60, the 100-wide first child still starts the first row at x 5, the next child
  // wraps below it to y 10, and the reported width is the 60 cap.
  ArrangeRules limited;
  limited.BorderLeft = 5;
  limited.MaxWidth = 60;
  ArrangeRules both;
  both.AutoSize = asBoth;
  both.BorderLeft = 2;
  both.BorderTop = 2;
  // bothLimited copies both, keeping its border of 2, and adds a width cap: the third child would
  // reach 2 + 90 + 2 = 94 > 70, so it wraps to y 2 + 12 = 14; the width is then 2 + 60 + 2 = 64
  // and the height 2 + 12 + 10 + 2 = 26.
  ArrangeRules bothLimited = both;
  bothLimited.MaxWidth = 70;
  ArrangeRules noWrap;
  noWrap.WrapControls = false;
  ArrangeRules bordered;
  bordered.BorderLeft = 5;

  // Positions are listed in child order while placement follows tab order. A tab order with no
  // child stops the walk, so children with later orders stay unplaced, just as hidden children do.
  const std::vector<Case> cases = {
      {"a row wraps when the next child does not fit",
       {Child(30, 10, 0), Child(30, 10, 1), Child(30, 12, 2)},
       spaced, 100, 50,
       {TPoint{4, 3}, TPoint{39, 3}, TPoint{4, 15}}, 100, 50},
      {"the walk goes by tab order, not child order",
       {Child(30, 10, 2), Child(30, 10, 0), Child(30, 10, 1)},
       ArrangeRules{}, 100, 50,
       {TPoint{60, 0}, TPoint{0, 0}, TPoint{30, 0}}, 100, 50},
      {"a gap in the tab orders ends the walk",
       {Child(30, 10, 0), Child(30, 10, 2), Child(30, 10, 3)},
       ArrangeRules{}, 100, 50,
       {TPoint{0, 0}, std::nullopt, std::nullopt}, 100, 50},
      {"a hidden child is passed over",
       {Child(30, 10, 0), Child(30, 10, 1, false), Child(30, 10, 2)},
       ArrangeRules{}, 100, 50,
       {TPoint{0, 0}, std::nullopt, TPoint{30, 0}}, 100, 50},
      {"auto width without a visible child is 0 wide",
       {Child(30, 10, 0, false)}, autoWidth, 100, 50, {std::nullopt}, 0, 50},
      {"auto height without a visible child is 0 high",
       {Child(30, 10, 0, false)}, autoHeight, 100, 50, {std::nullopt}, 100, 0},
      {"a child wider than the panel widens it, even without auto size",
       {Child(80, 10, 0)}, bordered, 50, 30, {TPoint{5, 0}}, 90, 30},
      {"the first child never wraps, however wide",
       {Child(100, 10, 0), Child(10, 10, 1)}, limited, 200, 40,
       {TPoint{5, 0}, TPoint{5, 10}}, 60, 40},
      {"auto size on both sides follows the row",
       {Child(30, 10, 0), Child(30, 12, 1), Child(30, 10, 2)}, both, 200, 200,
       {TPoint{2, 2}, TPoint{32, 2}, TPoint{62, 2}}, 94, 16},
      {"auto width wraps only at MaxWidth",
       {Child(30, 10, 0), Child(30, 12, 1), Child(30, 10, 2)}, bothLimited, 200, 200,
       {TPoint{2, 2}, TPoint{32, 2}, TPoint{2, 14}}, 64, 26},
      {"without WrapControls everything stays in the first row",
       {Child(60, 10, 0), Child(60, 10, 1)}, noWrap, 100, 30,
       {TPoint{0, 0}, TPoint{60, 0}}, 100, 30},
  };
  // SCOPED_TRACE tags every failure with the case name. The size check is an ASSERT, so a mismatch
  // ends the test before the index loop can read past either vector.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ArrangeResult result = ArrangeRows(c.children, c.rules, c.width, c.height);
    ASSERT_EQ(result.Positions.size(), c.positions.size());
    for (std::size_t i = 0; i < c.positions.size(); ++i) {
      // Presence is compared on its own, so a child that is placed when it should be skipped, or
      // skipped when it should be placed, fails even though there is no point to compare.
      EXPECT_EQ(result.Positions[i].has_value(), c.positions[i].has_value()) << "child " << i;
      if (result.Positions[i] && c.positions[i]) {
        EXPECT_EQ(*result.Positions[i], *c.positions[i]) << "child " << i;
      }
    }
    EXPECT_EQ(result.Width, c.newWidth);
    EXPECT_EQ(result.Height, c.newHeight);
  }
}

// Children 20 and 25 wide make a row 45 wide and 15 high. The expected Width adds the left border
// twice, and ArrangedWidth adds it a third time. The heights do the same with the top border.
TEST(ArrangeRows, ArrangedSizeHasTheBordersOnBothSides) {
  ArrangeRules rules;
  rules.AutoSize = asBoth;
  rules.BorderLeft = 3;
  rules.BorderTop = 4;
  const ArrangeResult result = ArrangeRows({Child(20, 10, 0), Child(25, 15, 1)}, rules, 10, 10);
  EXPECT_EQ(result.ArrangedWidth, 3 + 45 + 3 + 3);
  EXPECT_EQ(result.ArrangedHeight, 4 + 4 + 15 + 4);
  EXPECT_EQ(result.Width, 3 + 3 + 45);
  EXPECT_EQ(result.Height, 4 + 4 + 15);
}

}  // namespace

/*
 * Checks the caption rectangle of a group box for each alignment and decoration, and where the
 * frame's top line meets the caption text. Each row changes only the fields its lambda sets on the
 * base caption, so its rectangle shows the effect of those fields alone.
 */
#include <gtest/gtest.h>

#include "controls/core/groupbox/CaptionLayout.h"

namespace {

// A 40 x 13 caption with the application's caption border (raised outside,
// lowered inside: 4 pixels) in a 200 wide box, shifted (8, 0).
TCaptionLayoutInput Caption() {
  TCaptionLayoutInput input;
  input.TextWidth = 40;
  input.TextHeight = 13;
  input.Shift = {8, 0};
  input.Inner = bvLowered;
  input.Outer = bvRaised;
  input.BoxWidth = 200;
  return input;
}

TEST(CaptionLayout, CaptionRectangles) {
  const struct {
    const char* name;
    void (*adjust)(TCaptionLayoutInput&);
    TRect expected;
  } cases[] = {
      {"none keeps the shift", [](TCaptionLayoutInput&) {}, {8, 0, 54, 17}},
      {"left", [](TCaptionLayoutInput& in) { in.Alignment = fcaLeft; }, {0, 0, 46, 17}},
      {"right", [](TCaptionLayoutInput& in) { in.Alignment = fcaRight; }, {153, 0, 199, 17}},
      {"centre", [](TCaptionLayoutInput& in) { in.Alignment = fcaCenter; }, {77, 0, 123, 17}},
      {"centre in a box narrower than the caption",
       [](TCaptionLayoutInput& in) {
         in.Alignment = fcaCenter;
         in.BoxWidth = 41;
       },
       {-2, 0, 44, 17}},
      {"width", [](TCaptionLayoutInput& in) { in.Alignment = fcaWidth; }, {0, 0, 199, 17}},
      {"glyph and 2 pixels", [](TCaptionLayoutInput& in) { in.GlyphWidth = 16; }, {8, 0, 70, 17}},
      {"bold rings are 3 pixels", [](TCaptionLayoutInput& in) { in.Bold = true; }, {8, 0, 56, 19}},
      {"one ring", [](TCaptionLayoutInput& in) { in.Inner = bvNone; }, {8, 0, 52, 15}},
      {"Y shortens", [](TCaptionLayoutInput& in) { in.Shift.Y = 3; }, {8, 0, 54, 14}},
      {"delineated", [](TCaptionLayoutInput& in) { in.Delineated = true; }, {8, 0, 54, 19}},
      {"shadow style adds its depth",
       [](TCaptionLayoutInput& in) {
         in.TextStyle = fstShadow;
         in.ShadowDepth = 5;
       },
       {8, 0, 54, 22}},
      {"delineated shadow",
       [](TCaptionLayoutInput& in) {
         in.TextStyle = fstShadow;
         in.ShadowDepth = 5;
         in.Delineated = true;
       },
       {8, 0, 54, 22}},
      {"other styles add 2", [](TCaptionLayoutInput& in) { in.TextStyle = fstRaised; }, {8, 0, 54, 19}},
  };
  for (const auto& c : cases) {
    TCaptionLayoutInput input = Caption();
    // Every row starts from a fresh Caption(), so no row's change carries into the next.
    c.adjust(input);
    // Base rectangle: 46 by 17 at the shift (8, 0). Right gives 199 - 46 = 153. Centre gives (200
    // - 46) / 2 = 77, and in a 41-wide box (41 - 46) / 2 = -2. A Y shift of 3 takes 3 off the
    // height. A shadow adds its depth, 17 + 5 = 22, and delineation adds nothing more on top of
    // that.
    EXPECT_EQ(CaptionRect(input), c.expected) << c.name;
  }
}

TEST(CaptionLayout, FrameTopRunsThroughTheText) {
  EXPECT_EQ(FrameTop(13, 0), 6);
  EXPECT_EQ(FrameTop(13, 4), 4);
  // The rows fit half the difference, truncated: (13 - 4) / 2 = 4 and (0 - 3) / 2 = -1.
  EXPECT_EQ(FrameTop(0, 8), -4) << "an empty caption; division truncates toward zero";
  EXPECT_EQ(FrameTop(0, 3), -1);
}

}  // namespace

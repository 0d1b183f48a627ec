/*
 * Tests the XP drawing rules: when IsSpecialDrawState holds for a button, the grey a colour turns
 * into, where the glyph and caption go for each layout, how a caption is aligned, and check box
 * geometry in both reading orders.
 */
#include <gtest/gtest.h>

#include "controls/core/xp/XPDrawRules.h"

namespace {

TEST(XPDrawRules, SpecialDrawState) {
  constexpr TXPDrawState none = 0;
  // Rules the table fixes: a highlighted or focused button qualifies unless it is pressed with the
  // pointer on it. A pressed button qualifies with the pointer off it. An idle default qualifies
  // only if it can take the focus, is not left out, and no sibling XP button has the focus. A
  // pressed default still qualifies.
  const struct {
    const char* name;
    TXPDrawState state;
    bool ignoreDefault, isDefault, canFocus, isSibling;
    bool expected;
  } cases[] = {
      {"idle", none, false, false, true, false, false},
      {"hot", dsHighlighted, false, false, true, false, true},
      {"focused", dsFocused, false, false, true, false, true},
      {"pressed with the pointer on it", dsHighlighted | dsClicked, false, false, true, false, false},
      {"pressed with the pointer off it", dsClicked, false, false, true, false, true},
      {"pressed, focused, pointer on it", dsHighlighted | dsClicked | dsFocused, false, false, true, false, false},
      {"idle default", none, false, true, true, false, true},
      {"default while another XP button has the focus", none, false, true, true, true, false},
      {"default that cannot take the focus", none, false, true, false, false, false},
      {"default left out", none, true, true, true, false, false},
      {"hot with default left out", dsHighlighted, true, true, true, true, true},
      {"pressed default, pointer on it", dsHighlighted | dsClicked, false, true, true, false, true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IsSpecialDrawState(c.state, c.ignoreDefault, c.isDefault, c.canFocus, c.isSibling), c.expected) << c.name;
  }
}

TEST(XPDrawRules, GreyIsTheMeanLiftedBy100AndCapped) {
  const struct {
    TColor in;
    int grey;
  } cases[] = {
      {RGB(0, 0, 0), 100},       {RGB(10, 20, 31), 120},    {RGB(154, 154, 154), 254},
      {RGB(155, 155, 155), 255}, {RGB(255, 255, 255), 255}, {RGB(255, 0, 0), 185},
  };
  // Worked numbers: (10 + 20 + 31) / 3 rounds down to 20, giving 120. Pure red gives 255 / 3 = 85,
  // then 185. A mean of 155 or more hits the cap of 255.
  for (const auto& c : cases) EXPECT_EQ(XPGrayColor(c.in), RGB(c.grey, c.grey, c.grey)) << std::hex << c.in;
}

// A 30 x 13 caption and a 16 x 16 glyph, 3 pixels apart.
TEST(XPDrawRules, ButtonContentForEachLayout) {
  // The measure puts a 30 × 13 rectangle at the top-left of the bounds it is given, whatever the
  // flag.
  const TCaptionMeasure measure = [](const TRect& bounds, bool) { return Bounds(bounds.Left, bounds.Top, 30, 13); };
  const struct {
    const char* name;
    int width, height, glyph;
    TVcXPLayout layout;
    bool pressed;
    TRect text;
    TPoint glyphAt;
    bool alignRight;
  } cases[] = {
      {"no glyph", 73, 21, 0, blGlyphLeft, false, {21, 4, 51, 17}, {}, false},
      {"left", 73, 21, 16, blGlyphLeft, false, {31, 4, 61, 17}, {12, 2}, false},
      {"left, pressed", 73, 21, 16, blGlyphLeft, true, {32, 5, 62, 18}, {13, 3}, false},
      {"right", 73, 21, 16, blGlyphRight, false, {12, 4, 42, 17}, {45, 2}, true},
      {"right, pressed", 73, 21, 16, blGlyphRight, true, {13, 5, 43, 18}, {46, 3}, true},
      {"top", 73, 60, 16, blGlyphTop, false, {21, 33, 51, 46}, {28, 14}, false},
      {"top, pressed", 73, 60, 16, blGlyphTop, true, {22, 34, 52, 47}, {29, 15}, false},
      {"bottom", 73, 60, 16, blGlyphBottom, false, {21, 14, 51, 27}, {28, 30}, false},
      {"bottom, pressed", 73, 60, 16, blGlyphBottom, true, {22, 15, 52, 28}, {29, 31}, false},
  };
  for (const auto& c : cases) {
    // Worked numbers, 73 × 21 with a left glyph: 16 + 3 + 30 = 49, so the glyph sits at (73 − 49)
    // / 2 = 12 and the text at 12 + 16 + 3 = 31. The glyph's y is (21 − 16) / 2 = 2 and the text's
    // (21 − 13) / 2 = 4. At 60 high with the glyph on top: (60 − 32) / 2 = 14, so the text is at
    // 14 + 19 = 33. Pressing moves everything by 1 pixel down and right.
    const TXPButtonPlacement placement =
        PlaceButtonContent(c.width, c.height, c.glyph, c.glyph, c.layout, 3, c.pressed, measure);
    EXPECT_EQ(placement.TextRect, c.text) << c.name;
    // The glyph position is only checked when there is a glyph.
    if (c.glyph > 0) {
      EXPECT_EQ(placement.GlyphAt, c.glyphAt) << c.name;
    }
    EXPECT_EQ(placement.AlignRight, c.alignRight) << c.name;
  }
}

TEST(XPDrawRules, CaptionPlacement) {
  // Left keeps the caption's x, and right puts its end at the area's right edge (141 − 60 = 81).
  // Every alignment centres it down the 17-high area at y 2.
  EXPECT_EQ(PlaceCaptionRect({20, 0, 161, 17}, {20, 0, 80, 13}, xcaLeft), (TRect{20, 2, 80, 15}));
  EXPECT_EQ(PlaceCaptionRect({20, 0, 161, 17}, {20, 0, 80, 13}, xcaCenter), (TRect{50, 2, 110, 15}));
  EXPECT_EQ(PlaceCaptionRect({0, 0, 141, 17}, {0, 0, 60, 13}, xcaRight), (TRect{81, 2, 141, 15}));
}

TEST(XPDrawRules, CheckBoxGeometryInBothReadingOrders) {
  // Left to right, the 13-pixel box sits at (2, 2), the face 1 pixel inside it and the mark 3
  // pixels inside. Right to left, each x edge is mirrored in the 161 width (161 − 15 = 146, 161 −
  // 20 = 141), and the face and mark keep their offsets within the box.
  const TXPCheckBoxGeometry ltr = CheckBoxGeometry(161, 17, 13, 3, false);
  EXPECT_EQ(ltr.Box, (TRect{2, 2, 15, 15}));
  EXPECT_EQ(ltr.FaceAt, (TPoint{3, 3}));
  EXPECT_EQ(ltr.MarkAt, (TPoint{5, 5}));
  EXPECT_EQ(ltr.CaptionRect, (TRect{20, 0, 161, 17}));
  const TXPCheckBoxGeometry rtl = CheckBoxGeometry(161, 17, 13, 3, true);
  EXPECT_EQ(rtl.Box, (TRect{146, 2, 159, 15}));
  EXPECT_EQ(rtl.FaceAt, (TPoint{147, 3}));
  EXPECT_EQ(rtl.MarkAt, (TPoint{149, 5}));
  EXPECT_EQ(rtl.CaptionRect, (TRect{0, 0, 141, 17}));
}

}  // namespace

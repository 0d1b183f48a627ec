/*
 * Tests how a glyph and a caption are placed on a button face. This includes how the caption is
 * fitted, where the drop-down mark goes, how many glyphs a bitmap holds, how inactive glyphs are
 * greyed, and how GlyphSlots hands out image list slots. FiveByThirteen gives fixed text metrics,
 * so each position can be worked out by hand.
 */
#include <gtest/gtest.h>

#include <string>

#include "controls/core/buttons/GlyphLayout.h"
#include "controls/core/buttons/GlyphSlots.h"

namespace {

// Every character 5 pixels wide, lines 13 high.
TextMetrics FiveByThirteen() {
  TextMetrics metrics;
  // The width counts UTF-16 units, 5 pixels each.
  metrics.Width = [](std::u16string_view text) { return 5 * static_cast<int>(text.size()); };
  metrics.LineHeight = 13;
  metrics.AverageCharWidth = 5;
  return metrics;
}

struct PlacementCase {
  const char* name;
  TRect client;
  TButtonLayout layout;
  int margin;
  int spacing;
  TPoint glyph;
  std::u16string caption;
  TPoint expectedGlyph;
  TRect expectedCaption;
};

TEST(GlyphLayout, PlacesGlyphAndCaptionForEveryLayoutAndSpacingRule) {
  // In "margin, spacing halves the rest" the glyph sits at 100 - 2 - 10 = 88. The 58 pixels left
  // beside the 30-pixel caption give a spacing of 29, so the caption ends at 59. Vertical centring
  // on a 25-pixel face puts the 16-pixel glyph at 4 and the 13-pixel caption at 6.
  const PlacementCase cases[] = {
      // Margin and spacing -1 share the free width in three: 18 each.
      {"even spread", Rect(0, 0, 100, 25), blGlyphLeft, -1, -1, {16, 16}, u"abcdef", {18, 4}, Rect(52, 6, 82, 19)},
      {"centred with spacing",
       Rect(0, 0, 60, 60),
       blGlyphTop,
       -1,
       4,
       {16, 16},
       u"abcd",
       {22, 14},
       Rect(20, 34, 40, 47)},
      {"margin, spacing halves the rest",
       Rect(0, 0, 100, 20),
       blGlyphRight,
       2,
       -1,
       {10, 10},
       u"abcdef",
       {88, 5},
       Rect(29, 4, 59, 17)},
      {"both given", Rect(0, 0, 40, 50), blGlyphBottom, 3, 2, {12, 12}, u"ab", {14, 35}, Rect(15, 20, 25, 33)},
      {"no glyph: no spacing", Rect(0, 0, 40, 20), blGlyphLeft, 4, 7, {0, 0}, u"ab", {4, 10}, Rect(4, 4, 14, 17)},
      {"client moved", Rect(10, 20, 110, 45), blGlyphLeft, -1, -1, {16, 16}, u"abcdef", {28, 24}, Rect(62, 26, 92, 39)},
  };
  for (const PlacementCase& c : cases) {
    SCOPED_TRACE(c.name);
    GlyphLayoutRequest request;
    request.Client = c.client;
    request.Layout = c.layout;
    request.Margin = c.margin;
    request.Spacing = c.spacing;
    request.GlyphSize = c.glyph;
    request.Caption = c.caption;
    const GlyphPlacement placement = PlaceGlyphAndCaption(request, FiveByThirteen());
    EXPECT_EQ(placement.GlyphPos, c.expectedGlyph);
    EXPECT_EQ(placement.CaptionRect, c.expectedCaption);
  }
}

TEST(GlyphLayout, APressedFaceMovesTheCaptionOnlyWhenNotThemed) {
  GlyphLayoutRequest request;
  request.Client = Rect(0, 0, 100, 25);
  request.GlyphSize = {16, 16};
  request.Caption = u"abcdef";
  request.Offset = {1, 1};
  // Not themed, the offset of (1, 1) moves both the glyph and the caption one pixel from the
  // even-spread positions.
  const GlyphPlacement classic = PlaceGlyphAndCaption(request, FiveByThirteen());
  EXPECT_EQ(classic.GlyphPos, (TPoint{19, 5}));
  EXPECT_EQ(classic.CaptionRect, Rect(53, 7, 83, 20));
  request.Themed = true;
  // Themed, the glyph still moves but the caption stays where an unpressed face would put it.
  const GlyphPlacement themed = PlaceGlyphAndCaption(request, FiveByThirteen());
  EXPECT_EQ(themed.GlyphPos, (TPoint{19, 5}));
  EXPECT_EQ(themed.CaptionRect, Rect(52, 6, 82, 19));
}

TEST(GlyphLayout, CaptionLinesAreFittedToTheRoomBesideTheGlyph) {
  GlyphLayoutRequest request;
  request.Client = Rect(0, 0, 60, 40);
  request.GlyphSize = {16, 16};
  // The room is 60 - 16 = 44 pixels: five characters and "...".
  request.Caption = u"abcdefghijklmnop\nxy  \n";
  // Five characters and "..." take 40 of the 44 pixels. Trailing spaces and the empty last line
  // are dropped, and the lines are joined with "\r\n".
  EXPECT_EQ(PlaceGlyphAndCaption(request, FiveByThirteen()).Caption, u"abcde...\r\nxy");
  request.WordWrap = true;
  request.Caption = u"abcdefghij klmnop";
  // With word wrap on, the caption is passed through unchanged.
  EXPECT_EQ(PlaceGlyphAndCaption(request, FiveByThirteen()).Caption, request.Caption);
  request.WordWrap = false;
  request.Client = Rect(0, 0, 5000, 40);
  request.Caption = std::u16string(300, u'x');
  // Even with room to spare, the caption is cut to 255 units.
  EXPECT_EQ(PlaceGlyphAndCaption(request, FiveByThirteen()).Caption.size(), 255u);
}

TEST(GlyphLayout, TheDropDownMarkTakesRoomBesideCaptionOrGlyph) {
  GlyphLayoutRequest request;
  request.Client = Rect(0, 0, 25, 25);
  request.Layout = blGlyphTop;
  request.DropDownMark = true;
  // No glyph, no caption: the mark stands in the middle of the face.
  GlyphPlacement placement = PlaceGlyphAndCaption(request, FiveByThirteen());
  EXPECT_EQ(DropDownMarkPos(request.Client, placement, blGlyphTop, false, {}), (TPoint{9, 12}));

  // Beside a caption on the left layout: the caption's width grows by 9.
  request.Layout = blGlyphLeft;
  request.Client = Rect(0, 0, 60, 25);
  request.Caption = u"ab";
  placement = PlaceGlyphAndCaption(request, FiveByThirteen());
  // The caption "ab" is 10 wide; with 9 more for the mark, the 19 pixels are centred in 60 and
  // start at 21, and the mark stands 3 pixels past the caption's end at 34.
  EXPECT_EQ(placement.CaptionRect, Rect(21, 6, 31, 19));
  EXPECT_EQ(DropDownMarkPos(request.Client, placement, blGlyphLeft, false, {}), (TPoint{34, 12}));

  // After a glyph above the caption: the glyph's width grows by 6.
  request.Layout = blGlyphTop;
  request.Client = Rect(0, 0, 40, 40);
  request.GlyphSize = {16, 16};
  placement = PlaceGlyphAndCaption(request, FiveByThirteen());
  // The 16-pixel glyph plus 6 for the mark is 22, centred in 40 at 9; the mark then goes to the
  // glyph's right and halfway down it.
  EXPECT_EQ(placement.GlyphPos.X, 9);
  EXPECT_EQ(DropDownMarkPos(request.Client, placement, blGlyphTop, true, {16, 16}),
            (TPoint{26, placement.GlyphPos.Y + 8}));
  // Row 0 of the mark is 7 pixels wide; row 3 starts 3 pixels further right and lies at Y 12 for a
  // mark at Y 10.
  EXPECT_EQ(DropDownMarkRow({26, 10}, 0).Right - DropDownMarkRow({26, 10}, 0).Left, 7);
  EXPECT_EQ(DropDownMarkRow({26, 10}, 3).Left, 29);
  EXPECT_EQ(DropDownMarkRow({26, 10}, 3).Y, 12);
}

TEST(GlyphLayout, NumGlyphsComeFromAWidthThatIsAMultipleOfTheHeight) {
  struct Case {
    int width, height, current, expected;
  };
  // A width that is a whole multiple of the height gives that multiple, up to 5 here (96 / 16 = 6
  // gives 1). A width that is not a multiple, or a zero size, keeps the current count.
  const Case cases[] = {
      {64, 16, 1, 4}, {96, 16, 1, 1}, {80, 16, 1, 5}, {16, 16, 3, 1}, {40, 16, 3, 3}, {0, 0, 2, 2}, {0, 16, 2, 2},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NumGlyphsOfBitmap(c.width, c.height, c.current), c.expected) << c.width << " x " << c.height;
  }
}

TEST(GlyphLayout, InactiveGreyKeepsTransparentAndFacePixels) {
  const TColor face = ColorToRGB(clBtnFace);
  const TColor transparent = 0xFF00FF;
  struct Case {
    TColor pixel, expected;
  };
  const Case cases[] = {
      {transparent, transparent},
      {face, face},
      {RGB(255, 0, 0), RGB(76, 76, 76)},
      {RGB(0, 255, 0), RGB(149, 149, 149)},
      {RGB(0, 0, 255), RGB(28, 28, 28)},
      {clWhite, clWhite},
      {clBlack, clBlack},
  };
  // The transparent and face colours pass through unchanged, white and black stay as they are, and
  // each pure channel becomes the grey shown.
  for (const Case& c : cases) EXPECT_EQ(GrayForm(c.pixel, transparent, face), c.expected) << std::hex << c.pixel;
}

TEST(GlyphSlots, FreeSlotsAreReusedBeforeTheListGrows) {
  GlyphSlots slots;
  int images = 0;
  for (int expected = 0; expected < 3; ++expected) {
    // Take is given the current image count; with no free slot it appends, and the index equals
    // that count.
    const GlyphSlots::Slot slot = slots.Take(images);
    EXPECT_EQ(slot.Index, expected);
    EXPECT_TRUE(slot.Appended);
    ++images;
  }
  slots.Give(1);
  slots.Give(1);  // already free: nothing changes
  // Count counts only the slots in use, so freeing slot 1 twice leaves 2.
  EXPECT_EQ(slots.Count(), 2);
  EXPECT_FALSE(slots.IsUsed(1));
  const GlyphSlots::Slot reused = slots.Take(images);
  EXPECT_EQ(reused.Index, 1);
  EXPECT_FALSE(reused.Appended);
  // Slot 1 was the only free one, so the next Take appends at 3.
  EXPECT_EQ(slots.Take(images).Index, 3);
  EXPECT_EQ(slots.Count(), 4);
}

}  // namespace

/*
 * Checks label geometry: the box a turned text needs and where the text starts in it, the offset
 * for each shadow position, the text flags for ellipsis and alignment, and the top of the label's
 * image.
 */
#include <gtest/gtest.h>

#include "controls/core/label/LabelGeometry.h"
#include "platform/core/TextLayout.h"

namespace {

TEST(LabelGeometry, TurnedTextBoxesForEveryQuarter) {
  // Text 40 wide and 10 high; the box keeps 2 pixels round it.
  struct Case {
    int angle;
    RotatedTextBox expected;
  };
  const Case cases[] = {
      {0, {44, 14, 2, 2}},    {90, {14, 44, 2, 42}}, {180, {44, 14, 42, 12}},  {270, {14, 44, 12, 2}},
      {-90, {14, 44, 12, 2}}, {360, {44, 14, 2, 2}}, {-180, {44, 14, 42, 12}}, {45, {39, 39, 2, 30}},
  };
  for (const Case& c : cases) {
    // At 0 the box is 40 + 4 by 10 + 4 with the text starting at (2, 2). At 90 the box turns and
    // the start moves to (2, 42), the margin plus the 40 text length. -90, 360 and -180 give the
    // same as 270, 0 and 180. 45 gives a 39 by 39 square.
    const RotatedTextBox box = PlaceRotatedText(40, 10, c.angle, true, 0, 0);
    EXPECT_EQ(box.Width, c.expected.Width) << c.angle;
    EXPECT_EQ(box.Height, c.expected.Height) << c.angle;
    EXPECT_EQ(box.X, c.expected.X) << c.angle;
    EXPECT_EQ(box.Y, c.expected.Y) << c.angle;
  }
}

TEST(LabelGeometry, WithoutAutoSizeTurnedTextIsCentred) {
  struct Case {
    int angle, x, y;
  };
  const Case cases[] = {{0, 30, 20}, {90, 45, 45}, {180, 70, 30}, {270, 55, 5}};
  for (const Case& c : cases) {
    // Without auto size the box keeps 100 by 50 and the text is centred: at 0, (100 - 40) / 2 = 30
    // and (50 - 10) / 2 = 20.
    const RotatedTextBox box = PlaceRotatedText(40, 10, c.angle, false, 100, 50);
    EXPECT_EQ(box.Width, 100);
    EXPECT_EQ(box.X, c.x) << c.angle;
    EXPECT_EQ(box.Y, c.y) << c.angle;
  }
}

TEST(LabelGeometry, ShadowOffsetsEllipsesAndImagePlace) {
  EXPECT_EQ(ShadowOffset(spLeftTop, 3), (TPoint{-3, -3}));
  EXPECT_EQ(ShadowOffset(spLeftBottom, 3), (TPoint{-3, 3}));
  EXPECT_EQ(ShadowOffset(spRightBottom, 3), (TPoint{3, 3}));
  EXPECT_EQ(ShadowOffset(spRightTop, 3), (TPoint{3, -3}));

  EXPECT_EQ(EllipsisTextFlag(teNone), 0u);
  EXPECT_EQ(EllipsisTextFlag(teWordEllipsis), 0x40000u);
  EXPECT_EQ(EllipsisTextFlag(tePathEllipsis), 0x4000u);
  EXPECT_EQ(EllipsisTextFlag(teEndEllipsis), 0x8000u);
  EXPECT_EQ(AlignmentTextFlag(taCenter), DT_CENTER);

  EXPECT_EQ(LabelImageTop(tlTop, 50, 16, 2, 2), 2);
  // Bottom: 50 - 16 - 2 = 32. Centre: (50 - 16) / 2 = 17. A 30-high image in a 20-high label stays
  // at the top margin, 4.
  EXPECT_EQ(LabelImageTop(tlBottom, 50, 16, 2, 2), 32);
  EXPECT_EQ(LabelImageTop(tlCenter, 50, 16, 2, 2), 17);
  EXPECT_EQ(LabelImageTop(tlCenter, 20, 30, 4, 4), 4) << "never above the top margin";
}

}  // namespace

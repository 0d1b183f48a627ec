/*
 * Tests roll-out panel geometry: which stored size a placement and state update, the size to
 * switch to, and where the strip, button, child area, image and caption go for top and left
 * placements.
 */
#include <gtest/gtest.h>

#include "controls/core/panels/RollOutGeometry.h"

namespace {

TEST(RollOutSizes, TheTakenSizeGoesToThePresentStateAcrossTheStrip) {
  RollOutSizes sizes;
  // Only the dimension across the strip is stored: the height for plTop and the width for plLeft.
  // The other dimension is ignored, so ExpandedWidth keeps its starting 145.
  StoreRollOutSize(sizes, plTop, false, {300, 243});
  StoreRollOutSize(sizes, plTop, true, {300, 19});
  StoreRollOutSize(sizes, plLeft, true, {30, 500});
  EXPECT_EQ(sizes.ExpandedHeight, 243);
  EXPECT_EQ(sizes.CollapsedHeight, 19);
  EXPECT_EQ(sizes.CollapsedWidth, 30);
  EXPECT_EQ(sizes.ExpandedWidth, 145) << "untouched";

  // RollOutSizeFor swaps in the stored value for the requested state in that one dimension and
  // keeps the current other dimension, as in 145 × 80 becoming 30 × 80.
  EXPECT_EQ(RollOutSizeFor(sizes, plTop, true, {300, 243}), (RollOutSize{300, 19}));
  EXPECT_EQ(RollOutSizeFor(sizes, plTop, false, {300, 19}), (RollOutSize{300, 243}));
  EXPECT_EQ(RollOutSizeFor(sizes, plLeft, true, {145, 80}), (RollOutSize{30, 80}));
  EXPECT_EQ(RollOutSizeFor(sizes, plLeft, false, {30, 80}), (RollOutSize{145, 80}));
}

TEST(RollOutGeometry, StripButtonAndChildAreaFollowThePlacement) {
  // With a 17-pixel button, the top strip reaches 1 + 17 = 18. With 20 and an offset of 2, the
  // left strip spans 2..22 across and 2..241 down (243 − 2). The child origin is the strip size
  // plus the offset across the strip (20 + 5 = 25).
  EXPECT_EQ(RollOutButtonRect(plTop, 17, {145, 243}), Rect(1, 1, 144, 16));
  EXPECT_EQ(RollOutButtonRect(plLeft, 17, {145, 243}), Rect(1, 1, 16, 242));
  EXPECT_EQ(RollOutStripRect(plTop, 17, 1, {145, 243}), Rect(1, 1, 144, 18));
  EXPECT_EQ(RollOutStripRect(plLeft, 20, 2, {145, 243}), Rect(2, 2, 22, 241));
  EXPECT_EQ(RollOutChildOrigin(plTop, 17, 0), (TPoint{0, 17}));
  EXPECT_EQ(RollOutChildOrigin(plLeft, 20, 5), (TPoint{25, 0}));
}

TEST(RollOutGeometry, ImageAndCaptionPlaces) {
  // Top: x is 1 + 5 along the strip. Left: y is 1 + 5, and x is 1 + (20 − 16) / 2 = 3.
  EXPECT_EQ(RollOutImagePosition(plTop, 17, 1, 5, 16, 16), (TPoint{6, 1}));
  EXPECT_EQ(RollOutImagePosition(plLeft, 20, 1, 5, 16, 16), (TPoint{3, 6}));

  const TRect top = RollOutStripRect(plTop, 17, 1, {145, 243});
  // The caption starts at 1 + 5 + 16 + 5 = 27, or at 1 + 5 + 5 = 11 without an image. Its top is 1
  // + (17 − 13) / 2 = 3.
  EXPECT_EQ(RollOutTextRect(plTop, top, 1, 5, 16, 13), Rect(27, 3, 144, 18))
      << "after the image and two offsets, centred across the strip";
  EXPECT_EQ(RollOutTextRect(plTop, top, 1, 5, 0, 13).Left, 11) << "without images";

  const TRect left = RollOutStripRect(plLeft, 20, 1, {145, 243});
  EXPECT_EQ(RollOutTextRect(plLeft, left, 1, 5, 16, 13), Rect(17, 27, 21, 242));
}

}  // namespace

#include <gtest/gtest.h>

#include "gridview/core/EditRect.h"

namespace {

TEST(EditTextRect, PlacesOneTextLineByTheVerticalAlignment) {
  struct Case {
    int clientWidth, clientHeight, textHeight, margin;
    TVerticalAlignment alignment;
    bool preview;
    TRect rect;
  };
  const Case cases[] = {
      // (20 - 1) div 2 - 13 div 2 = 9 - 6
      {121, 20, 13, 0, vaMiddle, false, {2, 3, 120, 16}},
      {121, 20, 13, 0, vaMiddle, true, {29, 3, 120, 16}},  // the preview box: 2 + 27
      {121, 21, 13, 0, vaMiddle, false, {2, 4, 120, 17}},
      {121, 20, 13, 3, vaTop, false, {5, 3, 117, 16}},
      {121, 20, 13, 3, vaBottom, false, {5, 4, 117, 17}},
      // The grid's editors have a margin of -1: the text starts at x 1.
      {80, 15, 13, -1, vaMiddle, false, {1, 1, 80, 14}},
      // Taller text than the client: the halving truncates toward zero.
      {80, 4, 13, 0, vaMiddle, false, {2, -5, 79, 8}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(EditTextRect(c.clientWidth, c.clientHeight, c.textHeight, c.margin, c.alignment, c.preview), c.rect)
        << c.clientHeight << " " << c.margin << " " << int(c.alignment) << " " << c.preview;
  }
}

}  // namespace

/*
 * Tests LayOutTabParts, which splits a tab rectangle into image and caption parts by glyph layout.
 * For layouts above and below it can also give a divider between them. The cases cover no image,
 * the four layouts, an active tab, and the settings that leave the divider out.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "controls/core/tabs/TabGlyphLayout.h"

namespace {

TEST(TabGlyphLayout, ImageAndCaptionByLayout) {
  const TRect tab = Rect(10, 0, 110, 20);
  struct Case {
    std::string name;
    TButtonLayout layout;
    bool hasImage;
    bool active;
    std::optional<TRect> image;
    TRect text;
    std::optional<TabDivider> divider;
  };
  const std::vector<Case> cases = {
      {"no image: the caption takes the tab", blGlyphLeft, false, false, std::nullopt, tab, std::nullopt},
      {"no image, layout above", blGlyphTop, false, false, std::nullopt, tab, std::nullopt},
      {"left", blGlyphLeft, true, false, Rect(14, 0, 34, 20), Rect(34, 0, 110, 20), std::nullopt},
      {"right", blGlyphRight, true, false, Rect(86, 0, 106, 20), Rect(10, 0, 86, 20), std::nullopt},
      {"above", blGlyphTop, true, false, Rect(10, 0, 110, 10), Rect(10, 10, 110, 20), TabDivider{10, 14, 106}},
      {"below, active", blGlyphBottom, true, true, Rect(10, 10, 110, 20), Rect(10, 0, 110, 10),
       TabDivider{10, 15, 105}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both true flags after the image size are needed for a divider, as the next test shows; the
    // image size is 16 in every case.
    const TabParts parts = LayOutTabParts(tab, c.layout, c.hasImage, 16, true, true, c.active);
    EXPECT_EQ(parts.Image, c.image);
    EXPECT_EQ(parts.Text, c.text);
    EXPECT_EQ(parts.Divider, c.divider);
  }
}

TEST(TabGlyphLayout, NoDividerWithoutCaptionOrWithoutTheOption) {
  const TRect tab = Rect(0, 0, 60, 30);
  EXPECT_FALSE(LayOutTabParts(tab, blGlyphTop, true, 16, true, false, false).Divider);
  EXPECT_FALSE(LayOutTabParts(tab, blGlyphTop, true, 16, false, true, false).Divider);
  // A side layout gets no divider even with both flags set.
  EXPECT_FALSE(LayOutTabParts(tab, blGlyphLeft, true, 16, true, true, false).Divider);
}

}  // namespace

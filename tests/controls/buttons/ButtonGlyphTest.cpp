/*
 * Tests TVcxButtonGlyph: which image of a glyph strip each button state shows, how images are
 * greyed and embossed, how a strip sets its image count, and drawing from an ImageList. It also
 * covers the glyph list that drawers of one size share through the TVcGlyphCache singleton.
 * DrawnLook paints one glyph on a 16 x 16 face of kBackground. The centre pixel then shows the
 * image chosen, and the bottom row, magenta in each GlyphStrip image, shows whether transparency
 * held.
 */
#include <QPainter>

#include <gtest/gtest.h>

#include <memory>

#include "controls/buttons/ButtonGlyph.h"
#include "tests/controls/buttons/ButtonTestSupport.h"

namespace {

// A colour found in no strip, so transparent pixels are easy to tell apart.
constexpr TColor kBackground = RGB(0, 128, 255);
constexpr TColor kRed = RGB(255, 0, 0);
constexpr TColor kBlue = RGB(0, 0, 255);
constexpr TColor kGreen = RGB(0, 255, 0);

// The glyph in the given look at (0, 0) of a 16 x 16 face.
QImage DrawnLook(TVcxButtonGlyph& drawer, TButtonState state, const ImageList* images = nullptr, int index = -1) {
  QImage image(16, 16, QImage::Format_RGB32);
  image.fill(ToQColor(kBackground));
  QPainter painter(&image);
  Canvas canvas(painter);
  // Empty caption, glyph at the left, centred. Without a list, images is null and the drawer's own
  // strip is drawn.
  drawer.DrawGlyphAndCaption(canvas, Rect(0, 0, 16, 16), {}, QString(), blGlyphLeft, 0, 0, false, state, DT_CENTER,
                             images, index);
  return image;
}

TEST(GlyphCache, DrawersOfOneSizeShareAListThatGoesWithTheLastOfThem) {
  // Holds only if no drawer is alive from an earlier test in the same process.
  ASSERT_EQ(TVcGlyphCache::Instance(), nullptr);
  auto first = std::make_unique<TVcxButtonGlyph>();
  auto second = std::make_unique<TVcxButtonGlyph>();
  ASSERT_NE(TVcGlyphCache::Instance(), nullptr) << "made by the first drawer";
  first->SetGlyph(GlyphStrip({kRed}));
  second->SetGlyph(GlyphStrip({kBlue}));
  // Three state images from two drawers of one size go into one list: two for the first drawer's
  // and second drawer's up look, one for the second drawer's disabled look.
  first->MakeStateImage(bsUp);
  second->MakeStateImage(bsUp);
  second->MakeStateImage(bsDisabled);
  ASSERT_NE(first->GlyphList(), nullptr);
  EXPECT_EQ(first->GlyphList(), second->GlyphList());
  EXPECT_EQ(first->GlyphList()->Count(), 3);

  // Destroying the first drawer drops its slot but keeps the cache, since the second still uses
  // it. Clearing the second's glyph empties it, and destroying the last drawer removes the
  // instance.
  first.reset();
  ASSERT_NE(TVcGlyphCache::Instance(), nullptr);
  EXPECT_EQ(second->GlyphList()->Count(), 2);
  second->SetGlyph(QImage());
  EXPECT_TRUE(TVcGlyphCache::Instance()->Empty()) << "the list went with its last slot";
  second.reset();
  EXPECT_EQ(TVcGlyphCache::Instance(), nullptr);
}

TEST(ButtonGlyph, EachLookTakesItsImageFromTheStrip) {
  const TColor grayRed = RGB(76, 76, 76);
  struct Case {
    const char* name;
    QImage strip;
    TButtonState state;
    TColor centre;
  };
  const QImage two = GlyphStrip({kRed, kBlue});
  const QImage three = GlyphStrip({kRed, kBlue, kGreen});
  const QImage five = GlyphStrip({kRed, kBlue, kGreen, clYellow, clAqua});
  // Two images give up and disabled; down and exclusive fall back to up, and inactive is up in
  // grey. A third image is the down look, and the fifth is the inactive look.
  const Case cases[] = {
      {"two: up", two, bsUp, kRed},
      {"two: down looks up", two, bsDown, kRed},
      {"two: exclusive from the first", two, bsExclusive, kRed},
      {"two: disabled", two, bsDisabled, kBlue},
      {"two: inactive is the first in grey", two, bsInactive, grayRed},
      {"three: down", three, bsDown, kGreen},
      {"five: inactive", five, bsInactive, clAqua},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new drawer per case, so no cached state image leaks between rows.
    TVcxButtonGlyph drawer;
    drawer.SetGlyph(c.strip);
    const QImage image = DrawnLook(drawer, c.state);
    EXPECT_EQ(Pixel(image, 8, 8), c.centre);
    EXPECT_EQ(Pixel(image, 8, 15), kBackground) << "the bottom row is transparent";
  }
}

TEST(ButtonGlyph, ASingleImageIsEmbossedWhenDisabled) {
  TVcxButtonGlyph drawer;
  drawer.SetGlyph(GlyphStrip({kRed}));
  ASSERT_EQ(drawer.NumGlyphs(), 1);
  ASSERT_FALSE(drawer.GrayNewStyle());
  // The old way: every pixel that is not black, the background too, in
  // the shadow colour.
  QImage image = DrawnLook(drawer, bsDisabled);
  EXPECT_EQ(Pixel(image, 8, 8), ColorToRGB(clBtnShadow));
  EXPECT_EQ(Pixel(image, 8, 15), ColorToRGB(clBtnShadow));

  // The new way: the glyph's shape in shadow, lit below and right.
  drawer.SetGrayNewStyle(true);
  image = DrawnLook(drawer, bsDisabled);
  EXPECT_EQ(Pixel(image, 8, 8), ColorToRGB(clBtnShadow));
  EXPECT_EQ(Pixel(image, 8, 15), ColorToRGB(clBtnHighlight));
  // The lit copy is the shape one pixel right and down, rows 1 to 15 and columns 1 onward: (8, 15)
  // lies inside it, while (0, 15) is left of it and stays transparent.
  EXPECT_EQ(Pixel(image, 0, 15), kBackground);
}

TEST(ButtonGlyph, StripsSetTheirImageCount) {
  TVcxButtonGlyph drawer;
  int changes = 0;
  drawer.OnChange = [&changes] { ++changes; };
  // Four 16-pixel images in a 64-pixel strip give a count of 4; six give 1.
  drawer.SetGlyph(GlyphStrip({kRed, kRed, kRed, kRed}));
  EXPECT_EQ(drawer.NumGlyphs(), 4);
  drawer.SetGlyph(GlyphStrip({kRed, kRed, kRed, kRed, kRed, kRed}));
  EXPECT_EQ(drawer.NumGlyphs(), 1) << "more than five images count as one";
  drawer.SetNumGlyphs(3);
  // 40 is not a multiple of the height 16, so the count of 3 set just before stays.
  drawer.SetGlyph(QImage(40, 16, QImage::Format_RGB32));
  EXPECT_EQ(drawer.NumGlyphs(), 3) << "not a multiple of the height";
  // The transparent colour is read from the new bitmap's bottom-left pixel.
  EXPECT_EQ(drawer.TransparentColor(), ToTColor(QColor(QImage(40, 16, QImage::Format_RGB32).pixel(0, 15))));
  EXPECT_EQ(changes, 3);
}

TEST(ButtonGlyph, ImagesFromAListAndTheirGreyLook) {
  ImageList images(16, 16);
  // The 32-pixel strip fills two 16 x 16 slots, red at 0 and blue at 1, and the mask is made from
  // its magenta.
  images.Add(GlyphStrip({kRed, kBlue}), MaskOf(GlyphStrip({kRed, kBlue}), clFuchsia));
  TVcxButtonGlyph drawer;
  EXPECT_EQ(Pixel(DrawnLook(drawer, bsUp, &images, 1), 8, 8), kBlue);
  EXPECT_EQ(Pixel(DrawnLook(drawer, bsInactive, &images, 0), 8, 8), RGB(76, 76, 76));
  // Another image of the list shows its own grey, not the one made before.
  EXPECT_EQ(Pixel(DrawnLook(drawer, bsInactive, &images, 1), 8, 8), RGB(28, 28, 28));
  // A disabled list image is embossed like the new style, shadow shape and lit edge, without
  // GrayNewStyle being set.
  const QImage disabled = DrawnLook(drawer, bsDisabled, &images, 0);
  EXPECT_EQ(Pixel(disabled, 8, 8), ColorToRGB(clBtnShadow));
  EXPECT_EQ(Pixel(disabled, 8, 15), ColorToRGB(clBtnHighlight));
  // Index 2 is past the two images, so nothing is drawn and the background stays.
  EXPECT_EQ(Pixel(DrawnLook(drawer, bsUp, &images, 2), 8, 8), kBackground) << "an index past the list";
}

TEST(ButtonGlyph, TheGreyLookFollowsItsSource) {
  ImageList images(16, 16);
  images.Add(GlyphStrip({kRed, kBlue}), MaskOf(GlyphStrip({kRed, kBlue}), clFuchsia));
  TVcxButtonGlyph greenGlyph;
  greenGlyph.SetGlyph(GlyphStrip({kGreen}));
  // The green bitmap's own grey, found first so it can be told from blue's grey of 28.
  const TColor greyGreen = Pixel(DrawnLook(greenGlyph, bsInactive), 8, 8);
  ASSERT_NE(greyGreen, RGB(28, 28, 28));

  TVcxButtonGlyph drawer;
  drawer.SetGlyph(GlyphStrip({kGreen}));
  // The grey look is chosen by its source each time: the list image, then the drawer's bitmap,
  // then the list again.
  EXPECT_EQ(Pixel(DrawnLook(drawer, bsInactive, &images, 1), 8, 8), RGB(28, 28, 28));
  EXPECT_EQ(Pixel(DrawnLook(drawer, bsInactive), 8, 8), greyGreen) << "without the list: the bitmap's grey";
  EXPECT_EQ(Pixel(DrawnLook(drawer, bsInactive, &images, 1), 8, 8), RGB(28, 28, 28)) << "and back";

  // After the list's image 1 is replaced by green, its grey must be green's, not the blue grey
  // made earlier.
  images.Replace(1, GlyphStrip({kGreen}), MaskOf(GlyphStrip({kGreen}), clFuchsia));
  EXPECT_EQ(Pixel(DrawnLook(drawer, bsInactive, &images, 1), 8, 8), greyGreen) << "the list's new picture";
}

}  // namespace

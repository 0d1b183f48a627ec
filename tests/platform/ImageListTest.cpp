/*
 * Exercises an image list that cuts a strip into fixed-size images, each with its own mask. The
 * list draws them on a canvas, edits them by index, and tells holders of changes through a Changed
 * signal and a link object. Strip() supplies the data every list test uses.
 */
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

#include "platform/ImageList.h"
#include "tests/platform/CanvasTestSupport.h"

namespace {

// Three 4 x 4 images side by side: red, green and blue squares on magenta,
// each with one magenta corner pixel.
QImage Strip() {
  QImage strip(12, 4, QImage::Format_RGB32);
  const QRgb colours[] = {qRgb(255, 0, 0), qRgb(0, 128, 0), qRgb(0, 0, 255)};
  for (int i = 0; i < 3; ++i) {
    for (int y = 0; y < 4; ++y) {
      for (int x = 0; x < 4; ++x) strip.setPixel(4 * i + x, y, colours[i]);
    }
    // The corner pixel at (4i, 0) takes the mask colour, so each image's mask is 0 at (0, 0) and 1
    // elsewhere.
    strip.setPixel(4 * i, 0, qRgb(255, 0, 255));
  }
  return strip;
}

TEST(ImageList, AStripBecomesOneImagePerWidth) {
  ImageList list(4, 4);
  QSignalSpy changed(&list, &ImageList::Changed);
  // AddMasked returns the index of the first image it added: 0 for the 12-pixel strip, then 3 for
  // the single square that follows its three images.
  EXPECT_EQ(list.AddMasked(Strip(), RGB(255, 0, 255)), 0);
  EXPECT_EQ(list.Count(), 3);
  EXPECT_EQ(list.AddMasked(Strip().copy(4, 0, 4, 4), RGB(255, 0, 255)), 3);
  // One Changed per add, not one per image.
  EXPECT_EQ(changed.count(), 2);
  EXPECT_EQ(list.Image(2).pixel(1, 1), qRgb(0, 0, 255));
  EXPECT_EQ(list.Mask(1).pixelIndex(0, 0), 0);
  EXPECT_EQ(list.Mask(1).pixelIndex(1, 0), 1);
}

TEST(ImageList, DrawsThroughItsMaskAndEmbossesWhenDisabled) {
  ImageList list(4, 4);
  list.AddMasked(Strip(), RGB(255, 0, 255));
  const QImage image = Paint(20, 8, [&list](Canvas& canvas) {
    // The canvas is 20 x 8: index 2 (blue) at x 0, index 0 (red) disabled at x 8, then two indexes
    // outside 0..2 at x 16.
    list.Draw(canvas, 0, 0, 2);
    list.Draw(canvas, 8, 0, 0, false);
    list.Draw(canvas, 16, 0, 3);
    list.Draw(canvas, 16, 0, -1);
  });
  EXPECT_EQ(PixelAt(image, 0, 0), clWhite) << "masked corner";
  EXPECT_EQ(PixelAt(image, 1, 1), clBlue);
  // Disabled, the red pixels come out in the button shadow colour, and a highlight copy lands one
  // pixel right and down. So (12, 4), just past the bottom-right pixel (11, 3), is highlight.
  EXPECT_EQ(PixelAt(image, 8, 1), ColorToRGB(clBtnShadow));
  EXPECT_EQ(PixelAt(image, 12, 4), ColorToRGB(clBtnHighlight)) << "highlight one pixel right and down";
  EXPECT_EQ(PixelAt(image, 8, 0), clWhite);
  EXPECT_TRUE(Ink(image.copy(16, 0, 4, 8)).isNull()) << "indexes outside the list draw nothing";
}

TEST(ImageList, ReplaceDeleteAndClear) {
  ImageList list(4, 4);
  list.Add(Strip());
  QSignalSpy changed(&list, &ImageList::Changed);
  QImage white(4, 4, QImage::Format_RGB32);
  white.fill(Qt::white);
  list.Replace(1, white);
  EXPECT_EQ(list.Image(1).pixel(2, 2), qRgb(255, 255, 255));
  // The strip was added with Add, without a mask colour.
  EXPECT_EQ(list.Mask(1).pixelIndex(0, 0), 1) << "without a mask every pixel belongs to the image";
  list.Delete(0);
  EXPECT_EQ(list.Count(), 2);
  // Deleting index 0 moved the white image from index 1 to 0.
  EXPECT_EQ(list.Image(0).pixel(2, 2), qRgb(255, 255, 255));
  // Index 5 is past the end and -1 before the start, so neither emits Changed.
  list.Replace(5, white);
  list.Delete(-1);
  EXPECT_EQ(changed.count(), 2) << "changes outside the list are ignored";
  list.Clear();
  EXPECT_EQ(list.Count(), 0);
}

// A holder hears of every change of its list and of the list's end, and
// nothing once it lets go of the list or is gone itself.
TEST(ImageListLink, FollowsOneListWhileItLives) {
  int heard = 0;
  auto list = std::make_unique<ImageList>(4, 4);
  ImageList other(4, 4);
  {
    ImageListLink link([&heard] { ++heard; });
    EXPECT_TRUE(link.SetImages(list.get()));
    // SetImages returns whether the followed list changed.
    EXPECT_FALSE(link.SetImages(list.get())) << "the list it follows already";
    list->AddMasked(Strip(), RGB(255, 0, 255));
    EXPECT_EQ(heard, 1);

    EXPECT_TRUE(link.SetImages(&other));
    list->Clear();
    EXPECT_EQ(heard, 1) << "a list let go of";
    other.Clear();
    EXPECT_EQ(heard, 2);

    link.SetImages(list.get());
    // Destroying the followed list calls back once and clears Images().
    list.reset();
    EXPECT_EQ(heard, 3) << "the list's end";
    EXPECT_EQ(link.Images(), nullptr);
    link.SetImages(&other);
  }
  other.Clear();
  EXPECT_EQ(heard, 3) << "a link that is gone";
}

}  // namespace

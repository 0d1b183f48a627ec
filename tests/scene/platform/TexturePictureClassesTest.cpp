/*
 * Saves a 3 by 2 PNG under an upper-case extension and loads it through TGLPicture after switching
 * textures to the platform picture classes. The raster holds BGRA bytes starting with the top-left
 * pixel, so opaque (200, 100, 50) reads 50, 100, 200, 255, and the last pixel holds the fill. The
 * classes are set back to nullptr at the end.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>

#include "scene/base/GLPicture.h"
#include "scene/platform/TexturePictureClasses.h"

namespace {

TEST(TexturePictureClasses, TexturesReadThePicturesTheWindowSystemReads) {
  QTemporaryDir dir;
  QImage png(3, 2, QImage::Format_ARGB32);
  png.fill(qRgba(10, 20, 30, 40));
  png.setPixel(0, 0, qRgba(200, 100, 50, 255));
  const QString fileName = dir.filePath("tile.PNG");
  ASSERT_TRUE(png.save(fileName, "PNG"));

  UsePlatformPictureClassesForTextures();
  TGLPicture picture;
  picture.LoadFromFile(fileName.toStdString());
  const TRasterImage* image = picture.Graphic();
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->Width, 3);
  EXPECT_EQ(image->Height, 2);
  EXPECT_TRUE(image->HasAlpha);
  const std::vector<int> topLeft(image->Bgra.begin(), image->Bgra.begin() + 4);
  EXPECT_EQ(topLeft, (std::vector<int>{50, 100, 200, 255}));
  const std::vector<int> last(image->Bgra.end() - 4, image->Bgra.end());
  EXPECT_EQ(last, (std::vector<int>{30, 20, 10, 40}));
  SetPlatformPictureClasses(nullptr);
}

}  // namespace

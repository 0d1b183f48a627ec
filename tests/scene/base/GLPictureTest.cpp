/*
 * Tests TGLPicture file loading. Files ending in .bmp, in any letter case, are decoded by the
 * engine's own bitmap code, and saving always writes a bitmap. Other extensions go to a platform
 * reader lookup installed with SetPlatformPictureClasses. The fixture clears that lookup in
 * TearDown so one test's reader cannot carry into the next.
 */
#include <gtest/gtest.h>

#include "SceneBaseTestSupport.h"
#include "scene/base/BitmapFile.h"
#include "scene/base/FileStrings.h"
#include "scene/base/GLPicture.h"

namespace {

// Stands for the window system's readers: every file is one grey pixel.
class TGreyPixelClass final : public TGLGraphicClass {
 public:
  // Returns one 1x1 image whose four bytes are 128, 128, 128 and 255, whatever the file name.
  TRasterImage LoadFromFile(const std::string&) const override { return {1, 1, false, {128, 128, 128, 255}}; }
};

class GLPictureTest : public TempFolderTest {
 protected:
  void TearDown() override {
    SetPlatformPictureClasses(nullptr);
    TempFolderTest::TearDown();
  }
};

TEST_F(GLPictureTest, BitmapFilesAreReadByTheEngineWhateverTheCaseOfTheExtension) {
  // Four pixels in one row, at four bytes per pixel.
  const TRasterImage red{4, 1, false, {0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255, 255}};
  SaveStringToFile(Path("red.BMP"), EncodeBitmapFile(red));
  TGLPicture picture;
  int changes = 0;
  picture.OnChange = [&](TObject*) { ++changes; };
  picture.LoadFromFile(Path("red.BMP"));
  ASSERT_NE(picture.Graphic(), nullptr);
  EXPECT_EQ(*picture.Graphic(), red);
  // A successful load fires OnChange exactly once.
  EXPECT_EQ(changes, 1);

  // The .png extension does not change the format written; decoding the saved bytes as a bitmap
  // proves it.
  picture.SaveToFile(Path("copy.png"));  // always a bitmap file
  EXPECT_EQ(DecodeBitmapFile(LoadFileBytes(Path("copy.png"))), red);
}

TEST_F(GLPictureTest, OtherExtensionsGoToThePlatformsReaders) {
  TGLPicture picture;
  try {
    picture.LoadFromFile(Path("photo.jpg"));
    ADD_FAILURE() << "no reader, yet read";
  } catch (const EEngineError& e) {
    // With no lookup installed, an unknown extension throws and names the extension in the
    // message.
    EXPECT_STREQ(e.what(), "Unknown picture file extension (.jpg)");
  }
  // Static, so the pointer the lambda returns stays valid for the rest of the program.
  static const TGreyPixelClass grey;
  std::string asked;
  SetPlatformPictureClasses([&](std::string_view extension) {
    asked = extension;
    return &grey;
  });
  picture.LoadFromFile(Path("photo.JPG"));
  // The lookup receives the extension with its dot and in lower case, although the file name was
  // "photo.JPG".
  EXPECT_EQ(asked, ".jpg");
  EXPECT_EQ(picture.Width(), 1);
}

TEST_F(GLPictureTest, AGraphicWithoutPixelsLeavesThePictureEmpty) {
  TGLPicture picture;
  // A height of 0 means no pixels, so no graphic is kept and the width reads 0.
  picture.SetGraphic({2, 0, false, {}});
  EXPECT_EQ(picture.Graphic(), nullptr);
  EXPECT_EQ(picture.Width(), 0);
}

}  // namespace

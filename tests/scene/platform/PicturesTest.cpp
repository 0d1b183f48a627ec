/*
 * Checks the picture conversions between Qt images and TGLBitmap32, whose rows run bottom-up so
 * that the last row is the top of the picture. It also checks JPEG decoding, the lookup of picture
 * classes by extension and the colour-depth arithmetic of the device. Small bitmaps with distinct
 * component values let each conversion be checked pixel by pixel.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "files/picture/PictureFormats.h"
#include "scene/base/EngineErrors.h"
#include "scene/platform/DeviceCapabilities.h"
#include "scene/platform/GLBitmap32Pictures.h"
#include "scene/platform/JpegPicture.h"
#include "scene/platform/PictureRegisteredFormats.h"

namespace {

TEST(Pictures, AWinBitmapIsUprightWithRedAndBlueSwapped) {
  TGLBitmap32 bitmap;
  bitmap.SetWidth(4);
  bitmap.SetHeight(2);
  bitmap.RowPointer(1)[0] = {10, 20, 30, 40};  // the top row
  bitmap.RowPointer(0)[3] = {1, 2, 3, 4};
  const QImage picture = ToWinBitmap32(bitmap);
  ASSERT_EQ(picture.format(), QImage::Format_ARGB32);
  const uchar* top = picture.constScanLine(0);
  EXPECT_EQ((std::vector<int>{top[0], top[1], top[2], top[3]}), (std::vector<int>{30, 20, 10, 40}));
  const uchar* bottom = picture.constScanLine(1) + 3 * 4;
  EXPECT_EQ((std::vector<int>{bottom[0], bottom[1], bottom[2], bottom[3]}), (std::vector<int>{3, 2, 1, 4}));
}

// Width 10 is rounded up to 12 and height 5 is kept. Column 11 takes the source's last column, x =
// 9, so red is 9 * 20 = 180; row 0 is the source's bottom line, y = 4, so green is 4 * 40 = 160.
TEST(Pictures, APictureOfAnyWidthIsStretchedToAMultipleOfFour) {
  QImage picture(10, 5, QImage::Format_ARGB32);
  for (int x = 0; x < 10; ++x)
    for (int y = 0; y < 5; ++y) picture.setPixel(x, y, qRgba(x * 20, y * 40, 7, 100));
  TGLBitmap32 bitmap;
  AssignPicture(bitmap, picture);
  EXPECT_EQ(bitmap.Width(), 12);
  EXPECT_EQ(bitmap.Height(), 5);
  // Both edges survive the stretch, and the 24-bit copy has no alpha.
  EXPECT_EQ(bitmap.RowPointer(4)[0], (TGLPixel32{0, 0, 7, 255}));
  EXPECT_EQ(bitmap.RowPointer(0)[11], (TGLPixel32{180, 160, 7, 255}));
}

// A width of 8 already fits, so the ARGB picture keeps its size and alpha. A 24-bit BGR picture
// gets alpha 255, and an empty QImage leaves the bitmap empty.
TEST(Pictures, BitmapsOfAFittingWidthAreTakenAsTheyAre) {
  QImage argb(8, 2, QImage::Format_ARGB32);
  argb.fill(qRgba(10, 20, 30, 40));
  argb.setPixel(0, 0, qRgba(1, 2, 3, 4));
  TGLBitmap32 bitmap;
  AssignPicture(bitmap, argb);
  EXPECT_EQ(bitmap.Width(), 8);
  EXPECT_EQ(bitmap.RowPointer(1)[0], (TGLPixel32{1, 2, 3, 4}));  // alpha kept, top row last
  EXPECT_EQ(bitmap.RowPointer(0)[0], (TGLPixel32{10, 20, 30, 40}));

  QImage bgr(4, 1, QImage::Format_BGR888);
  bgr.fill(QColor(200, 100, 50));
  AssignPicture(bitmap, bgr);
  EXPECT_EQ(bitmap.Data()[3], (TGLPixel32{200, 100, 50, 255}));

  AssignPicture(bitmap, QImage());
  EXPECT_TRUE(bitmap.IsEmpty());
}

// Encodes a width by height picture filled with one ARGB colour.
std::string JpegOf(int width, int height, std::uint32_t argb) {
  const std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width * height), argb);
  return JpegBytes(PictureImage{width, height, pixels});
}

// JPEG is lossy, so each channel may differ by up to 3 from the encoded 0x33, 0x66 and 0xAA. Bytes
// that are no JPEG must throw an EEngineError whose message starts with the prefix, which rfind at
// position 0 checks.
TEST(Pictures, JpegIsReadWithLibjpeg) {
  const QImage picture = DecodeJpeg(JpegOf(16, 8, 0xFF3366AA));
  ASSERT_EQ(picture.size(), QSize(16, 8));
  const QColor c = picture.pixelColor(5, 5);
  EXPECT_NEAR(c.red(), 0x33, 3);
  EXPECT_NEAR(c.green(), 0x66, 3);
  EXPECT_NEAR(c.blue(), 0xAA, 3);

  try {
    DecodeJpeg("not a picture");
    ADD_FAILURE() << "garbage was decoded";
  } catch (const EEngineError& e) {
    EXPECT_EQ(std::string(e.what()).rfind("JPEG error: ", 0), 0u) << e.what();
  }
}

// The lookup ignores case and a leading dot, so .JPG and jpeg give one class, and an unknown
// extension gives nullptr. Loading a missing file throws, and so does the JPEG class given a PNG
// file.
TEST(Pictures, TheReaderIsFoundByExtension) {
  const std::vector<TPictureFormat> formats = ListPictureFormats();
  ASSERT_GE(formats.size(), 3u);
  EXPECT_EQ(formats[0].Line(), "jpg=JPEG image");
  const TGraphicClass* jpeg = PictureClassForExtension(".JPG");
  ASSERT_NE(jpeg, nullptr);
  EXPECT_EQ(PictureClassForExtension("jpeg"), jpeg);
  const TGraphicClass* png = PictureClassForExtension("png");
  ASSERT_NE(png, nullptr);
  EXPECT_NE(png, jpeg);
  EXPECT_EQ(PictureClassForExtension("nope"), nullptr);

  QTemporaryDir dir;
  const std::string pngFile = QDir(dir.path()).filePath("a.png").toStdString();
  QImage square(4, 4, QImage::Format_RGB32);
  square.fill(QColor(1, 2, 3));
  ASSERT_TRUE(square.save(QString::fromStdString(pngFile)));
  EXPECT_EQ(png->LoadFromFile(pngFile).pixelColor(3, 3), QColor(1, 2, 3));
  EXPECT_THROW(png->LoadFromFile(QDir(dir.path()).filePath("gone.png").toStdString()), EEngineError);
  EXPECT_THROW(jpeg->LoadFromFile(pngFile), EEngineError);
}

// Depths 24 and 15 are padded to 32 and 16 bits per pixel; the other depths map to themselves.
TEST(DeviceCapabilities, AScreenOfDepth24Has32BitsPerPixel) {
  const std::vector<std::pair<int, int>> cases{{32, 32}, {24, 32}, {16, 16}, {15, 16}, {8, 8}, {1, 1}};
  for (const auto& [depth, bits] : cases) EXPECT_EQ(BitsPerPixelForDepth(depth), bits) << depth;
  EXPECT_EQ(GetCurrentColorDepth(), 32);  // the virtual X server's screen has depth 24
  const TGLDeviceCapabilities caps = GetDeviceCapabilities();
  EXPECT_GT(caps.Xdpi, 0);
  EXPECT_EQ(caps.NumColors, -1);
}

}  // namespace

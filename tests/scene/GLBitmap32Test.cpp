/*
 * Checks TGLBitmap32, a grid of four-byte pixels, in two groups. The first group covers pixel work
 * that needs no OpenGL: sizing, copying, conversion from 24- and 32-bit bitmap rows, alpha and
 * colour maps, and normal maps. The second group covers captures and texture uploads against a
 * fake GL context whose call log is inspected. Number fills an image so that each pixel records
 * its x in red and its y in green, which lets later checks see where a pixel ended up. The
 * fake-context fixture sets the maximum texture size to 256, then creates and activates its
 * context, then clears the log, so each test sees only its own calls.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "fixtures/scene/FakeGLContext.h"
#include "scene/GLBitmap32.h"
#include "scene/base/ScalarMath.h"

namespace {

// Gives the image the size, each pixel holding its own coordinates.
void Number(TGLBitmap32& bitmap, int width, int height) {
  // Width is set before height. Coordinates are cast to bytes, so widths above 256 wrap the red
  // value, as in the 300 × 200 upload case, which checks only sizes.
  bitmap.SetWidth(width);
  bitmap.SetHeight(height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      bitmap.RowPointer(y)[x] = {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 7, 9};
}

TEST(GLBitmap32, TheWidthIsRaisedToAMultipleOfFour) {
  // Each pair is the asked width and the stored width: 1 becomes 4, 5 becomes 8 and 301 becomes
  // 304, while 0 and exact multiples stay. DataSize is stored width × 3 rows × 4 bytes, so 301
  // gives 304 · 12 = 3648 bytes.
  const std::vector<std::pair<int, int>> cases{{0, 0}, {1, 4}, {4, 4}, {5, 8}, {301, 304}};
  for (const auto& [asked, stored] : cases) {
    TGLBitmap32 bitmap;
    bitmap.SetHeight(3);
    bitmap.SetWidth(asked);
    EXPECT_EQ(bitmap.Width(), stored) << asked;
    EXPECT_EQ(bitmap.DataSize(), static_cast<std::size_t>(stored) * 3 * 4) << asked;
  }
  TGLBitmap32 bitmap;
  // Negative sizes raise EAssertionFailed rather than being clamped to zero.
  EXPECT_THROW(bitmap.SetWidth(-8), EAssertionFailed);
  EXPECT_THROW(bitmap.SetHeight(-1), EAssertionFailed);
  // No multiple of 4 above this width fits an integer.
  EXPECT_THROW(bitmap.SetWidth(std::numeric_limits<int>::max() - 2), EAssertionFailed);
}

TEST(GLBitmap32, AssigningCopiesOrEmpties) {
  TGLBitmap32 source;
  Number(source, 8, 2);
  TGLBitmap32 copy;
  copy.Assign(&source);
  EXPECT_EQ(copy.Width(), 8);
  // The byte blocks can only match if width, height and pixel layout were all copied.
  EXPECT_EQ(0, std::memcmp(copy.Data(), source.Data(), source.DataSize()));
  // Assigning from nullptr empties the target instead of leaving the old pixels.
  copy.Assign(nullptr);
  EXPECT_TRUE(copy.IsEmpty());
  EXPECT_EQ(copy.DataSize(), 0u);
}

// A 4 × 2 bitmap, top row first: blue, green, red(, alpha) per pixel.
TEST(GLBitmap32, ABitmapsTopRowLandsInTheLastRowUnlessTheOrderIsKept) {
  // A row is 4 pixels × 3 bytes = 12 bytes, so offset 12 starts the bottom row. The fourth field
  // of TBitmapRows equals the bytes per row: 12 here and 16 for the 32-bit row below.
  std::vector<std::uint8_t> bits24(4 * 3 * 2);
  bits24[0] = 1, bits24[1] = 2, bits24[2] = 3;     // top-left: b 1, g 2, r 3
  bits24[12] = 4, bits24[13] = 5, bits24[14] = 6;  // bottom-left
  const TBitmapRows rows24{4, 2, 24, 12, bits24.data()};
  TGLBitmap32 bitmap;
  bitmap.AssignFromBitmap(rows24);
  // By default the source's top row becomes row 1, the last one. Its bytes b 1, g 2, r 3 are
  // reordered to r 3, g 2, b 1, and alpha is filled with 255.
  EXPECT_EQ(bitmap.RowPointer(1)[0], (TGLPixel32{3, 2, 1, 255}));
  EXPECT_EQ(bitmap.RowPointer(0)[0], (TGLPixel32{6, 5, 4, 255}));
  // With KeepRowOrder the source's top row stays row 0.
  bitmap.KeepRowOrder = true;
  bitmap.AssignFromBitmap(rows24);
  EXPECT_EQ(bitmap.RowPointer(0)[0], (TGLPixel32{3, 2, 1, 255}));

  const std::uint8_t bits32[16] = {10, 20, 30, 40};
  bitmap.KeepRowOrder = false;
  // A 32-bit source swaps blue and red in the same way, but its fourth byte becomes alpha instead
  // of 255.
  bitmap.AssignFromBitmap({4, 1, 32, 16, bits32});
  EXPECT_EQ(bitmap.RowPointer(0)[0], (TGLPixel32{30, 20, 10, 40}));  // the alpha is carried over

  // A width of 5 with 24 bits, and 16 bits per pixel, are both refused with EAssertionFailed.
  EXPECT_THROW(bitmap.AssignFromBitmap({5, 1, 24, 16, bits32}), EAssertionFailed);
  EXPECT_THROW(bitmap.AssignFromBitmap({4, 1, 16, 16, bits32}), EAssertionFailed);
}

TEST(GLBitmap32, AlphaIsDerivedFromTheColours) {
  TGLBitmap32 bitmap;
  bitmap.SetWidth(4);
  bitmap.SetHeight(1);
  TGLPixel32* p = bitmap.Data();
  p[0] = {30, 60, 90, 1};
  p[1] = {64, 64, 64, 1};
  p[2] = {0x11, 0x22, 0x33, 1};
  p[3] = {255, 255, 255, 1};
  // Pixel (30, 60, 90) gets alpha 60, the mean of its three colour components: 180 / 3.
  bitmap.AlphaFromIntensity();
  EXPECT_EQ(p[0].a, 60);
  bitmap.AlphaFromIntensityRoot();
  EXPECT_EQ(p[1].a, 127);  // √(64/255)·255 = 127.75, truncated
  EXPECT_EQ(p[3].a, 255);
  // The key has red in its low byte, so it matches pixel (0x11, 0x22, 0x33), which gets alpha 0.
  // Pixels that differ from the key get 255.
  bitmap.AlphaFromColorKey(0x00332211);
  EXPECT_EQ(p[2].a, 0);
  EXPECT_EQ(p[0].a, 255);
  // The keyed pixel's 0 becomes 255 once inverted.
  bitmap.InvertAlpha();
  EXPECT_EQ(p[2].a, 255);
  // FillAlpha sets p[1] to 9 regardless of its colours.
  bitmap.FillAlpha(9);
  EXPECT_EQ(p[1].a, 9);
}

TEST(GLBitmap32, BrightnessAndGammaMapTheColoursButNotAlpha) {
  TGLBitmap32 bitmap;
  bitmap.SetWidth(4);
  bitmap.SetHeight(1);
  bitmap.Data()[0] = {200, 100, 0, 200};
  // Each colour is multiplied by 2 and clamped to 255: 200 · 2 = 400 saturates, 100 becomes 200
  // and 0 stays 0. Alpha 200 is not touched.
  bitmap.ScaleBrightness(2);
  EXPECT_EQ(bitmap.Data()[0], (TGLPixel32{255, 200, 0, 200}));
  // A factor whose products pass every integer still saturates.
  bitmap.Data()[0] = {1, 128, 0, 200};
  // Zero stays zero even under the huge factor.
  bitmap.ScaleBrightness(1e10f);
  EXPECT_EQ(bitmap.Data()[0], (TGLPixel32{255, 255, 0, 200}));
  // A negative factor is refused.
  EXPECT_THROW(bitmap.ScaleBrightness(-1), EAssertionFailed);

  // Gamma under 0.1 uses the exponent 10, not 1/gamma = 20.
  bitmap.Data()[0] = {128, 250, 255, 7};
  bitmap.ApplyGamma(0.05f);
  // expected repeats the mapping: scale to 0..1, raise to the power 10, scale back and round. For
  // 250 this gives (250/255)^10 · 255 ≈ 209.2, which rounds to 209, and 255 maps to itself since
  // 1^10 = 1.
  const auto expected = [](int i) {
    return static_cast<std::uint8_t>(VectorGeometry::RoundSingle(VectorGeometry::Power(i * (1.0f / 255), 10) * 255));
  };
  EXPECT_EQ(bitmap.Data()[0], (TGLPixel32{expected(128), expected(250), 255, 7}));
  EXPECT_EQ(expected(250), 209);
  // Gamma 0 is refused.
  EXPECT_THROW(bitmap.ApplyGamma(0), EAssertionFailed);
}

TEST(GLBitmap32, TheNormalMapFollowsTheGreenSlope) {
  TGLBitmap32 bitmap;
  bitmap.SetWidth(4);
  bitmap.SetHeight(4);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) bitmap.RowPointer(y)[x].g = static_cast<std::uint8_t>(x * 10);
  TGLBitmap32 flat;
  flat.Assign(&bitmap);
  // The flat copy has green 50 everywhere, so every slope is zero.
  for (int i = 0; i < 16; ++i) flat.Data()[i].g = 50;

  flat.MakeNormalMap(1, false, false);
  // With no slope the normal points straight out: red and green sit at the midpoint 128, blue is
  // 255 and alpha is 255.
  EXPECT_EQ(flat.Data()[5], (TGLPixel32{128, 128, 255, 255}));

  bitmap.MakeNormalMap(0.5f, false, false);
  // Inside: dx = (10 − 30) · 0.5 = −10, n = 127/√101; red = −10·n + 128.
  const float n = 127 / std::sqrt(101.0f);
  // With n ≈ 12.64, red is about 1.6 and blue about 140.6. Green stays at 128 because green does
  // not change from one row to the next.
  EXPECT_NEAR(bitmap.RowPointer(1)[2].r, -10 * n + 128, 1);
  EXPECT_NEAR(bitmap.RowPointer(1)[2].b, n + 128, 1);
  EXPECT_EQ(bitmap.RowPointer(1)[2].g, 128);
  // The first column is its own left neighbour: dx = (0 − 10) · 0.5.
  EXPECT_NEAR(bitmap.RowPointer(1)[0].r, -5 * (127 / std::sqrt(26.0f)) + 128, 1);
}

TEST(GLBitmap32, WrappingTakesTheOppositeEdge) {
  TGLBitmap32 bitmap;
  bitmap.SetWidth(4);
  bitmap.SetHeight(1);
  // Column 3 is much higher than the others so that wrapping flips the sign at column 0. Without
  // wrapping, column 0 would be its own left neighbour, giving dx = 0 − 10 < 0.
  const std::uint8_t greens[4] = {0, 10, 20, 90};
  for (int x = 0; x < 4; ++x) bitmap.Data()[x].g = greens[x];
  bitmap.MakeNormalMap(1, true, false);
  // Column 0: left neighbour is column 3 → dx = 90 − 10 = 80 > 0.
  EXPECT_GT(bitmap.Data()[0].r, 128);
}

class GLBitmap32OnTheFakeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The 256 limit caps the texture sizes in the upload cases. The log is cleared so that the
    // create and activate calls do not appear in them.
    gl.Integers[GL_MAX_TEXTURE_SIZE] = 256;
    context.CreateOnDevice(nullptr);
    context.Activate();
    gl.ClearLog();
  }
  void TearDown() override { context.Deactivate(); }

  // Returns just the call names, in order, for checking a call sequence.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const TGLCall& call : gl.Log()) names.push_back(call.Name);
    return names;
  }

  // gl must be declared before context, because context is built from it and members are
  // constructed in declaration order.
  TGLFakeCalls gl;
  TGLFakeContext context{gl, 1};
};

TEST_F(GLBitmap32OnTheFakeTest, ACaptureRoundsTheWidthDownAndReadsFromTheLowerLeftCorner) {
  TGLBitmap32 bitmap;
  const auto readPixels = [&] { return gl.CallsNamed("glReadPixels"); };
  // The arguments span 301 × 200 from (10, 20). The width rounds down to the multiple of 4 below
  // it, 300.
  bitmap.CaptureFrameBuffer(10, 20, 311, 220);
  EXPECT_EQ(bitmap.Width(), 300);
  EXPECT_EQ(bitmap.Height(), 200);
  ASSERT_EQ(readPixels().size(), 1u);
  const std::vector<double> args = readPixels()[0].Args;
  // glReadPixels reads at (0, 0) with 300 × 200 RGBA bytes.
  EXPECT_EQ(std::vector<double>(args.begin(), args.begin() + 6),
            (std::vector<double>{0, 0, 300, 200, GL_RGBA, GL_UNSIGNED_BYTE}));
  // The fake logs the destination pointer as a number, so it is compared with the address of Data.
  EXPECT_EQ(args[6], static_cast<double>(reinterpret_cast<std::uintptr_t>(bitmap.Data())));

  // A width of 3 rounds down to 0. The image is left empty and no further read is made.
  bitmap.CaptureFrameBuffer(0, 0, 3, 200);
  EXPECT_TRUE(bitmap.IsEmpty());
  EXPECT_EQ(readPixels().size(), 1u);
}

TEST_F(GLBitmap32OnTheFakeTest, AnUploadIsScaledToPowerOfTwoSizesTheDriverAllows) {
  TGLBitmap32 bitmap;
  Number(bitmap, 300, 200);
  int width = 0, height = 0;
  // Both sides come out as 256, the fixture's limit, for a 300 × 200 image.
  bitmap.UploadTexture(GL_TEXTURE_2D, TGLMinFilter::miLinear, width, height, GL_RGBA8);
  EXPECT_EQ(width, 256);
  EXPECT_EQ(height, 256);
  // No mipmap filter is asked for, so the size limit is queried, the image is rescaled by
  // gluScaleImage, and it is sent once with glTexImage2D.
  ASSERT_EQ(Names(), (std::vector<std::string>{"glGetIntegerv", "gluScaleImage", "glTexImage2D"}));
  const TGLCall scale = gl.Log()[1];
  // Arguments 1 and 2 are the source size, and arguments 5 and 6 are the scaled size.
  EXPECT_EQ(scale.Args[1], 300);
  EXPECT_EQ(scale.Args[2], 200);
  EXPECT_EQ(scale.Args[5], 256);
  EXPECT_EQ(scale.Args[6], 256);
  const TGLCall image = gl.Log()[2];
  // Level 0, the asked internal format GL_RGBA8, and RGBA byte data.
  EXPECT_EQ(std::vector<double>(image.Args.begin(), image.Args.begin() + 8),
            (std::vector<double>{GL_TEXTURE_2D, 0, GL_RGBA8, 256, 256, 0, GL_RGBA, GL_UNSIGNED_BYTE}));
}

TEST_F(GLBitmap32OnTheFakeTest, MipmapsComeFromTheDriverWhenItCanMakeThem) {
  TGLBitmap32 bitmap;
  Number(bitmap, 64, 32);
  int width = 0, height = 0;
  // 64 × 32 are powers of two within the limit, so nothing is rescaled. The mipmap filter makes
  // the code read the extension string and leave level building to gluBuild2DMipmaps.
  bitmap.UploadTexture(GL_TEXTURE_2D, TGLMinFilter::miLinearMipmapLinear, width, height, GL_RGBA8);
  EXPECT_EQ(Names(), (std::vector<std::string>{"glGetIntegerv", "glGetString", "gluBuild2DMipmaps"}));
  EXPECT_EQ(width, 64);
  EXPECT_EQ(height, 32);

  // A second fake that lists the automatic-mipmap extension and allows 1024.
  TGLFakeCalls sgis;
  sgis.Integers[GL_MAX_TEXTURE_SIZE] = 1024;
  sgis.Strings[GL_EXTENSIONS] = "GL_SGIS_generate_mipmap";
  TGLFakeContext modern(sgis, 2);
  modern.CreateOnDevice(nullptr);
  // Only one context is active at a time, so the fixture's context steps aside and is reactivated
  // at the end for TearDown.
  context.Deactivate();
  modern.Activate();
  bitmap.UploadTexture(GL_TEXTURE_2D, TGLMinFilter::miNearestMipmapNearest, width, height, GL_RGBA8);
  // With the extension present, generation is switched on through a texture parameter and the
  // image is sent once, with no rescaling.
  EXPECT_EQ(sgis.CallsNamed("glTexParameteri"),
            (std::vector<TGLCall>{{"glTexParameteri", {GL_TEXTURE_2D, GL_GENERATE_MIPMAP_SGIS, 1}}}));
  EXPECT_EQ(sgis.CallsNamed("glTexImage2D").size(), 1u);
  EXPECT_TRUE(sgis.CallsNamed("gluScaleImage").empty());
  modern.Deactivate();
  context.Activate();
}

TEST_F(GLBitmap32OnTheFakeTest, FloatTexturesGoToRectangleTexturesOnly) {
  TGLBitmap32 bitmap;
  Number(bitmap, 8, 4);
  int width = 0, height = 0;
  try {
    // A float internal format on GL_TEXTURE_2D raises EAssertionFailed with exactly this message.
    bitmap.UploadTexture(GL_TEXTURE_2D, TGLMinFilter::miNearest, width, height, GL_FLOAT_RGBA16_NV);
    ADD_FAILURE() << "a float texture went to GL_TEXTURE_2D";
  } catch (const EAssertionFailed& e) {
    EXPECT_STREQ(e.what(), "NV Float-type texture must use GL_TEXTURE_RECTANGLE_NV");
  }
  gl.ClearLog();
  // On the rectangle target the 8 × 4 size is sent as is, with GL_FLOAT data and a null pointer,
  // logged as 0.
  bitmap.UploadTexture(GL_TEXTURE_RECTANGLE_NV, TGLMinFilter::miNearest, width, height, GL_RGBA32F_ARB);
  EXPECT_EQ(gl.CallsNamed("glTexImage2D"),
            (std::vector<TGLCall>{
                {"glTexImage2D", {GL_TEXTURE_RECTANGLE_NV, 0, GL_RGBA32F_ARB, 8, 4, 0, GL_RGBA, GL_FLOAT, 0}}}));
}

TEST_F(GLBitmap32OnTheFakeTest, AnEmptyImageUploadsNothing) {
  TGLBitmap32 bitmap;
  int width = -1, height = -1;
  // An empty image makes no GL call, not even the size query, and leaves width and height
  // unchanged.
  bitmap.UploadTexture(GL_TEXTURE_2D, TGLMinFilter::miLinear, width, height, GL_RGBA8);
  EXPECT_TRUE(gl.Log().empty());
  EXPECT_EQ(width, -1);
}

}  // namespace

/*
 * Drives ChooseSurfaceFormat with a fake driver callback that fixes the depth and colour sizes of
 * every context and records each requested format. This lets the tests check the order of
 * fallbacks: multisampling is dropped first, then depth steps down through 32, 24 and 16, then
 * 16-bit colour is tried, and last the wanted format is asked again. SurfaceFormatFor is checked
 * on its own for how the context's wanted frame buffer maps to a QSurfaceFormat.
 */
#include <gtest/gtest.h>

#include "fixtures/scene/FakeGLContext.h"
#include "scene/platform/SurfaceFormatChoice.h"

namespace {

// A driver with one depth and one colour size: whatever is asked, those are
// what its contexts get; samples up to its maximum. It notes each request.
struct TFakeDriver {
  int depth = 24;
  int red = 8, green = 8, blue = 8;
  int maxSamples = 0;
  // When false, every request fails and the chooser gets nullopt.
  bool makesContexts = true;
  std::vector<QSurfaceFormat> asked;

  std::optional<QSurfaceFormat> operator()(const QSurfaceFormat& wanted) {
    asked.push_back(wanted);
    if (!makesContexts) return std::nullopt;
    QSurfaceFormat actual = wanted;
    actual.setDepthBufferSize(depth);
    actual.setRedBufferSize(red);
    actual.setGreenBufferSize(green);
    actual.setBlueBufferSize(blue);
    // A request without multisampling has -1 samples, which min keeps. A request of 4 against a
    // maximum of 0 gets 0, a mismatch the chooser answers with another request.
    actual.setSamples(std::min(wanted.samples(), maxSamples));
    return actual;
  }
};

struct TWanted {
  int colorBits = 32;
  int depthBits = 24;
  TGLAntiAliasing antiAliasing = TGLAntiAliasing::aaDefault;
};

class SurfaceFormatChoiceTest : public ::testing::Test {
 protected:
  // Sets the wanted values on the shared context. The driver is captured by reference in the
  // lambda, so its record of requests outlives the call.
  std::optional<QSurfaceFormat> Choose(const TWanted& w, TFakeDriver& driver) {
    context.SetWantedColorBits(w.colorBits);
    context.SetWantedDepthBits(w.depthBits);
    context.SetAntiAliasing(w.antiAliasing);
    return ChooseSurfaceFormat(context, [&driver](const QSurfaceFormat& f) { return driver(f); });
  }
  // The depth of each request in order, for comparing against the expected fallback path.
  static std::vector<int> Depths(const TFakeDriver& driver) {
    std::vector<int> depths;
    for (const QSurfaceFormat& f : driver.asked) depths.push_back(f.depthBufferSize());
    return depths;
  }

  TGLFakeCalls gl;
  TGLFakeContext context{gl, 1};
};

// Depth steps down only from the wanted value. Wanted 32 on a 16-bit driver asks 32, 24 and 16,
// while wanted 24 starts at 24.
TEST_F(SurfaceFormatChoiceTest, ADepthTheDriverLacksFallsBackStepByStep) {
  struct Case {
    int wanted, offered;
    std::vector<int> asked;
  };
  const std::vector<Case> cases{
      {32, 32, {32}},
      {32, 24, {32, 24}},
      {32, 16, {32, 24, 16}},
      {24, 16, {24, 16}},
  };
  for (const Case& c : cases) {
    TFakeDriver driver;
    driver.depth = c.offered;
    const std::optional<QSurfaceFormat> chosen = Choose({32, c.wanted}, driver);
    ASSERT_TRUE(chosen) << c.wanted << " on " << c.offered;
    EXPECT_EQ(chosen->depthBufferSize(), c.offered) << c.wanted << " on " << c.offered;
    EXPECT_EQ(Depths(driver), c.asked) << c.wanted << " on " << c.offered;
  }
}

// With a driver that has no multisampling, the first request carries 4 samples and the second
// carries none (-1). A driver that allows 4 samples gives the 2 that aa2xHQ asks for.
TEST_F(SurfaceFormatChoiceTest, MultisamplingIsDroppedFirst) {
  TFakeDriver driver;
  const std::optional<QSurfaceFormat> chosen = Choose({32, 24, TGLAntiAliasing::aa4x}, driver);
  ASSERT_TRUE(chosen);
  EXPECT_EQ(chosen->samples(), -1);
  ASSERT_EQ(driver.asked.size(), 2u);
  EXPECT_EQ(driver.asked[0].samples(), 4);

  TFakeDriver multisampling;
  multisampling.maxSamples = 4;
  EXPECT_EQ(Choose({32, 24, TGLAntiAliasing::aa2xHQ}, multisampling)->samples(), 2);
}

// Depths 24 and 16 are tried with 32-bit colour first. The third request keeps depth 16 and asks
// for 16-bit colour, which the 5, 6, 5 driver matches.
TEST_F(SurfaceFormatChoiceTest, SixteenBitColourComesAfterTheDepthFallbacks) {
  TFakeDriver driver;
  driver.red = driver.blue = 5;
  driver.green = 6;
  const std::optional<QSurfaceFormat> chosen = Choose({32, 24}, driver);
  ASSERT_TRUE(chosen);
  EXPECT_EQ(chosen->redBufferSize(), 5);
  EXPECT_EQ(chosen->greenBufferSize(), 6);
  EXPECT_EQ(chosen->depthBufferSize(), 16);  // (c) was applied before (d)
  EXPECT_EQ(Depths(driver), (std::vector<int>{24, 16, 16}));
}

// No request matches a driver with depth 8 and 4-bit colour. After 32, 24, 16, and 16 with 16-bit
// colour, the wanted depth 32 is asked again, and the format returned carries the wanted depth 32
// and red 8, not the driver's 8 and 4. A driver that makes no context gives nullopt.
TEST_F(SurfaceFormatChoiceTest, WhenNothingMeetsTheRequestTheWantedOneIsTakenAsTheDriverMakesIt) {
  TFakeDriver poor;
  poor.depth = 8;
  poor.red = poor.green = poor.blue = 4;
  const std::optional<QSurfaceFormat> chosen = Choose({32, 32}, poor);
  ASSERT_TRUE(chosen);
  EXPECT_EQ(chosen->depthBufferSize(), 32);
  EXPECT_EQ(chosen->redBufferSize(), 8);
  EXPECT_EQ(Depths(poor), (std::vector<int>{32, 24, 16, 16, 32}));

  TFakeDriver none;
  none.makesContexts = false;
  EXPECT_FALSE(Choose({32, 24}, none));
}

// 16 colour bits become red 5, green 6 and blue 5, and aaNone becomes 0 samples. The double-buffer
// option selects double buffering, and its absence selects single buffering.
TEST_F(SurfaceFormatChoiceTest, TheWantedFrameBufferMapsToASurfaceFormat) {
  context.SetWantedColorBits(16);
  context.SetWantedAlphaBits(8);
  context.SetWantedDepthBits(24);
  context.SetWantedStencilBits(8);
  context.SetAntiAliasing(TGLAntiAliasing::aaNone);
  context.SetOptions(ctxDoubleBuffer | ctxStereo);
  const QSurfaceFormat format = SurfaceFormatFor(context);
  EXPECT_EQ(format.profile(), QSurfaceFormat::CompatibilityProfile);
  EXPECT_EQ(format.renderableType(), QSurfaceFormat::OpenGL);
  EXPECT_EQ(format.redBufferSize(), 5);
  EXPECT_EQ(format.greenBufferSize(), 6);
  EXPECT_EQ(format.blueBufferSize(), 5);
  EXPECT_EQ(format.alphaBufferSize(), 8);
  EXPECT_EQ(format.depthBufferSize(), 24);
  EXPECT_EQ(format.stencilBufferSize(), 8);
  EXPECT_EQ(format.samples(), 0);
  EXPECT_EQ(format.swapBehavior(), QSurfaceFormat::DoubleBuffer);
  EXPECT_TRUE(format.stereo());
  context.SetOptions(0);
  EXPECT_EQ(SurfaceFormatFor(context).swapBehavior(), QSurfaceFormat::SingleBuffer);
}

}  // namespace

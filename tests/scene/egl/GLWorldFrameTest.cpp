/*
 * Renders frames through the OffscreenWorld fixture: a 240 by 200 buffer, a camera at (0, 0, 10)
 * and a direct-render object whose OnRender callback each test replaces. The tests check the order
 * of the buffer's events and the GL state seen while drawing. They also check that the target
 * stays at the frame centre from any orbit, recovery after failed drawing, build lists, freezing,
 * object culling and fog density. RedCentre measures where DrawSquare's pixels land.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "fixtures/scene/OffscreenWorld.h"

namespace {

constexpr int kWidth = 240, kHeight = 200;
// The fixture's background colour as it reads back per pixel, with alpha 255.
constexpr TGLPixel32 kBackground = {153, 102, 51, 255};
constexpr TGLPixel32 kRed = {255, 0, 0, 255};

// A red square of side 0.4 around the drawing's origin, facing +Z.
void DrawSquare() {
  TGLCalls& gl = GL();
  gl.Color3f(1, 0, 0);
  gl.Begin(GL_QUADS);
  gl.Vertex3f(-0.2f, -0.2f, 0);
  gl.Vertex3f(0.2f, -0.2f, 0);
  gl.Vertex3f(0.2f, 0.2f, 0);
  gl.Vertex3f(-0.2f, 0.2f, 0);
  gl.End();
}

// The drawing's frames on Mesa's software OpenGL: a camera at (0, 0, 10)
// aimed at a direct-render object at the origin, background 0x00336699,
// lighting off as the application has it.
class WorldFrameTest : public ::testing::Test, protected OffscreenWorld {
 protected:
  WorldFrameTest() : OffscreenWorld(kWidth, kHeight, {0, 0, 10}, 0x00336699, false) {}

  // The centre of the red pixels, in pixels from the lower-left corner.
  static std::pair<double, double> RedCentre(const TGLBitmap32& image) {
    // Averages pixel centres: a square covering columns 110 to 129 has centres 110.5 to 129.5 with
    // a mean of 120, the middle of 240.
    double x = 0, y = 0;
    int count = 0;
    for (int row = 0; row < image.Height(); ++row)
      for (int column = 0; column < image.Width(); ++column)
        if (image.RowPointer(row)[column] == kRed) {
          x += column + 0.5;
          y += row + 0.5;
          ++count;
        }
    // (-1, -1) when no pixel is red, which fails every centre check.
    if (count == 0) return {-1, -1};
    return {x / count, y / count};
  }
};

TEST_F(WorldFrameTest, TheDrawingStartsWithLightsOffTheLookAtPlacedAndThenTheAlphaTestOn) {
  std::vector<std::string> events;
  struct Entry {
    bool light0, light1, alphaTest;
    TMatrix modelView;
  };
  std::vector<Entry> entries;
  buffer.BeforeRender = [&](TObject*) { events.push_back("BeforeRender"); };
  buffer.PostRender = [&](TObject*) { events.push_back("PostRender"); };
  buffer.AfterRender = [&](TObject*) { events.push_back("AfterRender"); };
  dopengl->OnRender = [&](TObject*, TRenderContextInfo&) {
    events.push_back("OnRender");
    TGLCalls& gl = GL();
    // State is recorded on entry, before the callback turns its own lights on.
    Entry entry{gl.IsEnabled(GL_LIGHT0) == GL_TRUE,
                gl.IsEnabled(GL_LIGHT1) == GL_TRUE,
                gl.IsEnabled(GL_ALPHA_TEST) == GL_TRUE,
                {}};
    gl.GetFloatv(GL_MODELVIEW_MATRIX, entry.modelView[0].data());
    entries.push_back(entry);
    // The application's own lights, switched on around its drawing.
    gl.Enable(GL_LIGHT0);
    gl.Enable(GL_LIGHT1);
  };
  buffer.RenderFrame();
  buffer.RenderFrame();

  EXPECT_EQ(events, (std::vector<std::string>{"BeforeRender", "OnRender", "PostRender", "AfterRender", "BeforeRender",
                                              "OnRender", "PostRender", "AfterRender"}));
  ASSERT_EQ(entries.size(), 2u);
  for (const Entry& entry : entries) {
    EXPECT_FALSE(entry.light0);
    EXPECT_FALSE(entry.light1);
    // Element [3][2] is the z translation of the column-major model-view matrix.
    EXPECT_FLOAT_EQ(entry.modelView[3][2], -10);  // the eye 10 units in front of the target
  }
  // The alpha test is checked on the second frame only.
  EXPECT_TRUE(entries[1].alphaTest);
}

TEST_F(WorldFrameTest, TheFrameIsClearedToTheBackgroundAndTheTargetLandsInTheMiddle) {
  buffer.RenderFrame();
  std::unique_ptr<TGLBitmap32> frame = buffer.CaptureFrame();
  ASSERT_EQ(frame->Width(), kWidth);
  EXPECT_EQ(frame->RowPointer(0)[0], kBackground);
  EXPECT_EQ(frame->RowPointer(kHeight - 1)[kWidth - 1], kBackground);

  dopengl->OnRender = [](TObject*, TRenderContextInfo&) { DrawSquare(); };
  for (const auto& [pitch, turn] : std::vector<std::pair<float, float>>{{0, 0}, {30, 40}, {-50, -120}}) {
    // Each orbit starts from the previous position, so the angles add up; the target must stay
    // centred anyway.
    camera->OrbitTarget(pitch, turn);
    buffer.RenderFrame();
    const auto [x, y] = RedCentre(*buffer.CaptureFrame());
    EXPECT_NEAR(x, kWidth / 2.0, 1) << "pitch " << pitch << " turn " << turn;
    EXPECT_NEAR(y, kHeight / 2.0, 1) << "pitch " << pitch << " turn " << turn;
  }
}

TEST_F(WorldFrameTest, AfterAFailedDrawingTheNextFrameRenders) {
  dopengl->OnRender = [](TObject*, TRenderContextInfo&) {
    DrawSquare();
    throw std::runtime_error("drawing failed");
  };
  EXPECT_THROW(buffer.RenderFrame(), std::runtime_error);
  // After the throw the buffer no longer reports that it is rendering, so the next RenderFrame can
  // run.
  EXPECT_FALSE(buffer.Rendering());

  // An OpenGL error caused during drawing comes out of RenderFrame as EOpenGLError.
  dopengl->OnRender = [](TObject*, TRenderContextInfo&) { GL().Enable(0xFFFF); };
  try {
    buffer.RenderFrame();
    ADD_FAILURE() << "no OpenGL error raised";
  } catch (const EOpenGLError& e) {
    EXPECT_STREQ(e.what(), "invalid enumerant");
  }

  dopengl->OnRender = [](TObject*, TRenderContextInfo&) { DrawSquare(); };
  buffer.RenderFrame();
  std::unique_ptr<TGLBitmap32> frame = buffer.CaptureFrame();
  EXPECT_EQ(frame->RowPointer(0)[0], kBackground);
  const auto [x, y] = RedCentre(*frame);
  EXPECT_NEAR(x, kWidth / 2.0, 1);
  EXPECT_NEAR(y, kHeight / 2.0, 1);
}

TEST_F(WorldFrameTest, ABuildListReplaysTheDrawingOfItsFirstFrame) {
  int drawn = 0;
  // With a build list, OnRender runs on the first frame only and the later frame replays what it
  // drew.
  dopengl->SetUseBuildList(true);
  dopengl->OnRender = [&](TObject*, TRenderContextInfo&) {
    ++drawn;
    DrawSquare();
  };
  buffer.RenderFrame();
  buffer.RenderFrame();
  EXPECT_EQ(drawn, 1);
  const auto [x, y] = RedCentre(*buffer.CaptureFrame());
  EXPECT_NEAR(x, kWidth / 2.0, 1);
  EXPECT_NEAR(y, kHeight / 2.0, 1);
}

TEST_F(WorldFrameTest, AFrozenBufferShowsTheFrameItHadUntilMelted) {
  dopengl->OnRender = [](TObject*, TRenderContextInfo&) { DrawSquare(); };
  buffer.RenderFrame();
  const std::unique_ptr<TGLBitmap32> before = buffer.CaptureFrame();
  // After Freeze, RenderFrame and CaptureFrame keep showing the captured frame despite the changes
  // below.
  buffer.Freeze();

  dopengl->OnRender = nullptr;
  buffer.SetBackgroundColor(0x00000000);
  camera->OrbitTarget(0, 90);
  buffer.RenderFrame();
  const std::unique_ptr<TGLBitmap32> frozen = buffer.CaptureFrame();
  ASSERT_EQ(frozen->Width(), kWidth);
  // Compares every pixel of the frame, kWidth times kHeight.
  EXPECT_TRUE(std::equal(before->Data(), before->Data() + kWidth * kHeight, frozen->Data()));

  buffer.Melt();
  buffer.RenderFrame();
  const std::unique_ptr<TGLBitmap32> live = buffer.CaptureFrame();
  // Once melted, the new black background and the absence of drawing show at the centre.
  EXPECT_EQ(live->RowPointer(kHeight / 2)[kWidth / 2], (TGLPixel32{0, 0, 0, 255}));
}

TEST_F(WorldFrameTest, ObjectsOutsideTheViewAreLeftOutWithObjectCulling) {
  auto* aside = new TGLDirectOpenGL(nullptr);
  world.ObjectTree().AppendChild(aside);
  int drawn = 0;
  aside->OnRender = [&](TObject*, TRenderContextInfo&) { ++drawn; };
  // At x = 1000 the object lies outside the view; at 0.5 it lies inside.
  aside->Position().AssignPointXYZ(1000, 0, 0);
  world.SetVisibilityCulling(TGLVisibilityCulling::vcObjectBased);
  buffer.RenderFrame();
  EXPECT_EQ(drawn, 0);
  aside->Position().AssignPointXYZ(0.5f, 0, 0);
  buffer.RenderFrame();
  EXPECT_EQ(drawn, 1);
}

TEST_F(WorldFrameTest, ExponentialFogWithATransparentColourHasNoDensity) {
  TGLFogEnvironment& fog = buffer.FogEnvironment();
  fog.SetFogMode(TFogMode::fmExp);
  fog.FogColor().SetAlpha(0);
  buffer.SetFogEnable(true);
  // Starting at -1 shows whether OnRender read the density at all.
  GLfloat density = -1;
  dopengl->OnRender = [&](TObject*, TRenderContextInfo&) { GL().GetFloatv(GL_FOG_DENSITY, &density); };
  buffer.RenderFrame();
  EXPECT_EQ(density, 0);
}

}  // namespace

/*
 * Renders the scene drawing into an offscreen buffer on software OpenGL and checks the captured
 * frame's pixels at the places gluProject gives for points. The render event copies the frame's
 * modelview, projection and viewport into the fixture before it draws. Project is therefore only
 * meaningful after Render has run for the current camera. The same event also fills the inputs'
 * label camera and depth of view from the camera on every frame. LabelledSolid replaces the
 * project's solids with a single one, and a Qt application set up once for the whole run supplies
 * the label glyphs.
 */
#include <GL/glu.h>
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <array>
#include <cmath>
#include <memory>

#include "fixtures/scene/OffscreenWorld.h"
#include "main/drawing/FrameCapture.h"
#include "main/drawing/SceneDrawing.h"

namespace {

// The label glyphs come from Qt's fonts: a GUI application without a
// display.
class GuiApplication : public ::testing::Environment {
 public:
  // The platform plugin is set before the application is built. argc and argv are static because
  // QGuiApplication keeps referring to them for as long as it lives.
  void SetUp() override {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "drawing_gl_tests";
    static char* argv[] = {name, nullptr};
    app_ = std::make_unique<QGuiApplication>(argc, argv);
  }
  // Runs once, after every test, and destroys the application.
  void TearDown() override { app_.reset(); }

 private:
  std::unique_ptr<QGuiApplication> app_;
};
::testing::Environment* const kGuiApplication = ::testing::AddGlobalTestEnvironment(new GuiApplication);

// The width is not a multiple of 4, so the first test can see the captured frame cut down to 240.
constexpr int kWidth = 242, kHeight = 200;
constexpr const char* kFont = "DejaVu Sans";

using Pixel = std::array<int, 3>;

// The main scene as the window draws it, on Mesa's software OpenGL without
// a window system: the drawing at the origin seen by a camera aimed at it,
// black background, the buffer's lighting off.
class SceneOnOpenGL : public ::testing::Test, protected OffscreenWorld {
 protected:
  // The camera starts at (0, 0, 10). The render event stores the float matrices as doubles for
  // gluProject, and then draws.
  SceneOnOpenGL() : OffscreenWorld(kWidth, kHeight, {0, 0, 10}, 0, false) {
    dopengl->OnRender = [this](TObject*, TRenderContextInfo& rci) {
      TGLCalls& gl = GL();
      float modelView[16], projection[16];
      gl.GetFloatv(GL_MODELVIEW_MATRIX, modelView);
      gl.GetFloatv(GL_PROJECTION_MATRIX, projection);
      gl.GetIntegerv(GL_VIEWPORT, viewport.data());
      for (int i = 0; i < 16; ++i) modelViewD[i] = modelView[i], projectionD[i] = projection[i];
      // These are read on every frame, so a camera moved between renders also moves the labels.
      in.LabelCamera = {camera->Position().X(), camera->Position().Y(), camera->Position().Z()};
      in.DepthOfView = camera->DepthOfView();
      drawing.DOpenGLRender(state, in, rci);
    };
    state.FenyPozFrissites = false;
    in.Font = {kFont, 16, false, false};
    in.VertexLabelColor = 0x00FFFFFF;
  }

  // Draws one frame from the current state and inputs and returns the buffer's own capture. At
  // indexes that capture's rows by gluProject's y, which counts from the bottom.
  std::unique_ptr<TGLBitmap32> Render() {
    buffer.RenderFrame();
    return buffer.CaptureFrame();
  }
  // The window position of a point, from the bottom-left corner.
  std::array<double, 2> Project(double x, double y, double z) const {
    // Uses the matrices stored by the last frame. Before any render they are all zero.
    double wx = 0, wy = 0, wz = 0;
    gluProject(x, y, z, modelViewD, projectionD, viewport.data(), &wx, &wy, &wz);
    return {wx, wy};
  }
  static Pixel At(const TGLBitmap32& image, const std::array<double, 2>& w) {
    // Truncates the window position to a whole pixel. The point must project inside the image.
    const TGLPixel32 p = image.RowPointer(static_cast<int>(w[1]))[static_cast<int>(w[0])];
    return {p.r, p.g, p.b};
  }
  static int Lit(const TGLBitmap32& image) {
    // Counts pixels where any colour channel is non-zero. Alpha is ignored.
    int lit = 0;
    for (int y = 0; y < image.Height(); ++y)
      for (int x = 0; x < image.Width(); ++x) {
        const TGLPixel32 p = image.RowPointer(y)[x];
        lit += p.r + p.g + p.b > 0;
      }
    return lit;
  }
  // One solid whose vertices are black points (invisible on black), so
  // that only its white labels light pixels.
  void LabelledSolid(std::vector<std::array<float, 3>> points, std::vector<std::string> labels = {}) {
    tAlakzat a;
    for (std::size_t j = 0; j < points.size(); ++j) {
      tCsucs c;
      c.X = points[j][0], c.Y = points[j][1], c.Z = points[j][2];
      c.KonstansX = c.KonstansY = c.KonstansZ = KonstansNincs;
      // Vertex j gets label number j + 1 only when labels has an entry for it; otherwise Cimke
      // stays 0.
      c.Cimke = j < labels.size() ? static_cast<std::int32_t>(j + 1) : 0;
      a.Csucsok.push_back(c);
    }
    a.CsucsCimkek = labels;
    // Points of size 1 stay black, so only the labels can light pixels unless a test changes the
    // colour or size.
    a.Lathato = a.CsucsokMutat = a.CsucsCimkeMutat = 1;
    a.CsucsMeretAlak = 1;
    // Replaces any solids already in the state, so every call starts a fresh project with one
    // solid.
    state.Alakzatok = {a};
    state.AlakzatSzam = 1;
    state.AktAlakzat = 0;
  }

  ProjectState state;
  SceneInputs in;
  SceneDrawing drawing;
  // Written by the render event and read by Project.
  double modelViewD[16] = {}, projectionD[16] = {};
  std::array<GLint, 4> viewport{};
};

TEST_F(SceneOnOpenGL, ARedVertexAtTheOriginLandsAtItsProjectedPixelOnBlack) {
  LabelledSolid({{0, 0, 0}});
  // Labels off, point size 6 and red, so only the point lights pixels. The corner pixel and a
  // pixel 10 to its right stay black.
  state.Alakzatok[0].CsucsCimkeMutat = 0;
  state.Alakzatok[0].CsucsMeretAlak = 6;
  state.Alakzatok[0].AlapCsucsSzin = 0x000000FF;
  // The camera moves before rendering, and Project then uses the matrices of this frame.
  camera->Position().AssignPointXYZ(3, 2, 8);
  const auto image = Render();
  const auto at = Project(0, 0, 0);
  EXPECT_EQ(At(*image, at), (Pixel{255, 0, 0}));
  EXPECT_EQ(At(*image, {2, 2}), (Pixel{0, 0, 0}));
  EXPECT_EQ(At(*image, {at[0] + 10, at[1]}), (Pixel{0, 0, 0}));

  // The captured frame: the width rounded down to a multiple of 4, the top
  // row first, 0xAARRGGBB.
  const FrameImage frame = CaptureFrame(buffer);
  ASSERT_EQ(frame.Width, 240);
  ASSERT_EQ(frame.Height, kHeight);
  // The capture puts the top row first, so gluProject's y from the bottom becomes row kHeight-1-y,
  // with 240 pixels per row. For example, a point at (120.7, 99.3) reads index (199-99)*240+120 =
  // 24120.
  const std::size_t index =
      static_cast<std::size_t>(kHeight - 1 - static_cast<int>(at[1])) * 240 + static_cast<int>(at[0]);
  EXPECT_EQ(frame.Pixels[index] & 0xFFFFFF, 0xFF0000u);
}

TEST_F(SceneOnOpenGL, EachHalfAxisHasItsColourWhereItIsProjected) {
  LabelledSolid({});
  // LabelledSolid has already set the current solid index. Clearing the solids leaves only the
  // axes to draw.
  state.Alakzatok.clear();
  state.AlakzatSzam = 0;
  state.KoordTengelyMutat = true;
  in.AxisWidth = 3;
  // Each TColor reads as 0x00BBGGRR, and the list runs +X, -X, +Y, -Y, +Z, -Z. For example,
  // 0x0000FF shows red on +X and 0xFF0000 shows blue on +Z.
  in.AxisColors = {0x0000FF, 0x00FFFF, 0x00FF00, 0xFF00FF, 0xFF0000, 0xFFFF00};
  camera->Position().AssignPointXYZ(6, 5, 10);
  const auto image = Render();
  EXPECT_EQ(At(*image, Project(2, 0, 0)), (Pixel{255, 0, 0}));
  EXPECT_EQ(At(*image, Project(-2, 0, 0)), (Pixel{255, 255, 0}));
  EXPECT_EQ(At(*image, Project(0, 2, 0)), (Pixel{0, 255, 0}));
  EXPECT_EQ(At(*image, Project(0, -2, 0)), (Pixel{255, 0, 255}));
  EXPECT_EQ(At(*image, Project(0, 0, 2)), (Pixel{0, 0, 255}));
  EXPECT_EQ(At(*image, Project(0, 0, -2)), (Pixel{0, 255, 255}));
}

TEST_F(SceneOnOpenGL, ACubesLabelsAreDrawnAndABiggerFontLightsMorePixels) {
  std::vector<std::array<float, 3>> cube;
  for (float x : {-1.f, 1.f})
    for (float y : {-1.f, 1.f})
      for (float z : {-1.f, 1.f}) cube.push_back({x, y, z});
  LabelledSolid(cube);
  camera->Position().AssignPointXYZ(4, 3, 12);
  const int small = Lit(*Render());
  // More than 80 lit pixels means more than ten for each of the cube's eight labels.
  EXPECT_GT(small, 8 * 10);
  // The size change is paired with clearing the flag. The next frame must then light at least half
  // as many pixels again.
  in.Font.Size = 24;
  state.BetukeszletKesz = false;  // the Options dialog's OK
  const int big = Lit(*Render());
  EXPECT_GT(big, small * 3 / 2);
  // With labels hidden nothing lights, which also shows that the black points add no pixels.
  state.Alakzatok[0].CsucsCimkeMutat = 0;
  EXPECT_EQ(Lit(*Render()), 0);
}

TEST_F(SceneOnOpenGL, TheByte0xF5AndControlBytesAreDrawnAsCharacters) {
  // A single space lights nothing, so a lit count comes only from glyph shapes. Each label that
  // follows must light more than a few pixels.
  LabelledSolid({{0, 0, 0}}, {" "});
  EXPECT_EQ(Lit(*Render()), 0);
  state.Alakzatok[0].CsucsCimkek = {"\xC5\x91"};  // U+0151, 0xF5 in Windows-1250
  const int o = Lit(*Render());
  EXPECT_GT(o, 10);
  state.Alakzatok[0].CsucsCimkek = {"\x01"};  // drawn as '?'
  EXPECT_GT(Lit(*Render()), 5);
}

TEST_F(SceneOnOpenGL, AViewerOfItsOwnDrawsWithTheSameLabelLists) {
  LabelledSolid({{0, 0, 0}}, {"Label"});
  const int first = Lit(*Render());
  ASSERT_GT(first, 20);
  // Placed like the fixture's camera, at (0, 0, 10) and aimed at the direct-OpenGL object, so the
  // two frames should match pixel for pixel.
  TGLCamera* other = new TGLCamera(nullptr);
  world.CameraTree().AppendChild(other);
  other->Position().AssignPointXYZ(0, 0, 10);
  other->SetTargetObject(dopengl);
  // Same size, lighting off and black background as the fixture's buffer, but with a rendering
  // context of its own.
  TGLWorldBuffer fullScreen{nullptr};
  fullScreen.SetViewportSize(kWidth, kHeight);
  fullScreen.SetLighting(false);
  fullScreen.SetBackgroundColor(0);
  fullScreen.CreateRenderingContext(nullptr, true);
  fullScreen.AssignCamera(other);
  // The font flag must still be set from the first frame before the second buffer draws.
  ASSERT_TRUE(state.BetukeszletKesz);
  fullScreen.RenderFrame();
  EXPECT_EQ(Lit(*fullScreen.CaptureFrame()), first);
}

TEST_F(SceneOnOpenGL, SizesAndAShininessOpenGLWouldRefuseLeaveTheFrameWhole) {
  // Each value here lies outside OpenGL's range: point size and line width must be positive, and
  // shininess at most 128. The frame must still render without throwing and still light pixels.
  LabelledSolid({{0, 0, 0}, {1, 0, 0}});
  tAlakzat& a = state.Alakzatok[0];
  a.CsucsMeretAlak = 0;
  a.ElVastagsagAlak = -1;
  a.ElekMutat = 1;
  a.Elek = {{1, 2}};
  a.AlapCsucsSzin = 0x000000FF;
  state.RagyogasiFaktor = 500;
  in.SpecularHighlights = true;
  // The sphere line width of 0 is set together with DualisNyitva.
  state.DualisNyitva = true;
  in.SphereLineWidth = 0;
  in.SphereRadius = 1;
  // Calls RenderFrame directly because only the throw and the lit count are checked.
  EXPECT_NO_THROW(buffer.RenderFrame());
  EXPECT_GT(Lit(*buffer.CaptureFrame()), 0);
}

}  // namespace

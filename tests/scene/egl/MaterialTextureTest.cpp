/*
 * Renders one material on a quad that fills a 240 × 200 view and checks the captured frame by
 * sampling the centre of each quarter. The fixture's constructor links a direct-render object and
 * a camera into a world, then sizes and prepares the world buffer. It also hooks the object's
 * render event so the material is applied around the quad. Each test sets up the material's
 * texture, calls RenderFrame and then CaptureFrame, so the texture must be configured before the
 * frame it should appear in.
 */
#include <gtest/gtest.h>

#include "fixtures/scene/EglContext.h"
#include "fixtures/scene/ViewFillingQuad.h"
#include "scene/GLCamera.h"
#include "scene/GLContextManager.h"
#include "scene/GLDirectOpenGL.h"
#include "scene/GLMaterial.h"
#include "scene/GLSizedImages.h"
#include "scene/GLTexture.h"
#include "scene/GLWorld.h"
#include "scene/GLWorldBuffer.h"
#include "scene/base/GLPicture.h"

namespace {

constexpr int kWidth = 240, kHeight = 200;
constexpr TGLPixel32 kRed = {255, 0, 0, 255};
constexpr TGLPixel32 kGreen = {0, 255, 0, 255};
constexpr TGLPixel32 kBlue = {0, 0, 255, 255};
constexpr TGLPixel32 kWhite = {255, 255, 255, 255};

// A material drawn on Mesa's software OpenGL: a direct-render object
// applies it around a quad that fills the whole view.
class MaterialFrameTest : public ::testing::Test {
 protected:
  MaterialFrameTest() {
    // The fixture is built once per test, but a static local is initialised only once per process,
    // so the EGL context class is registered a single time; the comma expression only yields a
    // value to store.
    static const bool registered = (GLContextManager().RegisterContextClass(TGLEglContext::Class()), true);
    (void)registered;
    world.ObjectTree().AppendChild(drawing);
    world.CameraTree().AppendChild(camera);
    camera->Position().AssignPointXYZ(0, 0, 10);
    buffer.SetViewportSize(kWidth, kHeight);
    buffer.SetLighting(false);
    buffer.CreateRenderingContext(nullptr, true);
    buffer.AssignCamera(camera);
    drawing->OnRender = [this](TObject*, TRenderContextInfo& rci) {
      // With drawQuad false a frame shows only the cleared background, which the copy test relies
      // on.
      if (!drawQuad) return;
      material.Apply(rci);
      DrawViewFillingQuad();
      material.UnApply(rci);
    };
  }

  // The frame's pixel at the centre of a quarter of the view.
  static TGLPixel32 Quarter(const TGLBitmap32& frame, int column, int row) {
    // Centre of quarter (column, row): for (1, 0) the frame row is 0 * 100 + 50 = 50 and the
    // column is 120 + 60 = 180. Row 0 is the bottom half of the view, as the expected colours of
    // the two-by-two texture show.
    return frame.RowPointer(row * kHeight / 2 + kHeight / 4)[column * kWidth / 2 + kWidth / 4];
  }

  void UseTexture(TGLTexture& texture) {
    // Replace mode shows texels unmixed with the material colour, and nearest filtering keeps each
    // texel's colour exact up to the quarter boundaries.
    texture.SetTextureMode(TGLTextureMode::tmReplace);
    texture.SetMinFilter(TGLMinFilter::miNearest);
    texture.SetMagFilter(TGLMagFilter::maNearest);
    texture.SetDisabled(false);
  }

  TGLWorld world{nullptr};
  TGLWorldBuffer buffer{nullptr};
  TGLDirectOpenGL* drawing = new TGLDirectOpenGL(nullptr);
  TGLCamera* camera = new TGLCamera(nullptr);
  TGLMaterial material{nullptr};
  bool drawQuad = true;
};

TEST_F(MaterialFrameTest, ATwoByTwoTextureReplacesTheColourWithItsFourTexels) {
  TGLPicture picture;  // top row red, green; bottom row blue, white
  picture.SetGraphic({2, 2, false, {0, 0, 255, 255, 0, 255, 0, 255, 255, 0, 0, 255, 255, 255, 255, 255}});
  material.Texture().Assign(&picture);
  UseTexture(material.Texture());
  buffer.RenderFrame();
  const std::unique_ptr<TGLBitmap32> frame = buffer.CaptureFrame();
  // The picture's bottom row lands in frame row 0, so the bottom quarters hold blue and white.
  EXPECT_EQ(Quarter(*frame, 0, 0), kBlue);
  EXPECT_EQ(Quarter(*frame, 1, 0), kWhite);
  EXPECT_EQ(Quarter(*frame, 0, 1), kRed);
  EXPECT_EQ(Quarter(*frame, 1, 1), kGreen);
}

TEST_F(MaterialFrameTest, AFrameCopiedIntoATextureIsDrawnByIt) {
  for (const bool initialCopy : {false, true}) {
    TGLTexture& texture = material.Texture();
    TGLBlankImage blank(nullptr);
    blank.SetWidth(16);
    blank.SetHeight(16);
    texture.SetImage(&blank);
    UseTexture(texture);

    drawQuad = false;
    buffer.SetBackgroundColor(0x00336699);
    buffer.RenderFrame();
    // With drawQuad false the whole frame is background, so any 16 × 16 block of it, here the one
    // at (8, 8), is one uniform colour.
    buffer.CopyFrameToTexture(texture, 8, 8, 16, 16, GL_TEXTURE_2D, initialCopy);

    drawQuad = true;
    buffer.SetBackgroundColor(0x00000000);
    buffer.RenderFrame();
    const std::unique_ptr<TGLBitmap32> frame = buffer.CaptureFrame();
    // Background 0x00336699 reads back as red 153, green 102, blue 51: the red byte sits lowest.
    EXPECT_EQ(Quarter(*frame, 0, 0), (TGLPixel32{153, 102, 51, 255})) << "initial copy " << initialCopy;
    EXPECT_EQ(Quarter(*frame, 1, 1), (TGLPixel32{153, 102, 51, 255})) << "initial copy " << initialCopy;
    // Each pass ends by releasing the texture's handles, before the next pass assigns a new blank
    // image.
    texture.ReleaseHandles();
  }
}

}  // namespace

/*
 * Checks TGLTexture's defaults and which settings are stored, then the calls that Handle, Apply
 * and UnApply make on the fake driver. These cover when the texture object is made and uploaded,
 * and which parameters and internal formats each setting and offered extension gives. They also
 * cover how the alpha, brightness and gamma settings rework the uploaded pixels, and how cube
 * maps, float rectangles, coordinate generation, the texture environment and other units are
 * handled. TextureTest builds on FakeMaterialTest, where Offer names an extension for the fake
 * driver and TexParameter reads the last value sent for a parameter since the log was cleared, −1
 * if none. Handle makes and fills the texture object, Apply also enables its target, and UnApply
 * switches it off.
 */
#include <gtest/gtest.h>

#include <functional>

#include "MaterialTestSupport.h"
#include "scene/GLCubeMapImage.h"
#include "scene/GLPictureImages.h"
#include "scene/GLSizedImages.h"

namespace {

// Top row: (30, 20, 10), white, grey 90, black; bottom row: (60, 50, 40),
// black, red, (30, 20, 10) again; alpha 200 everywhere. Uploaded bottom row
// first, the intensities are 50, 0, 85, 20, 20, 255, 90, 0.
TRasterImage TwoRows() {
  return Picture(4, 2, {10, 20, 30, 200, 255, 255, 255, 200, 90, 90, 90,  200, 0,  0,  0,  200,
                        40, 50, 60, 200, 0,   0,   0,   200, 0,  0,  255, 200, 10, 20, 30, 200});
}

TEST(GLTexture, ANewTextureHasTheDefaults) {
  TGLTexture texture(nullptr);
  EXPECT_TRUE(texture.Disabled());
  EXPECT_EQ(texture.TextureMode(), TGLTextureMode::tmDecal);
  EXPECT_EQ(texture.MagFilter(), TGLMagFilter::maLinear);
  EXPECT_EQ(texture.MinFilter(), TGLMinFilter::miLinearMipmapLinear);
  EXPECT_EQ(texture.TextureWrap(), TGLTextureWrap::twBoth);
  EXPECT_EQ(texture.TextureFormat(), TGLTextureFormat::tfDefault);
  EXPECT_EQ(texture.Compression(), TGLTextureCompression::tcDefault);
  EXPECT_EQ(texture.FilteringQuality(), TGLTextureFilteringQuality::tfIsotropic);
  EXPECT_EQ(texture.MappingMode(), TGLTextureMappingMode::tmmUser);
  EXPECT_EQ(texture.ImageAlpha(), TGLTextureImageAlpha::tiaDefault);
  EXPECT_EQ(texture.ImageBrightness(), 1.0f);
  EXPECT_EQ(texture.ImageGamma(), 1.0f);
  EXPECT_EQ(texture.NormalMapScale(), 0.125f);
  EXPECT_EQ(texture.EnvColor().Color(), (TVector{0, 0, 0, 0}));
  EXPECT_EQ(texture.MappingSCoordinates().AsVector(), (TVector{1, 0, 0, 0}));
  EXPECT_EQ(texture.MappingTCoordinates().AsVector(), (TVector{1, 0, 0, 0}));
  EXPECT_EQ(texture.ImageClassName(), "TGLPersistentImage");
  EXPECT_EQ(texture.Image().Width(), 0);
  // Until an upload the memory size is unknown and reported as −1.
  EXPECT_EQ(texture.RequiredMemorySize(), -1);
}

TEST(GLTexture, OnlySettingsOffTheirDefaultsAreStored) {
  struct Case {
    const char* name;
    std::function<void(TGLTexture&)> change;
    std::function<bool(const TGLTexture&)> stores;
    bool stored;
  };
  const auto brightness = [](const TGLTexture& t) { return t.StoresImageBrightness(); };
  const auto gamma = [](const TGLTexture& t) { return t.StoresImageGamma(); };
  const auto scale = [](const TGLTexture& t) { return t.StoresNormalMapScale(); };
  const auto className = [](const TGLTexture& t) { return t.StoresImageClassName(); };
  // Setting a value equal to its default leaves it unstored, so only the off-default cases report
  // true.
  const std::vector<Case> cases = {
      {"brightness 1", [](TGLTexture& t) { t.SetImageBrightness(1.0f); }, brightness, false},
      {"brightness 0.5", [](TGLTexture& t) { t.SetImageBrightness(0.5f); }, brightness, true},
      {"gamma 1", [](TGLTexture& t) { t.SetImageGamma(1.0f); }, gamma, false},
      {"gamma 0.5", [](TGLTexture& t) { t.SetImageGamma(0.5f); }, gamma, true},
      {"normal map scale 0.125", [](TGLTexture& t) { t.SetNormalMapScale(0.125f); }, scale, false},
      {"normal map scale 0.5", [](TGLTexture& t) { t.SetNormalMapScale(0.5f); }, scale, true},
      {"persistent image", [](TGLTexture& t) { t.SetImageClassName("TGLPersistentImage"); }, className, false},
      {"blank image", [](TGLTexture& t) { t.SetImageClassName("TGLBlankImage"); }, className, true},
  };
  for (const Case& c : cases) {
    TGLTexture texture(nullptr);
    c.change(texture);
    EXPECT_EQ(c.stores(texture), c.stored) << c.name;
  }
}

struct WrapCase {
  TGLTextureWrap wrap;
  GLenum s, t;
};

class TextureTest : public FakeMaterialTest {
 protected:
  void ExpectWrapModes(const std::vector<WrapCase>& cases) {
    for (const WrapCase& c : cases) {
      // Each case uses a fresh texture, so Handle uploads and sends the wrap parameters of that
      // mode alone.
      TGLTexture texture(nullptr);
      ShowPicture(texture, TwoRows());
      texture.SetTextureWrap(c.wrap);
      texture.Handle();
      EXPECT_EQ(TexParameter(GL_TEXTURE_WRAP_S), c.s) << static_cast<int>(c.wrap);
      EXPECT_EQ(TexParameter(GL_TEXTURE_WRAP_T), c.t) << static_cast<int>(c.wrap);
    }
  }
};

TEST_F(TextureTest, TheTextureObjectIsMadeAtTheFirstApplyAndFilledOnlyOnce) {
  TGLTexture texture(nullptr);
  ShowPicture(texture, TwoRows());
  // Showing a picture sends nothing; the object is made on the first Apply.
  EXPECT_TRUE(gl.Log().empty());

  texture.Apply(rci);
  EXPECT_EQ(gl.CallsNamed("glGenTextures").size(), 1u);
  EXPECT_EQ(Uploads(), 1);
  EXPECT_EQ(texture.TexWidth(), 4);
  EXPECT_EQ(texture.TexHeight(), 2);
  texture.UnApply(rci);

  gl.ClearLog();
  // The second Apply only enables GL_TEXTURE_2D again, which the earlier UnApply had switched off;
  // it makes no new object and sends no upload or parameters.
  texture.Apply(rci);
  EXPECT_TRUE(gl.CallsNamed("glGenTextures").empty());
  EXPECT_EQ(Uploads(), 0);
  EXPECT_EQ(TexParameter(GL_TEXTURE_MIN_FILTER), -1);
  EXPECT_EQ(gl.CallsNamed("glEnable"), (std::vector<TGLCall>{{"glEnable", {GL_TEXTURE_2D}}}));
}

TEST_F(TextureTest, AParameterChangeSendsTheParametersOnlyAndAnImageChangeUploadsAgain) {
  struct Case {
    const char* name;
    std::function<void(TGLTexture&)> change;
    bool uploads;
  };
  // Each case starts from a texture applied once, so the change alone decides what the second
  // Apply sends.
  const std::vector<Case> cases = {
      {"MagFilter", [](TGLTexture& t) { t.SetMagFilter(TGLMagFilter::maNearest); }, false},
      {"MinFilter without mipmaps", [](TGLTexture& t) { t.SetMinFilter(TGLMinFilter::miNearest); }, false},
      {"TextureWrap", [](TGLTexture& t) { t.SetTextureWrap(TGLTextureWrap::twNone); }, false},
      {"FilteringQuality", [](TGLTexture& t) { t.SetFilteringQuality(TGLTextureFilteringQuality::tfAnisotropic); },
       false},
      {"EnvColor", [](TGLTexture& t) { t.EnvColor().SetRed(1); }, false},
      {"ImageAlpha", [](TGLTexture& t) { t.SetImageAlpha(TGLTextureImageAlpha::tiaOpaque); }, true},
      {"ImageBrightness", [](TGLTexture& t) { t.SetImageBrightness(0.5f); }, true},
      {"the picture", [](TGLTexture& t) { ShowPicture(t, Picture(4, 1, std::vector<std::uint8_t>(16, 7))); }, true},
      // What the upload itself depends on.
      {"TextureFormat", [](TGLTexture& t) { t.SetTextureFormat(TGLTextureFormat::tfRGB); }, true},
      {"MinFilter with mipmaps", [](TGLTexture& t) { t.SetMinFilter(TGLMinFilter::miLinearMipmapLinear); }, true},
  };
  for (const Case& c : cases) {
    TGLTexture texture(nullptr);
    ShowPicture(texture, TwoRows());
    // The baseline filter has no mipmaps. So miNearest stays without them, while
    // miLinearMipmapLinear is a real switch to mipmaps and needs an upload.
    texture.SetMinFilter(TGLMinFilter::miLinear);
    texture.Apply(rci);
    texture.UnApply(rci);
    gl.ClearLog();
    c.change(texture);
    texture.Apply(rci);
    texture.UnApply(rci);
    // Every change resends the parameters, whether or not it uploads.
    EXPECT_NE(TexParameter(GL_TEXTURE_MAG_FILTER), -1) << c.name;
    EXPECT_EQ(Uploads(), c.uploads ? 1 : 0) << c.name;
  }
}

TEST_F(TextureTest, WrapModesClampToTheEdgeWhenTheDriverCan) {
  Offer("GL_EXT_texture_edge_clamp");
  // twVertical clamps S and twHorizontal clamps T. With the edge-clamp extension, clamping uses
  // GL_CLAMP_TO_EDGE, and plain GL_CLAMP without it, as the next test shows.
  ExpectWrapModes({{TGLTextureWrap::twBoth, GL_REPEAT, GL_REPEAT},
                   {TGLTextureWrap::twNone, GL_CLAMP_TO_EDGE, GL_CLAMP_TO_EDGE},
                   {TGLTextureWrap::twVertical, GL_CLAMP_TO_EDGE, GL_REPEAT},
                   {TGLTextureWrap::twHorizontal, GL_REPEAT, GL_CLAMP_TO_EDGE}});
}

TEST_F(TextureTest, WrapModesClampPlainlyOtherwise) {
  ExpectWrapModes({{TGLTextureWrap::twBoth, GL_REPEAT, GL_REPEAT},
                   {TGLTextureWrap::twNone, GL_CLAMP, GL_CLAMP},
                   {TGLTextureWrap::twVertical, GL_CLAMP, GL_REPEAT},
                   {TGLTextureWrap::twHorizontal, GL_REPEAT, GL_CLAMP}});
}

TEST_F(TextureTest, InternalFormatsCompressedWhenTheDriverCan) {
  Offer("GL_ARB_texture_compression");
  struct Case {
    TGLTextureFormat format;
    TGLTextureCompression compression;
    GLint internalFormat;
  };
  using F = TGLTextureFormat;
  using C = TGLTextureCompression;
  // tcDefault leaves the default format uncompressed even when compression is offered. Any other
  // compression picks the compressed format with the same channels, so tfRGB16 becomes compressed
  // RGB and tfRGBA16 compressed RGBA. Uncompressed, the 16-bit formats map to GL_RGB5 and GL_RGBA4
  // and the normal map to GL_RGB8.
  const std::vector<Case> cases = {
      {F::tfDefault, C::tcDefault, GL_RGBA8},
      {F::tfRGB, C::tcNone, GL_RGB8},
      {F::tfRGBA, C::tcNone, GL_RGBA8},
      {F::tfRGB16, C::tcNone, GL_RGB5},
      {F::tfRGBA16, C::tcNone, GL_RGBA4},
      {F::tfAlpha, C::tcNone, GL_ALPHA8},
      {F::tfLuminance, C::tcNone, GL_LUMINANCE8},
      {F::tfLuminanceAlpha, C::tcNone, GL_LUMINANCE8_ALPHA8},
      {F::tfIntensity, C::tcNone, GL_INTENSITY8},
      {F::tfNormalMap, C::tcNone, GL_RGB8},
      {F::tfRGB, C::tcStandard, GL_COMPRESSED_RGB_ARB},
      {F::tfRGB16, C::tcHighQuality, GL_COMPRESSED_RGB_ARB},
      {F::tfNormalMap, C::tcHighSpeed, GL_COMPRESSED_RGB_ARB},
      {F::tfDefault, C::tcStandard, GL_COMPRESSED_RGBA_ARB},
      {F::tfRGBA16, C::tcStandard, GL_COMPRESSED_RGBA_ARB},
      {F::tfAlpha, C::tcStandard, GL_COMPRESSED_ALPHA_ARB},
      {F::tfLuminance, C::tcStandard, GL_COMPRESSED_LUMINANCE_ARB},
      {F::tfLuminanceAlpha, C::tcStandard, GL_COMPRESSED_LUMINANCE_ALPHA_ARB},
      {F::tfIntensity, C::tcStandard, GL_COMPRESSED_INTENSITY_ARB},
      // Floating-point formats are never compressed.
      {F::tfRGBAFloat16, C::tcStandard, GL_FLOAT_RGBA16_NV},
      {F::tfRGBAFloat32, C::tcStandard, GL_FLOAT_RGBA32_NV},
  };
  for (const Case& c : cases) {
    TGLTexture texture(nullptr);
    texture.SetTextureFormat(c.format);
    texture.SetCompression(c.compression);
    EXPECT_EQ(texture.OpenGLTextureFormat(), c.internalFormat)
        << static_cast<int>(c.format) << " " << static_cast<int>(c.compression);
  }

  // The driver is told which compression is wanted before the upload.
  TGLTexture texture(nullptr);
  ShowPicture(texture, TwoRows());
  // tcHighQuality is asked for with GL_NICEST, and the default format is uploaded as compressed
  // RGBA.
  texture.SetCompression(C::tcHighQuality);
  texture.SetMinFilter(TGLMinFilter::miNearest);
  texture.Handle();
  EXPECT_EQ(gl.CallsNamed("glHint").back(), (TGLCall{"glHint", {GL_TEXTURE_COMPRESSION_HINT_ARB, GL_NICEST}}));
  EXPECT_EQ(gl.CallsNamed("glTexImage2D")[0].Args[2], GL_COMPRESSED_RGBA_ARB);
}

TEST_F(TextureTest, WithoutCompressionTheFormatsStayUncompressed) {
  TGLTexture texture(nullptr);
  ShowPicture(texture, TwoRows());
  // The settings are as above but without the compression extension, so no compression hint is
  // sent and tfRGB goes up as GL_RGB8.
  texture.SetTextureFormat(TGLTextureFormat::tfRGB);
  texture.SetCompression(TGLTextureCompression::tcHighQuality);
  texture.SetMinFilter(TGLMinFilter::miNearest);
  texture.Handle();
  EXPECT_TRUE(gl.CallsNamed("glHint").size() == 1u);  // the perspective hint only
  EXPECT_EQ(gl.CallsNamed("glTexImage2D")[0].Args[2], GL_RGB8);
}

TEST_F(TextureTest, ImageAlphaRecipesWorkOnThePictureAsUploaded) {
  using A = TGLTextureImageAlpha;
  // Values are listed in upload order, bottom row first. The intensity recipes take each pixel's
  // intensity, and the square-root ones scale it: 50 gives √(50/255) × 255 ≈ 112.9, sent as 112.
  // The inverse ones are 255 minus the plain value, giving 205 and 143. Super-black makes only the
  // two black pixels clear, and tiaDefault keeps the picture's 200.
  const std::vector<std::pair<A, std::vector<int>>> cases = {
      {A::tiaDefault, {200, 200, 200, 200, 200, 200, 200, 200}},
      {A::tiaAlphaFromIntensity, {50, 0, 85, 20, 20, 255, 90, 0}},
      {A::tiaLuminance, {50, 0, 85, 20, 20, 255, 90, 0}},
      {A::tiaSuperBlackTransparent, {255, 0, 255, 255, 255, 255, 255, 0}},
      {A::tiaLuminanceSqrt, {112, 0, 147, 71, 71, 255, 151, 0}},
      {A::tiaOpaque, {255, 255, 255, 255, 255, 255, 255, 255}},
      // The picture's top-left colour, wherever it appears.
      {A::tiaTopLeftPointColorTransparent, {255, 255, 255, 0, 0, 255, 255, 255}},
      {A::tiaInverseLuminance, {205, 255, 170, 235, 235, 0, 165, 255}},
      {A::tiaInverseLuminanceSqrt, {143, 255, 108, 184, 184, 0, 104, 255}},
  };
  for (const auto& [alpha, expected] : cases) {
    TGLTexture texture(nullptr);
    ShowPicture(texture, TwoRows());
    texture.SetMinFilter(TGLMinFilter::miNearest);
    texture.SetImageAlpha(alpha);
    texture.Handle();
    std::vector<int> uploaded;
    for (const TGLPixel32& pixel : gl.UploadedPixels) uploaded.push_back(pixel.a);
    EXPECT_EQ(uploaded, expected) << static_cast<int>(alpha);
  }
}

TEST_F(TextureTest, BrightnessAndGammaChangeTheColoursOnlyWhenNotOne) {
  TGLTexture texture(nullptr);
  ShowPicture(texture, TwoRows());
  texture.SetMinFilter(TGLMinFilter::miNearest);
  texture.SetImageBrightness(0.5f);
  texture.Handle();
  // 255 × 0.5 = 127.5 is sent as 128, while the alpha of 200 is left as it is.
  EXPECT_EQ(gl.UploadedPixels[0], (TGLPixel32{30, 25, 20, 200}));  // (60, 50, 40) halved
  EXPECT_EQ(gl.UploadedPixels[5], (TGLPixel32{128, 128, 128, 200}));

  // Changing the settings and calling Handle again uploads afresh, and UploadedPixels then holds
  // the new upload.
  texture.SetImageBrightness(1);
  texture.SetImageGamma(2);
  texture.Handle();
  EXPECT_EQ(gl.UploadedPixels[6], (TGLPixel32{151, 151, 151, 200}));  // √(90 / 255) × 255
  EXPECT_EQ(gl.UploadedPixels[5], (TGLPixel32{255, 255, 255, 200}));
}

TEST_F(TextureTest, TheReportedImageSizeIsMinusOneWhenOpenGLCannotTellIt) {
  // The fake driver answers the compressed-size query with 1234, which becomes the reported memory
  // size.
  gl.TexLevelParameters[GL_TEXTURE_COMPRESSED_IMAGE_SIZE_ARB] = 1234;
  TGLTexture texture(nullptr);
  ShowPicture(texture, TwoRows());
  texture.Handle();
  EXPECT_EQ(texture.RequiredMemorySize(), 1234);

  // With the size query failing, the re-upload that the ImageAlpha change forces leaves the size
  // at −1 instead of 1234. ReleaseHandles then deletes the object from the fake driver.
  gl.FailSizeQuery = true;
  texture.SetImageAlpha(TGLTextureImageAlpha::tiaOpaque);
  texture.Handle();
  EXPECT_EQ(texture.RequiredMemorySize(), -1);
  texture.ReleaseHandles();
  EXPECT_EQ(gl.Textures.size(), 0u);
}

TEST_F(TextureTest, AnisotropyIsAskedForWhenTheDriverOffersIt) {
  Offer("GL_EXT_texture_filter_anisotropic");
  // No picture is needed for the parameter: isotropic sends level 1 and anisotropic sends 2.
  for (const auto& [quality, level] : {std::pair{TGLTextureFilteringQuality::tfIsotropic, 1},
                                       std::pair{TGLTextureFilteringQuality::tfAnisotropic, 2}}) {
    TGLTexture texture(nullptr);
    texture.SetFilteringQuality(quality);
    texture.Handle();
    EXPECT_EQ(TexParameter(GL_TEXTURE_MAX_ANISOTROPY_EXT), level);
  }
}

TEST_F(TextureTest, WithoutAnisotropyNoLevelIsSent) {
  TGLTexture texture(nullptr);
  // Without the extension, anisotropic quality sends no level at all.
  texture.SetFilteringQuality(TGLTextureFilteringQuality::tfAnisotropic);
  texture.Handle();
  EXPECT_EQ(TexParameter(GL_TEXTURE_MAX_ANISOTROPY_EXT), -1);
}

TEST_F(TextureTest, FloatTexturesAreRectanglesThatOpenGLFills) {
  TGLTexture texture(nullptr);
  texture.SetImageClassName("TGLFloatDataImage");
  texture.SetTextureFormat(TGLTextureFormat::tfRGBAFloat32);
  texture.SetDisabled(false);
  // A float-data image goes to the rectangle target with edge clamping and nearest filters,
  // although the minification default is mipmapped linear. glTexImage2D gets a null data argument,
  // so OpenGL allocates the 256 × 256 float storage without pixels.
  texture.Apply(rci);
  EXPECT_TRUE(states.IsEnabled(TGLState::stTextureRect));
  EXPECT_EQ(gl.CallsNamed("glBindTexture")[0].Args[0], GL_TEXTURE_RECTANGLE_NV);
  EXPECT_EQ(TexParameter(GL_TEXTURE_WRAP_S), GL_CLAMP_TO_EDGE);
  EXPECT_EQ(TexParameter(GL_TEXTURE_MIN_FILTER), GL_NEAREST);
  EXPECT_EQ(TexParameter(GL_TEXTURE_MAG_FILTER), GL_NEAREST);
  EXPECT_EQ(
      gl.CallsNamed("glTexImage2D"),
      (std::vector<TGLCall>{
          {"glTexImage2D", {GL_TEXTURE_RECTANGLE_NV, 0, GL_FLOAT_RGBA32_NV, 256, 256, 0, GL_RGBA, GL_FLOAT, 0}}}));
  texture.UnApply(rci);
  EXPECT_FALSE(states.IsEnabled(TGLState::stTextureRect));
}

TEST_F(TextureTest, AtiFloatTexturesTakeTheirFormatAndFilters) {
  Offer("GL_ATI_texture_float");
  TGLTexture texture(nullptr);
  texture.SetImageClassName("TGLFloatDataImage");
  texture.SetTextureFormat(TGLTextureFormat::tfRGBAFloat16);
  // With the ATI float extension the chosen linear and nearest filters are kept, and the
  // half-float format becomes GL_RGBA_FLOAT16_ATI.
  texture.SetMinFilter(TGLMinFilter::miLinear);
  texture.SetMagFilter(TGLMagFilter::maNearest);
  texture.Handle();
  EXPECT_EQ(TexParameter(GL_TEXTURE_MIN_FILTER), GL_LINEAR);
  EXPECT_EQ(TexParameter(GL_TEXTURE_MAG_FILTER), GL_NEAREST);
  EXPECT_EQ(gl.CallsNamed("glTexImage2D")[0].Args[2], GL_RGBA_FLOAT16_ATI);
}

// A blank or float-data image larger than any texture (a size read from a
// file, say) is uploaded at the driver's largest side without first
// taking the memory of its full size (4 TB here).
TEST_F(TextureTest, ImagesOfOnlyASizeBeyondTheDriversLargestAreUploadedAtIt) {
  for (const char* className : {"TGLBlankImage", "TGLFloatDataImage"}) {
    gl.ClearLog();
    TGLTexture texture(nullptr);
    texture.SetImageClassName(className);
    if (std::string(className) == "TGLFloatDataImage") texture.SetTextureFormat(TGLTextureFormat::tfRGBAFloat32);
    texture.SetMinFilter(TGLMinFilter::miNearest);
    auto& image = dynamic_cast<TGLSizedImage&>(texture.Image());
    image.SetWidth(1000000);
    image.SetHeight(1000000);
    texture.Handle();
    const std::vector<TGLCall> uploads = gl.CallsNamed("glTexImage2D");
    ASSERT_EQ(uploads.size(), 1u) << className;
    EXPECT_EQ(uploads[0].Args[3], 1024) << className;
    EXPECT_EQ(uploads[0].Args[4], 1024) << className;
    // TexWidth reports the uploaded 1024, while the image keeps its own width.
    EXPECT_EQ(texture.TexWidth(), 1024) << className;
    EXPECT_EQ(image.Width(), 1000000) << className;
  }
}

class CubeMapTest : public TextureTest {
 protected:
  // Six faces of the given widths, square.
  void SetFaces(TGLTexture& texture, const std::vector<int>& sizes) {
    // Builds a cube map of six square pictures, face i taking sizes[i] as width and height at 4
    // bytes a pixel. It sets this as the texture's image and enables the texture with a nearest
    // filter.
    TGLCubeMapImage image(nullptr);
    for (int face = 0; face < 6; ++face) {
      const int size = sizes[static_cast<std::size_t>(face)];
      image.Picture(static_cast<TGLCubeMapFace>(face))
          .SetGraphic(Picture(size, size, std::vector<std::uint8_t>(static_cast<std::size_t>(size * size) * 4, 9)));
    }
    texture.SetImage(&image);
    texture.SetMinFilter(TGLMinFilter::miNearest);
    texture.SetDisabled(false);
  }
};

TEST_F(CubeMapTest, SixEqualSquareFacesAreUploadedInOrder) {
  Offer("GL_ARB_texture_cube_map");
  TGLTexture texture(nullptr);
  SetFaces(texture, {4, 4, 4, 4, 4, 4});
  texture.Apply(rci);
  EXPECT_TRUE(states.IsEnabled(TGLState::stTextureCubeMap));
  EXPECT_EQ(gl.CallsNamed("glBindTexture")[0].Args[0], GL_TEXTURE_CUBE_MAP_ARB);
  const std::vector<TGLCall> uploads = gl.CallsNamed("glTexImage2D");
  ASSERT_EQ(uploads.size(), 6u);
  // Faces go up in face order, each at GL_TEXTURE_CUBE_MAP_POSITIVE_X_ARB plus its index.
  for (GLenum face = 0; face < 6; ++face) EXPECT_EQ(uploads[face].Args[0], GL_TEXTURE_CUBE_MAP_POSITIVE_X_ARB + face);
}

TEST_F(CubeMapTest, FacesOfDifferentSizesAreBoundButNothingIsUploaded) {
  Offer("GL_ARB_texture_cube_map");
  TGLTexture texture(nullptr);
  SetFaces(texture, {4, 4, 4, 8, 4, 4});
  // One face of 8 among faces of 4 still gets the cube map bound, but no face is uploaded.
  texture.Apply(rci);
  ASSERT_FALSE(gl.CallsNamed("glBindTexture").empty());
  EXPECT_EQ(gl.CallsNamed("glBindTexture")[0].Args[0], GL_TEXTURE_CUBE_MAP_ARB);
  EXPECT_EQ(Uploads(), 0);
}

TEST_F(CubeMapTest, WithoutCubeMapsNothingIsBoundOrEnabled) {
  TGLTexture texture(nullptr);
  SetFaces(texture, {4, 4, 4, 4, 4, 4});
  texture.SetMappingMode(TGLTextureMappingMode::tmmCubeMapReflection);
  // Without the cube-map extension, even a cube-map mapping mode binds, enables and generates
  // nothing.
  texture.Apply(rci);
  EXPECT_TRUE(gl.CallsNamed("glBindTexture").empty());
  EXPECT_FALSE(states.IsEnabled(TGLState::stTextureCubeMap));
  EXPECT_TRUE(gl.CallsNamed("glTexGeni").empty());
}

TEST_F(CubeMapTest, CubeMapModesLoadATextureMatrixThatUnApplyResets) {
  Offer("GL_ARB_texture_cube_map");
  TGLTexture texture(nullptr);
  SetFaces(texture, {4, 4, 4, 4, 4, 4});
  texture.SetMappingMode(TGLTextureMappingMode::tmmCubeMapNormal);
  // The normal mode loads a texture matrix and generates S, T and R. UnApply returns the matrix to
  // identity and disables the cube target.
  texture.Apply(rci);
  EXPECT_FALSE(states.TextureMatrixIsIdentity());
  EXPECT_EQ(gl.CallsNamed("glTexGeni").size(), 3u);
  texture.UnApply(rci);
  EXPECT_TRUE(states.TextureMatrixIsIdentity());
  EXPECT_FALSE(states.IsEnabled(TGLState::stTextureCubeMap));
}

TEST_F(TextureTest, MappingModesGenerateTheirCoordinatesAndUnApplyStopsThem) {
  Offer("GL_ARB_texture_cube_map");
  using M = TGLTextureMappingMode;
  struct Case {
    M mode;
    GLint generation;
    std::vector<GLenum> coordinates;
    GLenum plane;
  };
  // The linear modes generate S and T and give each a plane through glTexGenfv, object or eye.
  // Sphere mapping generates S and T without planes. The four cube-map modes generate R too,
  // camera sharing reflection's mode and light 0 sharing the normal one.
  const std::vector<Case> cases = {
      {M::tmmObjectLinear, GL_OBJECT_LINEAR, {GL_S, GL_T}, GL_OBJECT_PLANE},
      {M::tmmEyeLinear, GL_EYE_LINEAR, {GL_S, GL_T}, GL_EYE_PLANE},
      {M::tmmSphere, GL_SPHERE_MAP, {GL_S, GL_T}, 0},
      {M::tmmCubeMapReflection, GL_REFLECTION_MAP_ARB, {GL_S, GL_T, GL_R}, 0},
      {M::tmmCubeMapCamera, GL_REFLECTION_MAP_ARB, {GL_S, GL_T, GL_R}, 0},
      {M::tmmCubeMapNormal, GL_NORMAL_MAP_ARB, {GL_S, GL_T, GL_R}, 0},
      {M::tmmCubeMapLight0, GL_NORMAL_MAP_ARB, {GL_S, GL_T, GL_R}, 0},
  };
  for (const Case& c : cases) {
    TGLTexture texture(nullptr);
    ShowPicture(texture, TwoRows());
    texture.SetMappingMode(c.mode);
    gl.ClearLog();
    texture.Apply(rci);
    std::vector<TGLCall> expected;
    for (const GLenum coordinate : c.coordinates)
      expected.push_back(
          {"glTexGeni", {static_cast<double>(coordinate), GL_TEXTURE_GEN_MODE, static_cast<double>(c.generation)}});
    EXPECT_EQ(gl.CallsNamed("glTexGeni"), expected) << static_cast<int>(c.mode);
    EXPECT_EQ(gl.CallsNamed("glTexGenfv").size(), c.plane ? 2u : 0u);
    if (c.plane) {
      EXPECT_EQ(gl.CallsNamed("glTexGenfv")[0].Args[1], c.plane);
    }
    gl.ClearLog();
    // UnApply disables all of S, T and R, even for modes that generated only two.
    texture.UnApply(rci);
    EXPECT_EQ(gl.CallsNamed("glDisable").size(), 4u) << static_cast<int>(c.mode);  // the target, S, T and R
  }
}

TEST_F(TextureTest, TheModeAndColourGoToTheTextureEnvironment) {
  TGLTexture texture(nullptr);
  ShowPicture(texture, TwoRows());
  texture.SetTextureMode(TGLTextureMode::tmReplace);
  texture.Apply(rci);
  // The mode goes through glTexEnvi and the environment colour through one glTexEnvfv, and the
  // coordinate dispatch is set to standard.
  EXPECT_EQ(gl.CallsNamed("glTexEnvi"),
            (std::vector<TGLCall>{{"glTexEnvi", {GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE}}}));
  ASSERT_EQ(gl.CallsNamed("glTexEnvfv").size(), 1u);
  EXPECT_EQ(gl.CallsNamed("glTexEnvfv")[0].Args[1], GL_TEXTURE_ENV_COLOR);
  EXPECT_EQ(TexCoordDispatch().Mode(), TGLTexCoordMode::tcmStandard);
}

// A frame's second texture in the same mode and colour sends no environment.
TEST_F(TextureTest, TheEnvironmentIsSentOnlyWhenItChanges) {
  TGLTexture first(nullptr), second(nullptr);
  ShowPicture(first, TwoRows());
  ShowPicture(second, TwoRows());
  first.Apply(rci);
  first.UnApply(rci);
  gl.ClearLog();
  // The second texture matches the first's mode and colour, which the cache still remembers, so
  // nothing is sent. Switching to tmBlend then sends only the mode.
  second.Apply(rci);
  EXPECT_TRUE(gl.CallsNamed("glTexEnvi").empty());
  EXPECT_TRUE(gl.CallsNamed("glTexEnvfv").empty());
  second.UnApply(rci);
  second.SetTextureMode(TGLTextureMode::tmBlend);
  second.Apply(rci);
  EXPECT_EQ(gl.CallsNamed("glTexEnvi"),
            (std::vector<TGLCall>{{"glTexEnvi", {GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_BLEND}}}));
  EXPECT_TRUE(gl.CallsNamed("glTexEnvfv").empty());
}

// UnApply switches off its own image's target, whatever else is on.
TEST_F(TextureTest, UnApplySwitchesOffTheTargetOfItsOwnImage) {
  // The cube-map target switched on beforehand stays on after the flat texture's UnApply, and the
  // 2D target stays on after the rectangle's.
  states.EnableCached(TGLState::stTextureCubeMap);
  TGLTexture flat(nullptr);
  ShowPicture(flat, TwoRows());
  flat.Apply(rci);
  flat.UnApply(rci);
  EXPECT_FALSE(states.IsEnabled(TGLState::stTexture2D));
  EXPECT_TRUE(states.IsEnabled(TGLState::stTextureCubeMap));

  states.EnableCached(TGLState::stTexture2D);
  TGLTexture rectangle(nullptr);
  rectangle.SetImageClassName("TGLFloatDataImage");
  rectangle.SetTextureFormat(TGLTextureFormat::tfRGBAFloat32);
  rectangle.SetDisabled(false);
  rectangle.Apply(rci);
  rectangle.UnApply(rci);
  EXPECT_FALSE(states.IsEnabled(TGLState::stTextureRect));
  EXPECT_TRUE(states.IsEnabled(TGLState::stTexture2D));
}

TEST_F(TextureTest, ADisabledTextureSwitchesTexturingOff) {
  states.EnableCached(TGLState::stTexture2D);
  states.EnableCached(TGLState::stTextureRect);
  // A disabled texture switches off both 2D and rectangle texturing and puts the coordinate
  // dispatch back to standard from null mode. It makes no texture object.
  TexCoordDispatch().UseNullMode();
  TGLTexture texture(nullptr);
  texture.Apply(rci);
  EXPECT_FALSE(states.IsEnabled(TGLState::stTexture2D));
  EXPECT_FALSE(states.IsEnabled(TGLState::stTextureRect));
  EXPECT_EQ(TexCoordDispatch().Mode(), TGLTexCoordMode::tcmStandard);
  EXPECT_TRUE(gl.CallsNamed("glGenTextures").empty());
}

TEST_F(TextureTest, AnotherUnitIsSelectedAroundItsTextureAndLeftAtUnitZero) {
  Offer("GL_ARB_multitexture");
  TGLTexture texture(nullptr);
  ShowPicture(texture, TwoRows());
  // Unit 2 is selected for the texture and unit 0 is selected again afterwards. The glEnable goes
  // to unit 2, so the cache's 2D state for unit 0 stays off, and UnApplyOnUnit sends the matching
  // glDisable.
  texture.ApplyOnUnit(rci, 2);
  const std::vector<TGLCall> units = gl.CallsNamed("glActiveTextureARB");
  EXPECT_EQ(units, (std::vector<TGLCall>{{"glActiveTextureARB", {GL_TEXTURE0_ARB + 2}},
                                         {"glActiveTextureARB", {GL_TEXTURE0_ARB}}}));
  EXPECT_EQ(gl.CallsNamed("glEnable"), (std::vector<TGLCall>{{"glEnable", {GL_TEXTURE_2D}}}));
  EXPECT_FALSE(states.IsEnabled(TGLState::stTexture2D));  // unit 0 untouched
  gl.ClearLog();
  texture.UnApplyOnUnit(rci, 2);
  EXPECT_EQ(gl.CallsNamed("glDisable"), (std::vector<TGLCall>{{"glDisable", {GL_TEXTURE_2D}}}));
}

}  // namespace

/*
 * Turns a texture's settings into OpenGL state. Handle creates the texture name lazily and, while
 * any change is recorded, binds it and sets wrap and filter parameters. It uploads the image only
 * when the image itself changed. Each upload fetches the image's bitmap per target (six faces for
 * a cube map), edits it in place, uploads it and records the reported compressed size.
 */
#include "scene/GLCubeMapImage.h"
#include "scene/GLExtensions.h"
#include "scene/GLTexture.h"

// Making the texture object and filling it: parameters and image.

namespace {

struct TWrapModes {
  GLenum s, t;
};

// S is the horizontal axis and T the vertical, so twVertical repeats only T and twHorizontal only
// S. The clamp is edge clamp when that extension exists, otherwise GL_CLAMP.
TWrapModes WrapModes(TGLTextureWrap wrap, bool edgeClamp) {
  const GLenum clamp = edgeClamp ? GL_CLAMP_TO_EDGE : GL_CLAMP;
  switch (wrap) {
    case TGLTextureWrap::twBoth:
      return {GL_REPEAT, GL_REPEAT};
    case TGLTextureWrap::twNone:
      return {clamp, clamp};
    case TGLTextureWrap::twVertical:
      return {clamp, GL_REPEAT};
    case TGLTextureWrap::twHorizontal:
      return {GL_REPEAT, clamp};
  }
  throw EAssertionFailed("Unknown texture wrap");
}

GLenum MagFilterEnum(TGLMagFilter filter) { return filter == TGLMagFilter::maNearest ? GL_NEAREST : GL_LINEAR; }

GLenum MinFilterEnum(TGLMinFilter filter) {
  switch (filter) {
    case TGLMinFilter::miNearest:
      return GL_NEAREST;
    case TGLMinFilter::miLinear:
      return GL_LINEAR;
    case TGLMinFilter::miNearestMipmapNearest:
      return GL_NEAREST_MIPMAP_NEAREST;
    case TGLMinFilter::miLinearMipmapNearest:
      return GL_LINEAR_MIPMAP_NEAREST;
    case TGLMinFilter::miNearestMipmapLinear:
      return GL_NEAREST_MIPMAP_LINEAR;
    case TGLMinFilter::miLinearMipmapLinear:
      return GL_LINEAR_MIPMAP_LINEAR;
  }
  throw EAssertionFailed("Unknown minification filter");
}

bool IsFloatFormat(TGLTextureFormat format) {
  return format == TGLTextureFormat::tfRGBAFloat16 || format == TGLTextureFormat::tfRGBAFloat32;
}

TGLTextureFormat EffectiveFormat(TGLTextureFormat format) {
  return format == TGLTextureFormat::tfDefault ? TGLTextureFormat::tfRGBA : format;
}

// Compression needs a setting other than tcDefault or tcNone, a non-float format and the
// compression extension. For example, tcStandard with tfRGBAFloat16 stays uncompressed.
bool UsesCompression(TGLTextureCompression compression, TGLTextureFormat format) {
  return compression != TGLTextureCompression::tcDefault && compression != TGLTextureCompression::tcNone &&
         !IsFloatFormat(format) && GLExtensions::Compression();
}

// tfDefault never arrives here resolved to anything but tfRGBA, which falls to GL_RGBA8. The float
// formats pick the ATI or NV token by whether the ATI float-texture extension is present.
GLint UncompressedFormat(TGLTextureFormat format) {
  switch (format) {
    case TGLTextureFormat::tfRGB:
    case TGLTextureFormat::tfNormalMap:
      return GL_RGB8;
    case TGLTextureFormat::tfRGB16:
      return GL_RGB5;
    case TGLTextureFormat::tfRGBA16:
      return GL_RGBA4;
    case TGLTextureFormat::tfAlpha:
      return GL_ALPHA8;
    case TGLTextureFormat::tfLuminance:
      return GL_LUMINANCE8;
    case TGLTextureFormat::tfLuminanceAlpha:
      return GL_LUMINANCE8_ALPHA8;
    case TGLTextureFormat::tfIntensity:
      return GL_INTENSITY8;
    case TGLTextureFormat::tfRGBAFloat16:
      return GLExtensions::AtiFloatTextures() ? GL_RGBA_FLOAT16_ATI : GL_FLOAT_RGBA16_NV;
    case TGLTextureFormat::tfRGBAFloat32:
      return GLExtensions::AtiFloatTextures() ? GL_RGBA_FLOAT32_ATI : GL_FLOAT_RGBA32_NV;
    default:
      return GL_RGBA8;
  }
}

// tfRGB16 compresses like tfRGB, and float formats never reach this because UsesCompression
// excludes them.
GLint CompressedFormat(TGLTextureFormat format) {
  switch (format) {
    case TGLTextureFormat::tfRGB:
    case TGLTextureFormat::tfRGB16:
    case TGLTextureFormat::tfNormalMap:
      return GL_COMPRESSED_RGB_ARB;
    case TGLTextureFormat::tfAlpha:
      return GL_COMPRESSED_ALPHA_ARB;
    case TGLTextureFormat::tfLuminance:
      return GL_COMPRESSED_LUMINANCE_ARB;
    case TGLTextureFormat::tfLuminanceAlpha:
      return GL_COMPRESSED_LUMINANCE_ALPHA_ARB;
    case TGLTextureFormat::tfIntensity:
      return GL_COMPRESSED_INTENSITY_ARB;
    default:
      return GL_COMPRESSED_RGBA_ARB;
  }
}

// Only the high-quality and high-speed settings give a definite hint; tcStandard leaves the choice
// to the driver.
GLenum CompressionHint(TGLTextureCompression compression) {
  switch (compression) {
    case TGLTextureCompression::tcHighQuality:
      return GL_NICEST;
    case TGLTextureCompression::tcHighSpeed:
      return GL_FASTEST;
    default:
      return GL_DONT_CARE;
  }
}

void ApplyImageAlpha(TGLBitmap32& bitmap, TGLTextureImageAlpha alpha) {
  switch (alpha) {
    case TGLTextureImageAlpha::tiaDefault:
      break;
    case TGLTextureImageAlpha::tiaAlphaFromIntensity:
    case TGLTextureImageAlpha::tiaLuminance:
      bitmap.AlphaFromIntensity();
      break;
    case TGLTextureImageAlpha::tiaSuperBlackTransparent:
      bitmap.AlphaFromColorKey(TGLPixel32{0, 0, 0, 0});
      break;
    case TGLTextureImageAlpha::tiaLuminanceSqrt:
      bitmap.AlphaFromIntensity();
      bitmap.AlphaFromIntensityRoot();
      break;
    case TGLTextureImageAlpha::tiaOpaque:
      bitmap.FillAlpha(255);
      break;
    case TGLTextureImageAlpha::tiaTopLeftPointColorTransparent:
      // The picture's top row is the bitmap's last.
      bitmap.AlphaFromColorKey(bitmap.RowPointer(bitmap.Height() - 1)[0]);
      break;
    case TGLTextureImageAlpha::tiaInverseLuminance:
      bitmap.AlphaFromIntensity();
      bitmap.InvertAlpha();
      break;
    case TGLTextureImageAlpha::tiaInverseLuminanceSqrt:
      bitmap.AlphaFromIntensity();
      bitmap.AlphaFromIntensityRoot();
      bitmap.InvertAlpha();
      break;
    default:
      throw EAssertionFailed("Unknown image alpha");
  }
}

// The image's bitmap goes back to the image however the upload ends, so
// that the alpha and colour changes are never made twice.
class TBitmapRelease {
 public:
  explicit TBitmapRelease(TGLTextureImage& image) : image_(image) {}
  ~TBitmapRelease() { image_.ReleaseBitmap32(); }
  TBitmapRelease(const TBitmapRelease&) = delete;
  TBitmapRelease& operator=(const TBitmapRelease&) = delete;

 private:
  TGLTextureImage& image_;
};

}  // namespace

// The format actually requested from OpenGL, after tfDefault resolves to tfRGBA and compression
// support is checked.
GLint TGLTexture::OpenGLTextureFormat() const {
  const TGLTextureFormat format = EffectiveFormat(textureFormat_);
  return UsesCompression(compression_, format) ? CompressedFormat(format) : UncompressedFormat(format);
}

GLuint TGLTexture::Handle() {
  // Fast path: an existing name with no recorded change is returned without touching OpenGL state.
  if (handle_.Handle() != 0 && changes_ == 0) return handle_.Handle();
  if (handle_.Handle() == 0) {
    handle_.AcquireName();
    Assert(handle_.Handle() != 0, "No texture name could be allocated");
  }
  const GLenum target = image_->NativeTextureTarget();
  // Without cube-map support the name is returned unbound and the changes stay recorded, so a
  // later call tries again.
  if (target == GL_TEXTURE_CUBE_MAP_ARB && !GLExtensions::CubeMaps()) return handle_.Handle();
  GL().BindTexture(target, handle_.Handle());
  PrepareParams(target);
  // The image flag is read before changes_ is cleared; clearing first would lose it. A
  // parameter-only change skips the upload.
  const bool imageChanged = (changes_ & kImageChanged) != 0;
  // Cleared before the upload, so if the upload throws, the next call takes the fast path and does
  // not retry it.
  changes_ = 0;
  if (imageChanged) UploadImage(target);
  return handle_.Handle();
}

void TGLTexture::UploadImage(GLenum target) {
  if (target != GL_TEXTURE_CUBE_MAP_ARB) {
    PrepareImage(target);
    return;
  }
  const auto* cubeMap = dynamic_cast<const TGLCubeMapImage*>(image_.get());
  // A cube target whose image is not a cube map, or whose faces don't match, gets no image at all.
  if (!cubeMap || !cubeMap->FacesMatch()) return;
  // The six face enums are consecutive from positive X, so face 5 is POSITIVE_X + 5, the last
  // face.
  for (GLenum face = 0; face < 6; ++face) PrepareImage(GL_TEXTURE_CUBE_MAP_POSITIVE_X_ARB + face);
}

void TGLTexture::PrepareParams(GLenum target) {
  TGLCalls& gl = GL();
  // Unpack state is reset so that the 32-bit bitmap's rows are read tightly from the start:
  // alignment 4 fits 4-byte pixels, and a zero row length means the upload width.
  gl.Hint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);
  gl.PixelStorei(GL_UNPACK_ALIGNMENT, 4);
  gl.PixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  gl.PixelStorei(GL_UNPACK_SKIP_ROWS, 0);
  gl.PixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
  const TGLTextureFormat format = EffectiveFormat(textureFormat_);
  // Float formats ignore the wrap setting and always clamp to edge. They use the chosen filters
  // only for 16-bit float with the ATI extension and are sampled nearest otherwise.
  if (IsFloatFormat(format)) {
    gl.TexParameteri(target, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl.TexParameteri(target, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    const bool filtered = format == TGLTextureFormat::tfRGBAFloat16 && GLExtensions::AtiFloatTextures();
    gl.TexParameteri(target, GL_TEXTURE_MIN_FILTER,
                     static_cast<GLint>(filtered ? MinFilterEnum(minFilter_) : GL_NEAREST));
    gl.TexParameteri(target, GL_TEXTURE_MAG_FILTER,
                     static_cast<GLint>(filtered ? MagFilterEnum(magFilter_) : GL_NEAREST));
    return;
  }
  const TWrapModes wrap = WrapModes(textureWrap_, GLExtensions::EdgeClamp());
  gl.TexParameteri(target, GL_TEXTURE_WRAP_S, static_cast<GLint>(wrap.s));
  gl.TexParameteri(target, GL_TEXTURE_WRAP_T, static_cast<GLint>(wrap.t));
  gl.TexParameteri(target, GL_TEXTURE_MIN_FILTER, static_cast<GLint>(MinFilterEnum(minFilter_)));
  gl.TexParameteri(target, GL_TEXTURE_MAG_FILTER, static_cast<GLint>(MagFilterEnum(magFilter_)));
  // Anisotropy is set only where the extension exists: 1 for isotropic, 2 for anisotropic.
  if (GLExtensions::Anisotropy())
    gl.TexParameteri(target, GL_TEXTURE_MAX_ANISOTROPY_EXT,
                     filteringQuality_ == TGLTextureFilteringQuality::tfIsotropic ? 1 : 2);
}

void TGLTexture::PrepareImage(GLenum target) {
  TGLBitmap32* bitmap = image_->GetBitmap32(target);
  // Made right after GetBitmap32 so that a null or empty result is released too.
  const TBitmapRelease release(*image_);
  if (!bitmap || bitmap->IsEmpty()) return;
  // The normal map is derived before the alpha step and wraps across the edges the texture repeats
  // on: twBoth wraps both axes, twHorizontal only X, twVertical only Y.
  if (textureFormat_ == TGLTextureFormat::tfNormalMap) {
    const bool wrapX = textureWrap_ == TGLTextureWrap::twBoth || textureWrap_ == TGLTextureWrap::twHorizontal;
    const bool wrapY = textureWrap_ == TGLTextureWrap::twBoth || textureWrap_ == TGLTextureWrap::twVertical;
    bitmap->MakeNormalMap(normalMapScale_, wrapX, wrapY);
  }
  ApplyImageAlpha(*bitmap, imageAlpha_);
  // Brightness and gamma are skipped at exactly 1, where scaling and gamma correction would change
  // nothing.
  if (imageBrightness_ != 1.0f) bitmap->ScaleBrightness(imageBrightness_);
  if (imageGamma_ != 1.0f) bitmap->ApplyGamma(imageGamma_);

  TGLCalls& gl = GL();
  const TGLTextureFormat format = EffectiveFormat(textureFormat_);
  if (UsesCompression(compression_, format)) gl.Hint(GL_TEXTURE_COMPRESSION_HINT_ARB, CompressionHint(compression_));
  // Older errors are dropped so that the check below sees only errors from this upload and size
  // query.
  DropPendingGLErrors(gl);
  bitmap->UploadTexture(target, minFilter_, texWidth_, texHeight_, OpenGLTextureFormat());
  GLint size = 0;
  gl.GetTexLevelParameteriv(target, 0, GL_TEXTURE_COMPRESSED_IMAGE_SIZE_ARB, &size);
  // Any error from the upload or the size query leaves the required memory as -1.
  requiredMemorySize_ = gl.GetError() == GL_NO_ERROR ? size : -1;
  RaisePendingGLError(gl);
}

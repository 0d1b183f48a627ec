#pragma once
#include <functional>
#include <string>

#include "scene/GLBitmap32.h"

// The settings of a texture.

// How the image's alpha channel is made before upload.
enum class TGLTextureImageAlpha {
  tiaDefault,
  tiaAlphaFromIntensity,
  tiaSuperBlackTransparent,
  tiaLuminance,
  tiaLuminanceSqrt,
  tiaOpaque,
  tiaTopLeftPointColorTransparent,
  tiaInverseLuminance,
  tiaInverseLuminanceSqrt,
};
enum class TGLMagFilter { maNearest, maLinear };
// How texels combine with the fragment's colour.
enum class TGLTextureMode { tmDecal, tmModulate, tmBlend, tmReplace };
// Which texture coordinates repeat; the others are clamped.
enum class TGLTextureWrap { twBoth, twNone, twVertical, twHorizontal };
// The internal format asked of OpenGL; tfDefault is tfRGBA.
enum class TGLTextureFormat {
  tfDefault,
  tfRGB,
  tfRGBA,
  tfRGB16,
  tfRGBA16,
  tfAlpha,
  tfLuminance,
  tfLuminanceAlpha,
  tfIntensity,
  tfNormalMap,
  tfRGBAFloat16,
  tfRGBAFloat32,
};
// tcDefault is tcNone.
enum class TGLTextureCompression { tcDefault, tcNone, tcStandard, tcHighQuality, tcHighSpeed };
enum class TGLTextureFilteringQuality { tfIsotropic, tfAnisotropic };
// Where texture coordinates come from: the geometry (tmmUser) or OpenGL's
// generation.
enum class TGLTextureMappingMode {
  tmmUser,
  tmmObjectLinear,
  tmmEyeLinear,
  tmmSphere,
  tmmCubeMapReflection,
  tmmCubeMapNormal,
  tmmCubeMapLight0,
  tmmCubeMapCamera,
};

// Asked when a texture needs a picture file: the handler may change the
// name.
using TTextureNeededEvent = std::function<void(TObject* sender, std::string& fileName)>;

// An error of a texture or its image.
struct ETexture : EEngineError {
  using EEngineError::EEngineError;
};

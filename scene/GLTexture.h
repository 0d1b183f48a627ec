#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "scene/GLColor.h"
#include "scene/GLContextHandles.h"
#include "scene/GLRenderContextInfo.h"
#include "scene/GLTextureImage.h"
#include "scene/GLTextureTypes.h"
#include "scene/base/GLCoordinates.h"

// The texture of a material: an image, the OpenGL parameters it is
// uploaded and applied with, and its texture object in the current
// context. The object is made and filled lazily at the first use after a
// change: a change of parameters sends the parameters again, a change of
// the image (or of what the upload depends on) uploads again.
class TGLTexture : public TGLUpdateAbleObject {
 public:
  static const TClass& Class();
  const TClass& ClassType() const override { return Class(); }

  // Disabled, with an empty persistent image.
  explicit TGLTexture(TPersistent* owner);
  ~TGLTexture() override;

  TGLTextureImage& Image() const { return *image_; }
  // A source of another class replaces the image by one of the source's
  // class; then the source is assigned. None restores an empty persistent
  // image.
  void SetImage(const TGLTextureImage* source);
  std::string ImageClassName() const { return image_->ClassName(); }
  // ETexture "Unknown texture image class: <name>" for a class that is not
  // registered.
  void SetImageClassName(const std::string& className);

  TGLTextureImageAlpha ImageAlpha() const { return imageAlpha_; }
  void SetImageAlpha(TGLTextureImageAlpha alpha);
  float ImageBrightness() const { return imageBrightness_; }
  void SetImageBrightness(float brightness);
  float ImageGamma() const { return imageGamma_; }
  void SetImageGamma(float gamma);
  TGLMagFilter MagFilter() const { return magFilter_; }
  void SetMagFilter(TGLMagFilter filter);
  TGLMinFilter MinFilter() const { return minFilter_; }
  void SetMinFilter(TGLMinFilter filter);
  TGLTextureMode TextureMode() const { return textureMode_; }
  void SetTextureMode(TGLTextureMode mode);
  TGLTextureWrap TextureWrap() const { return textureWrap_; }
  void SetTextureWrap(TGLTextureWrap wrap);
  TGLTextureFormat TextureFormat() const { return textureFormat_; }
  void SetTextureFormat(TGLTextureFormat format);
  TGLTextureCompression Compression() const { return compression_; }
  void SetCompression(TGLTextureCompression compression);
  TGLTextureFilteringQuality FilteringQuality() const { return filteringQuality_; }
  void SetFilteringQuality(TGLTextureFilteringQuality quality);
  TGLTextureMappingMode MappingMode() const { return mappingMode_; }
  void SetMappingMode(TGLTextureMappingMode mode);
  // The planes of the linear mappings, (1, 0, 0, 0) both; made on first
  // use.
  TGLCoordinates4& MappingSCoordinates();
  TGLCoordinates4& MappingTCoordinates();
  // Transparent black.
  TGLColor& EnvColor() { return *envColor_; }
  const TGLColor& EnvColor() const { return *envColor_; }
  bool Disabled() const { return disabled_; }
  bool Enabled() const { return !disabled_; }
  void SetDisabled(bool disabled);
  float NormalMapScale() const { return normalMapScale_; }
  void SetNormalMapScale(float scale);

  // What a stored texture writes besides its defaults.
  bool StoresImageClassName() const;
  bool StoresImageBrightness() const { return imageBrightness_ != 1.0f; }
  bool StoresImageGamma() const { return imageGamma_ != 1.0f; }
  bool StoresNormalMapScale() const { return normalMapScale_ != kDefaultNormalMapScale; }

  // Consulted by file-based images for their file.
  TTextureNeededEvent OnTextureNeeded;
  std::string NeededFileName(std::string fileName);

  // The texture object of the current context, made, filled and bound to
  // the image's target when anything is pending.
  GLuint Handle();
  // On texture unit 0, through the state cache, with the texture-coordinate
  // dispatch in its standard mode afterwards.
  void Apply(TRenderContextInfo& rci);
  void UnApply(TRenderContextInfo& rci);
  // The same on another texture unit (0..7), leaving unit 0 active.
  void ApplyOnUnit(TRenderContextInfo& rci, int unit);
  void UnApplyOnUnit(TRenderContextInfo& rci, int unit);
  void ApplyOnSecondUnit(TRenderContextInfo& rci) { ApplyOnUnit(rci, 1); }
  void UnApplyOnSecondUnit(TRenderContextInfo& rci) { UnApplyOnUnit(rci, 1); }

  // The texture object is released; everything is pending again.
  void ReleaseHandles();
  // The size of the image last uploaded; 0 before.
  int TexWidth() const { return texWidth_; }
  int TexHeight() const { return texHeight_; }
  // The bytes OpenGL reported for the uploaded image; −1 when unknown.
  int RequiredMemorySize() const { return requiredMemorySize_; }
  // The internal format the image is uploaded with.
  GLint OpenGLTextureFormat() const;

  // From a texture: every setting and the image, all pending again. From
  // a picture: given to the image. From none: disabled, with an empty
  // persistent image.
  void Assign(const TPersistent* source) override;
  // A texture of an extra texture unit tells the material that owns the
  // unit's collection.
  void PropagateChange(TObject* sender) override;
  // For the image: it changed.
  void NotifyImageChange();

 private:
  static constexpr float kDefaultNormalMapScale = 0.125f;
  using TChanges = std::uint8_t;
  static constexpr TChanges kImageChanged = 1;
  static constexpr TChanges kParamsChanged = 2;

  void Changed(TChanges changes);
  void NotifyTexMapChange();
  void PrepareParams(GLenum target);
  void PrepareImage(GLenum target);
  void UploadImage(GLenum target);
  // The mode, colour and coordinate generation of the active unit.
  void ApplyEnvironment(TGLStateCache& states, int unit);
  void ApplyMappingMode();
  void UnApplyMappingMode();

  std::unique_ptr<TGLTextureImage> image_;
  TGLTextureImageAlpha imageAlpha_ = TGLTextureImageAlpha::tiaDefault;
  float imageBrightness_ = 1;
  float imageGamma_ = 1;
  TGLMagFilter magFilter_ = TGLMagFilter::maLinear;
  TGLMinFilter minFilter_ = TGLMinFilter::miLinearMipmapLinear;
  TGLTextureMode textureMode_ = TGLTextureMode::tmDecal;
  TGLTextureWrap textureWrap_ = TGLTextureWrap::twBoth;
  TGLTextureFormat textureFormat_ = TGLTextureFormat::tfDefault;
  TGLTextureCompression compression_ = TGLTextureCompression::tcDefault;
  TGLTextureFilteringQuality filteringQuality_ = TGLTextureFilteringQuality::tfIsotropic;
  TGLTextureMappingMode mappingMode_ = TGLTextureMappingMode::tmmUser;
  std::unique_ptr<TGLCoordinates4> mappingS_, mappingT_;
  std::unique_ptr<TGLColor> envColor_;
  bool disabled_ = true;
  float normalMapScale_ = kDefaultNormalMapScale;

  TGLTextureHandle handle_;
  TChanges changes_ = kImageChanged | kParamsChanged;
  int texWidth_ = 0;
  int texHeight_ = 0;
  int requiredMemorySize_ = -1;
};

#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "scene/GLFaceProperties.h"
#include "scene/GLRenderContextInfo.h"
#include "scene/GLTextureTypes.h"
#include "scene/base/GLUpdateAble.h"

class TGLLibMaterial;
class TGLMaterialLibrary;
class TGLTexture;
class TGLTextureEx;

enum class TBlendingMode { bmOpaque, bmTransparency, bmAdditive, bmAlphaTest50, bmAlphaTest100, bmModulate };

using TMaterialOptions = std::uint8_t;
inline constexpr TMaterialOptions moIgnoreFog = 1;
inline constexpr TMaterialOptions moNoLighting = 2;

// Whether back faces are culled: as the render buffer says, always, never.
enum class TFaceCulling { fcBufferDefault, fcCull, fcNoCull };

// How a scene object's surfaces are drawn around its geometry: the colours
// of the front and back faces, blending, exceptions from lighting and fog,
// face culling and textures; or a shared material of a library, named. The
// owner hears of changes (a scene object, or the library material that
// owns it, which tells its users).
class TGLMaterial final : public TGLUpdateAbleObject {
 public:
  static const TClass& Class();
  const TClass& ClassType() const override { return Class(); }
  // Library materials referring to one another deeper than this are a
  // cycle.
  static constexpr int kMaxLibraryReferences = 16;

  explicit TGLMaterial(TPersistent* owner);
  // Leaves its library material's users and its library.
  ~TGLMaterial() override;

  TGLFaceProperties& FrontProperties() { return *frontProperties_; }
  const TGLFaceProperties& FrontProperties() const { return *frontProperties_; }
  // Made on first use.
  TGLFaceProperties& BackProperties() const;
  TBlendingMode BlendingMode() const { return blendingMode_; }
  void SetBlendingMode(TBlendingMode mode);
  TMaterialOptions MaterialOptions() const { return materialOptions_; }
  void SetMaterialOptions(TMaterialOptions options);
  TFaceCulling FaceCulling() const { return faceCulling_; }
  void SetFaceCulling(TFaceCulling culling);

  // Made on first use.
  TGLTexture& Texture() const;
  bool HasTexture() const { return texture_ != nullptr; }
  // A copy of `source`; none frees the texture.
  void SetTexture(const TGLTexture* source);
  // Made on first use.
  TGLTextureEx& TextureEx() const;
  bool HasTextureEx() const;
  // Handed to the texture: the picture files it needs are looked up here.
  void SetOnTextureNeeded(TTextureNeededEvent handler);

  TGLMaterialLibrary* MaterialLibrary() const { return library_; }
  // Resolves the name again in the new library.
  void SetMaterialLibrary(TGLMaterialLibrary* library);
  const std::string& LibMaterialName() const { return libMaterialName_; }
  // Resolves the name in the library (none without one). A chain of more
  // than kMaxLibraryReferences library materials, or one that leads back
  // here, fails the assertion "Error: Cyclic material reference
  // detected!" and changes nothing.
  void SetLibMaterialName(const std::string& name);
  // The library material the name resolved to; none.
  TGLLibMaterial* LibMaterial() const { return libMaterial_; }

  // A stored material writes its own properties only while it does not use
  // a library material (the extra textures whenever there are any).
  bool StoresOwnProperties() const { return libMaterial_ == nullptr; }

  // Through the state cache. A material with a library material applies
  // that instead.
  void Apply(TRenderContextInfo& rci);
  // True when the geometry must be drawn once more (another pass).
  bool UnApply(TRenderContextInfo& rci);
  // Whether objects with this material are drawn after the opaque ones.
  bool IsBlended() const;

  // Every property, then one notification.
  void Assign(const TPersistent* source) override;
  // A library-material owner tells its users.
  void PropagateChange(TObject* sender) override;
  // Whether the texture is used has changed: a scene-object owner builds
  // its drawing again; a library-material owner tells its users.
  void NotifyTexMapChange();
  // The OpenGL names of the textures are released.
  void ReleaseHandles();

 private:
  friend class TGLLibMaterial;
  friend class TGLMaterialLibrary;

  // The library material of the name in this material's library, or in
  // `library`, after checking the chain it starts.
  TGLLibMaterial* ResolveLibMaterial(const std::string& name) const;
  TGLLibMaterial* ResolveIn(const TGLMaterialLibrary& library, const std::string& name) const;
  // Leave the old one's list, join the new one's.
  void UseLibMaterial(TGLLibMaterial* libMaterial);
  void UseLibrary(TGLMaterialLibrary* library);
  // Called by a library material or library that goes away.
  void ForgetLibrary();
  void ApplyTextures(TRenderContextInfo& rci);

  std::unique_ptr<TGLFaceProperties> frontProperties_;
  mutable std::unique_ptr<TGLFaceProperties> backProperties_;
  TBlendingMode blendingMode_ = TBlendingMode::bmOpaque;
  TMaterialOptions materialOptions_ = 0;
  TFaceCulling faceCulling_ = TFaceCulling::fcBufferDefault;
  mutable std::unique_ptr<TGLTexture> texture_;
  mutable std::unique_ptr<TGLTextureEx> textureEx_;
  TTextureNeededEvent onTextureNeeded_;
  TGLMaterialLibrary* library_ = nullptr;
  std::string libMaterialName_;
  TGLLibMaterial* libMaterial_ = nullptr;
};

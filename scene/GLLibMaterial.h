#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "scene/GLMaterial.h"
#include "scene/GLTextureTransform.h"

class TGLLibMaterials;
class TGLShader;

// A named material of a material library, shared by the materials that
// refer to it by name. It adds a texture matrix, a second texture taken
// from another library material (drawn on texture unit 1) and a shader.
class TGLLibMaterial final : public TPersistent {
 public:
  static const TClass& Class();
  const TClass& ClassType() const override { return Class(); }

  // Named "LibMaterial", or that followed by the first number that makes
  // the name unique in the collection.
  explicit TGLLibMaterial(TGLLibMaterials& collection);
  // Its users forget it: materials their library and name, library
  // materials their second texture.
  ~TGLLibMaterial() override;

  TGLLibMaterials& Collection() const { return collection_; }
  TPersistent* GetOwner() const override;
  int Index() const;
  std::string DisplayName() const { return name_; }

  const std::string& Name() const { return name_; }
  // Taken as given while the library is loading; otherwise a name another
  // library material has is made unique.
  void SetName(const std::string& name);
  // The name's hash: h starts as its length, then h := c + 2·h for each
  // byte c, wrapping at 32 bits.
  std::uint32_t NameHashKey() const { return nameHashKey_; }
  static std::uint32_t ComputeNameHashKey(const std::string& name);

  TGLMaterial& Material() { return *material_; }
  const TGLMaterial& Material() const { return *material_; }
  int Tag = 0;
  // (0, 0, 0, 0) and (1, 1, 1, 0): the texture matrix is the identity.
  TGLCoordinates& TextureOffset() { return transform_.Offset(); }
  const TGLCoordinates& TextureOffset() const { return transform_.Offset(); }
  TGLCoordinates& TextureScale() { return transform_.Scale(); }
  const TGLCoordinates& TextureScale() const { return transform_.Scale(); }
  bool TextureMatrixIsIdentity() const { return transform_.IsIdentity(); }
  const TMatrix& TextureMatrix() const { return transform_.Matrix(); }
  // The library material whose texture is drawn on the second unit.
  const std::string& Texture2Name() const { return texture2Name_; }
  void SetTexture2Name(const std::string& name);
  TGLShader* Shader() const { return shader_; }
  void SetShader(TGLShader* shader);

  // The shader and the material (or the shader in place of the material),
  // with the second texture and the texture matrix. The texture-coordinate
  // dispatch settles its mode once, at the end.
  void Apply(TRenderContextInfo& rci);
  // True when the geometry must be drawn once more (another pass).
  bool UnApply(TRenderContextInfo& rci);

  // Users are told of a change, each once even when they are reached again
  // through the ones they tell.
  void NotifyUsers();
  void NotifyUsersOfTexMapChange();

  // From another library material: a unique name made from its name, the
  // material, offset, scale and second texture name.
  void Assign(const TPersistent* source) override;

 private:
  friend class TGLMaterial;

  // Texture2Name resolved on first use (a name not found is cleared);
  // none when the second unit cannot be used.
  TGLLibMaterial* SecondTextureMaterial();
  void DropSecondTextureMaterial();
  void TextureNeeded(std::string& fileName) const;

  TGLLibMaterials& collection_;
  std::string name_;
  std::uint32_t nameHashKey_ = 0;
  std::unique_ptr<TGLMaterial> material_;
  // Its changes tell the users.
  TGLTextureTransform transform_;
  std::string texture2Name_;
  TGLLibMaterial* libMatTexture2_ = nullptr;
  TGLShader* shader_ = nullptr;
  // Apply put the texture matrix in place; UnApply resets it.
  bool textureMatrixLoaded_ = false;
  // Materials and library materials that refer to this one.
  std::vector<TGLMaterial*> userMaterials_;
  std::vector<TGLLibMaterial*> userLibMaterials_;
  bool notifying_ = false;
};

#pragma once
#include <memory>
#include <string>
#include <vector>

#include "scene/GLTexture.h"
#include "scene/GLTextureTransform.h"

class TGLMaterial;
class TGLTextureEx;

// A texture on an extra texture unit, with its own texture matrix.
class TGLTextureExItem final : public TPersistent {
 public:
  static const TClass& Class();
  const TClass& ClassType() const override { return Class(); }

  explicit TGLTextureExItem(TGLTextureEx& collection);

  TGLTextureEx& Collection() const { return collection_; }
  TPersistent* GetOwner() const override;
  // The material that owns the collection; none without one.
  TGLMaterial* Material() const;
  // "Tex [<texture index>]".
  std::string DisplayName() const { return "Tex [" + std::to_string(textureIndex_) + "]"; }

  TGLTexture& Texture() { return *texture_; }
  const TGLTexture& Texture() const { return *texture_; }
  // The texture unit; a negative value becomes 0.
  int TextureIndex() const { return textureIndex_; }
  void SetTextureIndex(int index);
  // (0, 0, 0, 0) and (1, 1, 1, 0): the texture matrix is the identity.
  TGLCoordinates& TextureOffset() { return transform_.Offset(); }
  const TGLCoordinates& TextureOffset() const { return transform_.Offset(); }
  TGLCoordinates& TextureScale() { return transform_.Scale(); }
  const TGLCoordinates& TextureScale() const { return transform_.Scale(); }
  bool TextureMatrixIsIdentity() const { return transform_.IsIdentity(); }
  const TMatrix& TextureMatrix() const { return transform_.Matrix(); }

  // With the texture enabled: the unit's texture matrix pushed and loaded,
  // then the texture applied on the unit.
  void Apply(TRenderContextInfo& rci);
  // Reverses an Apply that took place.
  void UnApply(TRenderContextInfo& rci);
  bool Applied() const { return applied_; }

  // The material hears of a change of the texture's mapping.
  void NotifyTexMapChange();
  // From another item: texture, index, offset and scale.
  void Assign(const TPersistent* source) override;

 private:
  void NotifyMaterial();

  TGLTextureEx& collection_;
  std::unique_ptr<TGLTexture> texture_;
  int textureIndex_ = 0;
  TGLTextureTransform transform_;
  bool applied_ = false;
};

// The extra texture units of a material.
class TGLTextureEx final : public TPersistent {
 public:
  static const TClass& Class();
  const TClass& ClassType() const override { return Class(); }

  explicit TGLTextureEx(TGLMaterial* owner) : owner_(owner) {}
  ~TGLTextureEx() override;

  TGLMaterial* Material() const { return owner_; }
  TPersistent* GetOwner() const override;
  int Count() const { return static_cast<int>(items_.size()); }
  // EListError outside 0..Count−1.
  TGLTextureExItem& Items(int index) const;
  TGLTextureExItem& Add();
  void Clear();

  // Whether an item on that unit has an enabled texture.
  bool IsTextureEnabled(int unit) const;
  // With multitexturing: the items on units the driver has, in order. The
  // units above 0 whose textures take the geometry's own coordinates are
  // fed by the texture-coordinate dispatch.
  void Apply(TRenderContextInfo& rci);
  void UnApply(TRenderContextInfo& rci);

  // From another collection: a copy of each item.
  void Assign(const TPersistent* source) override;

 private:
  TGLMaterial* owner_;
  std::vector<std::unique_ptr<TGLTextureExItem>> items_;
};

/*
 * Implements a named library material: an owned TGLMaterial plus a texture transform, an optional
 * shader and an optional second texture borrowed by name from another library material. Links are
 * kept both ways by hand, so setters and the destructor must erase this object from the shader's
 * users_ and the second material's userLibMaterials_. Apply and UnApply bracket drawing, with the
 * shader style setting the order. Changes reach users through NotifyUsers, whose flag stops loops.
 */
#include "scene/GLLibMaterial.h"

#include <algorithm>

#include "scene/GLExtensions.h"
#include "scene/GLMaterialLibrary.h"
#include "scene/GLShader.h"
#include "scene/GLStateCache.h"
#include "scene/GLTexture.h"
#include "scene/TexCoordDispatch.h"

namespace {

// Users are told once per notification, even when they lead back here.
class TNotificationGuard {
 public:
  // The flag is set for the guard's lifetime, so it is cleared on every exit, including exceptions
  // from a user's handler.
  explicit TNotificationGuard(bool& notifying) : notifying_(notifying) { notifying_ = true; }
  ~TNotificationGuard() { notifying_ = false; }
  TNotificationGuard(const TNotificationGuard&) = delete;
  TNotificationGuard& operator=(const TNotificationGuard&) = delete;

 private:
  bool& notifying_;
};

bool UsesGeneratedCoordinates(const TGLMaterial& material) {
  return material.Texture().MappingMode() != TGLTextureMappingMode::tmmUser;
}

bool TextureEnabled(const TGLMaterial& material) { return material.HasTexture() && material.Texture().Enabled(); }

}  // namespace

const TClass& TGLLibMaterial::Class() {
  static const TClass c("TGLLibMaterial", &TPersistent::Class());
  return c;
}

TGLLibMaterial::TGLLibMaterial(TGLLibMaterials& collection)
    : collection_(collection),
      material_(std::make_unique<TGLMaterial>(this)),
      transform_(this, [this] { NotifyUsers(); }) {
  // Registered in the collection's name set at once, so the next construction gets a different
  // name; the destructor removes it.
  name_ = collection_.names_.UniqueName("LibMaterial");
  collection_.names_.Add(name_);
  nameHashKey_ = ComputeNameHashKey(name_);
  material_->SetOnTextureNeeded([this](TObject*, std::string& fileName) { TextureNeeded(fileName); });
}

TGLLibMaterial::~TGLLibMaterial() {
  if (shader_) std::erase(shader_->users_, this);
  DropSecondTextureMaterial();
  // Copies are iterated so that changes to these lists during the calls do not disturb the loops.
  for (TGLMaterial* user : std::vector(userMaterials_)) user->ForgetLibrary();
  for (TGLLibMaterial* user : std::vector(userLibMaterials_)) {
    user->texture2Name_.clear();
    user->libMatTexture2_ = nullptr;
  }
  collection_.names_.Remove(name_);
}

TPersistent* TGLLibMaterial::GetOwner() const { return &collection_; }

int TGLLibMaterial::Index() const { return collection_.IndexOf(*this); }

std::uint32_t TGLLibMaterial::ComputeNameHashKey(const std::string& name) {
  auto hash = static_cast<std::uint32_t>(name.size());
  // Example: for "ab" (bytes 97, 98), h starts at 2, becomes 97 + 4 = 101, then 98 + 202 = 300.
  for (const unsigned char c : name) hash = c + 2 * hash;
  return hash;
}

void TGLLibMaterial::SetName(const std::string& name) {
  if (name == name_) return;
  TUniqueNameSet& names = collection_.names_;
  names.Remove(name_);
  // While loading, the name is taken unchanged even if another material in the collection already
  // has it.
  name_ = collection_.Library().Loading() ? name : names.UniqueName(name);
  names.Add(name_);
  nameHashKey_ = ComputeNameHashKey(name_);
}

void TGLLibMaterial::SetTexture2Name(const std::string& name) {
  if (name == texture2Name_) return;
  DropSecondTextureMaterial();
  texture2Name_ = name;
  NotifyUsers();
}

void TGLLibMaterial::DropSecondTextureMaterial() {
  if (!libMatTexture2_) return;
  std::erase(libMatTexture2_->userLibMaterials_, this);
  libMatTexture2_ = nullptr;
}

void TGLLibMaterial::SetShader(TGLShader* shader) {
  if (shader == shader_) return;
  if (shader_) std::erase(shader_->users_, this);
  shader_ = shader;
  if (shader_) shader_->users_.push_back(this);
  NotifyUsers();
}

TGLLibMaterial* TGLLibMaterial::SecondTextureMaterial() {
  // No second texture when none is named, without multitexture, or while the dispatch forbids unit
  // 1.
  if (texture2Name_.empty() || !GLExtensions::Multitexture() || TexCoordDispatch().SecondTextureUnitForbidden)
    return nullptr;
  if (!libMatTexture2_) {
    TGLLibMaterial* found = collection_.FindByName(texture2Name_);
    if (!found) {
      // A name not found is cleared, so later calls do not search again.
      texture2Name_.clear();
      return nullptr;
    }
    libMatTexture2_ = found;
    found->userLibMaterials_.push_back(this);
  }
  return libMatTexture2_;
}

void TGLLibMaterial::TextureNeeded(std::string& fileName) const { collection_.Library().FindTextureFile(fileName); }

void TGLLibMaterial::Apply(TRenderContextInfo& rci) {
  TGLTexCoordDispatch& dispatch = TexCoordDispatch();
  // Dispatch updates are batched so the mode settles once at EndUpdate; the catch keeps
  // BeginUpdate and EndUpdate balanced when an exception occurs.
  dispatch.BeginUpdate();
  try {
    const TGLShaderStyle style = shader_ ? shader_->ShaderStyle() : TGLShaderStyle::ShaderAfterMaterial;
    if (shader_ && style != TGLShaderStyle::ShaderAfterMaterial) shader_->Apply(rci, this);
    if (!shader_ || style != TGLShaderStyle::ShaderReplacesMaterial) {
      TGLLibMaterial* second = SecondTextureMaterial();
      if (second && !TextureEnabled(second->Material())) second = nullptr;
      // Loaded only when the matrix is not the identity and some enabled texture will use it, e.g.
      // a disabled primary texture with an enabled second one still loads it.
      textureMatrixLoaded_ = !transform_.IsIdentity() && (second || TextureEnabled(*material_));
      if (textureMatrixLoaded_) rci.GLStates->LoadTextureMatrix(transform_.Matrix());
      material_->Apply(rci);
      if (second) {
        second->Material().Texture().ApplyOnSecondUnit(rci);
        // A generated second texture keeps standard mode. Otherwise unit 1 takes its own
        // coordinates: alone when the primary texture is off or generated, and in dual mode when
        // both use user coordinates.
        if (UsesGeneratedCoordinates(second->Material()))
          dispatch.UseStandardMode();
        else if (!TextureEnabled(*material_) || UsesGeneratedCoordinates(*material_))
          dispatch.UseSecondUnitMode();
        else
          dispatch.UseDualMode();
      }
      if (shader_ && style == TGLShaderStyle::ShaderAfterMaterial) shader_->Apply(rci, this);
    }
  } catch (...) {
    dispatch.EndUpdate();
    throw;
  }
  dispatch.EndUpdate();
}

bool TGLLibMaterial::UnApply(TRenderContextInfo& rci) {
  bool anotherPass = false;
  if (shader_) {
    switch (shader_->ShaderStyle()) {
      case TGLShaderStyle::ShaderAfterMaterial:
        anotherPass = shader_->UnApply(rci);
        break;
      case TGLShaderStyle::ShaderReplacesMaterial:
        // A replacing shader alone decides the passes; Apply set no material, second texture or
        // matrix in that case, so none is undone.
        return shader_->UnApply(rci);
      case TGLShaderStyle::ShaderBeforeMaterial:
        break;
    }
  }
  // While an after-material shader wants another pass, the material stays applied for the next
  // draw.
  if (anotherPass) return true;
  TGLTexCoordDispatch& dispatch = TexCoordDispatch();
  if (libMatTexture2_ && !dispatch.SecondTextureUnitForbidden) {
    if (libMatTexture2_->Material().HasTexture()) libMatTexture2_->Material().Texture().UnApplyOnSecondUnit(rci);
    dispatch.UseStandardMode();
  }
  material_->UnApply(rci);
  // Reset whenever Apply loaded it (also for the second texture alone), so
  // that no later texture is drawn through this one's matrix.
  if (textureMatrixLoaded_) rci.GLStates->IdentityTextureMatrix();
  textureMatrixLoaded_ = false;
  if (shader_ && shader_->ShaderStyle() == TGLShaderStyle::ShaderBeforeMaterial) anotherPass = shader_->UnApply(rci);
  return anotherPass;
}

void TGLLibMaterial::NotifyUsers() {
  if (notifying_) return;
  const TNotificationGuard guard(notifying_);
  // Library materials using this one as their second texture pass the change on to their own
  // users.
  for (TGLMaterial* user : std::vector(userMaterials_)) user->PropagateChange(this);
  for (TGLLibMaterial* user : std::vector(userLibMaterials_)) user->NotifyUsers();
}

void TGLLibMaterial::NotifyUsersOfTexMapChange() {
  if (notifying_) return;
  const TNotificationGuard guard(notifying_);
  for (TGLMaterial* user : std::vector(userMaterials_)) user->NotifyTexMapChange();
}

void TGLLibMaterial::Assign(const TPersistent* source) {
  const auto* other = dynamic_cast<const TGLLibMaterial*>(source);
  if (!other) {
    TPersistent::Assign(source);
    return;
  }
  SetName(other->name_);
  material_->Assign(other->material_.get());
  // The name follows SetName's rule, so outside loading a copy in the same collection gets a new
  // name; the shader and Tag are not copied.
  SetTexture2Name(other->texture2Name_);
  transform_.Assign(other->transform_);
}

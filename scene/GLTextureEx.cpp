/*
 * Gives a material textures on extra texture units. The collection owns its items in order; each
 * item holds a texture, a unit index and an offset/scale transform whose changes, like the
 * texture's, reach the collection's material. Applying the collection skips items on units the
 * driver or the state cache lacks; each applied item pushes and loads its unit's texture matrix
 * and then lets its texture apply on that unit. UnApply reverses this for exactly the items whose
 * Apply took effect, which applied_ records.
 */
#include "scene/GLTextureEx.h"

#include <algorithm>

#include "scene/GLExtensions.h"
#include "scene/GLMaterial.h"
#include "scene/GLStateCache.h"
#include "scene/TexCoordDispatch.h"
#include "scene/base/EngineUtils.h"

const TClass& TGLTextureExItem::Class() {
  static const TClass c("TGLTextureExItem", &TPersistent::Class());
  return c;
}

TGLTextureExItem::TGLTextureExItem(TGLTextureEx& collection)
    : collection_(collection),
      texture_(std::make_unique<TGLTexture>(this)),
      transform_(this, [this] { NotifyMaterial(); }) {}

TPersistent* TGLTextureExItem::GetOwner() const { return &collection_; }

TGLMaterial* TGLTextureExItem::Material() const { return collection_.Material(); }

void TGLTextureExItem::SetTextureIndex(int index) {
  // A negative index is clamped first, so -3 stores 0; the material hears of it only when the
  // stored value changes.
  if (StoreChanged(textureIndex_, std::max(index, 0))) NotifyMaterial();
}

void TGLTextureExItem::NotifyMaterial() {
  // The material is passed as its own sender.
  if (TGLMaterial* material = Material()) material->PropagateChange(material);
}

void TGLTextureExItem::NotifyTexMapChange() {
  if (TGLMaterial* material = Material()) material->NotifyTexMapChange();
}

void TGLTextureExItem::Apply(TRenderContextInfo& rci) {
  // applied_ stays false, so the matching UnApply pops nothing.
  if (!texture_->Enabled()) return;
  TGLCalls& gl = GL();
  gl.ActiveTextureARB(GL_TEXTURE0_ARB + static_cast<GLenum>(textureIndex_));
  gl.MatrixMode(GL_TEXTURE);
  // Pushed here and popped in UnApply, so the texture matrix of the unit is restored after
  // drawing.
  gl.PushMatrix();
  if (transform_.IsIdentity())
    gl.LoadIdentity();
  else
    gl.LoadMatrixf(transform_.Matrix()[0].data());
  gl.MatrixMode(GL_MODELVIEW);
  // Unit 0 is made active before ApplyOnUnit, which selects the item's unit itself and returns to
  // unit 0.
  gl.ActiveTextureARB(GL_TEXTURE0_ARB);
  texture_->ApplyOnUnit(rci, textureIndex_);
  applied_ = true;
}

void TGLTextureExItem::UnApply(TRenderContextInfo& rci) {
  if (!applied_) return;
  // Cleared first so that a second UnApply cannot pop the stack twice.
  applied_ = false;
  // The texture is undone before the matrix is popped, on the same unit.
  texture_->UnApplyOnUnit(rci, textureIndex_);
  TGLCalls& gl = GL();
  gl.ActiveTextureARB(GL_TEXTURE0_ARB + static_cast<GLenum>(textureIndex_));
  gl.MatrixMode(GL_TEXTURE);
  gl.PopMatrix();
  gl.MatrixMode(GL_MODELVIEW);
  gl.ActiveTextureARB(GL_TEXTURE0_ARB);
}

void TGLTextureExItem::Assign(const TPersistent* source) {
  if (const auto* other = dynamic_cast<const TGLTextureExItem*>(source)) {
    texture_->Assign(other->texture_.get());
    // Copied directly, so the material is not notified.
    textureIndex_ = other->textureIndex_;
    transform_.Assign(other->transform_);
    return;
  }
  TPersistent::Assign(source);
}

const TClass& TGLTextureEx::Class() {
  static const TClass c("TGLTextureEx", &TPersistent::Class());
  return c;
}

TGLTextureEx::~TGLTextureEx() = default;

TPersistent* TGLTextureEx::GetOwner() const { return owner_; }

TGLTextureExItem& TGLTextureEx::Items(int index) const {
  if (index < 0 || index >= Count()) throw EListError("Invalid list index");
  return *items_[static_cast<std::size_t>(index)];
}

TGLTextureExItem& TGLTextureEx::Add() {
  // Each new item keeps a reference to this collection; Clear destroys the items with it.
  items_.push_back(std::make_unique<TGLTextureExItem>(*this));
  return *items_.back();
}

void TGLTextureEx::Clear() { items_.clear(); }

bool TGLTextureEx::IsTextureEnabled(int unit) const {
  return std::any_of(items_.begin(), items_.end(), [unit](const std::unique_ptr<TGLTextureExItem>& item) {
    return item->TextureIndex() == unit && item->Texture().Enabled();
  });
}

void TGLTextureEx::Apply(TRenderContextInfo& rci) {
  if (!GLExtensions::Multitexture()) return;
  // The state cache and the dispatch's unit mask know eight units.
  const GLint units = std::min<GLint>(GL().MaxTextureUnits(), TGLStateCache::kTextureUnits);
  std::uint8_t dispatchedUnits = 0;
  for (const std::unique_ptr<TGLTextureExItem>& item : items_) {
    if (item->TextureIndex() >= units) continue;
    item->Apply(rci);
    // One bit per unit above 0 whose texture takes the geometry's coordinates: items on units 1
    // and 3 give 0b1010, or 10. Unit 0 is left out, since Apply on it sets the standard mode.
    if (item->Applied() && item->TextureIndex() > 0 && item->Texture().MappingMode() == TGLTextureMappingMode::tmmUser)
      dispatchedUnits = static_cast<std::uint8_t>(dispatchedUnits | 1u << item->TextureIndex());
  }
  // With no such unit the dispatch keeps whatever mode the unit-0 texture left it in.
  if (dispatchedUnits) TexCoordDispatch().UseUnitListMode(dispatchedUnits);
}

void TGLTextureEx::UnApply(TRenderContextInfo& rci) {
  // Every item is visited; those skipped in Apply have applied_ false and do nothing.
  for (const std::unique_ptr<TGLTextureExItem>& item : items_) item->UnApply(rci);
}

void TGLTextureEx::Assign(const TPersistent* source) {
  if (const auto* other = dynamic_cast<const TGLTextureEx*>(source)) {
    // The old items are destroyed before the copies are added, in the source's order.
    Clear();
    for (const std::unique_ptr<TGLTextureExItem>& item : other->items_) Add().Assign(item.get());
    return;
  }
  TPersistent::Assign(source);
}

/*
 * Sets up OpenGL state for drawing a surface, and ties a material to a library material that can
 * stand in for it. Apply and UnApply are called in pairs around drawing. Apply either hands over
 * to the library material, or switches lighting, fog, culling and blending through the frame's
 * state cache and binds textures. UnApply undoes the counted lighting and fog changes and the
 * textures. Naming a library material resolves it in the material's library, checks the chain for
 * a cycle, and registers the material in lists that the destructor and ForgetLibrary leave again.
 */
#include "scene/GLMaterial.h"

#include <algorithm>

#include "scene/GLBaseSceneObject.h"
#include "scene/GLContext.h"
#include "scene/GLMaterialLibrary.h"
#include "scene/GLStateCache.h"
#include "scene/GLTexture.h"
#include "scene/GLTextureEx.h"
#include "scene/base/EngineUtils.h"

namespace {

// A material that switches lighting or fog off counts itself in the frame's
// counter, and so does one nested inside it, so that the capability comes
// back when the outermost of them is unapplied. One that finds the
// capability off without the counter leaves it as the drawing had it.
void SwitchOff(TGLStateCache& states, TGLState state, int& counter) {
  if (states.IsEnabled(state)) {
    states.DisableCached(state);
    ++counter;
  } else if (counter > 0) {
    ++counter;
  }
}

// Undoes one SwitchOff; only the step from 1 to 0 re-enables the capability. Example: an outer
// material finds lighting on (0→1), and a nested one finds it off with the counter set (1→2). The
// nested UnApply goes 2→1 with lighting still off; the outer one goes 1→0 and turns it on. At 0
// nothing changes.
void SwitchBack(TGLStateCache& states, TGLState state, int& counter) {
  if (counter >= 1 && --counter == 0) states.EnableCached(state);
}

void ApplyBlending(TGLStateCache& states, TBlendingMode mode) {
  TGLCalls& gl = GL();
  switch (mode) {
    case TBlendingMode::bmOpaque:
      states.DisableCached(TGLState::stBlend);
      states.DisableCached(TGLState::stAlphaTest);
      break;
    case TBlendingMode::bmTransparency:
      states.EnableCached(TGLState::stBlend);
      states.EnableCached(TGLState::stAlphaTest);
      gl.BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
      break;
    case TBlendingMode::bmAdditive:
      states.EnableCached(TGLState::stBlend);
      states.EnableCached(TGLState::stAlphaTest);
      gl.BlendFunc(GL_SRC_ALPHA, GL_ONE);
      break;
    case TBlendingMode::bmAlphaTest50:
      states.DisableCached(TGLState::stBlend);
      states.EnableCached(TGLState::stAlphaTest);
      gl.AlphaFunc(GL_GEQUAL, 0.5f);
      break;
    case TBlendingMode::bmAlphaTest100:
      states.DisableCached(TGLState::stBlend);
      states.EnableCached(TGLState::stAlphaTest);
      gl.AlphaFunc(GL_GEQUAL, 1.0f);
      break;
    case TBlendingMode::bmModulate:
      states.EnableCached(TGLState::stBlend);
      states.EnableCached(TGLState::stAlphaTest);
      gl.BlendFunc(GL_DST_COLOR, GL_ZERO);
      break;
    default:
      throw EAssertionFailed("Unknown blending mode");
  }
}

}  // namespace

const TClass& TGLMaterial::Class() {
  static const TClass c("TGLMaterial", &TGLUpdateAbleObject::Class());
  return c;
}

TGLMaterial::TGLMaterial(TPersistent* owner)
    : TGLUpdateAbleObject(owner), frontProperties_(std::make_unique<TGLFaceProperties>(this)) {}

// Leaves the user list of its library material and the naming list of its library, so neither
// keeps a pointer to a destroyed material.
TGLMaterial::~TGLMaterial() {
  if (libMaterial_) std::erase(libMaterial_->userMaterials_, this);
  if (library_) std::erase(library_->namingMaterials_, this);
}

TGLFaceProperties& TGLMaterial::BackProperties() const {
  // Created on first request, even through a const reference, since the field is mutable.
  if (!backProperties_) backProperties_ = std::make_unique<TGLFaceProperties>(const_cast<TGLMaterial*>(this));
  return *backProperties_;
}

void TGLMaterial::SetBlendingMode(TBlendingMode mode) {
  if (StoreChanged(blendingMode_, mode)) PropagateChange(this);
}

void TGLMaterial::SetMaterialOptions(TMaterialOptions options) {
  if (StoreChanged(materialOptions_, options)) PropagateChange(this);
}

void TGLMaterial::SetFaceCulling(TFaceCulling culling) {
  if (StoreChanged(faceCulling_, culling)) PropagateChange(this);
}

TGLTexture& TGLMaterial::Texture() const {
  // Created on first request with the handler stored so far. SetOnTextureNeeded updates an
  // existing texture, so the handler reaches it whichever is set first.
  if (!texture_) {
    texture_ = std::make_unique<TGLTexture>(const_cast<TGLMaterial*>(this));
    texture_->OnTextureNeeded = onTextureNeeded_;
  }
  return *texture_;
}

void TGLMaterial::SetTexture(const TGLTexture* source) {
  // A null source only frees an existing texture and reports the texture-map change; a non-null
  // one creates the texture if needed and copies into it.
  if (source) {
    Texture().Assign(source);
  } else if (texture_) {
    texture_.reset();
    NotifyTexMapChange();
  }
}

TGLTextureEx& TGLMaterial::TextureEx() const {
  if (!textureEx_) textureEx_ = std::make_unique<TGLTextureEx>(const_cast<TGLMaterial*>(this));
  return *textureEx_;
}

// Extra textures that exist but hold no items count as none.
bool TGLMaterial::HasTextureEx() const { return textureEx_ && textureEx_->Count() > 0; }


void TGLMaterial::SetOnTextureNeeded(TTextureNeededEvent handler) {
  onTextureNeeded_ = std::move(handler);
  if (texture_) texture_->OnTextureNeeded = onTextureNeeded_;
}

TGLLibMaterial* TGLMaterial::ResolveLibMaterial(const std::string& name) const {
  return library_ ? ResolveIn(*library_, name) : nullptr;
}

TGLLibMaterial* TGLMaterial::ResolveIn(const TGLMaterialLibrary& library, const std::string& name) const {
  TGLLibMaterial* found = library.FindLibMaterial(name);
  // This material is about to refer to `found`: a chain through it loops.
  int chain = 0;
  // Follows the chain of library materials from `found`. When a step's own material is this one,
  // the walk restarts at `found` and keeps going until the count passes kMaxLibraryReferences, so
  // a loop through this material fails the assertion just as an over-long chain does. Example:
  // this is the material of library material L, and the name resolves to L; every step returns to
  // L, and the 17th fails.
  for (const TGLLibMaterial* step = found; step;) {
    Assert(++chain <= kMaxLibraryReferences, "Error: Cyclic material reference detected!");
    const TGLMaterial& material = step->Material();
    step = &material == this ? found : material.libMaterial_;
  }
  return found;
}

void TGLMaterial::UseLibMaterial(TGLLibMaterial* libMaterial) {
  // An unchanged pointer returns early, so no texture-map change is reported. Otherwise the owner
  // is notified even when the new value is null.
  if (libMaterial == libMaterial_) return;
  if (libMaterial_) std::erase(libMaterial_->userMaterials_, this);
  libMaterial_ = libMaterial;
  if (libMaterial_) libMaterial_->userMaterials_.push_back(this);
  NotifyTexMapChange();
}

void TGLMaterial::UseLibrary(TGLMaterialLibrary* library) {
  // The library's destructor walks namingMaterials_, so this list must match library_.
  if (library == library_) return;
  if (library_) std::erase(library_->namingMaterials_, this);
  library_ = library;
  if (library_) library_->namingMaterials_.push_back(this);
}

void TGLMaterial::SetMaterialLibrary(TGLMaterialLibrary* library) {
  // Resolving in the new library before storing anything means a failed cycle check leaves library
  // and library material as they were.
  TGLLibMaterial* resolved = library ? ResolveIn(*library, libMaterialName_) : nullptr;
  UseLibrary(library);
  UseLibMaterial(resolved);
}

void TGLMaterial::SetLibMaterialName(const std::string& name) {
  // Resolved first for the same reason: on failure the old name stays.
  TGLLibMaterial* resolved = ResolveLibMaterial(name);
  libMaterialName_ = name;
  UseLibMaterial(resolved);
}

void TGLMaterial::ForgetLibrary() {
  // Unlike UseLibMaterial, this drops the link without NotifyTexMapChange.
  if (libMaterial_) std::erase(libMaterial_->userMaterials_, this);
  UseLibrary(nullptr);
  libMaterialName_.clear();
  libMaterial_ = nullptr;
}

void TGLMaterial::Apply(TRenderContextInfo& rci) {
  // A material with a library material sets none of its own state.
  if (libMaterial_) {
    libMaterial_->Apply(rci);
    return;
  }
  TGLStateCache& states = *rci.GLStates;
  // Lighting is switched off before it is tested, so a moNoLighting material's front face always
  // takes the unlit path.
  if (materialOptions_ & moNoLighting) SwitchOff(states, TGLState::stLighting, rci.lightingDisabledCounter);
  if (states.IsEnabled(TGLState::stLighting))
    frontProperties_->Apply(rci, GL_FRONT);
  else
    frontProperties_->ApplyUnlit(rci, GL_FRONT);

  // Back faces that are drawn are always lit.
  const bool defaultCull = rci.bufferFaceCulling;
  // With culling on, a material wanting back faces drawn turns it off and sets their colours; one
  // wanting culling leaves it. With culling off, one wanting culling turns it on, and any other
  // sets back colours. fcBufferDefault follows rci.bufferFaceCulling.
  if (states.IsEnabled(TGLState::stCullFace)) {
    if (faceCulling_ == TFaceCulling::fcNoCull || (faceCulling_ == TFaceCulling::fcBufferDefault && !defaultCull)) {
      states.DisableCached(TGLState::stCullFace);
      BackProperties().Apply(rci, GL_BACK);
    }
  } else if (faceCulling_ == TFaceCulling::fcCull || (faceCulling_ == TFaceCulling::fcBufferDefault && defaultCull)) {
    states.EnableCached(TGLState::stCullFace);
  } else {
    BackProperties().Apply(rci, GL_BACK);
  }

  // With ignoreBlendingRequests set, blend and alpha test stay as the caller left them.
  if (!rci.ignoreBlendingRequests) ApplyBlending(states, blendingMode_);
  if (materialOptions_ & moIgnoreFog) SwitchOff(states, TGLState::stFog, rci.fogDisabledCounter);
  ApplyTextures(rci);
}

void TGLMaterial::ApplyTextures(TRenderContextInfo& rci) {
  // When a main texture exists and extra texture 0 is not enabled, only the main texture is
  // applied. Otherwise the extras are applied alone.
  if (HasTextureEx()) {
    if (texture_ && !textureEx_->IsTextureEnabled(0)) {
      texture_->Apply(rci);
      return;
    }
    textureEx_->Apply(rci);
  } else if (texture_) {
    texture_->Apply(rci);
  }
}

bool TGLMaterial::UnApply(TRenderContextInfo& rci) {
  if (libMaterial_) return libMaterial_->UnApply(rci);
  // Restores the alpha function to passing any alpha above zero after the alpha-test modes.
  if (blendingMode_ == TBlendingMode::bmAlphaTest50 || blendingMode_ == TBlendingMode::bmAlphaTest100)
    GL().AlphaFunc(GL_GREATER, 0);
  TGLStateCache& states = *rci.GLStates;
  if (materialOptions_ & moNoLighting) SwitchBack(states, TGLState::stLighting, rci.lightingDisabledCounter);
  if (materialOptions_ & moIgnoreFog) SwitchBack(states, TGLState::stFog, rci.fogDisabledCounter);
  // The main texture is undone when it is enabled and extra texture 0 is not; otherwise the
  // extras, if there are any.
  if (texture_ && texture_->Enabled() && !(textureEx_ && textureEx_->IsTextureEnabled(0)))
    texture_->UnApply(rci);
  else if (HasTextureEx())
    textureEx_->UnApply(rci);
  // This material's own state never asks for another pass.
  return false;
}

bool TGLMaterial::IsBlended() const {
  // Follows the library material's own material, which may itself use one. Alpha-test modes count
  // as unblended because they keep blending off.
  if (libMaterial_) return libMaterial_->Material().IsBlended();
  return blendingMode_ == TBlendingMode::bmTransparency || blendingMode_ == TBlendingMode::bmAdditive ||
         blendingMode_ == TBlendingMode::bmModulate;
}

void TGLMaterial::Assign(const TPersistent* source) {
  const auto* other = dynamic_cast<const TGLMaterial*>(source);
  if (!other) {
    TGLUpdateAbleObject::Assign(source);
    return;
  }
  // Resolved before BeginUpdate, so a cyclic reference fails before any property changes.
  TGLLibMaterial* resolved = other->library_ ? ResolveIn(*other->library_, other->libMaterialName_) : nullptr;
  // While the update lock is held, PropagateChange returns early, so the copy notifies once at
  // EndUpdate. Fields are written directly rather than through the setters.
  BeginUpdate();
  if (other->backProperties_)
    BackProperties().Assign(other->backProperties_.get());
  else
    backProperties_.reset();
  frontProperties_->Assign(other->frontProperties_.get());
  blendingMode_ = other->blendingMode_;
  materialOptions_ = other->materialOptions_;
  SetTexture(other->texture_.get());
  faceCulling_ = other->faceCulling_;
  UseLibrary(other->library_);
  libMaterialName_ = other->libMaterialName_;
  UseLibMaterial(resolved);
  // Extra textures are cleared, not freed, when the source has none.
  if (other->textureEx_)
    TextureEx().Assign(other->textureEx_.get());
  else if (textureEx_)
    textureEx_->Clear();
  EndUpdate();
}

void TGLMaterial::PropagateChange(TObject* sender) {
  // Suppressed during an update. A library-material owner tells its users before the change goes
  // up the usual way.
  if (UpdateLockCount() != 0) return;
  if (auto* libMaterial = dynamic_cast<TGLLibMaterial*>(Owner())) libMaterial->NotifyUsers();
  TGLUpdateAbleObject::PropagateChange(sender);
}

void TGLMaterial::NotifyTexMapChange() {
  // Owners of any other kind are not told.
  if (auto* object = dynamic_cast<TGLBaseSceneObject*>(Owner()))
    object->MarkStructureChanged();
  else if (auto* libMaterial = dynamic_cast<TGLLibMaterial*>(Owner()))
    libMaterial->NotifyUsersOfTexMapChange();
}

void TGLMaterial::ReleaseHandles() {
  // Only textures already created are released: the main one and each extra item's.
  if (texture_) texture_->ReleaseHandles();
  if (textureEx_)
    for (int i = 0; i < textureEx_->Count(); ++i) textureEx_->Items(i).Texture().ReleaseHandles();
}

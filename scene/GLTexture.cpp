/*
 * Keeps a texture's settings and records what each change makes pending: an image upload, a resend
 * of the parameters, or both. Each setter stores the value and acts only when StoreChanged reports
 * a difference; Changed ORs the flags into changes_ and passes the change up the owner chain.
 * Changes of mapping or of the enabled state go through NotifyTexMapChange instead, which asks the
 * owning material first, then an owning extra-unit item, and otherwise propagates plainly. Assign
 * copies every setting under BeginUpdate/EndUpdate and then marks both kinds pending.
 */
#include "scene/GLTexture.h"

#include "scene/GLMaterial.h"
#include "scene/GLPictureImages.h"
#include "scene/GLTextureEx.h"
#include "scene/base/EngineUtils.h"

namespace {

// Only miNearest and miLinear sample the base level alone; every other minification filter counts
// as needing mipmaps.
bool UsesMipmaps(TGLMinFilter filter) { return filter != TGLMinFilter::miNearest && filter != TGLMinFilter::miLinear; }

}  // namespace

const TClass& TGLTexture::Class() {
  static const TClass c("TGLTexture", &TGLUpdateAbleObject::Class());
  return c;
}

// The colour's callback only marks the parameters pending; it does not call Changed, so no owner
// hears of a colour change from here.
TGLTexture::TGLTexture(TPersistent* owner)
    : TGLUpdateAbleObject(owner),
      image_(std::make_unique<TGLPersistentImage>(this)),
      envColor_(std::make_unique<TGLColor>(this, ColorTransparent, [this](TObject*) { changes_ |= kParamsChanged; })) {}

TGLTexture::~TGLTexture() = default;

void TGLTexture::Changed(TChanges changes) {
  // Flags accumulate by OR, so several setters called before the next use combine into one pending
  // set.
  changes_ |= changes;
  PropagateChange(this);
}

void TGLTexture::NotifyImageChange() { Changed(kImageChanged); }

void TGLTexture::PropagateChange(TObject* sender) {
  // While an update lock is held nothing is passed on; the flags stay in changes_, so the work is
  // still done at the next use.
  if (UpdateLockCount() != 0) return;
  // An extra-unit texture is owned by an item rather than by a material, so the item's material is
  // told directly before the base propagation.
  if (auto* item = dynamic_cast<TGLTextureExItem*>(Owner()))
    if (TGLMaterial* material = item->Material()) material->PropagateChange(this);
  TGLUpdateAbleObject::PropagateChange(sender);
}

void TGLTexture::NotifyTexMapChange() {
  if (auto* material = dynamic_cast<TGLMaterial*>(Owner()))
    material->NotifyTexMapChange();
  else if (auto* item = dynamic_cast<TGLTextureExItem*>(Owner()))
    item->NotifyTexMapChange();
  else
    PropagateChange(this);
}

void TGLTexture::SetImage(const TGLTextureImage* source) {
  if (!source) {
    image_ = std::make_unique<TGLPersistentImage>(this);
  } else {
    // Classes are compared by the identity of their TClass objects; when they differ, a fresh
    // image of the source's class owned by this texture replaces the current one, so Assign copies
    // between images of the same class.
    if (&source->ClassType() != &image_->ClassType()) image_ = source->ClassType().Create(this);
    image_->Assign(source);
  }
  Changed(kImageChanged);
}

void TGLTexture::SetImageClassName(const std::string& className) {
  // Asking for the current class keeps the image and its data; any other name discards the image
  // for an empty one of the new class.
  if (className == ImageClassName()) return;
  const TGLTextureImageClass* imageClass = FindGLTextureImageClass(className);
  if (!imageClass) throw ETexture("Unknown texture image class: " + className);
  image_ = imageClass->Create(this);
  Changed(kImageChanged);
}

void TGLTexture::SetImageAlpha(TGLTextureImageAlpha alpha) {
  if (StoreChanged(imageAlpha_, alpha)) Changed(kImageChanged);
}

void TGLTexture::SetImageBrightness(float brightness) {
  if (StoreChanged(imageBrightness_, brightness)) Changed(kImageChanged);
}

void TGLTexture::SetImageGamma(float gamma) {
  if (StoreChanged(imageGamma_, gamma)) Changed(kImageChanged);
}

void TGLTexture::SetMagFilter(TGLMagFilter filter) {
  if (StoreChanged(magFilter_, filter)) Changed(kParamsChanged);
}

void TGLTexture::SetMinFilter(TGLMinFilter filter) {
  // Computed before StoreChanged overwrites minFilter_. Going from miLinear to
  // miLinearMipmapLinear gives false against true, so both flags are set; going from miNearest to
  // miLinear gives false against false, so only the parameters are resent.
  const bool mipmapsChange = UsesMipmaps(filter) != UsesMipmaps(minFilter_);
  // Mipmaps are made by the upload: a texture without them is incomplete
  // under a mipmap filter.
  if (StoreChanged(minFilter_, filter)) Changed(mipmapsChange ? kParamsChanged | kImageChanged : kParamsChanged);
}

void TGLTexture::SetTextureMode(TGLTextureMode mode) {
  if (StoreChanged(textureMode_, mode)) Changed(kParamsChanged);
}

void TGLTexture::SetTextureWrap(TGLTextureWrap wrap) {
  // A normal map is computed with the wrap in mind.
  const TChanges changes =
      textureFormat_ == TGLTextureFormat::tfNormalMap ? kParamsChanged | kImageChanged : kParamsChanged;
  if (StoreChanged(textureWrap_, wrap)) Changed(changes);
}

void TGLTexture::SetTextureFormat(TGLTextureFormat format) {
  // The internal format is chosen at the upload.
  if (StoreChanged(textureFormat_, format)) Changed(kParamsChanged | kImageChanged);
}

void TGLTexture::SetCompression(TGLTextureCompression compression) {
  if (StoreChanged(compression_, compression)) Changed(kParamsChanged | kImageChanged);
}

void TGLTexture::SetFilteringQuality(TGLTextureFilteringQuality quality) {
  if (StoreChanged(filteringQuality_, quality)) Changed(kParamsChanged);
}

void TGLTexture::SetMappingMode(TGLTextureMappingMode mode) {
  const TGLTextureMappingMode old = mappingMode_;
  if (!StoreChanged(mappingMode_, mode)) return;
  // Only a switch into tmmUser from another mode counts as a mapping change; moving between
  // generated modes, or out of tmmUser, only propagates.
  if (old != TGLTextureMappingMode::tmmUser && mode == TGLTextureMappingMode::tmmUser)
    NotifyTexMapChange();
  else
    PropagateChange(this);
}

TGLCoordinates4& TGLTexture::MappingSCoordinates() {
  if (!mappingS_) mappingS_ = std::make_unique<TGLCoordinates4>(this, VectorGeometry::XHmgVector, ckFree);
  return *mappingS_;
}

TGLCoordinates4& TGLTexture::MappingTCoordinates() {
  if (!mappingT_) mappingT_ = std::make_unique<TGLCoordinates4>(this, VectorGeometry::XHmgVector, ckFree);
  return *mappingT_;
}

void TGLTexture::SetDisabled(bool disabled) {
  if (StoreChanged(disabled_, disabled)) NotifyTexMapChange();
}

void TGLTexture::SetNormalMapScale(float scale) {
  if (!StoreChanged(normalMapScale_, scale)) return;
  // The scale enters only the computed image of a normal map; for other formats the change is
  // passed on without making anything pending.
  if (textureFormat_ == TGLTextureFormat::tfNormalMap)
    Changed(kImageChanged);
  else
    PropagateChange(this);
}

// An image of the default persistent class needs no class name stored; any other class does.
bool TGLTexture::StoresImageClassName() const { return &image_->ClassType() != &TGLPersistentImage::Class(); }

std::string TGLTexture::NeededFileName(std::string fileName) {
  // Without a handler the given name is returned as it is.
  if (OnTextureNeeded) OnTextureNeeded(this, fileName);
  return fileName;
}

void TGLTexture::ReleaseHandles() {
  handle_.ReleaseName();
  // Both flags and an unknown size, so the next Handle makes, fills and measures a new object.
  changes_ = kImageChanged | kParamsChanged;
  requiredMemorySize_ = -1;
}

void TGLTexture::Assign(const TPersistent* source) {
  // Each setter here propagates on its own, since no update lock is taken on this path.
  if (!source) {
    SetDisabled(true);
    SetImage(nullptr);
    return;
  }
  if (const auto* picture = dynamic_cast<const TGLPicture*>(source)) {
    // Only the image receives a picture; this method marks nothing pending itself.
    image_->Assign(picture);
    return;
  }
  const auto* other = dynamic_cast<const TGLTexture*>(source);
  if (!other) {
    TGLUpdateAbleObject::Assign(source);
    return;
  }
  // Compared before the fields below are overwritten, since the copy would hide the difference.
  const bool mappingChanged = disabled_ != other->disabled_ || mappingMode_ != other->mappingMode_;
  // Holds propagation, so SetImage's Changed below only adds flags and owners are not told once
  // per field.
  BeginUpdate();
  imageAlpha_ = other->imageAlpha_;
  imageBrightness_ = other->imageBrightness_;
  imageGamma_ = other->imageGamma_;
  magFilter_ = other->magFilter_;
  minFilter_ = other->minFilter_;
  textureMode_ = other->textureMode_;
  textureWrap_ = other->textureWrap_;
  textureFormat_ = other->textureFormat_;
  compression_ = other->compression_;
  filteringQuality_ = other->filteringQuality_;
  mappingMode_ = other->mappingMode_;
  // A source that never made its planes yields the default X plane; SetVectorNoNotify keeps the
  // coordinates' callbacks quiet during the copy.
  MappingSCoordinates().SetVectorNoNotify(other->mappingS_ ? other->mappingS_->AsVector() : VectorGeometry::XHmgVector);
  MappingTCoordinates().SetVectorNoNotify(other->mappingT_ ? other->mappingT_->AsVector() : VectorGeometry::XHmgVector);
  disabled_ = other->disabled_;
  normalMapScale_ = other->normalMapScale_;
  envColor_->Assign(other->envColor_.get());
  SetImage(&other->Image());
  EndUpdate();
  // Set after EndUpdate so that both kinds are pending whatever the copied values were.
  changes_ = kImageChanged | kParamsChanged;
  // Told only once the lock is released, so that PropagateChange is not swallowed by the update
  // count.
  if (mappingChanged) NotifyTexMapChange();
}

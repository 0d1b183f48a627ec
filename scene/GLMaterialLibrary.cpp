/*
 * Keeps a library's named materials in an owning list, turns a semicolon-separated folder setting
 * into a search list for picture files, and builds picture-textured library materials. Name lookup
 * compares a precomputed hash before the string. When a library is destroyed, its library
 * materials go first, and then each material still naming it is detached.
 */
#include "scene/GLMaterialLibrary.h"

#include "scene/GLTexture.h"
#include "scene/base/ApplicationFileIO.h"

namespace {

// Without the spaces and control characters at either end.
std::string Trimmed(const std::string& text) {
  // Space and every control character count as blank. The cast stops bytes above 127 from turning
  // negative and counting as blank.
  const auto isBlank = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
  std::size_t first = 0, last = text.size();
  while (first < last && isBlank(text[first])) ++first;
  while (last > first && isBlank(text[last - 1])) --last;
  return text.substr(first, last - first);
}

}  // namespace

const TClass& TGLLibMaterials::Class() {
  static const TClass c("TGLLibMaterials", &TPersistent::Class());
  return c;
}

TGLLibMaterials::~TGLLibMaterials() { Clear(); }

TPersistent* TGLLibMaterials::GetOwner() const { return &library_; }

TGLLibMaterial& TGLLibMaterials::Items(int index) const {
  if (index < 0 || index >= Count()) throw EListError("Invalid list index");
  return *items_[static_cast<std::size_t>(index)];
}

int TGLLibMaterials::IndexOf(const TGLLibMaterial& item) const {
  for (std::size_t i = 0; i < items_.size(); ++i)
    if (items_[i].get() == &item) return static_cast<int>(i);
  return -1;
}

TGLLibMaterial& TGLLibMaterials::Add() {
  items_.push_back(std::make_unique<TGLLibMaterial>(*this));
  return *items_.back();
}

// Each leaves the list before it is destroyed: its users may still look
// names up.
void TGLLibMaterials::Delete(int index) {
  if (index < 0 || index >= Count()) throw EListError("Invalid list index");
  std::unique_ptr<TGLLibMaterial> item = std::move(items_[static_cast<std::size_t>(index)]);
  items_.erase(items_.begin() + index);
}

void TGLLibMaterials::Clear() {
  while (!items_.empty()) {
    std::unique_ptr<TGLLibMaterial> item = std::move(items_.back());
    items_.pop_back();
  }
}

TGLLibMaterial* TGLLibMaterials::FindByName(const std::string& name) const {
  // The hash is computed once and compared before the names, so most non-matching items skip the
  // string compare; equal hashes still need equal names.
  const std::uint32_t hash = TGLLibMaterial::ComputeNameHashKey(name);
  for (const std::unique_ptr<TGLLibMaterial>& item : items_)
    if (item->NameHashKey() == hash && item->Name() == name) return item.get();
  return nullptr;
}

const TClass& TGLMaterialLibrary::Class() {
  static const TClass c("TGLMaterialLibrary", &TGLCadenceAbleComponent::Class());
  return c;
}

TGLMaterialLibrary::TGLMaterialLibrary(TComponent* owner)
    : TGLCadenceAbleComponent(owner), materials_(std::make_unique<TGLLibMaterials>(*this)) {}

TGLMaterialLibrary::~TGLMaterialLibrary() {
  materials_->Clear();
  // Walks a copy, because ForgetLibrary, through UseLibrary(nullptr), erases each material from
  // namingMaterials_ during the loop.
  for (TGLMaterial* material : std::vector(namingMaterials_)) material->ForgetLibrary();
}

void TGLMaterialLibrary::SetTexturePaths(const std::string& paths) {
  texturePaths_ = paths;
  texturePathList_.clear();
  std::size_t start = 0;
  // Using `<=` lets the last field run up to the end. Blank fields are dropped and each folder
  // gets a trailing slash. Example: "tex ;;img/" reads "tex " giving "tex/", then an empty field
  // that is dropped, then "img/"; start then reaches 11 and the loop ends.
  while (start <= paths.size()) {
    std::size_t end = paths.find(';', start);
    if (end == std::string::npos) end = paths.size();
    std::string path = Trimmed(paths.substr(start, end - start));
    if (!path.empty()) {
      if (path.back() != '/') path += '/';
      texturePathList_.push_back(std::move(path));
    }
    start = end + 1;
  }
}

void TGLMaterialLibrary::FindTextureFile(std::string& fileName) {
  // The handler may rewrite the name first. An empty result, or one starting with '/', is not
  // searched.
  if (OnTextureNeeded) OnTextureNeeded(this, fileName);
  if (fileName.empty() || fileName.front() == '/') return;
  // The first folder where the file exists wins; if none has it, the name stays as the handler
  // left it.
  for (const std::string& path : texturePathList_)
    if (FileStreamExists(path + fileName)) {
      fileName = path + fileName;
      return;
    }
}

TGLLibMaterial& TGLMaterialLibrary::AddPictureMaterial(const std::string& name, const TGLPicture& picture) {
  TGLLibMaterial& libMaterial = materials_->Add();
  libMaterial.SetName(name);
  TGLTexture& texture = libMaterial.Material().Texture();
  texture.SetMinFilter(TGLMinFilter::miLinearMipmapLinear);
  texture.SetMagFilter(TGLMagFilter::maLinear);
  texture.SetTextureMode(TGLTextureMode::tmModulate);
  texture.SetDisabled(false);
  texture.Assign(&picture);
  return libMaterial;
}

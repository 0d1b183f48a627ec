#pragma once
#include <memory>
#include <string>
#include <vector>

#include "scene/GLLibMaterial.h"
#include "scene/GLTextureTypes.h"
#include "scene/base/GLPicture.h"
#include "scene/base/GLUpdateAble.h"
#include "scene/base/Streams.h"
#include "scene/base/UniqueNameSet.h"

class TGLMaterialLibrary;

// The library materials of a library, in order.
class TGLLibMaterials final : public TPersistent {
 public:
  static const TClass& Class();
  const TClass& ClassType() const override { return Class(); }

  explicit TGLLibMaterials(TGLMaterialLibrary& library) : library_(library) {}
  // Destroys the library materials, the last first.
  ~TGLLibMaterials() override;

  TGLMaterialLibrary& Library() const { return library_; }
  TPersistent* GetOwner() const override;
  int Count() const { return static_cast<int>(items_.size()); }
  // EListError outside 0..Count−1.
  TGLLibMaterial& Items(int index) const;
  int IndexOf(const TGLLibMaterial& item) const;
  TGLLibMaterial& Add();
  void Delete(int index);
  void Clear();

  // The first with exactly that name (case-sensitive); none.
  TGLLibMaterial* FindByName(const std::string& name) const;

 private:
  friend class TGLLibMaterial;

  TGLMaterialLibrary& library_;
  std::vector<std::unique_ptr<TGLLibMaterial>> items_;
  TUniqueNameSet names_;
};

// A component holding named materials that scene objects' materials share,
// where their textures find their picture files, and how the materials are
// saved to and read from a stream.
class TGLMaterialLibrary final : public TGLCadenceAbleComponent {
 public:
  static const TClass& Class();
  const TClass& ClassType() const override { return Class(); }
  // The version of the stream SaveToStream writes.
  static constexpr int kStreamVersion = 2;

  explicit TGLMaterialLibrary(TComponent* owner);
  // Its library materials go first; then the materials that named it
  // without finding a library material forget it too.
  ~TGLMaterialLibrary() override;

  TGLLibMaterials& Materials() { return *materials_; }
  const TGLLibMaterials& Materials() const { return *materials_; }
  bool StoresMaterials() const { return materials_->Count() > 0; }

  // Folders separated by ";", searched in order for a picture file named
  // without a folder.
  const std::string& TexturePaths() const { return texturePaths_; }
  void SetTexturePaths(const std::string& paths);
  // Asked first when a library material's texture needs a file.
  TTextureNeededEvent OnTextureNeeded;
  // The handler, then the first folder where the named file exists; an
  // absolute name, or one found nowhere, is kept.
  void FindTextureFile(std::string& fileName);

  TGLLibMaterial* FindLibMaterial(const std::string& name) const { return materials_->FindByName(name); }
  // A new library material of that name (made unique) whose texture shows
  // the picture: mipmapped, modulating, enabled.
  TGLLibMaterial& AddPictureMaterial(const std::string& name, const TGLPicture& picture);

  // Version 2: every library material with its colours, options, texture
  // matrix, second texture name, extra textures, and its picture when its
  // texture is enabled and keeps one.
  void SaveToStream(TStream& stream) const;
  // Reads versions 0 to 2 (others: EFilerError "TGLMaterialLibrary :
  // unknown archive version <n>") into a new list of library materials. A
  // stream that fails to read changes nothing.
  void LoadFromStream(TStream& stream);
  // The same, keeping the library materials there: one of the same name is
  // updated.
  void MergeFromStream(TStream& stream);

 private:
  friend class TGLMaterial;

  void ReadStream(TStream& stream, bool keepExisting);

  std::unique_ptr<TGLLibMaterials> materials_;
  std::string texturePaths_;
  std::vector<std::string> texturePathList_;
  // Materials that name this library.
  std::vector<TGLMaterial*> namingMaterials_;
};

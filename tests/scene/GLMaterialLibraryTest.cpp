/*
 * Checks how a material library finds texture files, through its texture paths or its handler, and
 * how it names and sets up the materials it makes or copies. TexturePathTest works in a temporary
 * folder and saves empty files there to be found.
 */
#include <gtest/gtest.h>

#include "MaterialTestSupport.h"
#include "scene/GLMaterialLibrary.h"
#include "scene/GLPictureImages.h"
#include "scene/base/BitmapFile.h"
#include "scene/base/FileStrings.h"
#include "tests/scene/base/SceneBaseTestSupport.h"

namespace {

class TexturePathTest : public TempFolderTest {
 protected:
  // The file name a library material's texture ends up with.
  std::string Found(const std::string& fileName) {
    // FindTextureFile rewrites the name it is given in place, so a copy is passed in and returned.
    std::string name = fileName;
    library.FindTextureFile(name);
    return name;
  }

  TGLMaterialLibrary library{nullptr};
};

TEST_F(TexturePathTest, PicturesAreLookedForInTheTexturePathsInOrder) {
  std::filesystem::create_directories(dir_ / "first");
  std::filesystem::create_directories(dir_ / "second");
  SaveStringToFile(Path("second/wood.bmp"), "");
  SaveStringToFile(Path("first/stone.bmp"), "");
  SaveStringToFile(Path("second/stone.bmp"), "");
  // Leading blanks, empty entries between semicolons and a trailing slash are all tolerated. Only
  // first and second remain, and they are searched in that order.
  library.SetTexturePaths("  " + Path("first") + " ;; ;" + Path("second") + "/");
  EXPECT_EQ(Found("wood.bmp"), Path("second/wood.bmp"));
  // stone.bmp exists in both folders, so the earlier path wins.
  EXPECT_EQ(Found("stone.bmp"), Path("first/stone.bmp"));
  EXPECT_EQ(Found("glass.bmp"), "glass.bmp");          // found nowhere: kept
  EXPECT_EQ(Found("/tmp/wood.bmp"), "/tmp/wood.bmp");  // absolute: not searched
  EXPECT_EQ(Found(""), "");
}

TEST_F(TexturePathTest, TheLibrarysHandlerIsAskedFirst) {
  SaveStringToFile(Path("oak.bmp"), "");
  library.SetTexturePaths(dir_.string());
  // The handler renames wood.bmp to oak.bmp before any search, and the path search then finds the
  // new name.
  library.OnTextureNeeded = [](TObject*, std::string& fileName) { fileName = "oak.bmp"; };
  EXPECT_EQ(Found("wood.bmp"), Path("oak.bmp"));
}

TEST_F(TexturePathTest, ALibraryMaterialsPictureFileIsFoundThroughTheLibrary) {
  // 4 × 1 pixels at 4 bytes each make the 16 bytes. The width read back shows the file was found
  // through the library's path and decoded.
  SaveStringToFile(Path("tile.bmp"), EncodeBitmapFile(Picture(4, 1, std::vector<std::uint8_t>(16, 8))));
  library.SetTexturePaths(dir_.string());
  TGLTexture& texture = library.Materials().Add().Material().Texture();
  texture.SetImageClassName("TGLPicFileImage");
  static_cast<TGLPicFileImage&>(texture.Image()).SetPictureFileName("tile.bmp");
  const TGLBitmap32* bitmap = texture.Image().GetBitmap32(GL_TEXTURE_2D);
  ASSERT_NE(bitmap, nullptr);
  EXPECT_EQ(bitmap->Width(), 4);
}

TEST(GLMaterialLibrary, APictureMaterialShowsItsPictureMipmappedAndModulated) {
  TGLMaterialLibrary library(nullptr);
  library.Materials().Add().SetName("Marble");
  TGLPicture picture;
  picture.SetGraphic(Picture(4, 1, std::vector<std::uint8_t>(16, 9)));
  // Marble is already taken, so the added material becomes Marble1. It comes enabled, modulated
  // and mipmapped, and the library then has materials to store.
  TGLLibMaterial& added = library.AddPictureMaterial("Marble", picture);
  EXPECT_EQ(added.Name(), "Marble1");
  const TGLTexture& texture = added.Material().Texture();
  EXPECT_FALSE(texture.Disabled());
  EXPECT_EQ(texture.TextureMode(), TGLTextureMode::tmModulate);
  EXPECT_EQ(texture.MinFilter(), TGLMinFilter::miLinearMipmapLinear);
  EXPECT_EQ(texture.MagFilter(), TGLMagFilter::maLinear);
  EXPECT_EQ(texture.Image().Width(), 4);
  EXPECT_TRUE(library.StoresMaterials());
}

TEST(GLMaterialLibrary, ALibraryMaterialIsAssignedUnderAUniqueName) {
  TGLMaterialLibrary library(nullptr);
  TGLLibMaterial& source = library.Materials().Add();
  source.Material().FrontProperties().SetShininess(7);
  source.TextureOffset().AssignXYZ(1, 2, 3);
  source.SetTexture2Name("Detail");
  TGLLibMaterial& copy = library.Materials().Add();
  // Assign takes over the shininess, texture offset and second texture name, but the copy keeps a
  // name of its own. The non-zero offset makes its texture matrix non-identity.
  copy.Assign(&source);
  EXPECT_EQ(copy.Name(), "LibMaterial1");
  EXPECT_EQ(copy.Material().FrontProperties().Shininess(), 7);
  EXPECT_EQ(copy.TextureOffset().AsVector(), (TVector{1, 2, 3, 0}));
  EXPECT_FALSE(copy.TextureMatrixIsIdentity());
  EXPECT_EQ(copy.Texture2Name(), "Detail");
}

}  // namespace

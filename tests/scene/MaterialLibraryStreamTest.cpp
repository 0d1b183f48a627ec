/*
 * Checks that TGLMaterialLibrary writes its materials as an exact byte layout, reads that layout
 * back unchanged, accepts older archive versions, merges by name, and refuses broken input. Saved
 * and Load route SaveToStream and LoadFromStream through a string stream, so every test works on a
 * std::string of bytes. Singles and DefaultFace build expected layouts, and FillLibrary sets every
 * kind of value off its default. The refusal tests overwrite single bytes of a good stream at
 * computed offsets, then expect an EFilerError with a given message and the target library still
 * holding its earlier material.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <random>

#include "MaterialTestSupport.h"
#include "scene/GLMaterialLibrary.h"
#include "scene/GLPictureImages.h"
#include "scene/GLTextureEx.h"
#include "scene/base/BitmapFile.h"
#include "tests/scene/base/SceneBaseTestSupport.h"

namespace {

// DataString returns the whole written content, so callers can compare it byte for byte through
// Hex.
std::string Saved(const TGLMaterialLibrary& library) {
  TStringStream stream;
  library.SaveToStream(stream);
  return stream.DataString();
}

// The string is the stream's initial content, and any exception from LoadFromStream reaches the
// caller.
void Load(TGLMaterialLibrary& library, const std::string& bytes) {
  TStringStream stream(bytes);
  library.LoadFromStream(stream);
}

// Raw little-endian singles.
std::string Singles(std::initializer_list<float> values) {
  // Each float adds its four in-memory bytes, so Singles({0, 0, 0}) is 12 bytes long.
  std::string bytes;
  for (const float value : values) bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
  return bytes;
}

// One face of a new material: ambient 0.2 grey (red, green, blue), diffuse
// 0.8 grey with alpha 1, black emission and specular, shininess 0 in one
// raw byte, polygon mode pmFill as the integer 0.
std::string DefaultFace() {
  // One face is 12 + 16 + 12 + 12 = 52 bytes of floats, one shininess byte and a two-byte polygon
  // mode, so 55 bytes in all. The offsets in the broken-stream test rely on this size.
  return Singles({0.2f, 0.2f, 0.2f}) + Singles({0.8f, 0.8f, 0.8f, 1}) + Singles({0, 0, 0}) + Singles({0, 0, 0}) +
         Bytes({0x00}) + Bytes({0x02, 0x00});
}

// A library with every kind of value off its default: a picture material
// with options and a second texture name, and one with an extra texture
// that carries a picture too.
void FillLibrary(TGLMaterialLibrary& library) {
  // Two by two pixels at four bytes each need the 16 values given; the round-trip test later
  // checks Bgra[5].
  TGLPicture picture;
  picture.SetGraphic(Picture(2, 2, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}));
  TGLLibMaterial& brick = library.AddPictureMaterial("Brick", picture);
  TGLMaterial& material = brick.Material();
  material.FrontProperties().Emission().SetComponents({0.5f, 0.25f, 0.125f, 1});
  material.FrontProperties().SetShininess(100);
  material.BackProperties().SetPolygonMode(TPolygonMode::pmLines);
  material.SetBlendingMode(TBlendingMode::bmAlphaTest50);
  material.SetMaterialOptions(moNoLighting | moIgnoreFog);
  brick.TextureOffset().AssignXYZ(0.5f, 0, 0);
  brick.TextureScale().AssignXYZ(2, 3, 4);
  brick.SetTexture2Name("Detail");

  // This name matches brick's second texture name, so the second material is the one that name
  // points to.
  TGLLibMaterial& detail = library.Materials().Add();
  detail.SetName("Detail");
  TGLTextureExItem& item = detail.Material().TextureEx().Add();
  // The extra texture uses index 2, scale 8, 8, 1, is enabled and carries its own picture, so the
  // TextureEx part of the stream is not empty.
  item.SetTextureIndex(2);
  item.TextureScale().AssignXYZ(8, 8, 1);
  TGLPersistentImage image(nullptr);
  image.Picture().Assign(&picture);
  item.Texture().SetImage(&image);
  item.Texture().SetDisabled(false);
}

TEST(MaterialLibraryStream, OneDefaultLibraryMaterialStreamsAsItsFields) {
  TGLMaterialLibrary library(nullptr);
  library.Materials().Add();
  const std::string expected = Bytes({0x02, 0x02}) +                      // archive version 2
                               Bytes({0x02, 0x01}) +                      // one library material
                               Bytes({0x06, 0x0B}) + "LibMaterial" +      // its name
                               Bytes({0x08}) +                            // no picture of its own
                               DefaultFace() +                            // front face
                               DefaultFace() +                            // back face, made to be written
                               Bytes({0x02, 0x00}) +                      // bmOpaque
                               Bytes({0x02, 0x01, 0x00}) +                // options: 1 byte, the empty set
                               Singles({0, 0, 0}) + Singles({1, 1, 1}) +  // texture offset and scale
                               Bytes({0x06, 0x00}) +                      // no second texture
                               Bytes({0x02, 0x00});                       // no extra textures
  EXPECT_EQ(Hex(Saved(library)), Hex(expected));
  // This pins the 18 header bytes apart from Singles, and the trailing CD is the lowest byte of
  // 0.2f, which shows the floats are written little-endian.
  EXPECT_EQ(Hex(expected.substr(0, 19)), "02 02 02 01 06 0B 4C 69 62 4D 61 74 65 72 69 61 6C 08 CD ");
}

TEST(MaterialLibraryStream, ALibraryReadsBackAsItWasWritten) {
  TGLMaterialLibrary library(nullptr);
  FillLibrary(library);
  const std::string bytes = Saved(library);

  TGLMaterialLibrary read(nullptr);
  // Loading replaces this material, so the count is 2 and not 3, unlike MergeFromStream.
  read.Materials().Add();  // replaced
  Load(read, bytes);
  ASSERT_EQ(read.Materials().Count(), 2);
  const TGLLibMaterial& brick = read.Materials().Items(0);
  EXPECT_EQ(brick.Name(), "Brick");
  const TGLMaterial& material = brick.Material();
  EXPECT_EQ(material.FrontProperties().Emission().Color(), (TVector{0.5f, 0.25f, 0.125f, 1}));
  EXPECT_EQ(material.FrontProperties().Shininess(), 100);
  EXPECT_EQ(material.BackProperties().PolygonMode(), TPolygonMode::pmLines);
  EXPECT_EQ(material.BlendingMode(), TBlendingMode::bmAlphaTest50);
  EXPECT_EQ(material.MaterialOptions(), moNoLighting | moIgnoreFog);
  EXPECT_EQ(brick.TextureScale().AsVector(), (TVector{2, 3, 4, 0}));
  EXPECT_EQ(brick.Texture2Name(), "Detail");
  // FillLibrary never sets the texture state, so these checks cover what the stream restores for a
  // picture material.
  EXPECT_TRUE(material.Texture().Enabled());
  EXPECT_EQ(material.Texture().TextureMode(), TGLTextureMode::tmModulate);
  const auto& image = static_cast<const TGLPictureImage&>(material.Texture().Image());
  ASSERT_NE(image.Graphic(), nullptr);
  EXPECT_EQ(image.Graphic()->Bgra[5], 6);
  const TGLMaterial& detail = read.Materials().Items(1).Material();
  ASSERT_EQ(detail.TextureEx().Count(), 1);
  EXPECT_EQ(detail.TextureEx().Items(0).TextureIndex(), 2);
  EXPECT_TRUE(detail.TextureEx().Items(0).Texture().Enabled());
  // Saving what was read gives the same bytes, so nothing is lost or reordered on the way through.
  EXPECT_EQ(Hex(Saved(read)), Hex(bytes));
}

TEST(MaterialLibraryStream, OlderVersionsStopEarlier) {
  // One material: what an older version does not read is left over at
  // the end.
  TGLMaterialLibrary library(nullptr);
  FillLibrary(library);
  // Removing Brick leaves only Detail, whose extra texture is the part that version 1 skips.
  library.Materials().Delete(0);
  library.Materials().Items(0).SetTexture2Name("Brick");
  std::string bytes = Saved(library);
  // Byte 1 is the value of the archive version.
  bytes[1] = 1;
  TGLMaterialLibrary version1(nullptr);
  Load(version1, bytes);
  ASSERT_EQ(version1.Materials().Count(), 1);
  EXPECT_EQ(version1.Materials().Items(0).Name(), "Detail");
  EXPECT_EQ(version1.Materials().Items(0).Texture2Name(), "Brick");
  EXPECT_FALSE(version1.Materials().Items(0).Material().HasTextureEx());
  bytes[1] = 2;
  // Loading the same bytes again as version 2 into the same library replaces its material, and the
  // extra textures then appear.
  Load(version1, bytes);
  EXPECT_TRUE(version1.Materials().Items(0).Material().HasTextureEx());

  // Version 0 holds the name, picture and front colours only.
  TGLMaterialLibrary one(nullptr);
  TGLLibMaterial& only = one.Materials().Add();
  only.Material().FrontProperties().Ambient().SetRed(0.75f);
  only.Material().FrontProperties().SetShininess(9);
  only.SetTexture2Name("Later");
  std::string version0 = Saved(one);
  // Under version 0 the ambient red survives, while shininess and the second texture name come
  // back at their defaults.
  version0[1] = 0;
  TGLMaterialLibrary read(nullptr);
  Load(read, version0);
  ASSERT_EQ(read.Materials().Count(), 1);
  EXPECT_EQ(read.Materials().Items(0).Material().FrontProperties().Ambient().Red(), 0.75f);
  EXPECT_EQ(read.Materials().Items(0).Material().FrontProperties().Shininess(), 0);
  EXPECT_EQ(read.Materials().Items(0).Texture2Name(), "");
}

// Merging updates A in place, with shininess 20, leaves B where it was, and appends C at the end.
TEST(MaterialLibraryStream, MergingUpdatesMaterialsOfTheSameNameAndKeepsTheRest) {
  TGLMaterialLibrary stored(nullptr);
  stored.Materials().Add().SetName("A");
  stored.Materials().Items(0).Material().FrontProperties().SetShininess(20);
  stored.Materials().Add().SetName("C");
  TGLMaterialLibrary library(nullptr);
  library.Materials().Add().SetName("A");
  library.Materials().Add().SetName("B");
  TStringStream stream(Saved(stored));
  library.MergeFromStream(stream);
  ASSERT_EQ(library.Materials().Count(), 3);
  EXPECT_EQ(library.Materials().Items(0).Name(), "A");
  EXPECT_EQ(library.Materials().Items(0).Material().FrontProperties().Shininess(), 20);
  EXPECT_EQ(library.Materials().Items(1).Name(), "B");
  EXPECT_EQ(library.Materials().Items(2).Name(), "C");
}

// Each stream ends in the filer's error with its message, and the library
// it was read into keeps the material it had.
void ExpectRefusedAndNothingChanged(const std::vector<std::pair<std::string, std::string>>& cases) {
  for (const auto& [bytes, message] : cases) {
    TGLMaterialLibrary library(nullptr);
    // A fresh library per case, seeded with one material, shows whether a failed load leaves
    // partial results behind.
    library.Materials().Add().SetName("Kept");
    try {
      Load(library, bytes);
      // Reached only when the load did not throw.
      ADD_FAILURE() << "read: " << message;
    } catch (const EFilerError& e) {
      EXPECT_EQ(std::string(e.what()), message);
    }
    // The count must stay 1, so a refused stream must not add materials or remove the one already
    // there.
    ASSERT_EQ(library.Materials().Count(), 1) << message;
    EXPECT_EQ(library.Materials().Items(0).Name(), "Kept");
  }
}

TEST(MaterialLibraryStream, BrokenStreamsEndInTheReadersErrorAndChangeNothing) {
  TGLMaterialLibrary source(nullptr);
  source.Materials().Add();
  const std::string good = Saved(source);
  // The offset is 2 version + 2 count + 13 name + 1 picture marker + 52 float bytes + 1 shininess
  // + 1 tag, which gives 72, the value byte.
  const std::size_t polygonMode = 2 + 2 + 13 + 1 + 52 + 1 + 1;  // the front face's value byte
  // The shininess byte comes right before the polygon mode's two bytes, at 70.
  const std::size_t shininess = polygonMode - 2;
  // The offset is 131 after two 55-byte faces and the blending mode's two bytes, at the options'
  // size byte. Minus 2 gives the blending mode's value byte, and plus 1 gives the byte of the set
  // itself.
  const std::size_t optionsSize = 2 + 2 + 13 + 1 + 2 * 55 + 2 + 1;
  const auto patched = [&good](std::size_t at, char value) {
    std::string bytes = good;
    bytes[at] = value;
    return bytes;
  };
  std::string nan = good;
  const float quietNan = std::nanf("");
  // Offset 18 is the first float of the stream, the front ambient red.
  nan.replace(18, 4, reinterpret_cast<const char*>(&quietNan), 4);
  // The count case ends right after its four count bytes, so it fails for lack of data. Patching
  // byte 17 turns the no-picture marker into the has-picture marker, which makes the next bytes
  // get read as a string.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {patched(1, 3), "TGLMaterialLibrary : unknown archive version 3"},
      {patched(1, -1), "TGLMaterialLibrary : unknown archive version -1"},
      {Bytes({0x02, 0x02, 0x04, 0xFF, 0xFF, 0xFF, 0x7F}), "Stream read error"},  // 2^31 − 1 materials
      {patched(3, -1), "TGLMaterialLibrary, invalid count -1"},
      {patched(polygonMode, 3), "TGLMaterialLibrary, invalid polygon mode 3"},
      {patched(shininess, static_cast<char>(129)), "TGLMaterialLibrary, invalid shininess 129"},
      {patched(optionsSize - 2, 6), "TGLMaterialLibrary, invalid blending mode 6"},
      {patched(optionsSize, 2), "TGLMaterialLibrary, invalid material options"},
      {patched(optionsSize + 1, 4), "TGLMaterialLibrary, invalid material options"},
      {nan, "TGLMaterialLibrary, invalid number"},
      {patched(17, 9), "TBinaryReader, read type error"},  // "has a picture", then no string
  };
  ExpectRefusedAndNothingChanged(cases);
}

TEST(MaterialLibraryStream, ABrokenEmbeddedBitmapEndsInTheReadersErrorAndChangesNothing) {
  TGLMaterialLibrary source(nullptr);
  TGLPicture picture;
  picture.SetGraphic(Picture(1, 1, {1, 2, 3, 4}));
  source.AddPictureMaterial("P", picture);
  const std::string good = Saved(source);
  // 02 02 | 02 01 | 06 01 "P" | 09 | 06 <length> <bitmap file>.
  const std::size_t bitmap = 10;
  ASSERT_EQ(good.substr(bitmap, 2), "BM");
  const auto patched = [&good](std::size_t at, std::initializer_list<std::uint8_t> values) {
    std::string bytes = good;
    for (const std::uint8_t value : values) bytes[at++] = static_cast<char>(value);
    return bytes;
  };
  const std::vector<std::pair<std::string, std::string>> cases = {
      {patched(bitmap + 26, {2}), "Invalid bitmap: more than one plane"},
      // No columns, and top-down rows as many as the height field's most
      // negative value can say.
      {patched(bitmap + 18, {0, 0, 0, 0, 0, 0, 0, 0x80}), "Invalid bitmap: a height of 2147483648"},
  };
  ExpectRefusedAndNothingChanged(cases);
}

// Every strict prefix ends in the reader's error; damaged copies in an
// error of the filer or in success, never in a crash or a huge allocation.
TEST(MaterialLibraryStream, EveryTruncationAndDamagedCopyEndsInTheReadersError) {
  TGLMaterialLibrary library(nullptr);
  FillLibrary(library);
  const std::string bytes = Saved(library);
  // Every strict prefix, the empty one included, must throw.
  for (std::size_t length = 0; length < bytes.size(); ++length) {
    TGLMaterialLibrary read(nullptr);
    EXPECT_THROW(Load(read, bytes.substr(0, length)), EFilerError) << "length " << length;
  }
  // A fixed seed makes every run damage the same bytes, so a failure can be repeated.
  std::mt19937 random(2024);
  for (int round = 0; round < 3000; ++round) {
    std::string damaged = bytes;
    // Each round overwrites one to three random positions with random byte values.
    for (int flips = 1 + static_cast<int>(random() % 3); flips > 0; --flips)
      damaged[random() % damaged.size()] = static_cast<char>(random());
    TGLMaterialLibrary read(nullptr);
    try {
      Load(read, damaged);
    } catch (const EFilerError&) {
    }
  }
}

}  // namespace

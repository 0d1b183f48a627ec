/*
 * Writes a library's materials to a binary stream and reads them back in three versions. Version 0
 * holds a name, an optional picture and the front colours. Version 1 adds the back face, blending,
 * options, texture offset and scale, and a second texture name. Version 2 adds extra textures.
 * Reading decodes every record into plain structures first, checking counts against the bytes left
 * and every enumeration, option bit and float, and only then creates or updates library materials.
 * Saving always writes version 2.
 */
#include <cmath>
#include <optional>

#include "platform/core/Cp1250.h"
#include "scene/GLMaterialLibrary.h"
#include "scene/GLPictureImages.h"
#include "scene/GLTexture.h"
#include "scene/GLTextureEx.h"
#include "scene/base/BinaryFiler.h"
#include "scene/base/BitmapFile.h"

// The material library's stream: integers, booleans and strings tagged,
// colours and vectors as raw little-endian singles.

namespace {

// The fewest bytes a library material and an extra texture take, so that
// a count can be checked against the bytes left before anything is made:
// an integer takes at least 2 bytes, a string 2, a boolean 1.
constexpr std::int64_t kFrontColoursBytes = 12 + 16 + 12 + 12;
// A face adds its shininess byte and polygon-mode integer: 52 + 1 + 2 = 55.
constexpr std::int64_t kFaceBytes = kFrontColoursBytes + 1 + 2;
// Name, image flag and front colours: 2 + 1 + 52 = 55.
constexpr std::int64_t kVersion0Bytes = 2 + 1 + kFrontColoursBytes;
// Name, image flag, two faces, blending mode, options size and byte (2 + 1), offset, scale and
// second texture name: 2 + 1 + 110 + 2 + 3 + 12 + 12 + 2 = 144.
constexpr std::int64_t kVersion1Bytes = 2 + 1 + 2 * kFaceBytes + 2 + 3 + 12 + 12 + 2;
// The extra-texture count makes 146.
constexpr std::int64_t kVersion2Bytes = kVersion1Bytes + 2;
// Image flag, texture index, offset and scale: 27.
constexpr std::int64_t kExtraTextureBytes = 1 + 2 + 12 + 12;

[[noreturn]] void InvalidValue(const std::string& what) { throw EReadError("TGLMaterialLibrary, invalid " + what); }

// A count read from the stream, when that many items of at least
// `itemBytes` each can follow.
int ReadCount(TVirtualReader& reader, std::int64_t itemBytes) {
  const std::int32_t count = reader.ReadInteger();
  if (count < 0) InvalidValue("count " + std::to_string(count));
  // The product is 64-bit, so it cannot overflow. For example, 2 000 000 000 records of 146 bytes
  // give 292 000 000 000 bytes, which a short stream rejects before anything is allocated.
  if (count * itemBytes > reader.Stream().Remaining()) throw EReadError("Stream read error");
  return count;
}

int ReadEnumeration(TVirtualReader& reader, int last, const char* what) {
  const std::int32_t value = reader.ReadInteger();
  // Rejects values outside 0..last before they are cast to an enumeration.
  if (value < 0 || value > last) InvalidValue(std::string(what) + " " + std::to_string(value));
  return value;
}

template <std::size_t N>
std::array<float, N> ReadSingles(TVirtualReader& reader) {
  std::array<float, N> values;
  // Read as raw bytes; each value is then checked, and infinities and NaN are rejected.
  reader.Read(values.data(), sizeof values);
  for (const float value : values)
    if (!std::isfinite(value)) InvalidValue("number");
  return values;
}

template <std::size_t N>
void WriteSingles(TVirtualWriter& writer, const float* values) {
  writer.Write(values, N * sizeof(float));
}

// Bitmap bytes go through the string value unchanged: the code page maps
// every byte to a character and back.
std::optional<TRasterImage> ReadTextureImage(TVirtualReader& reader) {
  // A false flag means no picture. True is followed by a string holding a bitmap file.
  if (!reader.ReadBoolean()) return std::nullopt;
  return DecodeBitmapFile(cp1250::FromUtf8(reader.ReadString()));
}

void WriteTextureImage(TVirtualWriter& writer, const TGLTexture* texture) {
  // Only an enabled texture whose image is a persistent image with a graphic writes a picture;
  // anything else writes just a false flag.
  const auto* image =
      texture && texture->Enabled() ? dynamic_cast<const TGLPersistentImage*>(&texture->Image()) : nullptr;
  const TRasterImage* graphic = image ? image->Graphic() : nullptr;
  writer.WriteBoolean(graphic != nullptr);
  if (graphic) writer.WriteString(cp1250::ToUtf8(EncodeBitmapFile(*graphic)));
}

struct TFaceRecord {
  std::array<float, 3> ambient{}, emission{}, specular{};
  std::array<float, 4> diffuse{};
  int shininess = 0;
  int polygonMode = 0;
};

struct TExtraTextureRecord {
  std::optional<TRasterImage> image;
  int textureIndex = 0;
  std::array<float, 3> offset{}, scale{};
};

// Fields beyond the version read stay default and are never applied.
struct TLibMaterialRecord {
  std::string name;
  std::optional<TRasterImage> image;
  TFaceRecord front, back;
  int blendingMode = 0;
  TMaterialOptions options = 0;
  std::array<float, 3> offset{}, scale{};
  std::string texture2Name;
  std::vector<TExtraTextureRecord> extraTextures;
};

void ReadFaceColours(TVirtualReader& reader, TFaceRecord& face) {
  face.ambient = ReadSingles<3>(reader);
  face.diffuse = ReadSingles<4>(reader);
  face.emission = ReadSingles<3>(reader);
  face.specular = ReadSingles<3>(reader);
}

void ReadFace(TVirtualReader& reader, TFaceRecord& face) {
  ReadFaceColours(reader, face);
  std::uint8_t shininess;
  reader.Read(&shininess, 1);
  // The byte is range-checked before it is stored.
  if (shininess > TGLFaceProperties::kMaxShininess) InvalidValue("shininess " + std::to_string(shininess));
  face.shininess = shininess;
  face.polygonMode = ReadEnumeration(reader, static_cast<int>(TPolygonMode::pmPoints), "polygon mode");
}

void WriteFace(TVirtualWriter& writer, const TGLFaceProperties& face) {
  WriteSingles<3>(writer, face.Ambient().ComponentsAddress());
  WriteSingles<4>(writer, face.Diffuse().ComponentsAddress());
  WriteSingles<3>(writer, face.Emission().ComponentsAddress());
  WriteSingles<3>(writer, face.Specular().ComponentsAddress());
  // Written as one byte, which ReadFace checks against kMaxShininess.
  const auto shininess = static_cast<std::uint8_t>(face.Shininess());
  writer.Write(&shininess, 1);
  writer.WriteInteger(static_cast<int>(face.PolygonMode()));
}

TLibMaterialRecord ReadLibMaterial(TVirtualReader& reader, int version) {
  TLibMaterialRecord record;
  record.name = reader.ReadString();
  record.image = ReadTextureImage(reader);
  // Version 0 ends after the front colours; no shininess or polygon mode follows.
  if (version == 0) {
    ReadFaceColours(reader, record.front);
    return record;
  }
  ReadFace(reader, record.front);
  ReadFace(reader, record.back);
  record.blendingMode = ReadEnumeration(reader, static_cast<int>(TBlendingMode::bmModulate), "blending mode");
  // The options come after their size, which must be 1. The byte may set only moIgnoreFog and
  // moNoLighting.
  if (reader.ReadInteger() != sizeof(TMaterialOptions)) InvalidValue("material options");
  reader.Read(&record.options, 1);
  if (record.options & ~(moIgnoreFog | moNoLighting)) InvalidValue("material options");
  record.offset = ReadSingles<3>(reader);
  record.scale = ReadSingles<3>(reader);
  record.texture2Name = reader.ReadString();
  if (version == 1) return record;
  // Checked against the bytes left, at 27 each, before any extra texture is made.
  const int extraCount = ReadCount(reader, kExtraTextureBytes);
  for (int i = 0; i < extraCount; ++i) {
    TExtraTextureRecord& extra = record.extraTextures.emplace_back();
    extra.image = ReadTextureImage(reader);
    extra.textureIndex = reader.ReadInteger();
    extra.offset = ReadSingles<3>(reader);
    extra.scale = ReadSingles<3>(reader);
  }
  return record;
}

void SetRgb(TGLColor& color, const std::array<float, 3>& rgb) {
  // The stream holds only red, green and blue, so the colour keeps its current alpha. Diffuse
  // alone stores all four.
  color.SetComponents({rgb[0], rgb[1], rgb[2], color.Alpha()});
}

void SetFaceColours(TGLFaceProperties& face, const TFaceRecord& record) {
  SetRgb(face.Ambient(), record.ambient);
  face.Diffuse().SetComponents({record.diffuse[0], record.diffuse[1], record.diffuse[2], record.diffuse[3]});
  SetRgb(face.Emission(), record.emission);
  SetRgb(face.Specular(), record.specular);
}

void SetFace(TGLFaceProperties& face, const TFaceRecord& record) {
  SetFaceColours(face, record);
  face.SetShininess(record.shininess);
  face.SetPolygonMode(static_cast<TPolygonMode>(record.polygonMode));
}

void SetXyz(TGLCoordinates& coordinates, const std::array<float, 3>& xyz) {
  // Keeps the current W; the stream holds only X, Y and Z.
  coordinates.AssignXYZ(xyz[0], xyz[1], xyz[2], coordinates.W());
}

// The picture as the texture's (persistent) image, shown.
void ShowPicture(TGLTexture& texture, const TRasterImage& graphic) {
  // Wraps the picture in an ownerless persistent image, hands it to the texture, then enables the
  // texture.
  TGLPersistentImage image(nullptr);
  image.Picture().SetGraphic(graphic);
  texture.SetImage(&image);
  texture.SetDisabled(false);
}

void SetExtraTextures(TGLTextureEx& textures, const std::vector<TExtraTextureRecord>& records) {
  // Cleared first, so a merged material ends with exactly the stream's extra textures.
  textures.Clear();
  for (const TExtraTextureRecord& record : records) {
    TGLTextureExItem& item = textures.Add();
    if (record.image) ShowPicture(item.Texture(), *record.image);
    item.SetTextureIndex(record.textureIndex);
    SetXyz(item.TextureOffset(), record.offset);
    SetXyz(item.TextureScale(), record.scale);
  }
}

}  // namespace

void TGLMaterialLibrary::SaveToStream(TStream& stream) const {
  TBinaryWriter writer(stream);
  // Fields go out in the order ReadLibMaterial expects for version 2.
  writer.WriteInteger(kStreamVersion);
  writer.WriteInteger(materials_->Count());
  for (int i = 0; i < materials_->Count(); ++i) {
    const TGLLibMaterial& libMaterial = materials_->Items(i);
    const TGLMaterial& material = libMaterial.Material();
    writer.WriteString(libMaterial.Name());
    WriteTextureImage(writer, material.HasTexture() ? &material.Texture() : nullptr);
    WriteFace(writer, material.FrontProperties());
    // BackProperties creates back properties on a material that had none, so every saved material
    // has a back face.
    WriteFace(writer, material.BackProperties());
    writer.WriteInteger(static_cast<int>(material.BlendingMode()));
    const TMaterialOptions options = material.MaterialOptions();
    writer.WriteInteger(sizeof options);
    writer.Write(&options, sizeof options);
    WriteSingles<3>(writer, libMaterial.TextureOffset().DataAddress());
    WriteSingles<3>(writer, libMaterial.TextureScale().DataAddress());
    writer.WriteString(libMaterial.Texture2Name());
    // A material with no extra textures, or an empty list of them, writes a count of 0.
    const int extraCount = material.HasTextureEx() ? material.TextureEx().Count() : 0;
    writer.WriteInteger(extraCount);
    for (int j = 0; j < extraCount; ++j) {
      const TGLTextureExItem& item = material.TextureEx().Items(j);
      WriteTextureImage(writer, &item.Texture());
      writer.WriteInteger(item.TextureIndex());
      WriteSingles<3>(writer, item.TextureOffset().DataAddress());
      WriteSingles<3>(writer, item.TextureScale().DataAddress());
    }
  }
}

void TGLMaterialLibrary::LoadFromStream(TStream& stream) { ReadStream(stream, false); }

void TGLMaterialLibrary::MergeFromStream(TStream& stream) { ReadStream(stream, true); }

void TGLMaterialLibrary::ReadStream(TStream& stream, bool keepExisting) {
  TBinaryReader reader(stream);
  const int version = reader.ReadInteger();
  if (version < 0 || version > kStreamVersion)
    throw EFilerError(ClassName() + " : unknown archive version " + std::to_string(version));
  // Minimum record size by version: 55, 144 or 146 bytes.
  const std::int64_t minimalBytes = version == 0 ? kVersion0Bytes : version == 1 ? kVersion1Bytes : kVersion2Bytes;
  const int count = ReadCount(reader, minimalBytes);
  std::vector<TLibMaterialRecord> records;
  // Everything is decoded before the library changes, so an exception here leaves existing
  // materials in place.
  for (int i = 0; i < count; ++i) records.push_back(ReadLibMaterial(reader, version));

  // Load empties the list only once reading has succeeded; Merge keeps the list and looks each
  // name up.
  if (!keepExisting) materials_->Clear();
  for (const TLibMaterialRecord& record : records) {
    TGLLibMaterial* libMaterial = keepExisting ? FindLibMaterial(record.name) : nullptr;
    // A new name with a picture goes through AddPictureMaterial. An existing material gets the
    // picture shown on its texture. A new name without a picture becomes a plain added material.
    // An existing one without a picture keeps its texture.
    if (record.image && !libMaterial) {
      TGLPicture picture;
      picture.SetGraphic(*record.image);
      libMaterial = &AddPictureMaterial(record.name, picture);
    } else if (record.image) {
      ShowPicture(libMaterial->Material().Texture(), *record.image);
    } else if (!libMaterial) {
      libMaterial = &materials_->Add();
      libMaterial->SetName(record.name);
    }
    TGLMaterial& material = libMaterial->Material();
    // Groups the setters so the material notifies once, at EndUpdate.
    material.BeginUpdate();
    // Version 0 sets only the front colours; everything else keeps its previous value, which for a
    // merged material is its old one.
    if (version == 0) {
      SetFaceColours(material.FrontProperties(), record.front);
    } else {
      SetFace(material.FrontProperties(), record.front);
      SetFace(material.BackProperties(), record.back);
      material.SetBlendingMode(static_cast<TBlendingMode>(record.blendingMode));
      material.SetMaterialOptions(record.options);
      SetXyz(libMaterial->TextureOffset(), record.offset);
      SetXyz(libMaterial->TextureScale(), record.scale);
      libMaterial->SetTexture2Name(record.texture2Name);
    }
    // Only version 2 touches extra textures; an empty list clears any the material had.
    if (version >= 2) SetExtraTextures(material.TextureEx(), record.extraTextures);
    material.EndUpdate();
  }
}

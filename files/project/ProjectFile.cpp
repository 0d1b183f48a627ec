/*
 * Converts between the byte layout of project and solid files and the records of the header. A
 * project file is a version double, a solid count, each solid section led by its own version, then
 * the scene block; a solid file is a version and one section. Each version read is checked against
 * the program's, and the version of each section chooses which optional fields the reader expects,
 * with the scene block read under the last section's version. The span overloads only wrap the
 * bytes in a BinaryReader and forward to the reader overloads.
 */
#include "files/project/ProjectFile.h"

#include <algorithm>
#include <cmath>

#include "files/project/BinaryReader.h"
#include "files/project/BinaryWriter.h"
#include "files/project/FileErrors.h"
#include "files/project/FileVersion.h"
#include "files/project/SolidSection.h"

namespace {

// The smallest solid section of a project file with its version: the oldest
// layout with every count 0 and every string empty.
constexpr std::size_t kMinProjectSection = 8 + 49;

// The finiteness check comes first because a NaN compares false with anything, so it would pass
// the newer-version test and then fail every filever gate.
double ReadVersion(BinaryReader& in, double programVersion) {
  const double version = in.F64();
  if (!std::isfinite(version)) throw FileFormatError("Invalid file version");
  if (version > programVersion) throw NewerVersionError(version);
  return version;
}

// Field order must match ReadLight byte for byte: on flag, X, Y, Z, intensity, follows-camera
// byte, then three colour floats.
void WriteLight(BinaryWriter& out, const tFeny& light, std::uint8_t followsCamera) {
  out.U8(light.Be);
  out.F32(light.X);
  out.F32(light.Y);
  out.F32(light.Z);
  out.F32(light.Intenzitas);
  out.U8(followsCamera);
  for (int i = 0; i < 3; ++i) out.F32(light.Szin[i]);
}

void ReadLight(BinaryReader& in, tFeny& light, std::uint8_t& followsCamera) {
  light.Be = in.Flag();
  light.X = in.F32();
  light.Y = in.F32();
  light.Z = in.F32();
  light.Intenzitas = in.F32();
  followsCamera = in.Flag();
  for (int i = 0; i < 3; ++i) light.Szin[i] = in.F32();
}

// Writes every field of the newest layout unconditionally, in the order ReadScene's version gates
// expect; the repeat headlight bytes follow the shine flag.
void WriteScene(BinaryWriter& out, const SceneBlock& s) {
  WriteLight(out, s.Feny1, s.KameraFeny1);
  WriteLight(out, s.Feny2, s.KameraFeny2);
  for (const float c : s.KornyezetiFeny) out.F32(c);
  out.U8(s.Csillog);
  out.U8(s.KameraFeny1Ismet);
  out.U8(s.KameraFeny2Ismet);
  out.U8(s.CsakAktivLathato);
  out.I32(s.AktAlakzat);
  out.Color(s.HatterSzin);
  for (const float c : s.KameraPoz) out.F32(c);
  out.U8(s.LapRajzolasMod);
  out.U8(s.Perspektiv);
  // One count is written for both lists, so a mismatch would leave a file whose values no reader
  // could pair with its letters.
  if (s.KonstansBetuk.size() != s.KonstansErtekek.size())
    throw std::logic_error("Constant letters and values differ in number");
  out.Count(s.KonstansBetuk.size());
  for (const char c : s.KonstansBetuk) out.Char(c);
  for (const float v : s.KonstansErtekek) out.F32(v);
  out.U8(s.KontrollAzonosSik);
  out.U8(s.KontrollOnatmetszes);
  out.U8(s.KontrollSikTores);
  out.I32(s.AnimLepesIntervallum);
  out.String(s.ProjectLeiras);
  out.String(s.ProjectSzerzo);
}

SceneBlock ReadScene(BinaryReader& in, double v) {
  SceneBlock s;
  ReadLight(in, s.Feny1, s.KameraFeny1);
  ReadLight(in, s.Feny2, s.KameraFeny2);
  for (float& c : s.KornyezetiFeny) c = in.F32();
  s.Csillog = in.Flag();
  // Files older than HasViewState carry no repeat, so it starts as the first headlight byte and is
  // overwritten only when stored.
  s.KameraFeny1Ismet = s.KameraFeny1;
  s.KameraFeny2Ismet = s.KameraFeny2;
  if (filever::HasViewState(v)) {
    s.KameraFeny1Ismet = in.Flag();
    s.KameraFeny2Ismet = in.Flag();
    s.CsakAktivLathato = in.Flag();
    s.AktAlakzat = in.I32();
    s.HatterSzin = in.Color();
  }
  for (float& c : s.KameraPoz) c = in.F32();
  if (filever::HasFaceDrawingMode(v)) s.LapRajzolasMod = in.U8();
  if (filever::HasPerspective(v)) s.Perspektiv = in.Flag();
  // 5 is the least one constant takes, one letter and one four-byte value, so the count is bounded
  // by the bytes that remain.
  const std::size_t constants = in.Count(5);
  s.KonstansBetuk.resize(constants);
  for (char& c : s.KonstansBetuk) c = in.Char();
  s.KonstansErtekek.resize(constants);
  for (float& value : s.KonstansErtekek) value = in.Coordinate();
  if (filever::HasCheckOptions(v)) {
    s.KontrollAzonosSik = in.Flag();
    s.KontrollOnatmetszes = in.Flag();
    s.KontrollSikTores = in.Flag();
  }
  // The animation dialog's range: 0 or less would stop the timer for good.
  if (filever::HasInterval(v)) s.AnimLepesIntervallum = std::clamp(in.I32(), 1, 10000);
  if (filever::HasProjectDescription(v)) s.ProjectLeiras = in.String();
  if (filever::HasAuthor(v)) s.ProjectSzerzo = in.String();
  return s;
}

// Sections may be older than the file header, so each one's version is read and checked on its own
// and kept beside its solid.
ProjectFileData ReadProject(BinaryReader& in, double programVersion, bool withScene) {
  ProjectFileData data;
  data.FajlVerzio = ReadVersion(in, programVersion);
  const std::size_t count = in.Count(kMinProjectSection);
  data.SzakaszVerziok.reserve(count);
  data.Alakzatok.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    const double version = ReadVersion(in, programVersion);
    std::uint8_t axes = 0;
    data.Alakzatok.push_back(ReadSolidSection(in, version, &axes));
    data.SzakaszVerziok.push_back(version);
    // Every section carries an axes byte, so the last one read wins; with no solids the optional
    // stays empty and the open project keeps its setting.
    data.KoordTengelyMutat = axes;
  }
  // DecodeProjectSolids stops here, so its result keeps a default scene and constant indexes
  // exactly as stored.
  if (!withScene) return data;

  data.Szene = ReadScene(in, data.SceneVersion());
  // Indexes into constants that this file's scene does not define are unbound, so no solid points
  // past the constant lists.
  for (tAlakzat& solid : data.Alakzatok) UnbindUnknownConstants(solid, data.Szene.KonstansBetuk.size());
  const auto last = static_cast<std::int32_t>(count) - 1;
  // With 3 solids a stored 7 becomes 2 and a stored -4 becomes 0; with none the current solid is
  // -1.
  data.Szene.AktAlakzat = count == 0 ? -1 : std::clamp(data.Szene.AktAlakzat, 0, last);
  return data;
}

}  // namespace

// Each section is tagged with the same version as the header, so a reread takes the newest layout
// for every solid and for the scene.
std::string EncodeProject(std::span<const tAlakzat> solids, std::uint8_t axes, const SceneBlock& scene,
                          double version) {
  BinaryWriter out;
  out.F64(version);
  out.Count(solids.size());
  for (const tAlakzat& solid : solids) {
    out.F64(version);
    WriteSolidSection(out, solid, axes);
  }
  WriteScene(out, scene);
  return out.TakeBytes();
}

// No axes byte is passed for a solid file, unlike a project section.
std::string EncodeSolidFile(const tAlakzat& solid, double version) {
  BinaryWriter out;
  out.F64(version);
  WriteSolidSection(out, solid, std::nullopt);
  return out.TakeBytes();
}

// Peeks the first 8 bytes and decodes them with a separate reader, so `in` is not advanced; fewer
// than 8 bytes gives nullopt, and the value is not checked for finiteness.
std::optional<double> FileVersionOf(BinaryReader& in) {
  if (in.Remaining() < 8) return std::nullopt;
  return BinaryReader(std::span(in.Peek(8), 8)).F64();
}

ProjectFileData DecodeProject(BinaryReader& in, double programVersion) { return ReadProject(in, programVersion, true); }

ProjectFileData DecodeProjectSolids(BinaryReader& in, double programVersion) {
  return ReadProject(in, programVersion, false);
}

SolidFileData DecodeSolidFile(BinaryReader& in, double programVersion) {
  SolidFileData data;
  data.Verzio = ReadVersion(in, programVersion);
  data.Alakzat = ReadSolidSection(in, data.Verzio, nullptr);
  return data;
}

std::optional<double> FileVersionOf(std::span<const std::uint8_t> bytes) {
  BinaryReader in(bytes);
  return FileVersionOf(in);
}

ProjectFileData DecodeProject(std::span<const std::uint8_t> bytes, double programVersion) {
  BinaryReader in(bytes);
  return DecodeProject(in, programVersion);
}

ProjectFileData DecodeProjectSolids(std::span<const std::uint8_t> bytes, double programVersion) {
  BinaryReader in(bytes);
  return DecodeProjectSolids(in, programVersion);
}

SolidFileData DecodeSolidFile(std::span<const std::uint8_t> bytes, double programVersion) {
  BinaryReader in(bytes);
  return DecodeSolidFile(in, programVersion);
}

#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "files/project/BinaryReader.h"
#include "model/Records.h"

// The contents of project (VXR) and solid (VXA) files between the bytes and
// the project: a reader parses and checks a whole file into these records
// before anything of the open project changes.

// The project-wide values stored after the last solid of a project file.
struct SceneBlock {
  tFeny Feny1, Feny2;  // on flag, position, intensity, RGB (alpha is never stored)
  // Light follows the camera: the first byte of each light, and the repeat
  // of newer versions (equal to the first when the file has none).
  std::uint8_t KameraFeny1 = 0, KameraFeny2 = 0;
  std::uint8_t KameraFeny1Ismet = 0, KameraFeny2Ismet = 0;
  std::array<float, 3> KornyezetiFeny{};
  std::uint8_t Csillog = 0;
  std::uint8_t CsakAktivLathato = 0;
  std::int32_t AktAlakzat = 0;
  TColor HatterSzin = 0;
  std::array<float, 3> KameraPoz{};
  std::uint8_t LapRajzolasMod = 0;
  std::uint8_t Perspektiv = 0;
  std::vector<char> KonstansBetuk;
  std::vector<float> KonstansErtekek;
  std::uint8_t KontrollAzonosSik = 0, KontrollOnatmetszes = 0, KontrollSikTores = 0;
  std::int32_t AnimLepesIntervallum = 10;
  std::string ProjectLeiras;
  std::string ProjectSzerzo;
};

struct ProjectFileData {
  double FajlVerzio = 0;
  std::vector<double> SzakaszVerziok;  // one per solid
  std::vector<tAlakzat> Alakzatok;
  std::optional<std::uint8_t> KoordTengelyMutat;  // the axes byte read last
  SceneBlock Szene;

  // The version that governs the scene block: the last solid's, or the
  // file's when it holds no solid.
  double SceneVersion() const { return SzakaszVerziok.empty() ? FajlVerzio : SzakaszVerziok.back(); }
};

struct SolidFileData {
  double Verzio = 0;
  tAlakzat Alakzat;
};

// Writers: every field of version `version` (the program's file version).
std::string EncodeProject(std::span<const tAlakzat> solids, std::uint8_t axes, const SceneBlock& scene,
                          double version);
std::string EncodeSolidFile(const tAlakzat& solid, double version);

// The version that heads a file, when the file holds one (read as stored);
// a reader is left where it was.
std::optional<double> FileVersionOf(BinaryReader& in);
std::optional<double> FileVersionOf(std::span<const std::uint8_t> bytes);

// Readers, from a reader at the start of a file or from bytes in memory. A
// version (of the file or of any section) above `programVersion` raises
// NewerVersionError; anything unreadable raises FileFormatError.
// Fields a version does not carry keep the defaults of the records above.
// The project reader unbinds constant indexes the file's own constants do
// not have, clamps the current solid into the solid list and the animation
// interval into 1..10000 ms.
ProjectFileData DecodeProject(BinaryReader& in, double programVersion);
ProjectFileData DecodeProject(std::span<const std::uint8_t> bytes, double programVersion);
// Only the solid sections of a project file; the scene block is not read.
// Constant indexes are left as stored.
ProjectFileData DecodeProjectSolids(BinaryReader& in, double programVersion);
ProjectFileData DecodeProjectSolids(std::span<const std::uint8_t> bytes, double programVersion);
// Constant indexes are left as stored.
SolidFileData DecodeSolidFile(BinaryReader& in, double programVersion);
SolidFileData DecodeSolidFile(std::span<const std::uint8_t> bytes, double programVersion);

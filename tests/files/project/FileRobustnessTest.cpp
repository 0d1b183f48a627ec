/*
 * Feeds the project and solid file readers damaged, truncated and out-of-range input. Each read
 * must end in FileFormatError, NewerVersionError, a repaired value or success, never in another
 * exception or a sanitizer error. Project builds a valid two-solid project that each case spoils
 * before encoding, and Try sorts what a read ends in. The last test goes through the opening
 * routines with files on disk and uses Consistent to check that every element number they leave
 * stays inside its arrays.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <fstream>
#include <functional>
#include <limits>
#include <numeric>
#include <random>

#include "files/project/BinaryWriter.h"
#include "files/project/FileErrors.h"
#include "files/project/ProjectFile.h"
#include "files/project/ProjectFiles.h"
#include "files/project/ProjectInsert.h"
#include "files/project/SolidFiles.h"
#include "fixtures/FakeHost.h"
#include "fixtures/FakeItemList.h"
#include "tests/files/FileTestDir.h"
#include "tests/files/project/FileFixtures.h"
#include "tests/files/project/OldFiles.h"

using fixtures::Bytes;

// No reader may allocate far beyond the size of the file it reads: in this
// test program an allocation above 512 MB is a sanitizer error.
extern "C" const char* __asan_default_options() { return "max_allocation_size_mb=512"; }

namespace {

// One version for writing and for reading throughout.
constexpr double kVersion = 2.1;

// Records are kept apart from their bytes, so a case can change any field and Encode writes it as
// the writer would, with solid 1 current.
struct Project {
  std::vector<tAlakzat> solids = {fixtures::RichSolid(0), fixtures::RichSolid(1)};
  SceneBlock scene = fixtures::RichScene();

  std::string Encode() const { return EncodeProject(solids, 1, scene, kVersion); }
};

enum class Outcome { Ok, FormatError, NewerVersion, Other };

// Anything other than the two file errors counts as Other, which the robustness tests forbid.
Outcome Try(const std::function<void()>& read) {
  try {
    read();
    return Outcome::Ok;
  } catch (const FileFormatError&) {
    return Outcome::FormatError;
  } catch (const NewerVersionError&) {
    return Outcome::NewerVersion;
  } catch (...) {
    return Outcome::Other;
  }
}

// Every reader over the same bytes.
std::vector<Outcome> ReadAll(const std::string& bytes) {
  // The same bytes go to all three decoders, so project bytes also reach the solid file reader and
  // must end there in an allowed outcome too.
  return {Try([&] { DecodeProject(Bytes(bytes), kVersion); }),
          Try([&] { DecodeProjectSolids(Bytes(bytes), kVersion); }),
          Try([&] { DecodeSolidFile(Bytes(bytes), kVersion); })};
}

}  // namespace

TEST(FileValidation, StructuralNumbersOutOfRangeRefuseTheFile) {
  struct Case {
    const char* name;
    std::function<void(Project&)> spoil;
  };
  // Each solid has seven vertices, numbered 1 to 7 by edges, faces and triangles, so 0, -1, 8 and
  // 99 are out of range. A face needs at least three vertices.
  const Case cases[] = {
      {"edge start 0", [](Project& p) { p.solids[0].Elek[0].Csucs1 = 0; }},
      {"edge end past the vertices", [](Project& p) { p.solids[1].Elek[2].Csucs2 = 8; }},
      {"face vertex negative", [](Project& p) { p.solids[0].Lapok[1].Csucsok[1] = -1; }},
      {"face vertex past the vertices", [](Project& p) { p.solids[0].Lapok[0].Csucsok[5] = 8; }},
      {"face of two vertices", [](Project& p) { p.solids[0].Lapok[1].Csucsok = {1, 2}; }},
      {"face of no vertex", [](Project& p) { p.solids[0].Lapok[1].Csucsok.clear(); }},
      {"triangle vertex past the vertices", [](Project& p) { p.solids[1].Lapok[0].Haromszogek[3].Csucs3 = 99; }},
      {"animation kind 6", [](Project& p) { p.solids[0].AnimLepesek[1].Tipus = 6; }},
      {"animation motion 2", [](Project& p) { p.solids[0].AnimLepesek[0].Mozgas = 2; }},
  };
  for (const Case& c : cases) {
    Project p;
    c.spoil(p);
    EXPECT_THROW(DecodeProject(Bytes(p.Encode()), kVersion), FileFormatError) << c.name;
  }
  Project valid;
  // Vertex 7 is the apex, the highest valid number.
  valid.solids[0].Elek[0].Csucs1 = 7;  // the last vertex
  EXPECT_NO_THROW(DecodeProject(Bytes(valid.Encode()), kVersion));
}

TEST(FileValidation, NonFiniteNumbersRefuseTheFile) {
  // The writer stores no such number, so each case stores a marker and
  // then puts the bad number's bytes in its place.
  constexpr float kMarker = 1234.5f;
  struct Case {
    const char* name;
    std::function<void(Project&)> mark;
    float bad;
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  const Case cases[] = {
      {"vertex coordinate NaN", [](Project& p) { p.solids[0].Csucsok[3].Y = kMarker; }, nan},
      {"triangle normal infinite", [](Project& p) { p.solids[0].Lapok[0].Haromszogek[0].NZ = kMarker; }, inf},
      {"constant value NaN", [](Project& p) { p.scene.KonstansErtekek[1] = kMarker; }, nan},
      {"camera minus infinity", [](Project& p) { p.scene.KameraPoz[2] = kMarker; }, -inf},
  };
  const auto bytesOf = [](float v) {
    BinaryWriter w;
    w.I32(std::bit_cast<std::int32_t>(v));
    return w.Bytes();
  };
  for (const Case& c : cases) {
    Project p;
    c.mark(p);
    std::string bytes = p.Encode();
    // The marker's four bytes are found in the encoding and overwritten with the bad value's, so
    // the damage sits in the very field the case names. The assertion catches a marker that never
    // reached the bytes.
    const std::size_t at = bytes.find(bytesOf(kMarker));
    ASSERT_NE(at, std::string::npos) << c.name;
    bytes.replace(at, 4, bytesOf(c.bad));
    EXPECT_THROW(DecodeProject(Bytes(bytes), kVersion), FileFormatError) << c.name;
  }
}

TEST(FileValidation, SoftNumbersAreRepaired) {
  struct Case {
    const char* name;
    std::function<void(Project&)> spoil;
    std::function<bool(const ProjectFileData&)> repaired;
  };
  // Layers and labels are numbered from 1, with 0 for none. With two of each, 2 is kept, while 3,
  // 9, 200 and -1 become 0.
  const Case cases[] = {
      {"vertex layer past the layers", [](Project& p) { p.solids[0].Csucsok[0].Folia = 3; },
       [](const ProjectFileData& d) { return d.Alakzatok[0].Csucsok[0].Folia == 0; }},
      {"edge layer 200", [](Project& p) { p.solids[0].Elek[1].Folia = 200; },
       [](const ProjectFileData& d) { return d.Alakzatok[0].Elek[1].Folia == 0; }},
      {"face layer past the layers", [](Project& p) { p.solids[1].Lapok[1].Folia = 3; },
       [](const ProjectFileData& d) { return d.Alakzatok[1].Lapok[1].Folia == 0; }},
      {"default layer past the layers", [](Project& p) { p.solids[0].AlapFolia = 9; },
       [](const ProjectFileData& d) { return d.Alakzatok[0].AlapFolia == 0; }},
      {"last layer kept", [](Project& p) { p.solids[0].Csucsok[0].Folia = 2; },
       [](const ProjectFileData& d) { return d.Alakzatok[0].Csucsok[0].Folia == 2; }},
      {"vertex label past the labels", [](Project& p) { p.solids[0].Csucsok[0].Cimke = 3; },
       [](const ProjectFileData& d) { return d.Alakzatok[0].Csucsok[0].Cimke == 0; }},
      {"vertex label negative", [](Project& p) { p.solids[0].Csucsok[1].Cimke = -1; },
       [](const ProjectFileData& d) { return d.Alakzatok[0].Csucsok[1].Cimke == 0; }},
      {"edge label past the labels", [](Project& p) { p.solids[0].Elek[0].Cimke = 2; },
       [](const ProjectFileData& d) { return d.Alakzatok[0].Elek[0].Cimke == 0; }},
      {"face label past the labels", [](Project& p) { p.solids[0].Lapok[0].Cimke = 3; },
       [](const ProjectFileData& d) { return d.Alakzatok[0].Lapok[0].Cimke == 0; }},
      {"last label kept", [](Project& p) { p.solids[0].Lapok[1].Cimke = 2; },
       [](const ProjectFileData& d) { return d.Alakzatok[0].Lapok[1].Cimke == 2; }},
      {"unknown constant unbound, value kept",
       [](Project& p) {
         // With two constants, indexes 0 and 1 are known. The index 2 and the index 99 are
         // unbound, yet the coordinate keeps its value -2.5.
         p.solids[1].Csucsok[6].KonstansZ = 2;
         p.solids[1].Csucsok[0].KonstansX = 99;
       },
       [](const ProjectFileData& d) {
         const auto& v = d.Alakzatok[1].Csucsok;
         return v[6].KonstansZ == KonstansNincs && v[6].Z == -2.5f && v[0].KonstansX == KonstansNincs;
       }},
      {"known constant kept", [](Project& p) { p.solids[1].Csucsok[6].KonstansZ = 1; },
       [](const ProjectFileData& d) { return d.Alakzatok[1].Csucsok[6].KonstansZ == 1; }},
      {"flags read as 0 or 1",
       [](Project& p) {
         // Any non-zero flag byte is read as 1, whether it is 2, 0x80, 7, 9 or 3.
         p.solids[0].Lathato = 2;
         p.solids[0].Lapok[0].Onmetszo = 0x80;
         p.solids[0].Foliak[1].Lathato = 7;
         p.scene.Csillog = 9;
         p.scene.Perspektiv = 3;
       },
       [](const ProjectFileData& d) {
         return d.Alakzatok[0].Lathato == 1 && d.Alakzatok[0].Lapok[0].Onmetszo == 1 &&
                d.Alakzatok[0].Foliak[1].Lathato == 1 && d.Szene.Csillog == 1 && d.Szene.Perspektiv == 1;
       }},
      {"current solid past the list", [](Project& p) { p.scene.AktAlakzat = 5; },
       [](const ProjectFileData& d) { return d.Szene.AktAlakzat == 1; }},
      {"current solid negative", [](Project& p) { p.scene.AktAlakzat = -3; },
       [](const ProjectFileData& d) { return d.Szene.AktAlakzat == 0; }},
      {"no solid, no current solid",
       [](Project& p) {
         // Without solids the current solid becomes -1. The cases above clamp 5 to 1, the last of
         // two solids, and -3 to 0.
         p.solids.clear();
         p.scene.AktAlakzat = 0;
       },
       [](const ProjectFileData& d) { return d.Szene.AktAlakzat == -1; }},
  };
  // Each checker looks only at the field its case spoiled.
  for (const Case& c : cases) {
    Project p;
    c.spoil(p);
    const ProjectFileData data = DecodeProject(Bytes(p.Encode()), kVersion);
    EXPECT_TRUE(c.repaired(data)) << c.name;
  }
}

TEST(FileValidation, SolidFilesAndListingsLeaveConstantIndexesToTheOpenProject) {
  tAlakzat solid = fixtures::RichSolid(0);
  // A solid file and a listing keep constant index 3 as stored, since which constants exist
  // depends on the project the solid ends up in. Only the full project read unbinds it against its
  // own scene block.
  solid.Csucsok[6].KonstansZ = 3;
  EXPECT_EQ(DecodeSolidFile(Bytes(EncodeSolidFile(solid, kVersion)), kVersion).Alakzat.Csucsok[6].KonstansZ, 3);
  const std::string project = EncodeProject(std::vector<tAlakzat>{solid}, 1, SceneBlock{}, kVersion);
  EXPECT_EQ(DecodeProjectSolids(Bytes(project), kVersion).Alakzatok[0].Csucsok[6].KonstansZ, 3);
  EXPECT_EQ(DecodeProject(Bytes(project), kVersion).Alakzatok[0].Csucsok[6].KonstansZ, KonstansNincs);
}

TEST(FileRobustness, EveryTruncationIsAFormatError) {
  const std::string project = Project{}.Encode();
  const std::string solid = EncodeSolidFile(fixtures::RichSolid(3), kVersion);
  // Every prefix, from empty to one byte short, must be a format error. ASSERT stops at the first
  // cut that is not and prints its length.
  for (std::size_t cut = 0; cut < project.size(); ++cut)
    ASSERT_EQ(Try([&] { DecodeProject(Bytes(project.substr(0, cut)), kVersion); }), Outcome::FormatError) << cut;
  for (std::size_t cut = 0; cut < solid.size(); ++cut)
    ASSERT_EQ(Try([&] { DecodeSolidFile(Bytes(solid.substr(0, cut)), kVersion); }), Outcome::FormatError) << cut;
  EXPECT_EQ(Try([&] { DecodeProject(Bytes(project), kVersion); }), Outcome::Ok);
}

TEST(FileRobustness, SeededByteFlipsEndInAnErrorOrInSuccess) {
  const std::string files[] = {Project{}.Encode(), EncodeSolidFile(fixtures::RichSolid(2), kVersion)};
  // A fixed seed makes every round repeatable, and the round number in the message finds a failing
  // one.
  std::mt19937 random(20240521);
  for (const std::string& original : files) {
    for (int round = 0; round < 3000; ++round) {
      std::string bytes = original;
      // One to four positions get random bytes, possibly their own value, so some rounds leave a
      // valid file and are allowed to succeed.
      const int flips = 1 + static_cast<int>(random() % 4);
      for (int i = 0; i < flips; ++i)
        bytes[random() % bytes.size()] = static_cast<char>(random() % 256);
      for (const Outcome outcome : ReadAll(bytes)) ASSERT_NE(outcome, Outcome::Other) << "round " << round;
    }
  }
}

TEST(FileRobustness, AHugeCountFailsAtOnce) {
  // One default solid and a default scene fix the layout, so each offset below points at one I32
  // count or length in this encoding. Any change to the layout moves them.
  const std::string valid = EncodeProject(std::vector<tAlakzat>(1), 1, SceneBlock{}, kVersion);
  // Offsets of the counts in a project with one empty solid.
  struct Case {
    const char* name;
    std::size_t offset;
  };
  const std::size_t section = 20;
  const Case cases[] = {
      {"solids", 8},
      {"vertices", section},
      {"edges", section + 4},
      {"faces", section + 8},
      {"animation steps", section + 12},
      {"name length", section + 45},
      {"vertex labels", section + 53},
      {"description length", section + 65},
      {"constants", section + 74 + 102 - 4},
  };
  for (const Case& c : cases) {
    std::string bytes = valid;
    const std::int32_t huge = std::numeric_limits<std::int32_t>::max();
    // Each count in turn becomes 2^31-1. The reader must refuse it against the bytes left instead
    // of allocating for it, which the 512 MB limit would catch.
    std::memcpy(bytes.data() + c.offset, &huge, 4);
    EXPECT_EQ(Try([&] { DecodeProject(Bytes(bytes), kVersion); }), Outcome::FormatError) << c.name;
  }
  // A 16-byte solid file claiming 2^31-1 vertices.
  BinaryWriter w;
  w.F64(kVersion);
  w.I32(std::numeric_limits<std::int32_t>::max());
  w.I32(0);
  // The 16 bytes are the 8-byte version and two I32 counts.
  EXPECT_EQ(Try([&] { DecodeSolidFile(Bytes(w.Bytes()), kVersion); }), Outcome::FormatError);
}

namespace {

// Every solid of the project keeps its element numbers inside its arrays.
bool Consistent(const ProjectState& s) {
  // The stored solid count must match the list.
  if (s.AlakzatSzam != static_cast<int>(s.Alakzatok.size())) return false;
  // The current solid is -1 exactly when there are no solids, and otherwise an index into the
  // list.
  if (s.AktAlakzat < -1 || s.AktAlakzat >= s.AlakzatSzam || (s.AlakzatSzam > 0) != (s.AktAlakzat >= 0)) return false;
  for (const tAlakzat& a : s.Alakzatok) {
    // Vertex numbers are 1-based, valid from 1 to the vertex count.
    const auto inside = [&](std::int32_t v) { return v >= 1 && static_cast<std::size_t>(v) <= a.Csucsok.size(); };
    for (const tEl& e : a.Elek)
      if (!inside(e.Csucs1) || !inside(e.Csucs2)) return false;
    for (const tLap& f : a.Lapok) {
      for (const std::int32_t v : f.Csucsok)
        if (!inside(v)) return false;
      for (const tHaromszog& t : f.Haromszogek)
        if (!inside(t.Csucs1) || !inside(t.Csucs2) || !inside(t.Csucs3)) return false;
    }
  }
  return true;
}

}  // namespace

// The readers' routines over damaged files of an old version (face analysis
// and normals run on what was read) and of the current one (the insertion
// analyses every solid): each ends in its message or in an open file.
TEST(FileRobustness, DamagedFilesThroughTheOpeningRoutines) {
  const std::vector<tAlakzat> solids = {fixtures::MarkedSolid(0), fixtures::MarkedSolid(1)};
  const SceneBlock scene = fixtures::RichScene();
  struct Source {
    std::string project, solid;
  };
  // One source is an old 1.1 encoding built by the oldfiles helpers, the other the current
  // version. Each has a project and a solid file.
  const Source sources[] = {
      {oldfiles::OldProject(1.1, oldfiles::GatesAt(1.1), solids, scene),
       oldfiles::OldSolidFile(1.1, oldfiles::GatesAt(1.1), solids[0])},
      {EncodeProject(solids, 1, scene, kVersion), EncodeSolidFile(solids[1], kVersion)},
  };
  FileTestDir dir;
  const std::string projectPath = dir.Path("p.vxr"), solidPath = dir.Path("s.vxa");
  // A fixed seed makes the damage repeatable, and SCOPED_TRACE reports the round of a failure.
  std::mt19937 random(7);
  // Written plainly: the test needs no safe replace of the file.
  const auto writeDamaged = [&](const std::string& path, std::string bytes) {
    // Each write overwrites one to four random positions with random bytes.
    const int flips = 1 + static_cast<int>(random() % 4);
    for (int i = 0; i < flips; ++i) bytes[random() % bytes.size()] = static_cast<char>(random() % 256);
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
  };
  for (const Source& source : sources) {
    for (int round = 0; round < 100; ++round) {
      SCOPED_TRACE(round);
      writeDamaged(projectPath, source.project);
      writeDamaged(solidPath, source.solid);
      // A fresh state and host each round keep one round's damage from carrying into the next.
      ProjectState state;
      FakeHost host;
      host.UseDefaultSettings();
      // On the same state, these run in order: opening the project, loading a solid file into it,
      // listing a project's solids, then inserting them all. None may throw, and each must leave
      // the state consistent.
      ASSERT_NO_THROW(ProjectBetoltes(state, host, projectPath));
      ASSERT_TRUE(Consistent(state));
      ASSERT_NO_THROW(AlakzatFajlBetoltes(state, host, solidPath));
      ASSERT_TRUE(Consistent(state));
      ExternalProject external;
      FakeItemList lista;
      ASSERT_NO_THROW(ProjectAlakzatListaBetoltes(state, host, external, lista, projectPath));
      // Indexes 0 to KulsoAlakzatSzam - 1 select every listed solid, however many the damaged
      // listing yields, including none.
      std::vector<int> every(static_cast<std::size_t>(external.KulsoAlakzatSzam));
      std::iota(every.begin(), every.end(), 0);
      ASSERT_NO_THROW(AlakzatBeszurasProjectbol(state, host, external, every, "p.vxr"));
      ASSERT_TRUE(Consistent(state));
    }
  }
}

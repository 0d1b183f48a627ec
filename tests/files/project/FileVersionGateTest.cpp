/*
 * Checks that the project and solid file readers take from each older version exactly the fields
 * that version carries, using files built by hand in oldfiles. Each row of kRows is written both
 * as a project and as a solid file, decoded with program version 2.1, and compared through Dump
 * with what ExpectedSolid and ExpectedScene give for the same gates. Further tests pin the byte
 * size of an empty section and of an empty scene block per version. They also show that the scene
 * block is read by the last section's version, and that newer or non-finite version numbers are
 * refused with the matching error.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "files/project/BinaryWriter.h"
#include "files/project/FileErrors.h"
#include "files/project/ProjectFile.h"
#include "tests/files/project/FileFixtures.h"
#include "tests/files/project/OldFiles.h"

using fixtures::Bytes;
using fixtures::Dump;

namespace {

using namespace oldfiles;

// Two solids are written, so the current solid points at the second; where a version has no view
// state, ExpectedScene expects 0 back instead.
SceneBlock SceneOfTwoSolids() {
  SceneBlock s = fixtures::RichScene();
  s.AktAlakzat = 1;
  return s;
}

}  // namespace

TEST(FileVersionGates, EachVersionCarriesExactlyItsFields) {
  const std::vector<tAlakzat> solids = {fixtures::RichSolid(0), fixtures::RichSolid(1)};
  const SceneBlock scene = SceneOfTwoSolids();
  // SCOPED_TRACE labels every failure inside the loop with the row's version, since one test walks
  // all rows.
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.version);
    const std::string bytes = OldProject(row.version, row.has, solids, scene);
    const ProjectFileData data = DecodeProject(Bytes(bytes), 2.1);
    EXPECT_EQ(data.FajlVerzio, row.version);
    ASSERT_EQ(data.Alakzatok.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i)
      EXPECT_EQ(Dump(data.Alakzatok[i]), Dump(ExpectedSolid(solids[i], row.has))) << "solid " << i;
    EXPECT_EQ(Dump(data.Szene), Dump(ExpectedScene(scene, row.has)));

    // A single version double followed by one section without the axes byte is a solid file of
    // that version.
    OldFileBuilder vxa(row.has);
    vxa.w.F64(row.version);
    vxa.Section(solids[0], false);
    const SolidFileData solid = DecodeSolidFile(Bytes(vxa.w.Bytes()), 2.1);
    EXPECT_EQ(Dump(solid.Alakzat), Dump(ExpectedSolid(solids[0], row.has)));
  }
}

TEST(FileVersionGates, EmptySectionAndSceneSizesByVersion) {
  struct Size {
    double version;
    std::size_t section, scene;
  };
  // Each gate adds a fixed count. The four layer bytes take a section from 49 to 53. View state
  // adds 3 bytes, an I32 and a color, 100 - 89 = 11. The check options add 3, giving 103.
  // Interval, face mode, perspective, description and author add 14, giving 117.
  const Size sizes[] = {{1.0, 49, 89}, {1.1, 49, 100}, {2.0, 53, 103}, {2.1, 74, 117}};
  for (const Size& s : sizes) {
    OldFileBuilder section(GatesAt(s.version)), scene(GatesAt(s.version));
    // true adds the axes byte, as in a project section, so these are project section sizes.
    section.Section(tAlakzat{}, true);
    scene.Scene(SceneBlock{});
    EXPECT_EQ(section.w.Bytes().size(), s.section) << s.version;
    EXPECT_EQ(scene.w.Bytes().size(), s.scene) << s.version;
  }
}

TEST(FileVersionGates, TheSceneBlockFollowsTheLastSectionsVersion) {
  const Row& old = kRows[0];   // 1.0: no view state, no check options, ...
  const Row& full = kRows[std::size(kRows) - 1];
  // The first builder writes the 2.1 header with a solid count of 2, then one full 2.1 section.
  OldFileBuilder sections(full.has);
  sections.w.F64(2.1);
  sections.w.I32(2);
  sections.w.F64(2.1);
  sections.Section(fixtures::RichSolid(0), true);
  // The second builder continues the same byte stream: a section marked 1.0 and a scene block laid
  // out by 1.0 rules.
  OldFileBuilder tail(old.has);
  tail.w.F64(1.0);
  tail.Section(fixtures::RichSolid(1), true);
  tail.Scene(SceneOfTwoSolids());
  const std::string bytes = sections.w.Bytes() + tail.w.Bytes();

  const ProjectFileData data = DecodeProject(Bytes(bytes), 2.1);
  // The scene is read by the 1.0 of the last section, not by the 2.1 in the file header.
  EXPECT_EQ(data.SceneVersion(), 1.0);
  EXPECT_EQ(Dump(data.Alakzatok[0]), Dump(ExpectedSolid(fixtures::RichSolid(0), full.has)));
  EXPECT_EQ(Dump(data.Alakzatok[1]), Dump(ExpectedSolid(fixtures::RichSolid(1), old.has)));
  EXPECT_EQ(Dump(data.Szene), Dump(ExpectedScene(SceneOfTwoSolids(), old.has)));
}

TEST(FileVersionGates, NewerVersionsAreRefusedAndCarryTheVersionFound) {
  const std::vector<tAlakzat> solids = {fixtures::RichSolid(0)};
  std::string newerFile = EncodeProject(solids, 1, fixtures::RichScene(), 2.1);
  BinaryWriter v22;
  v22.F64(2.2);
  // The file version double sits at offset 0.
  newerFile.replace(0, 8, v22.Bytes());
  std::string newerSection = EncodeProject(solids, 1, fixtures::RichScene(), 2.1);
  // The first section's version follows the 8-byte file version and the 4-byte solid count, so it
  // starts at offset 12.
  newerSection.replace(12, 8, v22.Bytes());
  std::string newerSolid = EncodeSolidFile(solids[0], 2.1);
  newerSolid.replace(0, 8, v22.Bytes());

  // Gives the version carried by a NewerVersionError, or 0.0 when the call returns normally. Any
  // other exception escapes and fails the test.
  const auto versionOf = [](auto&& decode) {
    try {
      decode();
    } catch (const NewerVersionError& e) {
      return e.Version;
    }
    return 0.0;
  };
  EXPECT_EQ(versionOf([&] { DecodeProject(Bytes(newerFile), 2.1); }), 2.2);
  EXPECT_EQ(versionOf([&] { DecodeProject(Bytes(newerSection), 2.1); }), 2.2);
  // Listing the solids only refuses a newer file in the same way as a full read.
  EXPECT_EQ(versionOf([&] { DecodeProjectSolids(Bytes(newerFile), 2.1); }), 2.2);
  EXPECT_EQ(versionOf([&] { DecodeSolidFile(Bytes(newerSolid), 2.1); }), 2.2);
  // Only the version is read of a newer file.
  EXPECT_EQ(versionOf([&] { DecodeProject(Bytes(v22.Bytes()), 2.1); }), 2.2);
  // The program's own version is the last one read; the next double above it is not.
  std::string justAbove = EncodeSolidFile(solids[0], 2.1);
  BinaryWriter above;
  // The smallest double above 2.1 must already count as newer, so the comparison is strict with no
  // tolerance.
  above.F64(std::nextafter(2.1, 3.0));
  justAbove.replace(0, 8, above.Bytes());
  EXPECT_EQ(versionOf([&] { DecodeSolidFile(Bytes(justAbove), 2.1); }), std::nextafter(2.1, 3.0));
}

TEST(FileVersionGates, NonFiniteVersionsAreFormatErrors) {
  // NaN, +inf and -inf all fail, whether the file is read as a project or as a solid file.
  for (const double bad : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                           -std::numeric_limits<double>::infinity()}) {
    BinaryWriter w;
    w.F64(bad);
    // A zero solid count after the version leaves the version as the only bad field.
    w.I32(0);
    EXPECT_THROW(DecodeProject(Bytes(w.Bytes()), 2.1), FileFormatError);
    EXPECT_THROW(DecodeSolidFile(Bytes(w.Bytes()), 2.1), FileFormatError);
  }
}

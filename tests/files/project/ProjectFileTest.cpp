/*
 * Round-trips projects and solid files of the current version 2.1 through EncodeProject,
 * DecodeProject, DecodeProjectSolids and EncodeSolidFile. Solids are compared through Dump after
 * StoredPart has emptied the fields the format does not keep. Other tests pin exact byte sizes and
 * the scene block's byte order, and check that the solid list can be taken from a file cut inside
 * its scene block. They also cover a bad vertex number deep in a large face list, and the clamping
 * of the animation interval.
 */
#include <gtest/gtest.h>

#include "files/project/FileErrors.h"
#include "files/project/ProjectFile.h"
#include "tests/files/project/FileFixtures.h"

using fixtures::Bytes;
using fixtures::Dump;
using fixtures::Hex;

namespace {

// The version both written and accepted by the reader in every test here.
constexpr double kVersion = 2.1;

std::vector<tAlakzat> RichSolids(int count) {
  std::vector<tAlakzat> solids;
  for (int i = 0; i < count; ++i) solids.push_back(fixtures::RichSolid(i));
  return solids;
}

// What a reader gives back for a solid: the fields that are never stored are empty.
tAlakzat StoredPart(tAlakzat a) {
  // Transformations, step directions, animation states and face highlights are not written, so
  // they come back cleared or defaulted.
  a.Transzformaciok.clear();
  for (tAnimLepes& s : a.AnimLepesek) s.Irany = 0;
  a.AnimAllapotok.assign(a.AnimLepesek.size(), tAnimAllapot{});
  for (tLap& f : a.Lapok) f.Kiemelt = 0;
  return a;
}

// A solid of more faces than a reader copies on one thread, of three to
// seven vertices and none to three triangles each.
tAlakzat ManyFaces() {
  // RichSolid(5) supplies the vertices that the added faces refer to.
  tAlakzat a = fixtures::RichSolid(5);
  const auto vertices = static_cast<std::int32_t>(a.Csucsok.size());
  for (std::int32_t i = 0; i < 40000; ++i) {
    tLap f;
    // A face gets 3 + i % 5 vertices, 3 to 7. The index 1 + (i + 3c) % vertices stays in the
    // 1-based range 1 to vertices.
    for (std::int32_t c = 0; c < 3 + i % 5; ++c) f.Csucsok.push_back(1 + (i + 3 * c) % vertices);
    // i % 4 gives none to three triangles. Each triangle's third vertex is the last one, numbered
    // vertices.
    for (std::int32_t t = 0; t < i % 4; ++t)
      f.Haromszogek.push_back({1 + t, 1 + (i + t) % vertices, vertices, 0.25f * static_cast<float>(t), -1, 0});
    // A color from the face index makes every face distinct, so a misplaced face shows in the Dump
    // comparison.
    f.Szin = static_cast<TColor>(i);
    f.Elojel = '+';
    a.Lapok.push_back(f);
  }
  return a;
}

}  // namespace

TEST(ProjectFile, ASolidOfManyFacesReadsBackFaceByFace) {
  const std::vector<tAlakzat> solids = {ManyFaces(), fixtures::RichSolid(2)};
  const ProjectFileData data =
      DecodeProject(Bytes(EncodeProject(solids, 1, fixtures::RichScene(), kVersion)), kVersion);
  ASSERT_EQ(data.Alakzatok.size(), 2u);
  for (std::size_t i = 0; i < 2; ++i) EXPECT_EQ(Dump(data.Alakzatok[i]), Dump(StoredPart(solids[i]))) << i;
}

TEST(ProjectFile, AVertexNumberOutOfRangeLateInManyFacesRefusesTheFile) {
  tAlakzat solid = ManyFaces();
  // The last face, i = 39999, has 39999 % 4 = 3 triangles, so index 2 exists. Its vertex set to
  // vertices + 1 is one past the 1-based range.
  solid.Lapok.back().Haromszogek[2].Csucs2 = static_cast<std::int32_t>(solid.Csucsok.size()) + 1;
  const std::string bytes = EncodeProject(std::span(&solid, 1), 1, fixtures::RichScene(), kVersion);
  EXPECT_THROW(DecodeProject(Bytes(bytes), kVersion), FileFormatError);
}

TEST(ProjectFile, AnEmptyProjectIs129Bytes) {
  const std::string bytes = EncodeProject({}, 1, SceneBlock{}, kVersion);
  // 129 is the 12 header bytes plus the 117-byte 2.1 scene block.
  ASSERT_EQ(bytes.size(), 129u);
  // The first twelve bytes are the version double and the four-byte solid count, here zero.
  EXPECT_EQ(Hex(bytes.substr(0, 12)), "CD CC CC CC CC CC 00 40 00 00 00 00");
}

TEST(ProjectFile, AnEmptySolidTakes74BytesInAProjectAnd73InASolidFile) {
  tAlakzat empty;
  // One default solid adds its 8-byte section version and a 74-byte empty section.
  EXPECT_EQ(EncodeProject(std::vector<tAlakzat>(1), 0, SceneBlock{}, kVersion).size(), 129u + 8 + 74);
  // 81 is the 8-byte version plus a 73-byte section, one less than in a project because a solid
  // file has no axes byte.
  EXPECT_EQ(EncodeSolidFile(empty, kVersion).size(), 81u);
}

TEST(ProjectFile, TheSceneBlockOfAnEmptyProjectHasItsBytesInOrder) {
  SceneBlock s;
  s.Feny1.Be = 1;
  s.KameraFeny1 = 1;
  s.KameraFeny1Ismet = 1;
  s.AktAlakzat = -1;
  s.HatterSzin = 0x00FFFFFF;
  s.LapRajzolasMod = 1;
  s.Perspektiv = 1;
  s.KonstansBetuk = {'a'};
  s.KonstansErtekek = {1.0f};
  s.AnimLepesIntervallum = 10;
  s.ProjectSzerzo = "abc";
  // Dropping the 12 header bytes leaves the scene block alone, since there are no sections.
  const std::string bytes = EncodeProject({}, 1, s, kVersion).substr(12);
  EXPECT_EQ(Hex(bytes),
            // light 1: on, X Y Z intensity, headlight, R G B
            "01 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 01 00 00 00 00 00 00 00 00 00 00 00 00 "
            // light 2
            "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "
            // ambient, shininess, headlights again, only current, current solid, background
            "00 00 00 00 00 00 00 00 00 00 00 00 00 01 00 00 FF FF FF FF FF FF FF 00 "
            // camera, face drawing mode, perspective
            "00 00 00 00 00 00 00 00 00 00 00 00 01 01 "
            // constants: count, letters, values
            "01 00 00 00 61 00 00 80 3F "
            // check options, interval, description, author
            "00 00 00 0A 00 00 00 00 00 00 00 03 00 00 00 00 61 62 63");
}

TEST(ProjectFile, ASavedProjectReadsBackInEveryStoredField) {
  std::vector<tAlakzat> solids = RichSolids(3);
  // Fields that are not stored are given non-default values to show they do not come back;
  // StoredPart clears them on the expected side.
  solids[1].Transzformaciok.resize(2);
  solids[1].AnimLepesek[0].Irany = 1;
  solids[1].AnimAllapotok[0].SzunetSzamlaloElotte = 5;
  solids[1].AnimAllapotok[0].Eltolas[1] = 0.5f;
  solids[2].Lapok[0].Kiemelt = 1;
  const SceneBlock scene = fixtures::RichScene();

  const std::string bytes = EncodeProject(solids, 1, scene, kVersion);
  const ProjectFileData data = DecodeProject(Bytes(bytes), kVersion);

  EXPECT_EQ(data.FajlVerzio, kVersion);
  ASSERT_EQ(data.Alakzatok.size(), solids.size());
  for (std::size_t i = 0; i < solids.size(); ++i) {
    EXPECT_EQ(data.SzakaszVerziok[i], kVersion);
    EXPECT_EQ(Dump(data.Alakzatok[i]), Dump(StoredPart(solids[i]))) << "solid " << i;
  }
  // The axes byte of the sections comes back as an optional holding the 1 that was written.
  EXPECT_EQ(data.KoordTengelyMutat, std::optional<std::uint8_t>(1));
  EXPECT_EQ(Dump(data.Szene), Dump(scene));
}

TEST(ProjectFile, WriteReadWriteGivesIdenticalBytes) {
  const std::string first = EncodeProject(RichSolids(4), 0, fixtures::RichScene(), kVersion);
  const ProjectFileData data = DecodeProject(Bytes(first), kVersion);
  // Dereferencing the optional is valid because four solids were written, so an axes byte was
  // read.
  const std::string second = EncodeProject(data.Alakzatok, *data.KoordTengelyMutat, data.Szene, kVersion);
  EXPECT_EQ(Hex(second), Hex(first));
}

TEST(ProjectFile, ASolidFileReadsBackInEveryStoredField) {
  const tAlakzat solid = fixtures::RichSolid(7);
  const std::string bytes = EncodeSolidFile(solid, kVersion);
  const SolidFileData data = DecodeSolidFile(Bytes(bytes), kVersion);
  EXPECT_EQ(data.Verzio, kVersion);
  EXPECT_EQ(Dump(data.Alakzat), Dump(StoredPart(solid)));
  // Re-encoding what was read gives the same bytes.
  EXPECT_EQ(EncodeSolidFile(data.Alakzat, kVersion), bytes);
}

TEST(ProjectFile, AProjectWithoutSolidsKeepsNoAxesByteAndNoCurrentSolid) {
  SceneBlock scene = fixtures::RichScene();
  scene.AktAlakzat = -1;
  const ProjectFileData data = DecodeProject(Bytes(EncodeProject({}, 1, scene, kVersion)), kVersion);
  EXPECT_TRUE(data.Alakzatok.empty());
  // With no sections no axes byte exists, so the optional stays empty rather than defaulting.
  EXPECT_FALSE(data.KoordTengelyMutat.has_value());
  EXPECT_EQ(data.SceneVersion(), kVersion);
  EXPECT_EQ(data.Szene.AktAlakzat, -1);
}

TEST(ProjectFile, ListingSolidsStopsBeforeTheSceneBlock) {
  const SceneBlock scene = fixtures::RichScene();
  const std::string bytes = EncodeProject(RichSolids(2), 1, scene, kVersion);
  // The scene block's length is an empty project's size minus its 12 header bytes, so subtracting
  // it from the whole file gives the offset where the scene starts.
  const std::size_t sceneStart = bytes.size() - (EncodeProject({}, 1, scene, kVersion).size() - 12);
  // Cutting the file at the scene start, or 3 bytes into the scene, still lists both solids,
  // because listing reads no further than the sections.
  for (const std::size_t cut : {bytes.size(), sceneStart, sceneStart + 3}) {
    const ProjectFileData data = DecodeProjectSolids(Bytes(bytes.substr(0, cut)), kVersion);
    ASSERT_EQ(data.Alakzatok.size(), 2u);
    EXPECT_EQ(data.Alakzatok[1].Nev, fixtures::RichSolid(1).Nev);
  }
  // One byte short of the sections is a format error.
  EXPECT_THROW(DecodeProjectSolids(Bytes(bytes.substr(0, sceneStart - 1)), kVersion), FileFormatError);
}

namespace {

TEST(ProjectFile, TheAnimationIntervalIsReadWithinTheDialogsRange) {
  const struct {
    std::int32_t stored, read;
  } cases[] = {{-5, 1}, {0, 1}, {1, 1}, {25, 25}, {10000, 10000}, {10001, 10000}};
  for (const auto& c : cases) {
    SceneBlock scene;
    scene.AnimLepesIntervallum = c.stored;
    const std::string bytes = EncodeProject({}, 0, scene, kVersion);
    EXPECT_EQ(DecodeProject(Bytes(bytes), kVersion).Szene.AnimLepesIntervallum, c.read) << c.stored;
  }
}

}  // namespace

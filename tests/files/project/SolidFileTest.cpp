/*
 * Tests saving the current solid to a solid file and opening solid files into a project. Project
 * builds a state of RichSolid fixtures with one constant and lets chosen solids be emptied; Open
 * calls AlakzatFajlBetoltes. An open fills the current solid if it has no vertices and otherwise
 * appends a new one, leaving every other solid as it was. Older files are upgraded without a
 * notice; a newer version leaves an empty new solid, and an unreadable file changes nothing.
 */
#include <gtest/gtest.h>

#include "files/project/FileAccess.h"
#include "files/project/FileErrors.h"
#include "files/project/ProjectFile.h"
#include "files/project/SolidFiles.h"
#include "fixtures/FakeHost.h"
#include "model/ProjectLifecycle.h"
#include "platform/core/AtomicFile.h"
#include "tests/files/FileTestDir.h"
#include "tests/files/project/FileFixtures.h"
#include "tests/files/project/OldFiles.h"

using fixtures::Dump;

namespace {

// A project of `solids` solids; the current one is `current`, and solids
// listed in `empty` have no vertices.
struct Project {
  ProjectState state;
  FakeHost host;

  // Solids start at RichSolid(10), so solid i is RichSolid(10 + i); the single constant 'a' with
  // 2.5 bounds which constant indices stay bound on open.
  Project(int solids, int current, std::vector<int> empty = {}) {
    host.UseDefaultSettings();
    for (int i = 0; i < solids; ++i) state.Alakzatok.push_back(fixtures::RichSolid(10 + i));
    for (const int i : empty) state.Alakzatok[static_cast<std::size_t>(i)].Csucsok.clear();
    state.AlakzatSzam = solids;
    state.AktAlakzat = current;
    state.KonstansBetuk = {'a'};
    state.KonstansErtekek = {2.5f};
  }
  void Open(const std::string& path) { AlakzatFajlBetoltes(state, host, path); }
};

// What opening a solid file gives: the stored fields, constants past the
// project's one constant unbound.
tAlakzat Opened(tAlakzat a) {
  // Animation states are not stored, so the expected solid gets one default state per animation
  // step.
  a.AnimAllapotok.assign(a.AnimLepesek.size(), tAnimAllapot{});
  return a;
}

}  // namespace

TEST(SolidFile, ASavedSolidOpensWithEveryStoredField) {
  FileTestDir dir;
  Project p(2, 1);
  // Transformations exist only in memory; Opened(RichSolid(11)) below expects none of them back.
  p.state.Alakzatok[1].Transzformaciok.resize(3);
  p.state.Modositott = true;
  p.state.ProjectFajlNev = "/x/projekt.vxr";
  p.host.CaptionText = "caption";
  // Only the current solid, index 1, is written.
  AlakzatFajlMentes(p.state, dir.Path("szilard.vxa"));
  // Saving a solid does not save the project.
  EXPECT_TRUE(p.state.Modositott);
  EXPECT_EQ(p.state.ProjectFajlNev, "/x/projekt.vxr");
  EXPECT_EQ(p.host.CaptionText, "caption");

  Project q(0, -1);
  q.Open(dir.Path("szilard.vxa"));
  ASSERT_EQ(q.state.AlakzatSzam, 1);
  EXPECT_EQ(q.state.AktAlakzat, 0);
  tAlakzat expected = Opened(fixtures::RichSolid(11));
  EXPECT_EQ(Dump(q.state.Current()), Dump(expected));
  EXPECT_TRUE(q.host.Messages.empty());
  EXPECT_FALSE(q.state.Modositott);
  // Opening a solid file asks for the camera to be reset to that solid.
  EXPECT_TRUE(q.state.AlakzatKameraVissza);
}

TEST(SolidFile, OpensIntoAnEmptyCurrentSolidOrANewOne) {
  struct Case {
    const char* name;
    int solids, current;
    std::vector<int> empty;
    int count, target;
  };
  const Case cases[] = {
      {"empty current solid in the middle", 3, 1, {1}, 3, 1},
      {"current solid has vertices", 3, 1, {0, 2}, 4, 3},
      {"no solid", 0, -1, {}, 1, 0},
  };
  FileTestDir dir;
  WriteWholeFile(dir.Path("s.vxa"), EncodeSolidFile(fixtures::RichSolid(1), 2.1));
  for (const Case& c : cases) {
    Project p(c.solids, c.current, c.empty);
    const std::vector<tAlakzat> before = p.state.Alakzatok;
    p.Open(dir.Path("s.vxa"));
    ASSERT_EQ(p.state.AlakzatSzam, c.count) << c.name;
    EXPECT_EQ(p.state.AktAlakzat, c.target) << c.name;
    EXPECT_EQ(p.state.Current().Nev, fixtures::RichSolid(1).Nev) << c.name;
    for (std::size_t i = 0; i < before.size(); ++i) {
      // Every solid except the target must be untouched by the open.
      if (static_cast<int>(i) == c.target) continue;
      EXPECT_EQ(Dump(p.state.Alakzatok[i]), Dump(before[i])) << c.name;
    }
    EXPECT_EQ(p.host.FakeListNamed("clb_AlakzatLista").Count(), c.count) << c.name;
  }
}

TEST(SolidFile, OlderSolidFilesAreUpgradedWithoutANotice) {
  struct Case {
    double version;
    bool analysed, normals;
  };
  const Case cases[] = {{1.1, true, true}, {2.0, false, true}, {2.035, false, true}, {2.045, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.version);
    FileTestDir dir;
    const oldfiles::Gates& has = oldfiles::GatesAt(c.version);
    WriteWholeFile(dir.Path("old.vxa"), oldfiles::OldSolidFile(c.version, has, fixtures::MarkedSolid(3)));
    // The current solid has vertices, so each open appends, giving two solids with the new one
    // current.
    Project p(1, 0);
    p.Open(dir.Path("old.vxa"));
    // Unlike a project, an older solid file opens without any notice.
    EXPECT_TRUE(p.host.Messages.empty());
    ASSERT_EQ(p.state.AlakzatSzam, 2);
    EXPECT_EQ(fixtures::FacesAnalysed(p.state.Current()), c.analysed);
    EXPECT_EQ(fixtures::NormalsRecomputed(p.state.Current()), c.normals);
    // Only when the open neither analyses faces nor recomputes normals is the whole solid compared
    // with what the old file stored.
    if (!c.analysed && !c.normals) {
      EXPECT_EQ(Dump(p.state.Current()), Dump(Opened(oldfiles::ExpectedSolid(fixtures::MarkedSolid(3), has))));
    }
  }
}

TEST(SolidFile, ConstantsTheProjectDoesNotHaveAreUnbound) {
  FileTestDir dir;
  tAlakzat solid = fixtures::RichSolid(0);
  // Index 3 lies past the project's single constant, while index 0 refers to it.
  solid.Csucsok[6].KonstansZ = 3;
  solid.Csucsok[5].KonstansX = 0;
  WriteWholeFile(dir.Path("k.vxa"), EncodeSolidFile(solid, 2.1));
  Project p(0, -1);  // one constant
  p.Open(dir.Path("k.vxa"));
  EXPECT_EQ(p.state.Current().Csucsok[6].KonstansZ, KonstansNincs);
  // The unbound coordinate keeps the value stored in the file.
  EXPECT_EQ(p.state.Current().Csucsok[6].Z, -2.5f);
  EXPECT_EQ(p.state.Current().Csucsok[5].KonstansX, 0);
}

TEST(SolidFile, ANewerSolidFileLeavesTheChosenSolidEmpty) {
  FileTestDir dir;
  BinaryWriter w;
  w.F64(2.2);
  WriteWholeFile(dir.Path("new.vxa"), w.Bytes());
  Project p(1, 0);
  // The current solid has vertices, so a new solid is appended before the version check fails.
  p.Open(dir.Path("new.vxa"));
  ASSERT_EQ(p.host.Messages.size(), 1u);
  EXPECT_EQ(p.host.Messages[0].Text,
            "The solid file to be open has been produced in a new version of the program!\r"
            "Version of the File: 2.20\rVersion of the Program: 2.10");
  EXPECT_EQ(p.host.Messages[0].Caption, "Version Error");
  ASSERT_EQ(p.state.AlakzatSzam, 2);
  EXPECT_EQ(p.state.AktAlakzat, 1);
  // The appended solid stays current, with no name and no vertices.
  EXPECT_EQ(p.state.Current().Nev, "");
  EXPECT_TRUE(p.state.Current().Csucsok.empty());
  EXPECT_TRUE(p.state.AlakzatKameraVissza);
}

TEST(SolidFile, AnUnreadableSolidFileChangesNothing) {
  FileTestDir dir;
  const std::string good = EncodeSolidFile(fixtures::RichSolid(0), 2.1);
  WriteWholeFile(dir.Path("cut.vxa"), good.substr(0, good.size() - 1));
  for (const std::string& path : {dir.Path("cut.vxa"), dir.Path("missing.vxa")}) {
    // Solid 1 is current and empty, so a successful open would fill it; a failure must leave both
    // solids as they were.
    Project p(2, 1, {1});
    const std::string before = Dump(p.state.Alakzatok[0]) + Dump(p.state.Alakzatok[1]);
    p.Open(path);
    ASSERT_EQ(p.host.Messages.size(), 1u);
    EXPECT_EQ(p.host.Messages[0].Text, "Incorrect File or Invalid File Format!");
    EXPECT_EQ(p.host.Messages[0].Caption, "Error while Opening File");
    EXPECT_EQ(p.state.AlakzatSzam, 2);
    EXPECT_EQ(p.state.AktAlakzat, 1);
    EXPECT_EQ(Dump(p.state.Alakzatok[0]) + Dump(p.state.Alakzatok[1]), before);
  }
}

TEST(SolidFile, SavingWithoutACurrentSolidIsRefused) {
  FileTestDir dir;
  Project p(0, -1);
  // With no current solid there is nothing to save, and the call throws logic_error instead of
  // writing a file.
  EXPECT_THROW(AlakzatFajlMentes(p.state, dir.Path("x.vxa")), std::logic_error);
}

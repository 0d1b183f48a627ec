/*
 * Tests listing the solids of another project file and inserting chosen ones into the current
 * project. Target bundles the project state, a fake host, the external project that holds the
 * listed solids and a fake item list. It calls ProjectAlakzatListaBetoltes to list, then
 * AlakzatBeszurasProjectbol to insert by list index. Listing must come first, because insertion
 * copies from the external solids it filled. The tests cover failed listings, independent copies,
 * origin notes, filling an empty current solid, one redraw for several solids, face analysis on
 * old versions, and constants the target lacks.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "files/project/FileAccess.h"
#include "files/project/ProjectFile.h"
#include "files/project/ProjectInsert.h"
#include "fixtures/FakeHost.h"
#include "fixtures/FakeItemList.h"
#include "platform/core/AtomicFile.h"
#include "tests/files/FileTestDir.h"
#include "tests/files/project/FileFixtures.h"
#include "tests/files/project/OldFiles.h"

using fixtures::Dump;

namespace {

// A project to insert into, and the dialog's solid list.
struct Target {
  ProjectState state;
  FakeHost host;
  ExternalProject external;
  FakeItemList lista;

  // The target project has one constant letter, 'a', with value 2.5, so source vertices bound to a
  // second constant have nothing to bind to.
  Target() {
    host.UseDefaultSettings();
    state.KonstansBetuk = {'a'};
    state.KonstansErtekek = {2.5f};
  }
  // Returns false when the file cannot be listed; the messages are then in host.Messages.
  bool List(const std::string& path) { return ProjectAlakzatListaBetoltes(state, host, external, lista, path); }
  void Insert(const std::vector<int>& indexes) {
    // The source name passed here is the one that appears in the inserted solids' origin note.
    AlakzatBeszurasProjectbol(state, host, external, indexes, "forras.vxr");
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    // Each entry is shown with its tick state, so the tests compare names and ticks together.
    for (const auto& item : lista.Items()) names.push_back(item.Text + (item.Checked ? " [x]" : " [ ]"));
    return names;
  }
};

std::string SourceProject(const FileTestDir& dir, const char* name = "forras.vxr") {
  std::vector<tAlakzat> solids = {fixtures::RichSolid(0), fixtures::RichSolid(1)};
  // The second solid has no origin note, so inserting it shows the insertion note alone.
  solids[1].Eredet.clear();
  WriteWholeFile(dir.Path(name), EncodeProject(solids, 1, fixtures::RichScene(), 2.1));
  return dir.Path(name);
}

}  // namespace

TEST(ProjectInsert, ListsEverySolidTicked) {
  FileTestDir dir;
  Target t;
  EXPECT_TRUE(t.List(SourceProject(dir)));
  EXPECT_EQ(t.Names(), (std::vector<std::string>{fixtures::RichSolid(0).Nev + " [x]",
                                                  fixtures::RichSolid(1).Nev + " [x]"}));
  EXPECT_EQ(t.external.KulsoAlakzatSzam, 2);
  EXPECT_TRUE(t.host.Messages.empty());
  // Listing leaves the fake list's update count at zero.
  EXPECT_EQ(t.lista.UpdateCount(), 0);
}

TEST(ProjectInsert, ASourceCutInsideItsSceneBlockIsStillListed) {
  FileTestDir dir;
  const std::vector<std::uint8_t> whole = ReadWholeFile(SourceProject(dir));
  // Cutting the last 20 bytes removes part of the 117-byte scene block but no section, so both
  // solids are still listed without a message.
  WriteWholeFile(dir.Path("cut.vxr"), std::string(whole.begin(), whole.end() - 20));
  Target t;
  t.List(dir.Path("cut.vxr"));
  EXPECT_EQ(t.external.KulsoAlakzatSzam, 2);
  EXPECT_TRUE(t.host.Messages.empty());
}

TEST(ProjectInsert, AFileThatCannotBeListedKeepsTheListAndTheSolidsTogether) {
  FileTestDir dir;
  const std::vector<std::uint8_t> whole = ReadWholeFile(SourceProject(dir));
  // 300 bytes ends inside the sections. The second file holds only a 2.2 version double.
  WriteWholeFile(dir.Path("cut.vxr"), std::string(whole.begin(), whole.begin() + 300));
  BinaryWriter newer;
  newer.F64(2.2);
  WriteWholeFile(dir.Path("new.vxr"), newer.Bytes());

  Target t;
  t.List(SourceProject(dir));
  const auto names = t.Names();
  EXPECT_FALSE(t.List(dir.Path("cut.vxr")));
  EXPECT_FALSE(t.List(dir.Path("new.vxr")));
  ASSERT_EQ(t.host.Messages.size(), 2u);
  EXPECT_EQ(t.host.Messages[0].Text, "Incorrect File or Invalid File Format!");
  EXPECT_EQ(t.host.Messages[1].Text,
            "The project file to be open has been produced in a new version of the program!\r"
            "Version of the File: 2.20\rVersion of the Program: 2.10");
  // A failed listing leaves both the dialog list and the external solids from the earlier good
  // listing untouched.
  EXPECT_EQ(t.Names(), names);
  ASSERT_EQ(t.external.KulsoAlakzatSzam, 2);
  EXPECT_EQ(t.external.KulsoAlakzatok[1].Nev, fixtures::RichSolid(1).Nev);
}

TEST(ProjectInsert, InsertingTwiceGivesIndependentCopiesWithTheirOriginNote) {
  FileTestDir dir;
  Target t;
  t.List(SourceProject(dir));
  t.Insert({0});
  t.Insert({0});
  ASSERT_EQ(t.state.AlakzatSzam, 2);
  EXPECT_EQ(t.state.AktAlakzat, 1);
  const std::string second = Dump(t.state.Alakzatok[1]);
  // Changing vertices, triangles and labels of the first copy must not reach the second, so each
  // insertion makes a deep copy.
  t.state.Alakzatok[0].Csucsok[0].X = 99;
  t.state.Alakzatok[0].Lapok[0].Haromszogek[0].Csucs1 = 3;
  t.state.Alakzatok[0].CsucsCimkek[0] = "changed";
  EXPECT_EQ(Dump(t.state.Alakzatok[1]), second);
  // The external solid is not changed by inserting it.
  EXPECT_EQ(Dump(t.external.KulsoAlakzatok[0]), Dump(fixtures::RichSolid(0)));
  // The insertion note is appended straight after the solid's existing origin note, with no
  // separator between them.
  EXPECT_EQ(t.state.Alakzatok[1].Eredet,
            "Imported from Vexor Text File\rSource: kocka.vxtInserted from External Project File\rSource: forras.vxr");
  EXPECT_EQ(t.state.Alakzatok[1].Nev, fixtures::RichSolid(0).Nev);
  EXPECT_EQ(t.state.Alakzatok[1].CsucsCimkek, fixtures::RichSolid(0).CsucsCimkek);
  EXPECT_EQ(t.state.Alakzatok[1].AnimLepesek.size(), 2u);
  EXPECT_EQ(t.state.Alakzatok[1].AnimAllapotok.size(), 2u);
}

// Several ticked solids go in as they would one after the other, into the
// empty current solid first, and the views are filled once, at the end.
TEST(ProjectInsert, SolidsInsertedTogetherAreFilledIntoTheViewsOnce) {
  FileTestDir dir;
  const std::string source = SourceProject(dir);
  Target together, oneByOne;
  for (Target* t : {&together, &oneByOne}) {
    // Each target starts with one empty, current solid named "Empty".
    t->state.Alakzatok.emplace_back().Nev = "Empty";
    t->state.AlakzatSzam = 1;
    t->state.AktAlakzat = 0;
    t->List(source);
  }
  // Index 0 is ticked twice, so the same source solid goes in twice.
  const std::vector<int> ticked = {0, 1, 0};
  const int listFills = together.host.FakeListNamed("clb_AlakzatLista").Layouts();
  together.Insert(ticked);
  for (int index : ticked) oneByOne.Insert({index});

  // The first inserted solid fills the empty one, and the other two are appended, giving 3 rather
  // than 4.
  ASSERT_EQ(together.state.AlakzatSzam, 3) << "the empty solid filled first";
  EXPECT_EQ(together.state.AktAlakzat, 2);
  for (std::size_t s = 0; s < 3; ++s) EXPECT_EQ(Dump(together.state.Alakzatok[s]), Dump(oneByOne.state.Alakzatok[s])) << s;
  EXPECT_EQ(together.host.FakeListNamed("clb_AlakzatLista").Texts(),
            oneByOne.host.FakeListNamed("clb_AlakzatLista").Texts());
  EXPECT_EQ(together.host.FakeTableNamed("sg_Csucsok").Texts(), oneByOne.host.FakeTableNamed("sg_Csucsok").Texts());
  // Inserting together lays out the solid list once more in total and repaints once.
  EXPECT_EQ(together.host.FakeListNamed("clb_AlakzatLista").Layouts(), listFills + 1);
  EXPECT_EQ(together.host.CountCalls("Repaint"), 1);
}

TEST(ProjectInsert, ASolidWithoutANoteGetsOnlyTheInsertionNote) {
  FileTestDir dir;
  Target t;
  t.List(SourceProject(dir));
  t.Insert({1});
  EXPECT_EQ(t.state.Current().Eredet, "Inserted from External Project File\rSource: forras.vxr");
}

TEST(ProjectInsert, TheEmptyCurrentSolidIsFilledFirst) {
  FileTestDir dir;
  Target t;
  for (int i = 0; i < 3; ++i) t.state.Alakzatok.push_back(fixtures::RichSolid(20 + i));
  // With no vertices the solid counts as empty even though it has transformations.
  t.state.Alakzatok[1].Csucsok.clear();
  t.state.Alakzatok[1].Transzformaciok.resize(2);
  t.state.AlakzatSzam = 3;
  t.state.AktAlakzat = 1;
  const std::uint64_t stamp = t.state.Current().Stamp.Value();
  t.List(SourceProject(dir));
  t.Insert({0});
  ASSERT_EQ(t.state.AlakzatSzam, 3);
  EXPECT_EQ(t.state.AktAlakzat, 1);
  // The stamp changes although the solid stays at the same index.
  EXPECT_NE(t.state.Current().Stamp.Value(), stamp) << "filled in place, drawn afresh";
  EXPECT_EQ(t.state.Current().Nev, fixtures::RichSolid(0).Nev);
  EXPECT_EQ(t.state.Current().Csucsok.size(), 7u);
  EXPECT_EQ(t.state.Current().Transzformaciok.size(), 2u);  // the list is not the source's to replace
  // The current solid is no longer empty, so the next insertion appends at index 3.
  t.Insert({1});
  ASSERT_EQ(t.state.AlakzatSzam, 4);
  EXPECT_EQ(t.state.AktAlakzat, 3);
  EXPECT_EQ(t.state.Current().Nev, fixtures::RichSolid(1).Nev);
}

TEST(ProjectInsert, FacesAreAnalysedAndNormalsComputedWhateverTheVersion) {
  // 1.1 has no normals and no layers, and 2.1 has all groups; both must come out of insertion
  // analysed.
  for (const double version : {1.1, 2.1}) {
    SCOPED_TRACE(version);
    FileTestDir dir;
    const oldfiles::Gates& has = oldfiles::GatesAt(version);
    WriteWholeFile(dir.Path("src.vxr"), oldfiles::OldProject(version, has, {fixtures::MarkedSolid(4)}, {}));
    Target t;
    // The target's one solid is not empty, so the inserted solid is appended at index 1.
    t.state.Alakzatok.push_back(fixtures::RichSolid(9));
    t.state.AlakzatSzam = 1;
    t.state.AktAlakzat = 0;
    t.List(dir.Path("src.vxr"));
    EXPECT_TRUE(t.host.Messages.empty());
    // Listing only reads; analysis and normals are computed on insertion.
    EXPECT_FALSE(fixtures::FacesAnalysed(t.external.KulsoAlakzatok[0]));  // listing upgrades nothing
    t.Insert({0});
    ASSERT_EQ(t.state.AktAlakzat, 1);
    EXPECT_TRUE(fixtures::FacesAnalysed(t.state.Current()));
    EXPECT_TRUE(fixtures::NormalsRecomputed(t.state.Current()));
    EXPECT_NE(t.host.TraceIndex("Repaint"), -1);
    EXPECT_EQ(t.host.FakeListNamed("clb_AlakzatLista").Count(), 2);
  }
}

TEST(ProjectInsert, ConstantsTheProjectDoesNotHaveAreUnbound) {
  FileTestDir dir;
  tAlakzat solid = fixtures::RichSolid(0);
  solid.Csucsok[6].KonstansZ = 1;  // the source project has two constants, the target one
  WriteWholeFile(dir.Path("k.vxr"),
                      EncodeProject(std::vector<tAlakzat>{solid}, 1, fixtures::RichScene(), 2.1));
  Target t;
  t.List(dir.Path("k.vxr"));
  t.Insert({0});
  // The vertex refers to a constant the target does not have, so its Z comes out unbound rather
  // than bound to a different constant.
  EXPECT_EQ(t.state.Current().Csucsok[6].KonstansZ, KonstansNincs);
  EXPECT_EQ(t.state.Current().Csucsok[6].Z, -2.5f);
}

/*
 * Tests ImportFeldolgozasa, the whole import run, and the ImportMod table. The fixture's geometria
 * records each face-analysis range in completed, together with whether ImportFolyamatban was set
 * and the plane box checked, and records each normals call too. Run points fe_File at a file and
 * runs the import with the fixture's clock. The tests check which solids an import fills
 * (Kitoltott), that analysis and normals run just for those and while the run flag is still set,
 * and the Eredet note built from the mode's prefix and the file name. They also check the cursor
 * and status after a run, including one that throws, and how often window events are processed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "files/ImportRun.h"
#include "model/ProjectLifecycle.h"
#include "platform/core/NumberText.h"
#include "tests/files/ImportFixture.h"

namespace {

// The import run with a face analysis and normals that record which solids
// they complete and whether the import was running meanwhile.
class ImportRunTest : public ImportFixture {
 protected:
  ImportRunTest() {
    // Records the run flag as it stands during the call, so "running" in an entry shows the
    // analysis happened before ImportFolyamatban was cleared.
    geometria.LapokElemzese = [this](ProjectState& s, const Host& h, int first, int last) {
      completed.push_back("faces " + std::to_string(first) + "-" + std::to_string(last) +
                          (s.ImportFolyamatban ? " running" : "") +
                          (h.Checked("f_Import.cb_Siktores") ? " plane" : ""));
    };
    geometria.NormalisokSzamitasa = [this](ProjectState&, int solid) {
      completed.push_back("normals " + std::to_string(solid));
    };
  }

  ImportEredmeny Run(ImportMod mode, const std::string& fileName) {
    options.fe_File = fileName;
    // The clock lambda reads now on every call, so a test that moves now also moves the run's
    // clock.
    return ImportFeldolgozasa(state, host, geometria, mode, options, [this] { return now; });
  }

  ImportGeometria geometria;
  std::vector<std::string> completed;
};

// Two solids of one vertex each: a minimal text that fills two solids.
const char* const kTwoSolids = "Vexor Text Solid [ V:=[ [0,0,0] ] ] Solid [ V:=[ [1,1,1] ] ]";

TEST(ImportModes, Table) {
  const ImportModAdatok& vrml = ImportModTabla(ImportMod::Vrml1);
  EXPECT_EQ(vrml.Caption, "Import from VRML 1.0 File");
  EXPECT_EQ(vrml.l_Fajl, "VRML 1.0 File:");
  EXPECT_EQ(vrml.Filter, "VRML 1.0 File (*.wrl)|*.wrl");
  EXPECT_EQ(vrml.DialogTitle, "Open VRML 1.0 File");
  EXPECT_TRUE(vrml.HatterSzinLathato);
  EXPECT_FALSE(vrml.SzinekLathatok);
  EXPECT_EQ(vrml.HelpContext, 60);
  EXPECT_EQ(vrml.UtolsoMappa, &ProjectState::VrmlImportDir);
  EXPECT_EQ(vrml.EredetElotag, "Imported from VRML 1.0 File");
  const ImportModAdatok& text = ImportModTabla(ImportMod::VexorText);
  EXPECT_EQ(text.Caption, "Import from Vexor Text File");
  EXPECT_EQ(text.l_Fajl, "Vexor Text File:");
  EXPECT_EQ(text.Filter, "Vexor Text File (*.vxt)|*.vxt");
  EXPECT_EQ(text.DialogTitle, "Open Vexor Text File");
  EXPECT_FALSE(text.HatterSzinLathato);
  EXPECT_TRUE(text.SzinekLathatok);
  EXPECT_EQ(text.HelpContext, 61);
  EXPECT_EQ(text.UtolsoMappa, &ProjectState::SzovegImportDir);
  EXPECT_EQ(text.EredetElotag, "Imported from Vexor Text File");

  // Only the VRML mode's full filter string selects Vrml1. A partial match or an empty string
  // falls back to VexorText.
  EXPECT_EQ(ImportModSzurobol("VRML 1.0 File (*.wrl)|*.wrl"), ImportMod::Vrml1);
  EXPECT_EQ(ImportModSzurobol("VRML 1.0 File (*.wrl)"), ImportMod::VexorText);
  EXPECT_EQ(ImportModSzurobol(""), ImportMod::VexorText);
}

TEST_F(ImportRunTest, AFileThatDoesNotExistChangesNothing) {
  // A missing file and an empty file name alike must leave the state, the host and the completion
  // list untouched.
  Run(ImportMod::VexorText, "/nonexistent/folder/file.vxt");
  Run(ImportMod::Vrml1, "");
  EXPECT_EQ(state.AlakzatSzam, 0);
  EXPECT_TRUE(host.Calls.empty());
  EXPECT_TRUE(completed.empty());
  EXPECT_FALSE(state.ImportFolyamatban);
}

TEST_F(ImportRunTest, CompletesExactlyTheFilledSolids) {
  AddSolid("A", 2);
  AddSolid("B", 0);
  AddSolid("C", 3);
  // With the empty solid B current, the import fills B first and then appends a fourth solid, so
  // Kitoltott is {1, 3}. A and C, which have vertices, are left alone.
  state.AktAlakzat = 1;  // the empty solid in the middle is current
  host.SetChecked("f_Import.cb_Siktores", true);
  const ImportEredmeny r = Run(ImportMod::VexorText, TempFile("two.vxt", kTwoSolids));
  EXPECT_EQ(r.Kitoltott, (std::vector<std::int32_t>{1, 3}));
  // Each filled solid gets its own single-solid analysis range, all analyses come before any
  // normals, and all of them run while the run flag is still set.
  EXPECT_EQ(completed, (std::vector<std::string>{"faces 1-1 running plane", "faces 3-3 running plane", "normals 1",
                                                 "normals 3"}));
  ASSERT_EQ(state.AlakzatSzam, 4);
  EXPECT_EQ(state.Alakzatok[1].Nev, "Solid #1");
  EXPECT_EQ(state.Alakzatok[3].Nev, "Solid #2");
  // The note is the mode's EredetElotag and the file name without its folder, joined by a carriage
  // return.
  const std::string note = "Imported from Vexor Text File\rSource: ImportRunTest_CompletesExactlyTheFilledSolids_two.vxt";
  EXPECT_EQ(state.Alakzatok[1].Eredet, note);
  EXPECT_EQ(state.Alakzatok[3].Eredet, note);
  EXPECT_EQ(state.Alakzatok[0].Eredet, "");
  EXPECT_EQ(state.Alakzatok[2].Eredet, "");
  EXPECT_FALSE(state.ImportFolyamatban);
  // One busy cursor for the whole run, and the default cursor is the host's last call.
  EXPECT_EQ(host.CountCalls("BusyCursor"), 1);
  EXPECT_EQ(host.Calls.back(), "DefaultCursor");
  EXPECT_EQ(host.ControlNamed("f_Import.sb_Info").Text, "Ready");
}

TEST_F(ImportRunTest, TwoImportsInARowCompleteOnlyTheirOwnSolids) {
  const std::string file = TempFile("a.vxt", kTwoSolids);
  Run(ImportMod::VexorText, file);
  // Cleared so that only the second run's completions are compared.
  completed.clear();
  state.Alakzatok[0].Eredet = "kept";
  const ImportEredmeny second = Run(ImportMod::VexorText, file);
  // The first run filled solids 0 and 1. The second run appends at 2 and 3 and leaves the earlier
  // solids alone, including the Eredet edited on solid 0.
  EXPECT_EQ(second.Kitoltott, (std::vector<std::int32_t>{2, 3}));
  EXPECT_EQ(completed, (std::vector<std::string>{"faces 2-2 running", "faces 3-3 running", "normals 2", "normals 3"}));
  EXPECT_EQ(state.Alakzatok[0].Eredet, "kept");
  EXPECT_EQ(state.Alakzatok[3].Nev, "Solid #2");
}

TEST_F(ImportRunTest, VrmlReadsThePreviewAndNamesItsOrigin) {
  // The preview may have been edited: its lines are imported, not the file's.
  options.re_Forras = {"#VRML V1.0 ascii", "Coordinate3 { point [ 0 0 0, 1 0 0, 0 1 0 ] }",
                       "IndexedFaceSet { coordIndex [ 0, 1, 2, -1 ] }"};
  // The file holds no VRML, and the import still fills a solid because it reads the lines in
  // re_Forras.
  const ImportEredmeny r = Run(ImportMod::Vrml1, TempFile("scene.wrl", "not VRML at all"));
  // With no solids beforehand, the one imported solid lands at index 0.
  EXPECT_EQ(r.Kitoltott, (std::vector<std::int32_t>{0}));
  ASSERT_EQ(state.AlakzatSzam, 1);
  EXPECT_EQ(state.Alakzatok[0].Lapok.size(), 1u);
  EXPECT_EQ(state.Alakzatok[0].Eredet,
            "Imported from VRML 1.0 File\rSource: ImportRunTest_VrmlReadsThePreviewAndNamesItsOrigin_scene.wrl");
  EXPECT_EQ(completed, (std::vector<std::string>{"faces 0-0 running", "normals 0"}));
}

TEST_F(ImportRunTest, AWrongHeaderCompletesNothing) {
  // An empty solid that a successful import would fill, so an Eredet that stays empty shows
  // nothing was filled.
  AddSolid("A", 0);
  // Three bad headers, each expected to leave one message: the preview as the fixture set it up, a
  // VRML 2.0 header, and a Vexor header that differs in case.
  Run(ImportMod::Vrml1, TempFile("x.wrl", ""));
  options.re_Forras = {"#VRML V2.0 utf8"};
  Run(ImportMod::Vrml1, TempFile("y.wrl", ""));
  Run(ImportMod::VexorText, TempFile("z.vxt", "Vexor text"));
  EXPECT_TRUE(completed.empty());
  EXPECT_EQ(host.Messages.size(), 3u);
  EXPECT_EQ(state.Alakzatok[0].Eredet, "");
  EXPECT_FALSE(state.ImportFolyamatban);
}

TEST_F(ImportRunTest, AnErrorReachesTheCallerAfterTheCompletion) {
  // The second solid holds zz where a number belongs, so parsing fails after the first solid is
  // complete.
  const std::string file = TempFile("bad.vxt", "Vexor Text Solid [ V:=[ [0,0,0] ] ] Solid [ V:=[ [0,zz,0] ] ]");
  EXPECT_THROW(Run(ImportMod::VexorText, file), ConvertError);
  // Both solids, including the one being read when the error came, are analysed and get normals
  // before ConvertError reaches the caller.
  EXPECT_EQ(completed, (std::vector<std::string>{"faces 0-0 running", "faces 1-1 running", "normals 0", "normals 1"}));
  EXPECT_EQ(state.Alakzatok[1].Eredet.substr(0, 29), "Imported from Vexor Text File");
  EXPECT_FALSE(state.ImportFolyamatban);
  EXPECT_EQ(host.Calls.back(), "DefaultCursor");
  EXPECT_EQ(host.ControlNamed("f_Import.sb_Info").Text, "Ready");
  ExpectModified();
}

TEST_F(ImportRunTest, WindowEventsAtMostOncePerInterval) {
  std::string text = "Vexor Text Solid [ V:=[";
  // 3000 vertices make the run long enough to read the clock many times.
  for (int i = 0; i < 3000; ++i) text += " [1,2,3]";
  text += " ] ]";
  const std::string file = TempFile("long.vxt", text);
  int clockReads = 0;
  options.fe_File = file;
  ImportFeldolgozasa(state, host, geometria, ImportMod::VexorText, options, [&] {
    ++clockReads;
    // Each clock read advances now by 1 ms, so the run lasts clockReads milliseconds on this
    // clock.
    return now += std::chrono::milliseconds(1);
  });
  const int events = host.CountCalls("ProcessMessages");
  EXPECT_GT(events, 0);
  // At most one ProcessMessages per 30 clock reads, that is per 30 ms of this clock. For example,
  // 900 reads allow at most 30 events.
  EXPECT_LE(events, clockReads / 30);
  // The percentage gauge is hidden again once the run ends.
  EXPECT_EQ(host.ControlNamed("f_Import.g_Szazalek").Visible, false);
}

}  // namespace

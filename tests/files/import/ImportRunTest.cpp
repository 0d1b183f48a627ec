/*
 * Tests RunImport, which reads a VRML 1.0 or Vexor Text file into the project and then completes
 * only the solids it filled. The fixture supplies state, host, options and a fixed clock. The
 * tests check which solids are analysed and given an origin, how errors propagate after the
 * completion, how the ImportFolyamatban flag blocks a second run started from pending events, and
 * how often the window and the clock are touched. Two comparison tests run an import against a
 * variant (fills from the reader kept, or a refresh after every solid) and require ExpectSameViews
 * to find every table, list and written control identical.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "files/import/ImportRun.h"
#include "files/import/VexorTextImport.h"
#include "files/import/VrmlImport.h"
#include "model/ProjectLifecycle.h"
#include "model/tables/TableFilling.h"
#include "platform/core/NumberText.h"
#include "tests/files/import/ImportFixture.h"
#include "tests/support/ReadCountingHost.h"

namespace {

class ImportRunTest : public ImportFixture {
 protected:
  // The clock always returns the fixture's `now`, so the progress never sees time pass.
  ImportResult Run(ImportMode mode, const std::string& fileName) {
    options.fe_File = fileName;
    return RunImport(state, host, mode, options, [this] { return now; });
  }
  // A solid made elsewhere whose one face has never been analysed.
  void AddUnanalysedSolid(const std::string& name) {
    AddSolid(name, 3);
    // The face is pushed directly instead of being imported, so its Elojel and normal keep their
    // default values.
    tLap face;
    face.Csucsok = {1, 2, 3};
    state.Current().Lapok.push_back(face);
  }
  // The analysis sets Elojel to '+' or '-'; any other value means the face was never analysed.
  static bool Analysed(const tLap& face) { return face.Elojel == '+' || face.Elojel == '-'; }
};

// A warped quadrilateral and a concave pentagon.
const char* const kFaces =
    "Vexor Text Solid [ V:=[ [0,0,0] [2,0,0] [2,2,1] [0,2,0] [4,0,0] [4,4,0] [3,1,0] [1,4,0] ] "
    "F:=[ [1,2,3,4] [1,5,6,7,8] ] ]";
// Two triangles in the planes z=0 and z=1; the second lists its vertices in reverse order (1,3,2).
const char* const kTwoSolids =
    "Vexor Text Solid [ V:=[ [0,0,0] [1,0,0] [0,1,0] ] F:=[ [1,2,3] ] ] "
    "Solid [ V:=[ [0,0,1] [1,0,1] [0,1,1] ] F:=[ [1,3,2] ] ]";

TEST(ImportModes, Table) {
  const struct {
    ImportMode mode;
    ImportModeData want;
  } cases[] = {
      {ImportMode::Vrml1,
       {.Caption = "Import from VRML 1.0 File",
        .l_Fajl = "VRML 1.0 File:",
        .Filter = "VRML 1.0 File (*.wrl)|*.wrl",
        .DialogTitle = "Open VRML 1.0 File",
        .BackgroundColorShown = true,
        .ColorsShown = false,
        .HelpContext = 60,
        .LastFolder = &ProjectState::VrmlImportDir,
        .OriginPrefix = "Imported from VRML 1.0 File"}},
      {ImportMode::VexorText,
       {.Caption = "Import from Vexor Text File",
        .l_Fajl = "Vexor Text File:",
        .Filter = "Vexor Text File (*.vxt)|*.vxt",
        .DialogTitle = "Open Vexor Text File",
        .BackgroundColorShown = false,
        .ColorsShown = true,
        .HelpContext = 61,
        .LastFolder = &ProjectState::SzovegImportDir,
        .OriginPrefix = "Imported from Vexor Text File"}},
  };
  // Every field of each mode's data, including the member pointer to the folder the dialog
  // remembers, must match the table.
  for (const auto& [mode, want] : cases) {
    const ImportModeData& got = ModeData(mode);
    SCOPED_TRACE(want.Caption);
    EXPECT_EQ(got.Caption, want.Caption);
    EXPECT_EQ(got.l_Fajl, want.l_Fajl);
    EXPECT_EQ(got.Filter, want.Filter);
    EXPECT_EQ(got.DialogTitle, want.DialogTitle);
    EXPECT_EQ(got.BackgroundColorShown, want.BackgroundColorShown);
    EXPECT_EQ(got.ColorsShown, want.ColorsShown);
    EXPECT_EQ(got.HelpContext, want.HelpContext);
    EXPECT_EQ(got.LastFolder, want.LastFolder);
    EXPECT_EQ(got.OriginPrefix, want.OriginPrefix);
  }

  // Only the full VRML filter string selects Vrml1; a truncated or empty filter falls back to
  // VexorText.
  EXPECT_EQ(ModeOfFilter("VRML 1.0 File (*.wrl)|*.wrl"), ImportMode::Vrml1);
  EXPECT_EQ(ModeOfFilter("VRML 1.0 File (*.wrl)"), ImportMode::VexorText);
  EXPECT_EQ(ModeOfFilter(""), ImportMode::VexorText);
}

TEST_F(ImportRunTest, AFileThatDoesNotExistChangesNothing) {
  // Both a missing path and an empty name must return before any host call, new solid or change to
  // the flag.
  Run(ImportMode::VexorText, "/nonexistent/folder/file.vxt");
  Run(ImportMode::Vrml1, "");
  EXPECT_EQ(state.AlakzatSzam, 0);
  EXPECT_TRUE(host.Calls.empty());
  EXPECT_FALSE(state.ImportFolyamatban);
}

TEST_F(ImportRunTest, CompletesExactlyTheFilledSolids) {
  AddUnanalysedSolid("A");
  AddSolid("B", 0);
  AddUnanalysedSolid("C");
  state.AktAlakzat = 1;  // the empty solid in the middle is current
  // The first imported solid fills the empty current solid B at index 1, and the second is
  // appended at index 3; A and C keep their unanalysed faces.
  const ImportResult r = Run(ImportMode::VexorText, TempFile("two.vxt", kTwoSolids));
  EXPECT_EQ(r.FilledSolids, (std::vector<std::int32_t>{1, 3}));
  ASSERT_EQ(state.AlakzatSzam, 4);
  EXPECT_EQ(state.Alakzatok[1].Nev, "Solid #1");
  EXPECT_EQ(state.Alakzatok[3].Nev, "Solid #2");
  for (const int i : {1, 3}) {
    const tAlakzat& a = state.Alakzatok[static_cast<std::size_t>(i)];
    EXPECT_TRUE(Analysed(a.Lapok.at(0))) << i;
    // The triangles lie in the planes z=0 and z=1, so the analysed face and vertex normals are ±1
    // along z.
    EXPECT_FLOAT_EQ(std::abs(a.Lapok[0].NZ), 1.0f) << i;
    EXPECT_FLOAT_EQ(std::abs(a.Csucsok.at(0).NZ), 1.0f) << i;
    // The origin is the mode's prefix, a '\r', and the source file name without its folder.
    EXPECT_EQ(a.Eredet, "Imported from Vexor Text File\rSource: two.vxt");
  }
  for (const int i : {0, 2}) {
    const tAlakzat& a = state.Alakzatok[static_cast<std::size_t>(i)];
    EXPECT_FALSE(Analysed(a.Lapok.at(0))) << i;
    EXPECT_EQ(a.Lapok[0].NZ, 0.0f) << i;
    EXPECT_EQ(a.Eredet, "") << i;
  }
  EXPECT_FALSE(state.ImportFolyamatban);
  EXPECT_EQ(host.CountCalls("BusyCursor"), 1);
  EXPECT_EQ(host.Calls.back(), "DefaultCursor");
  EXPECT_EQ(host.ControlNamed("f_Import.sb_Info").Text, "Ready");
  // The table shows the current solid, B, which now holds one triangle plus the row for a new
  // entry.
  EXPECT_EQ(host.Table("sg_Lapok").RowCount(), 2);  // the current solid: its face and the new-entry row
}

TEST_F(ImportRunTest, PlaneCheckFollowsTheDialogAndConcaveFacesAreTriangulated) {
  const std::string file = TempFile("faces.vxt", kFaces);
  // Each run appends one solid, so solid 0 is read without the plane test and solid 1 with it;
  // only the second marks the warped quad as non-planar.
  options.cb_Siktores = false;
  Run(ImportMode::VexorText, file);
  options.cb_Siktores = true;
  Run(ImportMode::VexorText, file);
  ASSERT_EQ(state.AlakzatSzam, 2);
  EXPECT_EQ(state.Alakzatok[0].Lapok.at(0).NemSik, 0);
  EXPECT_EQ(state.Alakzatok[1].Lapok.at(0).NemSik, 1);
  const tLap& concave = state.Alakzatok[1].Lapok.at(1);
  EXPECT_EQ(concave.Konvex, 0);
  // A concave pentagon splits into 5 - 2 = 3 triangles.
  EXPECT_EQ(concave.Haromszogek.size(), 3u);
}

TEST_F(ImportRunTest, TwoImportsInARowCompleteOnlyTheirOwnSolids) {
  const std::string file = TempFile("a.vxt", kTwoSolids);
  Run(ImportMode::VexorText, file);
  // The first import's solids are altered afterwards; the second run must leave them as they are
  // and complete only indices 2 and 3.
  state.Alakzatok[0].Eredet = "kept";
  state.Alakzatok[1].Lapok[0].Elojel = 0;
  const ImportResult second = Run(ImportMode::VexorText, file);
  EXPECT_EQ(second.FilledSolids, (std::vector<std::int32_t>{2, 3}));
  EXPECT_EQ(state.Alakzatok[0].Eredet, "kept");
  EXPECT_FALSE(Analysed(state.Alakzatok[1].Lapok[0]));
  EXPECT_TRUE(Analysed(state.Alakzatok[3].Lapok[0]));
  EXPECT_EQ(state.Alakzatok[3].Nev, "Solid #2");
}

TEST_F(ImportRunTest, VrmlReadsThePreviewAndNamesItsOrigin) {
  // The preview may have been edited: its lines are imported, not the file's.
  options.re_Forras =
      "#VRML V1.0 ascii\nCoordinate3 { point [ 0 0 0, 1 0 0, 0 1 0 ] }\nIndexedFaceSet { coordIndex [ 0, 1, 2, -1 ] }";
  // The file on disk is not VRML, so success shows that the lines come from re_Forras; its
  // coordIndex is zero-based and ends each face with -1.
  const ImportResult r = Run(ImportMode::Vrml1, TempFile("scene.wrl", "not VRML at all"));
  EXPECT_EQ(r.FilledSolids, (std::vector<std::int32_t>{0}));
  ASSERT_EQ(state.AlakzatSzam, 1);
  ASSERT_EQ(state.Alakzatok[0].Lapok.size(), 1u);
  EXPECT_EQ(state.Alakzatok[0].Lapok[0].Elojel, '+');
  EXPECT_EQ(state.Alakzatok[0].Eredet, "Imported from VRML 1.0 File\rSource: scene.wrl");
}

TEST_F(ImportRunTest, AWrongHeaderCompletesNothing) {
  AddUnanalysedSolid("A");
  // Each of the three runs fails on its header (the fixture's preview, a VRML 2.0 header, a
  // lowercase Vexor header) and leaves one message, while solid A stays untouched.
  Run(ImportMode::Vrml1, TempFile("x.wrl", ""));
  options.re_Forras = "#VRML V2.0 utf8";
  Run(ImportMode::Vrml1, TempFile("y.wrl", ""));
  Run(ImportMode::VexorText, TempFile("z.vxt", "Vexor text"));
  EXPECT_EQ(host.Messages.size(), 3u);
  EXPECT_FALSE(Analysed(state.Alakzatok[0].Lapok[0]));
  EXPECT_EQ(state.Alakzatok[0].Eredet, "");
  EXPECT_FALSE(state.ImportFolyamatban);
}

TEST_F(ImportRunTest, AnErrorReachesTheCallerAfterTheCompletion) {
  // The third solid holds "zz" as a coordinate, so reading throws after two complete solids and a
  // started third have been added.
  const std::string file = TempFile("bad.vxt", std::string(kTwoSolids) + " Solid [ V:=[ [0,zz,0] ] ]");
  EXPECT_THROW(Run(ImportMode::VexorText, file), ConvertError);
  ASSERT_EQ(state.AlakzatSzam, 3);
  // The completion ran before the exception left RunImport: solid 1 is analysed, solid 2 has its
  // origin, the flag is clear, the cursor is back and the status reads Ready.
  EXPECT_TRUE(Analysed(state.Alakzatok[1].Lapok.at(0)));
  EXPECT_EQ(state.Alakzatok[2].Eredet.substr(0, 29), "Imported from Vexor Text File");
  EXPECT_FALSE(state.ImportFolyamatban);
  EXPECT_EQ(host.Calls.back(), "DefaultCursor");
  EXPECT_EQ(host.ControlNamed("f_Import.sb_Info").Text, "Ready");
  ExpectModified();
}

TEST_F(ImportRunTest, AVrmlErrorReachesTheCallerAfterTheCompletion) {
  options.re_Forras =
      "#VRML V1.0 ascii\nCoordinate3 { point [ 0 0 0, 1 0 0, 0 1 0 ] }\n"
      "IndexedFaceSet { coordIndex [ 0, 1, 2, -1, 0, 1, 5, -1 ] }\nMaterial { diffuseColor a b c }";
  EXPECT_THROW(Run(ImportMode::Vrml1, TempFile("bad.wrl", "")), ConvertError);
  ASSERT_EQ(state.AlakzatSzam, 1);
  ASSERT_EQ(state.Alakzatok[0].Lapok.size(), 1u);  // the face naming vertex 6 is dropped
  EXPECT_TRUE(Analysed(state.Alakzatok[0].Lapok[0]));
  EXPECT_EQ(state.Alakzatok[0].Eredet.substr(0, 27), "Imported from VRML 1.0 File");
  EXPECT_TRUE(host.Messages.empty());  // no success box
  EXPECT_FALSE(state.ImportFolyamatban);
  EXPECT_EQ(host.ControlNamed("f_Import.sb_Info").Text, "Ready");
  ExpectModified();
}

TEST_F(ImportRunTest, AClickWhileAnImportRunsStartsNone) {
  std::string text = "Vexor Text Solid [ V:=[";
  // A hundred vertices make a file long enough that the progress processes pending events while it
  // reads.
  for (int i = 0; i < 100; ++i) text += " [1,2,3]";
  text += " ] ]";
  options.fe_File = TempFile("long.vxt", text);
  PendingEventsHost clicking;  // its pending events click Processing again
  // Each clock read moves time by 40 ms, so the progress runs pending events during the import.
  const auto clock = [this] { return now += std::chrono::milliseconds(40); };
  int clicks = 0;
  clicking.OnEvents = [&] {
    // Only the first event batch clicks again, which keeps the nested runs from repeating.
    if (clicks++ > 0) return;
    const ImportResult nested = RunImport(state, clicking, ImportMode::VexorText, options, clock);
    // The nested run sees the flag set by the outer run, so it returns without filling anything,
    // and the outer run alone sets the busy cursor.
    EXPECT_TRUE(nested.FilledSolids.empty());
    EXPECT_TRUE(state.ImportFolyamatban);
  };
  const ImportResult r = RunImport(state, clicking, ImportMode::VexorText, options, clock);
  EXPECT_GT(clicks, 0);
  EXPECT_EQ(r.FilledSolids, (std::vector<std::int32_t>{0}));
  ASSERT_EQ(state.AlakzatSzam, 1);
  EXPECT_EQ(state.Alakzatok[0].Csucsok.size(), 100u);
  EXPECT_EQ(clicking.CountCalls("BusyCursor"), 1);
  EXPECT_FALSE(state.ImportFolyamatban);
}

TEST_F(ImportRunTest, WindowEventsAtMostOncePerInterval) {
  std::string text = "Vexor Text Solid [ V:=[";
  // Three thousand vertices with 1 ms per clock read give many reads; the bound allows at most one
  // round of window events for every 30 reads, which at 1 ms per read is at most one every 30 ms.
  for (int i = 0; i < 3000; ++i) text += " [1,2,3]";
  text += " ] ]";
  options.fe_File = TempFile("long.vxt", text);
  int clockReads = 0;
  RunImport(state, host, ImportMode::VexorText, options, [&] {
    ++clockReads;
    return now += std::chrono::milliseconds(1);
  });
  const int events = host.CountCalls("ProcessMessages");
  EXPECT_GT(events, 0);
  EXPECT_LE(events, clockReads / 30);
  // The percentage gauge is hidden again when the run ends.
  EXPECT_FALSE(host.ControlNamed("f_Import.g_Szazalek").Visible);
}

}  // namespace

// What the window shows at the end of an import, for comparing two runs:
// the project, every table cell, every check-list item and every control
// the run wrote.
void ExpectSameViews(const ProjectState& oneFill, FakeHost& a, const ProjectState& twoFills, FakeHost& b) {
  // The projects must be equal as a whole through ProjectState's operator==, before any window is
  // compared.
  EXPECT_TRUE(oneFill == twoFills);
  for (const char* name : {"sg_Csucsok", "sg_Elek", "sg_Lapok", "sg_Foliak", "sg_Konstansok"}) {
    FakeTable &x = a.FakeTableNamed(name), &y = b.FakeTableNamed(name);
    ASSERT_EQ(x.RowCount(), y.RowCount()) << name;
    EXPECT_EQ(x.Texts(), y.Texts()) << name;
    // Besides the texts, the selected row and every cell's colour and bold flag must match.
    EXPECT_EQ(x.CurrentRow(), y.CurrentRow()) << name;
    for (int r = 0; r < x.RowCount(); ++r)
      for (int c = 0; c < x.ColumnCount(); ++c) {
        EXPECT_EQ(x.At(c, r).Color, y.At(c, r).Color) << name << " " << c << " " << r;
        EXPECT_EQ(x.At(c, r).Bold, y.At(c, r).Bold) << name << " " << c << " " << r;
      }
  }
  for (const char* name : {"clb_ElCsucsok", "clb_LapCsucsok", "clb_AlakzatLista"}) {
    FakeItemList &x = a.FakeListNamed(name), &y = b.FakeListNamed(name);
    EXPECT_EQ(x.Texts(), y.Texts()) << name;
    EXPECT_EQ(x.ItemIndex(), y.ItemIndex()) << name;
    // The loop stops at the shorter list; a difference in length has already failed on the Texts
    // comparison above.
    for (int i = 0; i < x.Count() && i < y.Count(); ++i)
      EXPECT_EQ(std::pair(x.Checked(i), x.ItemEnabled(i)), std::pair(y.Checked(i), y.ItemEnabled(i))) << name;
  }
  // Collects the names of the controls either host set: for a trace entry such as "SetText a.b=c",
  // the text between the first space and the first '=' gives "a.b".
  std::set<std::string> written;
  for (const FakeHost* host : {&a, &b})
    for (const std::string& entry : host->Trace)
      if (entry.starts_with("Set") && entry.find('=') != std::string::npos && entry.find(' ') != std::string::npos)
        written.insert(entry.substr(entry.find(' ') + 1, entry.find('=') - entry.find(' ') - 1));
  for (const std::string& name : written) {
    const FakeHost::Control &x = a.ControlNamed(name), &y = b.ControlNamed(name);
    // All listed properties are compared as one tuple, so a failure names the control whose state
    // differs.
    EXPECT_EQ(std::tie(x.Enabled, x.Visible, x.Text, x.Hint, x.Checked, x.Color, x.Value, x.MaxValue, x.ItemIndex),
              std::tie(y.Enabled, y.Visible, y.Text, y.Hint, y.Checked, y.Color, y.Value, y.MaxValue, y.ItemIndex))
        << name;
  }
  EXPECT_EQ(a.Background, b.Background);
}

// The reader's closing steps and the completion both fill the element tables
// and the description; nothing is shown in between, so the Processing
// button fills them once, after the face analysis, and the window ends
// exactly as it does with both fills.
TEST_F(ImportRunTest, OneFillOfTheTablesEndsAsTwoFillsDo) {
  // A background Info node, a solid with a concave face, per-face materials, an emissive line set,
  // and a second separator with one triangle.
  const std::string vrml =
      "#VRML V1.0 ascii\nDEF BackgroundColor Info { string \"0.2 0.4 0.6\" }\n"
      "Separator { Coordinate3 { point [ 0 0 0, 2 0 0, 2 2 0, 1 1 0, 0 2 0, 0 0 1 ] }\n"
      "Material { diffuseColor [ 1 0 0, 0 1 0 ] }\nMaterialBinding { value PER_FACE_INDEXED }\n"
      "IndexedFaceSet { coordIndex [ 0, 1, 2, 3, 4, -1, 0, 1, 5, -1 ] materialIndex [ 1, 0 ] }\n"
      "Material { emissiveColor 0 0 1 }\nIndexedLineSet { coordIndex [ 0, 5, -1 ] } }\n"
      "Separator { Coordinate3 { point [ 0 0 3, 1 0 3, 0 1 3 ] }\nIndexedFaceSet { coordIndex [ 0, 1, 2, -1 ] } }\n";
  for (const ImportMode mode : {ImportMode::Vrml1, ImportMode::VexorText}) {
    SCOPED_TRACE(mode == ImportMode::Vrml1 ? "VRML" : "Vexor Text");
    const bool isVrml = mode == ImportMode::Vrml1;
    ProjectState oneFill, twoFills;
    FakeHost a, b;
    ImportOptions importOptions;
    importOptions.fe_File = TempFile(isVrml ? "scene.wrl" : "scene.vxt", isVrml ? vrml : kFaces);
    if (isVrml) importOptions.re_Forras = vrml;
    // The normal run, in which the tables are filled once after the face analysis.
    RunImport(oneFill, a, mode, importOptions, [this] { return now; });

    // The same run with the reader's own fills kept.
    ImportResult filled;
    // The same steps done by hand: the flag is raised as RunImport raises it, the reader keeps its
    // own table fills, then the completion fills them again.
    ImportProgress progress(b, [this] { return now; });
    ImportJob job{twoFills, b, importOptions, progress, filled};
    twoFills.ImportFolyamatban = true;
    if (isVrml) VRMLImport(job);
    else SzovegesImport(job);
    CompleteImport(twoFills, b, mode, importOptions, filled);
    twoFills.ImportFolyamatban = false;
    // Matches the status text that RunImport writes when it finishes.
    b.SetText("f_Import.sb_Info", "Ready");  // as the run ends

    const auto fills = [](const FakeHost& host) { return std::ranges::count(host.Trace, "sg_Lapok.Clear"); };
    // Each fill clears the face table, so the run by hand must show exactly one more clear than
    // the normal run.
    EXPECT_EQ(fills(b) - fills(a), 1);
    ExpectSameViews(oneFill, a, twoFills, b);
  }
}

namespace {

// The window as the import refreshed it before the solids were appended
// without their views: the refresh UjAlakzatFelvetel makes, run where it ran
// it, right after its last control write of each new solid.
class PerSolidRefreshHost : public FakeHost {
 public:
  explicit PerSolidRefreshHost(ProjectState& state) : state_(state) {}
  // After the normal write, refreshes the window once each time a write to se_AlakFolia finds more
  // solids than seen_ recorded.
  void SetValue(std::string_view control, double value) override {
    FakeHost::SetValue(control, value);
    if (control != "se_AlakFolia" || state_.AlakzatSzam <= seen_) return;
    // Recording the count makes later writes for the same solid skip the refresh.
    seen_ = state_.AlakzatSzam;
    AlakzatListaBetoltese(state_, *this);
    LoadCurrentSolidViews(state_, *this);
    ClearTree("tv_Info");
    MenukEngedelyezese();
  }

 private:
  ProjectState& state_;
  std::int32_t seen_ = 0;
};

// A project with a solid that has a layer and a constant, so that the layer
// table and the constant table show something the new solids change.
void StartingProject(ProjectState& state, FakeHost& host) {
  // The current solid gets one default vertex and a layer, and the project gets constant 'a' =
  // 2.5, so both of those tables have rows before the views are loaded.
  UjAlakzatFelvetel(state, host, "Base");
  state.Current().Csucsok.emplace_back();
  state.Current().Foliak.push_back({1, "Layer"});
  state.KonstansBetuk.push_back('a');
  state.KonstansErtekek.push_back(2.5f);
  LoadProjectViews(state, host);
}

// Cube i spans z from 2i to 2i+1 (cube 1: z 2 to 3), with one-based vertex indices, 12 edges and 6
// faces.
std::string CubesText(int cubes) {
  std::string text = "Vexor Text";
  for (int i = 0; i < cubes; ++i) {
    const std::string z0 = std::to_string(2 * i), z1 = std::to_string(2 * i + 1);
    text += " Solid [ V:=[ [0,0," + z0 + "] [1,0," + z0 + "] [1,1," + z0 + "] [0,1," + z0 + "] [0,0," + z1 +
            "] [1,0," + z1 + "] [1,1," + z1 + "] [0,1," + z1 + "] ]" +
            " E:=[ [1,2] [2,3] [3,4] [4,1] [5,6] [6,7] [7,8] [8,5] [1,5] [2,6] [3,7] [4,8] ]" +
            " F:=[ [1,4,3,2] [5,6,7,8] [1,2,6,5] [2,3,7,6] [3,4,8,7] [4,1,5,8] ] ]";
  }
  return text;
}

// The same cubes in VRML, with zero-based indices; the line set gives only two vertical edges per
// cube.
std::string CubesVrml(int cubes) {
  std::string text = "#VRML V1.0 ascii\n";
  for (int i = 0; i < cubes; ++i) {
    const std::string z0 = std::to_string(2 * i), z1 = std::to_string(2 * i + 1);
    text += "Separator { Coordinate3 { point [ 0 0 " + z0 + ", 1 0 " + z0 + ", 1 1 " + z0 + ", 0 1 " + z0 +
            ", 0 0 " + z1 + ", 1 0 " + z1 + ", 1 1 " + z1 + ", 0 1 " + z1 + " ] }\n" +
            "IndexedFaceSet { coordIndex [ 0, 3, 2, 1, -1, 4, 5, 6, 7, -1, 0, 1, 5, 4, -1, 1, 2, 6, 5, -1, "
            "2, 3, 7, 6, -1, 3, 0, 4, 7, -1 ] }\nIndexedLineSet { coordIndex [ 0, 4, -1, 1, 5, -1 ] } }\n";
  }
  return text;
}

}  // namespace

// Appending the solids without their views and refreshing those once at the
// end leaves the window exactly as the refresh per solid did.
TEST_F(ImportRunTest, ThreeSolidsEndAsTheRefreshPerSolidDid) {
  for (const ImportMode mode : {ImportMode::Vrml1, ImportMode::VexorText}) {
    SCOPED_TRACE(mode == ImportMode::Vrml1 ? "VRML" : "Vexor Text");
    const bool isVrml = mode == ImportMode::Vrml1;
    ProjectState once, perSolid;
    FakeHost a;
    PerSolidRefreshHost b(perSolid);
    StartingProject(once, a);
    StartingProject(perSolid, b);
    // The fixture's options are copied, so both runs use the same dialog settings.
    ImportOptions importOptions = options;
    const std::string text = isVrml ? CubesVrml(3) : CubesText(3);
    importOptions.fe_File = TempFile(isVrml ? "cubes.wrl" : "cubes.vxt", text);
    if (isVrml) importOptions.re_Forras = text;
    // Clearing a's trace after the setup leaves only the import's clears and calls to count; b's
    // trace is not counted.
    a.Trace.clear();
    a.Calls.clear();
    RunImport(once, a, mode, importOptions, [this] { return now; });
    RunImport(perSolid, b, mode, importOptions, [this] { return now; });

    // The starting solid plus three cubes.
    ASSERT_EQ(once.AlakzatSzam, 4);
    EXPECT_EQ(once.Alakzatok[3].Lapok.size(), 6u);
    EXPECT_EQ(a.FakeListNamed("clb_AlakzatLista").Count(), 4);
    // The single run must clear the solid list, the layer table and the info tree exactly once,
    // unlike the refresh per solid.
    EXPECT_EQ(std::ranges::count(a.Trace, "clb_AlakzatLista.Clear"), 1);
    EXPECT_EQ(std::ranges::count(a.Trace, "sg_Foliak.Clear"), 1);
    EXPECT_EQ(a.FakeTableNamed("sg_Foliak").RowCount(), b.FakeTableNamed("sg_Foliak").RowCount());
    EXPECT_EQ(a.CountCalls("ClearTree tv_Info"), 1);
    ExpectSameViews(once, a, perSolid, b);
  }
}

// `count` warped quadrilaterals in one solid, as VRML 1.0 or as Vexor Text.
std::string WarpedQuads(int count, bool vrml) {
  std::string points, faces;
  for (int k = 0; k < count; ++k) {
    const std::string x0 = std::to_string(2 * k), x1 = std::to_string(2 * k + 1);
    // VRML indices are zero-based and Vexor ones one-based; quad k's third vertex has z=1, so each
    // quad is warped (k=1 gives Vexor face [5,6,7,8]).
    const std::string first = std::to_string(vrml ? 4 * k : 4 * k + 1);
    if (vrml) {
      points += x0 + " 0 0,\n" + x1 + " 0 0,\n" + x1 + " 1 1,\n" + x0 + " 1 0,\n";
      for (int i = 0; i < 4; ++i) faces += std::to_string(4 * k + i) + ", ";
      faces += "-1,\n";
    } else {
      points += "[" + x0 + ",0,0] [" + x1 + ",0,0] [" + x1 + ",1,1] [" + x0 + ",1,0] ";
      faces += "[" + first;
      for (int i = 1; i < 4; ++i) faces += "," + std::to_string(4 * k + 1 + i);
      faces += "] ";
    }
  }
  if (vrml)
    return "#VRML V1.0 ascii\nSeparator { Coordinate3 { point [\n" + points + "] }\nIndexedFaceSet { coordIndex [\n" +
           faces + "] } }\n";
  return "Vexor Text Solid [ V:=[ " + points + "] F:=[ " + faces + "] ]";
}

// A file of many faces asks the window no more than a file of one: the
// import reads every control it needs once, not per face.
TEST_F(ImportRunTest, TheWindowIsReadOncePerImportNotPerFace) {
  for (const ImportMode mode : {ImportMode::Vrml1, ImportMode::VexorText}) {
    const bool isVrml = mode == ImportMode::Vrml1;
    SCOPED_TRACE(isVrml ? "VRML" : "Vexor Text");
    std::map<std::string, int, std::less<>> reads[2];
    for (const int faces : {1, 40}) {
      const std::string text = WarpedQuads(faces, isVrml);
      ProjectState project;
      ReadCountingHost window;
      ImportOptions importOptions;
      importOptions.fe_File = TempFile(isVrml ? "quads.wrl" : "quads.vxt", text);
      if (isVrml) importOptions.re_Forras = text;
      RunImport(project, window, mode, importOptions, [this] { return now; });
      ASSERT_EQ(project.Alakzatok.at(0).Lapok.size(), static_cast<std::size_t>(faces));
      EXPECT_EQ(project.Alakzatok[0].Lapok.back().NemSik, 1) << "the plane test ran";
      // Only the number of times each control was read is kept; 1 face and 40 faces must produce
      // the same map.
      reads[faces == 1 ? 0 : 1] = window.Reads;
    }
    // Equal maps show that no control read grows with the number of faces.
    EXPECT_EQ(reads[0], reads[1]);
  }
}

// The progress reads the clock when the gauge moves and every few thousand
// lines, not on every line.
TEST_F(ImportRunTest, TheClockIsReadEveryFewThousandLines) {
  const int lines = 200000;
  std::string text = "#VRML V1.0 ascii\n";
  // Comment lines add no geometry, so almost all clock reads come from counting lines.
  for (int i = 0; i < lines; ++i) text += "# line\n";
  options.re_Forras = text;
  options.fe_File = TempFile("comments.wrl", "");
  int reads = 0;
  RunImport(state, host, ImportMode::Vrml1, options, [&] {
    ++reads;
    return now;
  });
  // The bound allows one read, plus one per gauge move up to 101, plus one per
  // kReportsPerClockRead lines.
  EXPECT_LE(reads, 1 + 101 + lines / ImportProgress::kReportsPerClockRead);
}

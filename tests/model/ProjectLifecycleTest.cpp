/*
 * Drives the project-lifecycle functions against a FakeHost, which records every call in its
 * trace. Each test then checks the ProjectState fields and what the host received: widget texts,
 * checks, colours and the order of calls. Before each test the fixture fixes the decimal separator
 * and loads the host's default settings, so number texts and settings reads are predictable. The
 * caption test walks a scripted run of edits and saves. The reset tests start from a project
 * filled by FillProject. The solid tests build states by hand before calling UjAlakzatFelvetel,
 * StartNewProject or StartUpProject.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "fixtures/FakeHost.h"
#include "model/ProjectLifecycle.h"
#include "platform/core/NumberText.h"

namespace {

using Rows = std::vector<std::vector<std::string>>;

class ProjectLifecycle : public ::testing::Test {
 protected:
  void SetUp() override {
    // Number texts in the table checks, such as "2.500000" for a constant, depend on the separator
    // being a point.
    SetDecimalSeparator('.');
    // The reset reads check options, projection and colours from the settings, so the host needs
    // its defaults before any reset runs.
    host.UseDefaultSettings();
  }

  // The entries occur in the host's trace in this order (others between them).
  void ExpectInOrder(const std::vector<std::string>& entries) {
    auto from = host.Trace.begin();
    for (const std::string& entry : entries) {
      // Each search starts just past the previous match, so the entries must appear in the given
      // order with other calls allowed between them. A repeated entry needs two separate
      // occurrences.
      from = std::find(from, host.Trace.end(), entry);
      // An ASSERT in a void helper returns only from the helper, so the calling test keeps running
      // after a miss.
      ASSERT_NE(from, host.Trace.end()) << entry << " missing or out of order";
      ++from;
    }
  }

  // gtest builds a new fixture for each test, so the state and host start fresh every time.
  ProjectState state;
  FakeHost host;
};

// --- Caption --------------------------------------------------------------------

enum class Step { Edit, SaveProject, SaveSolid, NewProject };

// Starts from a reset project, so the file name is empty and the caption is the bare title. Each
// step then checks the caption and the modified flag it leaves behind.
TEST_F(ProjectLifecycle, CaptionFollowsEditsAndSavesWithoutGrowing) {
  UjProjectAlapallapot(state, host);
  struct Case {
    Step step;
    const char* caption;
  };
  // While no project file is set, a save of the solid alone shows "(not Saved)". Once a file name
  // is set, the same save shows the file name. After NewProject the file name is gone, so the last
  // edit falls back to the unsaved form.
  const Case cases[] = {
      {Step::Edit, "Vexor 3D v2.1.2 - (Modified)"},
      {Step::Edit, "Vexor 3D v2.1.2 - (Modified)"},
      {Step::SaveSolid, "Vexor 3D v2.1.2 - (not Saved)"},
      {Step::Edit, "Vexor 3D v2.1.2 - (Modified)"},
      {Step::SaveSolid, "Vexor 3D v2.1.2 - (not Saved)"},
      {Step::SaveProject, "Vexor 3D v2.1.2 - cube.vxr"},
      {Step::Edit, "Vexor 3D v2.1.2 - cube.vxr - (Modified)"},
      {Step::Edit, "Vexor 3D v2.1.2 - cube.vxr - (Modified)"},
      {Step::SaveSolid, "Vexor 3D v2.1.2 - cube.vxr"},
      {Step::Edit, "Vexor 3D v2.1.2 - cube.vxr - (Modified)"},
      {Step::SaveProject, "Vexor 3D v2.1.2 - cube.vxr"},
      {Step::NewProject, "Vexor 3D v2.1.2"},
      {Step::Edit, "Vexor 3D v2.1.2 - (Modified)"},
  };
  int index = 0;
  for (const Case& c : cases) {
    const int captionsBefore = host.CountCalls("SetCaption");
    // Sampled before the step, so the second of two edits in a row can be told apart from the
    // first.
    const bool wasModified = state.Modositott;
    switch (c.step) {
      case Step::Edit: Modositas(state, host); break;
      case Step::SaveProject:
        // A project save is modelled by setting the file name and clearing the flag, then
        // refreshing the caption from those two fields.
        state.ProjectFajlNev = "/home/user/models/cube.vxr";
        state.Modositott = false;
        CimsorFrissitese(state, host);
        break;
      case Step::SaveSolid:
        state.Modositott = false;
        CimsorFrissitese(state, host);
        break;
      case Step::NewProject: StartNewProject(state, host); break;
    }
    EXPECT_EQ(host.Caption(), c.caption) << "step " << index;
    // Modositas calls SetCaption only when the flag was clear, so a repeated edit cannot append
    // "(Modified)" a second time; this is the "without growing" of the test name.
    if (c.step == Step::Edit && wasModified) {
      EXPECT_EQ(host.CountCalls("SetCaption"), captionsBefore) << "a second edit leaves the caption alone";
    }
    // Every step except an edit ends with the flag clear, NewProject included.
    EXPECT_EQ(state.Modositott, c.step == Step::Edit) << "step " << index;
    ++index;
  }
}

// --- The reset ------------------------------------------------------------------

// A project in the middle of work: solids, constants, pending edits, a file.
void FillProject(ProjectState& state) {
  // AlakzatSzam agrees with the vector size at 2, and AktAlakzat points at the second solid, so
  // the reset has real content to remove.
  state.Alakzatok.resize(2);
  state.Alakzatok[0].Csucsok.resize(4);
  state.AlakzatSzam = 2;
  state.AktAlakzat = 1;
  state.KonstansBetuk = {'A', 'B'};
  state.KonstansErtekek = {1.5f, 2.0f};
  state.KonstansBetuHalmaz.set('A').set('B');
  // All pending add and edit flags are set, so the reset must clear each one.
  state.CsucsFelvetel = state.ElFelvetel = state.LapFelvetel = state.KonstansFelvetel = true;
  state.CsucsSzerkesztes = state.ElSzerkesztes = state.LapSzerkesztes = state.KonstansSzerkesztes = true;
  state.SegedCsucsMutat = state.SegedElMutat = state.SegedLapMutat = true;
  // The layer flags and the Szerk numbers are also set; the reset test expects them to survive
  // unchanged.
  state.FoliaFelvetel = state.FoliaSzerkesztes = true;
  state.SzerkCsucs = 5;
  state.SzerkEl = 4;
  state.SzerkLap = 3;
  state.SzerkFolia = 2;
  state.SzerkKonstans = 1;
  state.Modositott = true;
  state.ProjectFajlNev = "/tmp/old.vxr";
  state.ProjectLeiras = "old description";
  state.ProjectSzerzo = "old author";
  state.LapRajzolasMod = 2;
  state.KoordTengelyMutat = false;
  state.KornyezetiFeny = {0.3f, 0.3f, 0.3f, 0.5f};
  state.Feny1.Szin = {0.2f, 0.2f, 0.2f, 0.2f};
}

// Starts from a filled project and checks, in order: what the reset empties, what it leaves alone,
// the defaults it restores, and the widgets it sets on the host.
TEST_F(ProjectLifecycle, ResetEmptiesTheProjectAndLeavesWhatItMust) {
  FillProject(state);
  UjProjectAlapallapot(state, host);

  EXPECT_TRUE(state.Alakzatok.empty());
  EXPECT_EQ(state.AlakzatSzam, 0);
  EXPECT_EQ(state.AktAlakzat, -1);
  EXPECT_TRUE(state.KonstansBetuk.empty() && state.KonstansErtekek.empty() && state.KonstansBetuHalmaz.none());
  for (bool flag : {state.CsucsFelvetel, state.ElFelvetel, state.LapFelvetel, state.KonstansFelvetel,
                    state.CsucsSzerkesztes, state.ElSzerkesztes, state.LapSzerkesztes, state.KonstansSzerkesztes,
                    state.SegedCsucsMutat, state.SegedElMutat, state.SegedLapMutat})
    EXPECT_FALSE(flag);
  // Left alone: the layer flags, the numbers being edited, the modified flag.
  EXPECT_TRUE(state.FoliaFelvetel && state.FoliaSzerkesztes);
  EXPECT_EQ((std::vector<int>{state.SzerkCsucs, state.SzerkEl, state.SzerkLap, state.SzerkFolia, state.SzerkKonstans}),
            (std::vector<int>{5, 4, 3, 2, 1}));
  // The reset keeps the modified flag; clearing it is left to StartNewProject, as the first-solid
  // test checks.
  EXPECT_TRUE(state.Modositott);

  // The default settings turn all three check options on; a later test varies them.
  EXPECT_TRUE(state.KontrollAzonosSik && state.KontrollOnatmetszes && state.KontrollSikTores);
  EXPECT_EQ(state.LapRajzolasMod, 0);
  EXPECT_TRUE(state.KoordTengelyMutat);
  EXPECT_TRUE(state.ProjectFajlNev.empty());
  EXPECT_TRUE(state.ProjectLeiras.empty());
  // Lights and camera return to fixed values: light 1 on and light 2 off, both white, and the
  // camera at (5,5,5) in both the state and the host.
  EXPECT_EQ(state.KornyezetiFeny, (std::array<float, 4>{0, 0, 0, 1}));
  EXPECT_EQ(state.Feny1.Be, 1);
  EXPECT_EQ(state.Feny2.Be, 0);
  EXPECT_EQ(state.Feny1.X, 5.0f);
  EXPECT_EQ(state.Feny2.Z, 5.0f);
  EXPECT_EQ(state.Feny1.Intenzitas, 0.5f);
  EXPECT_EQ(state.Feny1.Szin, (std::array<float, 4>{1, 1, 1, 1}));
  EXPECT_EQ(state.Feny2.Szin, (std::array<float, 4>{1, 1, 1, 1}));
  EXPECT_EQ(state.ProjectKameraPoz, (std::array<float, 3>{5, 5, 5}));
  EXPECT_EQ(host.Camera, (std::array<float, 3>{5, 5, 5}));
  // The author comes from host.User, which the order test sets; here the host is left as the
  // fixture built it.
  EXPECT_TRUE(state.ProjectSzerzo.empty());

  EXPECT_EQ(host.Caption(), "Vexor 3D v2.1.2");
  EXPECT_EQ(host.ApplicationTitle, "Vexor 3D");
  // The vertex entry fields and the constant box get placeholder text and are disabled.
  EXPECT_EQ(host.Text("fe_UjCsucsX"), "0");
  EXPECT_FALSE(host.Enabled("fe_UjCsucsZ"));
  EXPECT_EQ(host.Text("cb_Konstans"), "?");
  EXPECT_FALSE(host.Enabled("fe_KonstansErtek"));
  EXPECT_FALSE(host.Enabled("cb_LapSzin"));
  EXPECT_TRUE(host.Checked("mi_SikTores"));
  EXPECT_TRUE(host.Checked("mi_MindenLapRajzol") && host.Checked("mi_MenuMindenLapRajzol"));
  EXPECT_TRUE(host.Checked("tb_Feny1") && host.Checked("mi_Feny1"));
  EXPECT_FALSE(host.Checked("tb_Feny2") || host.Checked("mi_Feny2"));
  EXPECT_TRUE(host.Checked("cb_KameraFeny1"));
  EXPECT_FALSE(host.Checked("cb_KameraFeny2"));
  EXPECT_TRUE(host.Checked("cb_Csillog"));
  EXPECT_TRUE(host.Checked("tb_Koord"));
  // The order test finds this same colour in the trace written in decimal, as 8454143.
  EXPECT_EQ(host.Color("cb_AlakCsucsSzin"), 0x0080FFFFu);
  EXPECT_EQ(host.Color("cb_HatterSzin"), clDefault);
  EXPECT_EQ(host.Value("se_AlakElVastagsag"), 2.0);
  EXPECT_EQ(host.Style, CameraStyle::Perspective);
  // An empty project shows one italic placeholder line in the solid list instead of solid names.
  EXPECT_EQ(host.FakeListNamed("clb_AlakzatLista").Texts(),
            std::vector<std::string>{"There is no Solid in the Project"});
  EXPECT_TRUE(host.FakeListNamed("clb_AlakzatLista").Italic());
  EXPECT_EQ(host.FakeTableNamed("sg_Csucsok").RowCount(), 0);
}

// The trace writes widget calls as "Verb name=value", with booleans as 0 and 1. Calls the fake
// records only by name, such as SzerkesztesZarolas or MenukEngedelyezese, appear as bare names.
TEST_F(ProjectLifecycle, ResetRunsItsStepsInOrder) {
  FillProject(state);
  // Setting a user makes the author-label step visible in the trace with a value.
  host.User = "Kovacs Anna";
  UjProjectAlapallapot(state, host);
  ExpectInOrder({"SetEnabled fe_UjCsucsX=0", "SetText cb_Konstans=?", "SetEnabled cb_CsucsSzin=0",
                 "SzerkesztesZarolas", "SetChecked mi_AzonosSikMetszoSokszoglapok=1", "clb_AlakzatLista.Clear",
                 "sg_Csucsok.Clear", "sg_Elek.Clear", "sg_Lapok.Clear", "clb_ElCsucsok.Clear",
                 "clb_LapCsucsok.Clear", "MenukEngedelyezese", "SzerkesztoMezokTorlese", "ClearTree tv_Info",
                 "SetChecked mi_MindenLapRajzol=1", "Perspektiv", "SetChecked tb_Feny1=1",
                 "SetChecked cb_KameraFeny1=1", "FenyVezerlokFeltoltese", "AnimacioStop",
                 "SetEnabled mi_AnimacioStart=0", "SetText re_ProjectIsmerteto=", "SetColor cb_AlakCsucsSzin=8454143",
                 "SetColor cb_HatterSzin=536870912", "SetCaption", "SetChecked tb_Koord=1",
                 "SetCameraComponent 0=5", "SetCameraComponent 2=5", "SetApplicationTitle",
                 "SetText l_Szerzo=Kovacs Anna", "Repaint"});
  EXPECT_EQ(state.ProjectSzerzo, "Kovacs Anna");
  // Repaint must be the very last call overall, not merely after the listed entries.
  EXPECT_EQ(host.Calls.back(), "Repaint");
}

TEST_F(ProjectLifecycle, ResetTakesCheckOptionsAndProjectionFromTheSettings) {
  struct Case {
    bool coplanar, selfIntersecting, planeBreak;
    int projection;
    const char* command;
  };
  // Only projection item 0 selects Perspektiv; item 1 and an index of -1 both lead to Ortogonalis.
  for (const Case c : {Case{true, false, true, 0, "Perspektiv"}, Case{false, true, false, 1, "Ortogonalis"},
                       Case{false, false, false, -1, "Ortogonalis"}}) {
    // A fresh host and state for each case, so call counts start from zero.
    FakeHost h;
    h.UseDefaultSettings();
    h.SetChecked("f_Beallitas.cb_AzonosSik", c.coplanar);
    h.SetChecked("f_Beallitas.cb_Onatmetszes", c.selfIntersecting);
    h.SetChecked("f_Beallitas.cb_Siktores", c.planeBreak);
    h.SetItemIndex("f_Beallitas.cb_AlapVetites", c.projection);
    ProjectState s;
    UjProjectAlapallapot(s, h);
    EXPECT_EQ(s.KontrollAzonosSik, c.coplanar);
    EXPECT_EQ(s.KontrollOnatmetszes, c.selfIntersecting);
    EXPECT_EQ(s.KontrollSikTores, c.planeBreak);
    EXPECT_EQ(h.Checked("mi_AzonosSikMetszoSokszoglapok"), c.coplanar);
    EXPECT_EQ(h.Checked("mi_OnatmetszoLapok"), c.selfIntersecting);
    EXPECT_EQ(h.Checked("mi_SikTores"), c.planeBreak);
    EXPECT_EQ(h.CountCalls(c.command), 1) << "projection item " << c.projection;
    // Each reset issues exactly one projection command.
    EXPECT_EQ(h.CountCalls("Perspektiv") + h.CountCalls("Ortogonalis"), 1);
  }
}

// --- New solids ---------------------------------------------------------------

TEST_F(ProjectLifecycle, NewSolidJoinsExistingSolidsAsCurrentWithEmptyTables) {
  // Runs twice so the modified flag is shown to pass through unchanged whether it starts set or
  // clear.
  for (bool modified : {false, true}) {
    ProjectState s;
    FakeHost h;
    s.Alakzatok.resize(2);
    s.Alakzatok[0].Nev = "Cube";
    s.Alakzatok[0].Lathato = 1;
    s.Alakzatok[1].Nev = "Tetra";
    s.Alakzatok[1].Csucsok.resize(4);
    s.AlakzatSzam = 2;
    s.AktAlakzat = 1;
    s.KonstansBetuk = {'A'};
    s.KonstansErtekek = {2.5f};
    s.Modositott = modified;
    // The settings copies of colours and sizes get distinct values, so each default of the new
    // solid can be traced back to its source.
    s.CsucsSzin = 0x00112233;
    s.ElSzin = 0x00445566;
    s.LapSzin = 0x00778899;
    s.CsucsMeret = 4.5f;
    s.ElVastagsag = 1.5f;

    UjAlakzatFelvetel(s, h, "Solid #3");

    EXPECT_EQ(s.AlakzatSzam, 3);
    EXPECT_EQ(s.AktAlakzat, 2);
    EXPECT_EQ(s.Alakzatok.size(), 3u);
    EXPECT_EQ(s.Modositott, modified);
    EXPECT_EQ(h.Caption(), "");  // the caption is the caller's
    const tAlakzat& solid = s.Alakzatok[2];
    EXPECT_EQ(solid.Nev, "Solid #3");
    EXPECT_EQ(solid.Lathato, 1);
    // Vertices, edges, faces and vertex labels are shown; every other display option is off.
    EXPECT_EQ(solid.CsucsokMutat + solid.ElekMutat + solid.LapokMutat + solid.CsucsCimkeMutat, 4);
    EXPECT_EQ(solid.ElCimkeMutat + solid.LapCimkeMutat + solid.SzinesCsucsok + solid.SzinesElek + solid.SzinesLapok +
                  solid.SimaArnyalas + solid.AlapFolia,
              0);
    EXPECT_EQ(solid.AlapCsucsSzin, 0x00112233u);
    EXPECT_EQ(solid.AlapElSzin, 0x00445566u);
    EXPECT_EQ(solid.AlapLapSzin, 0x00778899u);
    EXPECT_EQ(solid.CsucsMeretAlak, 4.5f);
    EXPECT_EQ(solid.ElVastagsagAlak, 1.5f);

    // The list is rebuilt from all solids with 1-based numbering; the new solid, at index 2, is
    // selected and checked.
    EXPECT_EQ(h.FakeListNamed("clb_AlakzatLista").Texts(),
              (std::vector<std::string>{"1. Cube", "2. Tetra", "3. Solid #3"}));
    EXPECT_EQ(h.FakeListNamed("clb_AlakzatLista").ItemIndex(), 2);
    EXPECT_TRUE(h.FakeListNamed("clb_AlakzatLista").Checked(2));
    // Each empty table gets one numbered row of "?" placeholders. The constants table lists the
    // existing constant and then one placeholder row, numbered 2.
    EXPECT_EQ(h.FakeTableNamed("sg_Csucsok").Texts(), (Rows{{"1", "?", "?", "?", "?", "?"}}));
    EXPECT_EQ(h.FakeTableNamed("sg_Elek").Texts(), (Rows{{"1", "?", "?", "?", "?"}}));
    EXPECT_EQ(h.FakeTableNamed("sg_Lapok").Texts(), (Rows{{"1", "?", "?", "?", "?"}}));
    EXPECT_EQ(h.FakeTableNamed("sg_Foliak").Texts(), (Rows{{"1", "False", "?"}}));
    EXPECT_EQ(h.FakeTableNamed("sg_Konstansok").Texts(), (Rows{{"1", "A", "2.500000"}, {"2", "?", "?"}}));
    EXPECT_EQ(h.FakeListNamed("clb_ElCsucsok").Count(), 0);
    EXPECT_EQ(h.Color("cb_AlakCsucsSzin"), 0x00112233u);
    EXPECT_EQ(h.Value("se_AlakCsucsMeret"), 4.5);
    // The new solid's AlapFolia is 0, so the layer spin box shows 0.
    EXPECT_EQ(h.Value("se_AlakFolia"), 0.0);
    EXPECT_TRUE(h.Enabled("re_Leiras"));
  }
}

TEST_F(ProjectLifecycle, NewSolidRefreshesTheViewsInOrder) {
  UjAlakzatFelvetel(state, host, "Solid #1");
  // The new solid's vertex colour (0x0080FFFF, written in decimal) must appear in the trace and
  // come before the first refresh step.
  const int before = host.TraceIndex("SetColor cb_AlakCsucsSzin=8454143");
  const std::vector<std::string> steps = {
      "SetValue se_AlakFolia=0", "clb_AlakzatLista.Clear", "NavigaloGombokAllapota", "sg_Csucsok.Clear",
      "clb_ElCsucsok.Clear", "sg_Elek.Clear", "sg_Lapok.Clear", "sg_Foliak.Clear", "sg_Konstansok.Clear",
      "SetEnabled re_Leiras=1", "SetChecked mi_SmoothShade=0", "ClearTree tv_Info", "MenukEngedelyezese"};
  EXPECT_GE(before, 0);
  ExpectInOrder(steps);
  EXPECT_LT(before, host.TraceIndex(steps.front()));
}

TEST_F(ProjectLifecycle, NewSolidStartsFromDefaultsWhateverLiesPastTheCount) {
  // A stale element past the count (a closed preview) must not leak into the new solid.
  state.Alakzatok.resize(2);
  state.Alakzatok[1].Nev = "preview";
  state.Alakzatok[1].Csucsok.resize(8);
  state.Alakzatok[1].AnimLepesek.resize(1);
  // Count 1 with two elements: the new solid takes slot 1 and is reset there, and the vector keeps
  // its size of 2.
  state.AlakzatSzam = 1;
  state.AktAlakzat = 0;

  UjAlakzatFelvetel(state, host, "Solid #2");

  ASSERT_EQ(state.Alakzatok.size(), 2u);
  EXPECT_EQ(state.Alakzatok[1].Nev, "Solid #2");
  EXPECT_TRUE(state.Alakzatok[1].Csucsok.empty());
  EXPECT_TRUE(state.Alakzatok[1].AnimLepesek.empty());
  // No animation steps remain, so play stays disabled.
  EXPECT_FALSE(host.Enabled("tb_Play"));
}

// --- First solid of a new project ------------------------------------------------

TEST_F(ProjectLifecycle, FirstSolidNamesOfNewProjectAndStartUp) {
  struct Case {
    bool startUp;
    bool addSolid;
    int solids;
    const char* list;
  };
  // With the setting on, StartUpProject lists the first solid with a trailing period and
  // StartNewProject without one. With the setting off, neither adds a solid.
  for (const Case c : {Case{false, true, 1, "1. Solid #1"}, Case{true, true, 1, "1. Solid #1."},
                       Case{false, false, 0, "There is no Solid in the Project"},
                       Case{true, false, 0, "There is no Solid in the Project"}}) {
    ProjectState s;
    FakeHost h;
    h.UseDefaultSettings();
    h.SetChecked("f_Beallitas.cb_UjAlakzatUjProjectnel", c.addSolid);
    // Only StartUpProject is expected to apply this settings colour to the host's background.
    h.SetColor("f_Beallitas.cb_HatterSzin", 0x00303030);
    // The state is filled first, so each entry point must reset it fully.
    FillProject(s);
    if (c.startUp)
      StartUpProject(s, h);
    else
      StartNewProject(s, h);
    EXPECT_EQ(s.AlakzatSzam, c.solids);
    // With no solid added, AktAlakzat ends at -1.
    EXPECT_EQ(s.AktAlakzat, c.solids - 1);
    EXPECT_EQ(h.FakeListNamed("clb_AlakzatLista").Texts(), std::vector<std::string>{c.list});
    EXPECT_GE(h.CountCalls("MenukEngedelyezese"), 1);
    if (c.startUp) {
      EXPECT_EQ(h.Background, 0x00303030u);
      EXPECT_EQ(h.CountCalls("CloseToolDialogs"), 0);
    } else {
      EXPECT_FALSE(s.Modositott);
      // StartNewProject closes the tool dialogs before anything else and repaints last;
      // StartUpProject never closes them.
      EXPECT_EQ(h.Calls.front(), "CloseToolDialogs");
      EXPECT_EQ(h.Calls.back(), "Repaint");
    }
  }
}

}  // namespace

/*
 * Tests that saving a project writes every stored field and renames the window, that failed saves
 * change nothing, and that opening a project restores the state and the window's controls.
 * SavedProject builds a rich project with a populated FakeHost, and ProjectMentes writes it to a
 * FileTestDir. Opened gives a fresh state and default settings to ProjectBetoltes, so whatever it
 * shows after the open comes from the file. Some tests write bytes directly with EncodeProject or
 * oldfiles::OldProject to reach older versions and cut or unreadable files. The host's Trace and
 * Messages record the order of calls and the notices the user sees.
 */
#include <gtest/gtest.h>

#include <limits>

#include "files/project/FileAccess.h"
#include "files/project/FileErrors.h"
#include "files/project/ProjectFile.h"
#include "files/project/ProjectFiles.h"
#include "fixtures/FakeHost.h"
#include "fixtures/model/GeometryFixtures.h"
#include "platform/core/AtomicFile.h"
#include "tests/files/FileTestDir.h"
#include "tests/files/project/FileFixtures.h"
#include "tests/files/project/OldFiles.h"

using fixtures::Dump;

namespace {

// Shared by every test that expects an unreadable file, a missing file or an unknown extension to
// be reported.
const char* const kOpenError = "Incorrect File or Invalid File Format!";

// A project of three rich solids with constants, lights and view options,
// and a window showing them.
struct SavedProject {
  ProjectState state;
  FakeHost host;

  // AlakzatSzam is set by hand to match the vector, because the save and the checks read it
  // separately from the vector's size.
  SavedProject() {
    for (int i = 0; i < 3; ++i) state.Alakzatok.push_back(fixtures::RichSolid(i));
    state.AlakzatSzam = 3;
    state.AktAlakzat = 2;
    const SceneBlock scene = fixtures::RichScene();
    state.KonstansBetuk = scene.KonstansBetuk;
    state.KonstansErtekek = scene.KonstansErtekek;
    state.Feny1 = scene.Feny1;
    // A nonzero alpha here lets StoredLight prove that alpha is not kept, since a reopened light
    // need not carry it.
    state.Feny1.Szin[3] = 1;
    state.Feny2 = scene.Feny2;
    state.KornyezetiFeny = {0.125f, 0.25f, 0.5f, 1};
    state.LapRajzolasMod = 1;
    state.KontrollAzonosSik = true;
    state.KontrollSikTores = true;
    state.AnimLepesIntervallum = 25;
    state.ProjectLeiras = "Kockák és gúlák";
    state.ProjectSzerzo = "Szerző";
    state.KoordTengelyMutat = false;
    // Starting as modified makes the save's clearing of the flag visible.
    state.Modositott = true;
    host.SetChecked("cb_KameraFeny1", true);
    host.SetChecked("cb_Csillog", true);
    host.SetChecked("cb_CsakAktivLathato", true);
    host.SetColor("cb_HatterSzin", 0x00203040);
    // The save stores GLC_Koruljar's position when KameraMod is 0 and GLC_Szabad's otherwise;
    // distinct values let the tests tell which camera was used.
    host.NamedCameras["GLC_Koruljar"] = {1.5f, -2, 8};
    host.NamedCameras["GLC_Szabad"] = {-7, 6, 5};
    host.Style = CameraStyle::Orthogonal;
  }
};

struct Opened {
  ProjectState state;
  FakeHost host;

  // Defaults come before any open, and the path constructor delegates here first, so the file's
  // values are applied over a known baseline.
  Opened() { host.UseDefaultSettings(); }
  explicit Opened(const std::string& path) : Opened() { Open(path); }
  void Open(const std::string& path) { ProjectBetoltes(state, host, path); }
};

// The stored part of a light: the alpha component is never stored.
std::string StoredLight(const tFeny& l) {
  SceneBlock s;
  s.Feny1 = l;
  // Zeroing alpha on both sides makes two lights compare equal whatever alpha each held in memory.
  s.Feny1.Szin[3] = 0;
  return fixtures::Dump(s);
}

}  // namespace

TEST(ProjectSave, WritesTheProjectAndNamesItInTheCaption) {
  FileTestDir dir;
  SavedProject p;
  const std::string path = dir.Path("Kocka próba.vxr");
  ProjectMentes(p.state, p.host, path);

  // A successful save takes the new path as the project's file name, clears the modified flag and
  // puts only the file name, not the directory, in both titles.
  EXPECT_EQ(p.state.ProjectFajlNev, path);
  EXPECT_FALSE(p.state.Modositott);
  EXPECT_EQ(p.host.CaptionText, "Vexor 3D v2.1.2 - Kocka próba.vxr");
  EXPECT_EQ(p.host.ApplicationTitle, "Vexor 3D - Kocka próba.vxr");
  EXPECT_EQ(p.state.ProjectKameraPoz, (std::array<float, 3>{1.5f, -2, 8}));

  // The file is decoded directly rather than reopened, so these checks see the bytes as written
  // and not the result of the open's upgrades.
  const ProjectFileData data = DecodeProject(ReadWholeFile(path), 2.1);
  ASSERT_EQ(data.Alakzatok.size(), 3u);
  // The axes byte is optional when decoding; here it is present and holds 0 because
  // KoordTengelyMutat was false.
  EXPECT_EQ(data.KoordTengelyMutat, std::optional<std::uint8_t>(0));
  const SceneBlock& s = data.Szene;
  EXPECT_EQ(s.KameraFeny1, 1);
  // The first headlight is written twice, and both bytes follow the cb_KameraFeny1 box.
  EXPECT_EQ(s.KameraFeny1Ismet, 1);
  EXPECT_EQ(s.KameraFeny2, 0);
  EXPECT_EQ(s.Csillog, 1);
  EXPECT_EQ(s.CsakAktivLathato, 1);
  EXPECT_EQ(s.AktAlakzat, 2);
  EXPECT_EQ(s.HatterSzin, 0x00203040u);
  EXPECT_EQ(s.KameraPoz, (std::array<float, 3>{1.5f, -2, 8}));
  EXPECT_EQ(s.LapRajzolasMod, 1);
  // Perspektiv is 0 because the host's camera style is Orthogonal.
  EXPECT_EQ(s.Perspektiv, 0);
  EXPECT_EQ(s.KontrollAzonosSik, 1);
  EXPECT_EQ(s.KontrollOnatmetszes, 0);
  EXPECT_EQ(s.KontrollSikTores, 1);
  EXPECT_EQ(s.AnimLepesIntervallum, 25);
  EXPECT_EQ(s.ProjectLeiras, "Kockák és gúlák");
  EXPECT_EQ(s.ProjectSzerzo, "Szerző");
}

TEST(ProjectSave, StoresThePositionOfTheCameraInUse) {
  FileTestDir dir;
  for (const int mode : {0, 1, 2}) {
    SavedProject p;
    p.state.KameraMod = mode;
    ProjectMentes(p.state, p.host, dir.Path("k.vxr"));
    // For example, mode 0 expects {1.5, -2, 8} from GLC_Koruljar, while modes 1 and 2 both expect
    // {-7, 6, 5} from GLC_Szabad.
    const std::array<float, 3> expected = mode == 0 ? std::array<float, 3>{1.5f, -2, 8} : std::array<float, 3>{-7, 6, 5};
    EXPECT_EQ(DecodeProject(ReadWholeFile(dir.Path("k.vxr")), 2.1).Szene.KameraPoz, expected) << mode;
    EXPECT_EQ(p.state.ProjectKameraPoz, expected) << mode;
  }
}

TEST(ProjectSave, AFailedSaveChangesNothingAndReachesTheCaller) {
  FileTestDir dir;
  SavedProject p;
  // A previous file name and a modified caption are set so the test can show that a failed write
  // leaves them untouched.
  p.state.ProjectFajlNev = dir.Path("old.vxr");
  p.host.CaptionText = "Vexor 3D v2.1.2 - old.vxr - (Modified)";
  // The parent folder does not exist, so the write fails with FileWriteError and the error reaches
  // the caller.
  EXPECT_THROW(ProjectMentes(p.state, p.host, dir.Path("missing/folder.vxr")), FileWriteError);
  EXPECT_EQ(p.state.ProjectFajlNev, dir.Path("old.vxr"));
  EXPECT_TRUE(p.state.Modositott);
  EXPECT_EQ(p.host.CaptionText, "Vexor 3D v2.1.2 - old.vxr - (Modified)");
  // No title update may happen before the write succeeds.
  EXPECT_EQ(p.host.CountCalls("SetApplicationTitle"), 0);
}

TEST(ProjectSave, AnInfiniteNumberIsNotSavedIntoAFileNoReaderTakes) {
  FileTestDir dir;
  SavedProject p;
  const std::string path = dir.Path("kocka.vxr");
  ProjectMentes(p.state, p.host, path);
  const std::vector<std::uint8_t> saved = ReadWholeFile(path);
  // The first save cleared the flag; setting it again shows whether the failing save touches it.
  p.state.Modositott = true;
  p.state.Alakzatok[1].Csucsok[2].X = std::numeric_limits<float>::infinity();
  // An infinite coordinate is rejected with range_error before the file is replaced, so the
  // earlier bytes stay intact.
  EXPECT_THROW(ProjectMentes(p.state, p.host, path), std::range_error);
  EXPECT_EQ(ReadWholeFile(path), saved);
  EXPECT_TRUE(p.state.Modositott);
}

TEST(ProjectOpen, ASavedProjectOpensWithEveryStoredFieldAndView) {
  FileTestDir dir;
  SavedProject p;
  // The transformations and the animation rotation are changed only in memory; the comparison with
  // a fresh RichSolid below shows they are not stored.
  p.state.Alakzatok[0].Transzformaciok.resize(1);
  p.state.Alakzatok[0].AnimAllapotok[0].Forgatas[2] = 45;
  // Overrides the fixture's orthogonal style, so the reopened window must come back perspective.
  p.host.Style = CameraStyle::Perspective;
  const std::string path = dir.Path("kocka.vxr");
  ProjectMentes(p.state, p.host, path);

  Opened o;
  // Both flags start out true so the assertions below prove that the open set them from the file.
  o.state.Modositott = true;
  o.state.KoordTengelyMutat = true;
  o.Open(path);
  const ProjectState& s = o.state;
  ASSERT_EQ(s.AlakzatSzam, 3);
  for (int i = 0; i < 3; ++i) {
    tAlakzat expected = fixtures::RichSolid(i);
    EXPECT_EQ(Dump(s.Alakzatok[static_cast<std::size_t>(i)]), Dump(expected)) << i;
  }
  EXPECT_EQ(s.AktAlakzat, 2);
  EXPECT_FALSE(s.KoordTengelyMutat);
  EXPECT_EQ(s.KonstansBetuk, p.state.KonstansBetuk);
  EXPECT_EQ(s.KonstansErtekek, p.state.KonstansErtekek);
  // The letter set is rebuilt from the stored letters and holds exactly those two.
  EXPECT_TRUE(s.KonstansBetuHalmaz.test('a') && s.KonstansBetuHalmaz.test('b'));
  EXPECT_EQ(s.KonstansBetuHalmaz.count(), 2u);
  EXPECT_EQ(StoredLight(s.Feny1), StoredLight(p.state.Feny1));
  EXPECT_EQ(StoredLight(s.Feny2), StoredLight(p.state.Feny2));
  EXPECT_EQ(s.KornyezetiFeny, p.state.KornyezetiFeny);
  EXPECT_EQ(s.ProjectKameraPoz, (std::array<float, 3>{1.5f, -2, 8}));
  EXPECT_EQ(s.LapRajzolasMod, 1);
  EXPECT_TRUE(s.KontrollAzonosSik);
  EXPECT_FALSE(s.KontrollOnatmetszes);
  EXPECT_TRUE(s.KontrollSikTores);
  EXPECT_EQ(s.AnimLepesIntervallum, 25);
  EXPECT_EQ(s.ProjectLeiras, "Kockák és gúlák");
  EXPECT_EQ(s.ProjectSzerzo, "Szerző");
  EXPECT_EQ(s.ProjectFajlNev, path);
  EXPECT_FALSE(s.Modositott);
  // Opening a project always asks for the camera to be reset to the project's position.
  EXPECT_TRUE(s.ProjectKameraVissza);

  FakeHost& h = o.host;
  EXPECT_TRUE(h.Messages.empty());
  EXPECT_TRUE(h.Checked("cb_KameraFeny1"));
  EXPECT_FALSE(h.Checked("cb_KameraFeny2"));
  EXPECT_TRUE(h.Checked("cb_Csillog"));
  EXPECT_TRUE(h.Checked("cb_CsakAktivLathato"));
  EXPECT_EQ(h.Color("cb_HatterSzin"), 0x00203040u);
  // LapRajzolasMod 1 ticks both Poz items and leaves the "all faces" and Neg items clear.
  EXPECT_TRUE(h.Checked("mi_MenuPozLapRajzol") && h.Checked("mi_PozLapRajzol"));
  EXPECT_FALSE(h.Checked("mi_MenuMindenLapRajzol") || h.Checked("mi_NegLapRajzol"));
  EXPECT_TRUE(h.Checked("mi_AzonosSikMetszoSokszoglapok"));
  EXPECT_FALSE(h.Checked("mi_OnatmetszoLapok"));
  EXPECT_TRUE(h.Checked("mi_SikTores"));
  EXPECT_FALSE(h.Checked("tb_Koord"));
  EXPECT_EQ(h.Text("l_Szerzo"), "Szerző");
  EXPECT_EQ(h.ControlNamed("l_Szerzo").Hint, "Szerző");
  EXPECT_EQ(h.Text("re_ProjectIsmerteto"), "Kockák és gúlák");
  EXPECT_EQ(h.CaptionText, "Vexor 3D v2.1.2 - kocka.vxr");
  EXPECT_EQ(h.ApplicationTitle, "Vexor 3D - kocka.vxr");
  EXPECT_EQ(h.Style, CameraStyle::Perspective);
}

// The solids an open replaces are freed beside the new project's showing:
// nothing of the window may still read them.
TEST(ProjectOpen, AnOpenOverAnOpenProjectShowsOnlyTheNewSolids) {
  FileTestDir dir;
  SavedProject three;
  const std::string threePath = dir.Path("three.vxr");
  ProjectMentes(three.state, three.host, threePath);
  SavedProject one;
  one.state.Alakzatok.resize(1);
  one.state.AlakzatSzam = 1;
  one.state.AktAlakzat = 0;
  const std::string onePath = dir.Path("one.vxr");
  ProjectMentes(one.state, one.host, onePath);

  Opened o(threePath);
  // The face table is captured after the first open of the three-solid project, so the comparison
  // at the end shows no rows from a replaced project remain.
  const auto faceRows = o.host.FakeTableNamed("sg_Lapok").Texts();
  // One solid, then three, then three again: each open replaces the previous one, including an
  // open of the file already shown.
  for (const std::string& path : {onePath, threePath, threePath}) {
    o.Open(path);
    ASSERT_TRUE(o.host.Messages.empty()) << path;
  }
  ASSERT_EQ(o.state.AlakzatSzam, 3);
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(Dump(o.state.Alakzatok[static_cast<std::size_t>(i)]), Dump(fixtures::RichSolid(i))) << i;
  EXPECT_EQ(o.host.FakeTableNamed("sg_Lapok").Texts(), faceRows);
}

TEST(ProjectOpen, StepsRunInTheirOrder) {
  FileTestDir dir;
  SavedProject p;
  ProjectMentes(p.state, p.host, dir.Path("p.vxr"));
  Opened o(dir.Path("p.vxr"));
  // One mark of each step, in the order they must come.
  const std::string steps[] = {
      "AnimacioStop",
      "SetEnabled tb_Play=0",  // Play and Stop updated
      "ClearTree tv_Info",
      "SetChecked cb_KameraFeny1=1",  // the scene block: light 1 and its editors
      "SetEnabled le_Feny1PozZ=0",
      "SetChecked cb_KameraFeny2=0",  // light 2
      "SetEnabled le_Feny2PozZ=1",
      "SetChecked cb_Csillog=1",
      "SetChecked cb_KameraFeny1=1",  // the headlights again
      "SetChecked cb_CsakAktivLathato=1",
      "SetColor cb_HatterSzin=" + std::to_string(0x00203040),
      "SetChecked mi_PozLapRajzol=1",
      "SetChecked mi_SikTores=1",
      "SetText re_ProjectIsmerteto=",
      "SetText l_Szerzo=Szerző",
      "SetHint l_Szerzo=Szerző",
      "sg_Csucsok.Clear",  // the views: vertices, edges, faces, layers, constants
      "sg_Elek.Clear",
      "sg_Lapok.Clear",
      "sg_Foliak.Clear",
      "sg_Konstansok.Clear",
      "SetText re_Leiras=Leírás\r\nmásodik sor",  // description
      "SetValue se_AlakCsucsMeret=6.5",              // display settings
      "clb_AlakzatLista.Clear",                       // solid list
      "SzerkesztoMezokTorlese",
      "FenyVezerlokFeltoltese",
      "SetEnabled tb_Play=1",
      "SetText re_ProjectIsmerteto=Kockák és gúlák",
      "SetCaption",
      "SetApplicationTitle",
      "MenukEngedelyezese",
      "SetChecked tb_Koord=0",
      "SetFocus pc_AlakzatAdatai",
      "Ortogonalis",
  };
  // Each search starts where the previous step was found, so steps must appear in this order, and
  // a step listed twice must occur twice.
  const auto& trace = o.host.Trace;
  auto at = trace.begin();
  for (const std::string& step : steps) {
    at = std::find(at, trace.end(), step);
    ASSERT_NE(at, trace.end()) << "missing or out of order: " << step;
  }
}

TEST(ProjectOpen, HeadlightBytesLockThePositionEditorsOfTheirLight) {
  FileTestDir dir;
  const std::vector<tAlakzat> solids = {fixtures::RichSolid(0)};
  SceneBlock scene;
  // Both headlight bytes are set, and nothing sets the second light's.
  scene.KameraFeny1 = scene.KameraFeny1Ismet = 1;
  WriteWholeFile(dir.Path("h.vxr"), EncodeProject(solids, 1, scene, 2.1));
  Opened o(dir.Path("h.vxr"));
  for (const char* axis : {"X", "Y", "Z"}) {
    // The position editors of a light lit from the camera are disabled for every axis; the other
    // light's stay enabled.
    EXPECT_FALSE(o.host.Enabled(std::string("le_Feny1Poz") + axis));
    EXPECT_TRUE(o.host.Enabled(std::string("le_Feny2Poz") + axis));
  }
  EXPECT_TRUE(o.host.Checked("cb_KameraFeny1"));
  EXPECT_FALSE(o.host.Checked("cb_KameraFeny2"));

  // The repeated byte only ticks the box; the editors follow the first.
  scene.KameraFeny1Ismet = 0;
  WriteWholeFile(dir.Path("r.vxr"), EncodeProject(solids, 1, scene, 2.1));
  Opened r(dir.Path("r.vxr"));
  const auto& trace = r.host.Trace;
  // Only the scene block's writes, before the views are cleared, are collected.
  const auto views = std::find(trace.begin(), trace.end(), "sg_Csucsok.Clear");
  std::vector<std::string> sceneWrites;
  for (auto it = trace.begin(); it != views; ++it)
    if (it->find("Feny1Poz") != std::string::npos || it->find("cb_KameraFeny1") != std::string::npos)
      sceneWrites.push_back(*it);
  EXPECT_EQ(sceneWrites, (std::vector<std::string>{"SetChecked cb_KameraFeny1=1", "SetEnabled le_Feny1PozX=0",
                                                   "SetEnabled le_Feny1PozY=0", "SetEnabled le_Feny1PozZ=0",
                                                   "SetChecked cb_KameraFeny1=0"}));
}

TEST(ProjectOpen, AProjectWithoutSolidsHasNoCurrentSolid) {
  FileTestDir dir;
  SceneBlock scene;
  // With no solids the stored current index is -1, and the open keeps it rather than clamping to
  // 0.
  scene.AktAlakzat = -1;
  WriteWholeFile(dir.Path("e.vxr"), EncodeProject({}, 1, scene, 2.1));
  Opened o;
  // Set to false so that a file lacking the axes byte can be told apart from one that sets it.
  o.state.KoordTengelyMutat = false;
  o.Open(dir.Path("e.vxr"));
  EXPECT_EQ(o.state.AlakzatSzam, 0);
  EXPECT_EQ(o.state.AktAlakzat, -1);
  EXPECT_FALSE(o.state.KoordTengelyMutat);  // no section carried the axes byte
  EXPECT_TRUE(o.host.Messages.empty());
}

TEST(ProjectOpen, AnOlderProjectIsUpgradedWithANotice) {
  struct Case {
    double version;
    bool analysed, normals;
  };
  // Files from 1.1 have their faces analysed again and normals recomputed; 2.0 and 2.035 only
  // recompute normals; 2.045 and later are read as stored.
  const Case cases[] = {
      {1.1, true, true},
      {2.0, false, true},
      {2.035, false, true},  // triangle normals not stored yet
      {2.045, false, false},
      {2.095, false, false},
  };
  const std::vector<tAlakzat> solids = {fixtures::MarkedSolid(0), fixtures::MarkedSolid(1)};
  SceneBlock scene = fixtures::RichScene();
  scene.AktAlakzat = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.version);
    FileTestDir dir;
    // The gates say which optional fields a file of this version carries; the defaults checked
    // below apply where a gate is closed.
    const oldfiles::Gates& has = oldfiles::GatesAt(c.version);
    WriteWholeFile(dir.Path("old.vxr"), oldfiles::OldProject(c.version, has, solids, scene));
    Opened o;
    o.state.KontrollOnatmetszes = true;  // kept when the file has no check options
    o.Open(dir.Path("old.vxr"));

    // Exactly one notice is shown for an older file, and it is informational.
    ASSERT_EQ(o.host.Messages.size(), 1u);
    EXPECT_EQ(o.host.Messages[0].Text,
              "The project file you want to open was created in an earlier version of Vexor 3D.\r"
              "By savig the modification the data will be kept in a new file-format\r"
              "that the earlier versions were not be able to read.");
    EXPECT_EQ(o.host.Messages[0].Caption, "Changing the File-Version");
    EXPECT_EQ(o.host.Messages[0].Type, MsgDlgType::Information);
    ASSERT_EQ(o.state.AlakzatSzam, 2);
    for (const tAlakzat& solid : o.state.Alakzatok) {
      EXPECT_EQ(fixtures::FacesAnalysed(solid), c.analysed);
      EXPECT_EQ(fixtures::NormalsRecomputed(solid), c.normals);
      if (c.analysed) {
        EXPECT_TRUE(solid.Lapok[0].Elojel == '+' || solid.Lapok[0].Elojel == '-');
        EXPECT_EQ(solid.Lapok[0].Haromszogek.size(), 4u);
      }
    }
    // A file without the interval gets 10 and one with it keeps the scene's 40; likewise the face
    // mode falls back to 0, ticking mi_MindenLapRajzol.
    EXPECT_EQ(o.state.AnimLepesIntervallum, has.interval ? 40 : 10);
    EXPECT_EQ(o.state.LapRajzolasMod, has.faceMode ? 2 : 0);
    EXPECT_EQ(o.host.Checked("mi_MindenLapRajzol"), !has.faceMode);
    EXPECT_EQ(o.host.Style, has.perspective ? CameraStyle::Perspective : CameraStyle::Orthogonal);
    EXPECT_EQ(o.state.KontrollOnatmetszes, true);
    // Without the view-state gate the current solid falls back to 0 instead of the stored 1.
    EXPECT_EQ(o.state.AktAlakzat, has.viewState ? 1 : 0);
    EXPECT_FALSE(o.state.Modositott);
  }
}

TEST(ProjectOpen, FacesWithStraightCornersReopenWithTheFlagsTheyWereSavedWith) {
  // Faces an import made, saved without triangles: a square with a repeated
  // corner, a rectangle whose first three vertices are collinear, and a
  // bow-tie with a collinear corner. Their flags as the analysis gives them.
  tAlakzat solid = fixtures::Solid({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0},
                                    {0, 0, 1}, {1, 0, 1}, {2, 0, 1}, {2, 1, 1}, {0, 1, 1},
                                    {0, 0, 2}, {1, 1, 2}, {1, 0.5f, 2}, {1, 0, 2}, {0, 1, 2}},
                                   {{1, 2, 2, 3, 4}, {5, 6, 7, 8, 9}, {10, 11, 12, 13, 14}});
  // The signs are stored on the faces before saving and must come back unchanged in both versions.
  const char signs[] = {'+', '-', '-'};
  for (std::size_t f = 0; f < 3; ++f) solid.Lapok[f].Elojel = signs[f];
  // A file from before layers existed is analysed again on reading, and its
  // faces get their triangles; a current one is read as stored.
  struct Case {
    double version;
    std::vector<std::size_t> triangles;  // checked when given
  };
  // For 1.1 the analysis gives two triangles to each of the first two faces and none to the
  // bow-tie; for 2.1 the triangle counts are not checked.
  for (const Case& c : {Case{1.1, {2, 2, 0}}, Case{2.1, {}}}) {
    SCOPED_TRACE(c.version);
    FileTestDir dir;
    WriteWholeFile(dir.Path("s.vxr"), oldfiles::OldProject(c.version, oldfiles::GatesAt(c.version), {solid}, {}));
    Opened o(dir.Path("s.vxr"));
    ASSERT_EQ(o.state.AlakzatSzam, 1);
    for (std::size_t f = 0; f < 3; ++f) {
      const tLap& face = o.state.Alakzatok[0].Lapok[f];
      // No face may be marked convex, self-intersecting or non-planar, whether the flags were read
      // or recomputed.
      EXPECT_EQ(face.Konvex, 0) << f;
      EXPECT_EQ(face.Onmetszo, 0) << f;
      EXPECT_EQ(face.NemSik, 0) << f;
      EXPECT_EQ(face.Elojel, signs[f]) << f;
      if (!c.triangles.empty()) {
        EXPECT_EQ(face.Haromszogek.size(), c.triangles[f]) << f;
      }
    }
  }
}

TEST(ProjectOpen, AProjectWithoutAnAuthorGetsTheDefaultAuthor) {
  FileTestDir dir;
  // A 2.065 file carries no author field, so the open takes the host's user name for the author
  // and shows it in the label.
  const oldfiles::Gates& has = oldfiles::GatesAt(2.065);
  WriteWholeFile(dir.Path("a.vxr"), oldfiles::OldProject(2.065, has, {}, fixtures::RichScene()));
  Opened o;
  o.host.User = "Kovács Anna";
  o.Open(dir.Path("a.vxr"));
  EXPECT_EQ(o.state.ProjectSzerzo, "Kovács Anna");
  EXPECT_EQ(o.host.Text("l_Szerzo"), "Kovács Anna");
  // The description is still read from the file, and its non-ASCII letters survive.
  EXPECT_EQ(o.state.ProjectLeiras, "Projekt leírása: őŐűŰ");
}

TEST(ProjectOpen, NormalsFollowEachSectionAndTheLastVersion) {
  // Sections 2.0 then 2.1: the scene block is 2.1, so only the old section is upgraded.
  FileTestDir dir;
  // The 2.0 file has one solid and the 2.1 file another, each built with its own writer.
  const std::string older = oldfiles::OldProject(2.0, oldfiles::GatesAt(2.0), {fixtures::MarkedSolid(0)}, {});
  const std::string newer = EncodeProject(std::vector<tAlakzat>{fixtures::MarkedSolid(1)}, 1, SceneBlock{}, 2.1);
  BinaryWriter count;
  count.I32(2);
  // File version and count, the 2.0 section with its version, then the 2.1
  // section and the scene block.
  const std::string section20 = older.substr(12, older.size() - 12 - 103);
  // The 2.1 file's version is kept, the section count is replaced by 2, and the old section is
  // placed before the new one and its scene block.
  const std::string bytes = newer.substr(0, 8) + count.Bytes() + section20 + newer.substr(12);
  WriteWholeFile(dir.Path("m.vxr"), bytes);
  Opened o(dir.Path("m.vxr"));
  ASSERT_EQ(o.state.AlakzatSzam, 2);
  // The first solid, from the 2.0 section, only has its normals recomputed; the second, from the
  // 2.1 section, is read as stored.
  EXPECT_FALSE(fixtures::FacesAnalysed(o.state.Alakzatok[0]));
  EXPECT_TRUE(fixtures::NormalsRecomputed(o.state.Alakzatok[0]));
  EXPECT_FALSE(fixtures::FacesAnalysed(o.state.Alakzatok[1]));
  EXPECT_FALSE(fixtures::NormalsRecomputed(o.state.Alakzatok[1]));
  tAlakzat stored = fixtures::MarkedSolid(1);
  // The 2.1 file was written with an empty scene, so the constant binding on that coordinate is
  // dropped when read back.
  stored.Csucsok[6].KonstansZ = KonstansNincs;  // the file has no constants
  EXPECT_EQ(Dump(o.state.Alakzatok[1]), Dump(stored));
  // No notice is shown because the file version taken from the 2.1 writer is current.
  EXPECT_TRUE(o.host.Messages.empty());
}

TEST(ProjectOpen, ANewerProjectIsRefusedAndLeavesANewEmptyProject) {
  FileTestDir dir;
  BinaryWriter w;
  // The file holds nothing but a version number newer than the program's.
  w.F64(2.2);
  WriteWholeFile(dir.Path("new.vxr"), w.Bytes());
  SavedProject before;
  Opened o;
  // A full project is loaded first, so the checks below show that refusing the file also clears
  // what was open.
  o.state = before.state;
  o.Open(dir.Path("new.vxr"));
  ASSERT_EQ(o.host.Messages.size(), 1u);
  EXPECT_EQ(o.host.Messages[0].Text,
            "The project file to be open has been produced in a new version of the program!\r"
            "Version of the File: 2.20\rVersion of the Program: 2.10");
  EXPECT_EQ(o.host.Messages[0].Caption, "Version Error");
  // The version error offers only an OK button.
  EXPECT_EQ(o.host.Messages[0].Captions, std::vector<std::string>{"OK"});
  EXPECT_EQ(o.state.AlakzatSzam, 0);
  EXPECT_EQ(o.host.ApplicationTitle, "Vexor 3D");
  EXPECT_TRUE(o.state.ProjectKameraVissza);
  EXPECT_FALSE(o.state.Modositott);
  // After the refusal the window returns to a new, unnamed project.
  EXPECT_EQ(o.host.CaptionText, "Vexor 3D v2.1.2");
}

TEST(ProjectOpen, TheVersionErrorShowsAtMostSixSignificantDigits) {
  const struct {
    double version;
    const char* shown;
  } cases[] = {
      {2.2, "2.20"},
      {9999.99, "9999.99"},
      {9999.996, "1.00000E+04"},
      {12345.678, "1.23457E+04"},
      {1e300, "1.00000E+300"},
      {std::numeric_limits<double>::max(), "1.79769E+308"},
  };
  FileTestDir dir;
  for (const auto& c : cases) {
    BinaryWriter w;
    w.F64(c.version);
    WriteWholeFile(dir.Path("new.vxr"), w.Bytes());
    Opened o(dir.Path("new.vxr"));
    ASSERT_EQ(o.host.Messages.size(), 1u) << c.shown;
    EXPECT_EQ(o.host.Messages[0].Text,
              "The project file to be open has been produced in a new version of the program!\r"
              "Version of the File: " + std::string(c.shown) + "\rVersion of the Program: 2.10");
  }
}

TEST(ProjectOpen, AnUnreadableProjectIsReportedAndLeavesANewEmptyProject) {
  FileTestDir dir;
  SavedProject saved;
  ProjectMentes(saved.state, saved.host, dir.Path("good.vxr"));
  const std::vector<std::uint8_t> good = ReadWholeFile(dir.Path("good.vxr"));
  // The first 500 bytes of a valid project stand for a file cut short in the middle.
  WriteWholeFile(dir.Path("cut.vxr"), std::string(good.begin(), good.begin() + 500));
  for (const std::string& path : {dir.Path("cut.vxr"), dir.Path("missing.vxr")}) {
    Opened o;
    // A loaded project is in place, so the checks show that a failed open leaves an empty project
    // rather than the previous one.
    o.state = saved.state;
    o.Open(path);
    ASSERT_EQ(o.host.Messages.size(), 1u);
    EXPECT_EQ(o.host.Messages[0].Text, kOpenError);
    EXPECT_EQ(o.host.Messages[0].Caption, "Error while Opening File");
    EXPECT_EQ(o.host.Messages[0].Type, MsgDlgType::Error);
    EXPECT_EQ(o.state.AlakzatSzam, 0);
    EXPECT_TRUE(o.state.ProjectKameraVissza);
    // The file is read completely before anything is applied, so a failed read never reaches the
    // vertex loading.
    EXPECT_EQ(o.host.CountCalls("CsucsAdatokBetoltese"), 0);  // nothing of the file was applied
  }
}

TEST(ProjectOpen, AnOlderProjectThatIsCutShowsTheNoticeThenTheError) {
  FileTestDir dir;
  const std::string old = oldfiles::OldProject(2.0, oldfiles::GatesAt(2.0), {fixtures::RichSolid(0)}, {});
  // Removing the last byte makes the file fail only after its version has been read.
  WriteWholeFile(dir.Path("old.vxr"), old.substr(0, old.size() - 1));
  Opened o(dir.Path("old.vxr"));
  // The upgrade notice appears first because it is shown as soon as the old version is seen, and
  // the read error follows when the data runs out.
  ASSERT_EQ(o.host.Messages.size(), 2u);
  EXPECT_EQ(o.host.Messages[0].Caption, "Changing the File-Version");
  EXPECT_EQ(o.host.Messages[1].Text, kOpenError);
}

TEST(CommandLineFile, OpensByTheExtension) {
  FileTestDir dir;
  SavedProject saved;
  // The extension is matched without regard to case, so all three names save and reopen as
  // projects.
  for (const char* name : {"a.vxr", "b.VXR", "c.Vxr"}) ProjectMentes(saved.state, saved.host, dir.Path(name));
  WriteWholeFile(dir.Path("d.Vxa"), EncodeSolidFile(fixtures::RichSolid(5), 2.1));
  WriteWholeFile(dir.Path("e.txt"), "");
  WriteWholeFile(dir.Path("vxr"), "");

  for (const char* name : {"a.vxr", "b.VXR", "c.Vxr"}) {
    Opened o;
    ParameterFajlMegnyitas(o.state, o.host, dir.Path(name));
    EXPECT_EQ(o.state.AlakzatSzam, 3) << name;
    EXPECT_EQ(o.state.ProjectFajlNev, dir.Path(name));
  }
  {
    Opened o;
    o.state = saved.state;
    // Set beforehand so the check below shows that this path clears it.
    o.state.AlakzatKameraVissza = true;
    ParameterFajlMegnyitas(o.state, o.host, dir.Path("d.Vxa"));
    // A solid file given this way opens on its own: the three solids held before are replaced by
    // the one from the file.
    ASSERT_EQ(o.state.AlakzatSzam, 1);
    EXPECT_EQ(o.state.AktAlakzat, 0);
    EXPECT_EQ(o.state.Current().Nev, fixtures::RichSolid(5).Nev);
    EXPECT_FALSE(o.state.AlakzatKameraVissza);
  }
  {
    // An unreadable solid file leaves a project without solids, and views showing none.
    WriteWholeFile(dir.Path("f.vxa"), "cut");
    Opened o;
    o.state = saved.state;
    // A stale list entry and vertex rows show whether the failed open refreshes the views.
    o.host.FakeListNamed("clb_AlakzatLista").Add("1. old solid");
    o.host.FakeTableNamed("sg_Csucsok").AddRows(3);
    ParameterFajlMegnyitas(o.state, o.host, dir.Path("f.vxa"));
    ASSERT_EQ(o.host.Messages.size(), 1u);
    EXPECT_EQ(o.host.Messages[0].Text, kOpenError);
    EXPECT_EQ(o.state.AlakzatSzam, 0);
    EXPECT_EQ(o.state.AktAlakzat, -1);
    ASSERT_EQ(o.host.FakeListNamed("clb_AlakzatLista").Count(), 1);
    // With no solids the list holds only a placeholder row, and the vertex table is emptied.
    EXPECT_EQ(o.host.FakeListNamed("clb_AlakzatLista").Text(0), "There is no Solid in the Project");
    EXPECT_EQ(o.host.FakeTableNamed("sg_Csucsok").RowCount(), 0);
    // Menus are enabled only after the solid list has been cleared.
    EXPECT_GT(o.host.TraceIndex("MenukEngedelyezese"), o.host.TraceIndex("clb_AlakzatLista.Clear"));
  }
  // Neither a .txt file nor a file named only after the extension counts as a project or solid
  // file, and both are reported as unreadable.
  for (const char* name : {"e.txt", "vxr"}) {
    Opened o;
    ParameterFajlMegnyitas(o.state, o.host, dir.Path(name));
    ASSERT_EQ(o.host.Messages.size(), 1u) << name;
    EXPECT_EQ(o.host.Messages[0].Text, kOpenError);
    EXPECT_EQ(o.host.Messages[0].Caption, "Error while Opening File");
  }
}

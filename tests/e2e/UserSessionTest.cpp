// One session as a new user has it, only keys and clicks: the cube of
// corners (+-1, +-1, +-1) typed into the solid the program starts with, its
// edges made from its faces, its dual previewed and fixed, the cube
// labelled, the project saved and exported as OBJ, the program left by
// Alt+F4 and started again on the saved file. The saved project equals,
// field for field, the pair the core builds by the same steps; the OBJ
// export is read by assimp.
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "constructions/core/dual/DualSolid.h"
#include "constructions/core/labelling/AutoLabelling.h"
#include "files/project/ProjectFile.h"
#include "files/project/ProjectFiles.h"
#include "fixtures/settings/FakeMainWindowSettings.h"
#include "main/settings/core/ApplySettings.h"
#include "model/ProjectLifecycle.h"
#include "model/editing/EdgesFromFaces.h"
#include "platform/core/NumberText.h"
#include "tests/e2e/EditorSteps.h"
#include "tests/e2e/UserSteps.h"

namespace {

const std::vector<std::array<int, 3>> kVertices = {{-1, -1, -1}, {1, -1, -1}, {1, 1, -1}, {-1, 1, -1},
                                                   {-1, -1, 1},  {1, -1, 1},  {1, 1, 1},  {-1, 1, 1}};
// Counter-clockwise seen from outside.
const std::vector<std::vector<std::int32_t>> kFaces = {{1, 4, 3, 2}, {5, 6, 7, 8}, {1, 2, 6, 5},
                                                       {3, 4, 8, 7}, {1, 5, 8, 4}, {2, 3, 7, 6}};

// The pair as the core builds it on the settings of a first run: the cube
// through the vertex and face editors' routines into the start-up solid,
// its edges from its faces, its dual by the dual dialog's defaults, fixed,
// then the cube labelled; written by the project writer.
std::string CoreBuiltPair() {
  // The dual's description writes the sphere's numbers with the separator
  // of the program's locale, which the test's own setting must not change.
  const char testSeparator = DecimalSeparator();
  InitDecimalSeparatorFromLocale();
  struct Restore {
    char separator;
    ~Restore() { SetDecimalSeparator(separator); }
  } restore{testSeparator};

  ProjectState state;
  OptionsDialogHost host;
  host.Project = &state;
  FakeMainWindowSettings window;
  BeallitasokAlkalmazasa(state, host, window);
  StartUpProject(state, host);
  if (!EnterSolidThroughEditors(state, host, kVertices, kFaces)) return {};
  EdgesFromFaces(state, host, false);

  // The dual dialog as it opens: the sphere of radius 2 about the origin,
  // the dual in the Options' colours and sizes, every part shown.
  DualState dual;
  dual.DualisEredetiSzam = state.AlakzatSzam;
  dual.DualisForras = state.AktAlakzat;
  DualParameters parameters;
  parameters.VertexColor = state.CsucsSzin;
  parameters.EdgeColor = state.ElSzin;
  parameters.FaceColor = state.LapSzin;
  parameters.VertexSize = state.CsucsMeret;
  parameters.EdgeWidth = state.ElVastagsag;
  DualisCsucsSzamitas(state, host, dual, parameters);
  DualisTopologia(state, host, dual, parameters);
  tAlakzat& fixed = state.Alakzatok.back();
  fixed.Leiras = DualDescription(fixed.Leiras, 0, 0, 0, parameters.Radius);

  AutoLabel(state, host, AutoLabellingChoice{});
  SceneBlock scene;
  return EncodeProject(state.Alakzatok, 1, scene, state.FajlVerzio);
}

ProjectFileData ReadProject(const QByteArray& bytes) {
  const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.constData());
  return DecodeProject(std::span(data, static_cast<std::size_t>(bytes.size())), ProjectState{}.FajlVerzio);
}

// Element lists compared element by element, so a failure names the first
// element that differs.
template <typename Element>
void ExpectSameElements(const std::vector<Element>& saved, const std::vector<Element>& core, const char* what) {
  ASSERT_EQ(saved.size(), core.size()) << what;
  for (std::size_t i = 0; i < saved.size(); ++i) EXPECT_TRUE(saved[i] == core[i]) << what << " " << i + 1;
}

void ExpectSameSolid(const tAlakzat& saved, const tAlakzat& core) {
  SCOPED_TRACE(core.Nev);
  ExpectSameElements(saved.Csucsok, core.Csucsok, "vertex");
  ExpectSameElements(saved.Elek, core.Elek, "edge");
  ExpectSameElements(saved.Lapok, core.Lapok, "face");
  ExpectSameElements(saved.Foliak, core.Foliak, "layer");
  ExpectSameElements(saved.AnimLepesek, core.AnimLepesek, "animation step");
  EXPECT_EQ(saved.CsucsCimkek, core.CsucsCimkek);
  EXPECT_EQ(saved.ElCimkek, core.ElCimkek);
  EXPECT_EQ(saved.LapCimkek, core.LapCimkek);
  EXPECT_EQ(saved.Nev, core.Nev);
  EXPECT_EQ(saved.Leiras, core.Leiras);
  EXPECT_EQ(saved.Eredet, core.Eredet);
#define EXPECT_SAME(field) EXPECT_EQ(+saved.field, +core.field) << #field
  EXPECT_SAME(AlapCsucsSzin);
  EXPECT_SAME(AlapElSzin);
  EXPECT_SAME(AlapLapSzin);
  EXPECT_SAME(AlapFolia);
  EXPECT_SAME(CsucsCimkeMutat);
  EXPECT_SAME(ElCimkeMutat);
  EXPECT_SAME(LapCimkeMutat);
  EXPECT_SAME(CsucsMeretAlak);
  EXPECT_SAME(ElVastagsagAlak);
  EXPECT_SAME(SzinesCsucsok);
  EXPECT_SAME(SzinesElek);
  EXPECT_SAME(SzinesLapok);
  EXPECT_SAME(Lathato);
  EXPECT_SAME(CsucsokMutat);
  EXPECT_SAME(ElekMutat);
  EXPECT_SAME(LapokMutat);
  EXPECT_SAME(SimaArnyalas);
#undef EXPECT_SAME
  EXPECT_TRUE(saved == core) << "the whole record, fields not named above included";
}

constexpr int kRed = 0;
const QString kSaved = "cube and dual.vxr";
const QString kExported = "cube.obj";

class UserSession : public ::testing::Test {
 protected:
  // The Options' project and export folders set to the test's own, so that
  // the save dialogs start there.
  void SetUp() override {
    QFile file(program_.SettingsPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QByteArray settings = file.readAll();
    file.close();
    const QByteArray folder = QFileInfo(program_.Path("")).absoluteFilePath().toUtf8();
    for (const QByteArray& name : {QByteArray("ProjectDir"), QByteArray("OtherDir")})
      settings.replace("\"" + name + "\"=\"\"", "\"" + name + "\"=\"" + folder + "\"");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(settings), settings.size());
  }

  // A wait that failed leaves what the screen showed.
  bool Seen(bool found, const char* step) {
    if (!found) {
      ProgramDriver::Screen().save("vexor3d-user-session.png");
      ADD_FAILURE() << step << ": the screen is in vexor3d-user-session.png; window "
                    << program_.State()["window"].toString().toStdString() << ", caption "
                    << program_.State()["caption"].toString().toStdString();
    }
    return found;
  }
  bool Caption(const QString& caption) { return Seen(WaitForCaption(program_, caption), caption.toUtf8().constData()); }
  bool MainWindowWith(const QStringList& solids) {
    return Seen(program_.WaitForState([&](const QJsonObject& state) {
      return state["window"] == "f_Main" && state["active"].toBool() && program_.Solids() == solids;
    }),
                "back in the main window with the solids");
  }
  // A file dialog titled `title` answered by the file's name alone: the
  // dialog starts in the test's folder, and xdotool loses the '/' of a path
  // typed under the virtual X server.
  bool SaveAs(const QString& title, const QString& name) {
    return Seen(SaveByFileDialog(program_, title, name, program_.Path(name)), title.toUtf8().constData());
  }

  // The view as the default camera shows it, the origin in the middle:
  // the dual's far faces above the cube, the cube's near corner (1, 1, 1)
  // in the middle with its label beside it, the cube's faces around it.
  void ExpectBothSolidsAndALabelShown() {
    const QRect view = ProgramDriver::RectOf(program_.Control("GLViewer"));
    ASSERT_FALSE(view.isEmpty());
    const QPoint middle = view.center();
    const int reach = middle.y() - view.top();
    const QRect dual(middle.x() - reach / 10, middle.y() - reach * 3 / 4, reach / 5, reach / 4);
    const QRect cube(middle.x() - reach / 8, middle.y() + reach / 20, reach / 4, reach / 10);
    const QRect corner(middle - QPoint(2, 2), QSize(5, 5));
    const QRect label(middle.x() + 5, middle.y() - 20, 20, 22);
    // Light yellow: the Options' vertex colour, which the labels take.
    const QColor vertexColour(255, 255, 128);
    const auto area = [](const QRect& r) { return r.width() * r.height(); };
    const QImage shown = ScreenWhen(program_, [&](const QImage& screen) {
      return CountDominant(screen, dual, kRed) > area(dual) * 4 / 5 &&
             CountDominant(screen, cube, kRed) > area(cube) * 4 / 5 &&
             CountNear(screen, corner, vertexColour, 24) >= 4 && CountNear(screen, label, vertexColour, 24) >= 8;
    });
    shown.save("vexor3d-user-session-shown.png");
    EXPECT_GT(CountDominant(shown, dual, kRed), area(dual) * 4 / 5) << "the dual's faces above the cube";
    EXPECT_GT(CountDominant(shown, cube, kRed), area(cube) * 4 / 5) << "the cube's faces about the middle";
    EXPECT_GE(CountNear(shown, corner, vertexColour, 24), 4) << "the cube's near corner in the middle";
    EXPECT_GE(CountNear(shown, label, vertexColour, 24), 8) << "the corner's label beside it";
  }

  // "assimp info" without post-processing finds each face and each edge
  // (a line of two points) of the exported cube, and the cube's extent.
  void ExpectAssimpFindsTheCube(const tAlakzat& cube) {
    QProcess assimp;
    assimp.start("assimp", {"info", program_.Path(kExported), "-r"});
    ASSERT_TRUE(assimp.waitForFinished(30000)) << "assimp (package assimp-utils) runs";
    ASSERT_EQ(assimp.exitCode(), 0) << assimp.readAllStandardError().toStdString();
    long faces = -1, vertices = -1;
    std::array<double, 3> low{}, high{};
    for (const QString& line : QString::fromUtf8(assimp.readAllStandardOutput()).split('\n')) {
      const QStringList words = line.simplified().split(' ');
      if (words.size() == 2 && words[0] == "Faces:") faces = words[1].toLong();
      if (words.size() == 2 && words[0] == "Vertices:") vertices = words[1].toLong();
      const qsizetype open = line.indexOf('('), close = line.indexOf(')');
      if ((words[0] == "Minimum" || words[0] == "Maximum") && open >= 0 && close > open) {
        const QStringList xyz = line.mid(open + 1, close - open - 1).simplified().split(' ');
        auto& corner = words[0] == "Minimum" ? low : high;
        for (int axis = 0; axis < 3 && axis < xyz.size(); ++axis) corner[axis] = xyz[axis].toDouble();
      }
    }
    long corners = 0;
    for (const tLap& face : cube.Lapok) corners += static_cast<long>(face.Csucsok.size());
    const auto edges = static_cast<long>(cube.Elek.size());
    EXPECT_EQ(faces, static_cast<long>(cube.Lapok.size()) + edges);
    EXPECT_EQ(vertices, corners + 2 * edges);
    for (int axis = 0; axis < 3; ++axis) {
      EXPECT_DOUBLE_EQ(low[axis], -1) << "axis " << axis;
      EXPECT_DOUBLE_EQ(high[axis], 1) << "axis " << axis;
    }
  }

  ProgramDriver program_;
};

TEST_F(UserSession, ACubeByHandItsDualAndLabelsSaveAsTheCoreBuildsThemAndOpenAgain) {
  ASSERT_TRUE(program_.Start()) << "the program shows its main window";
  // Tall enough for the eight vertices of the face's vertex list.
  ASSERT_TRUE(program_.Resize(1200, 980));
  ASSERT_TRUE(program_.Focus());
  ASSERT_TRUE(MainWindowWith({"Solid #1."}));
  ASSERT_NO_FATAL_FAILURE(TypeSolid(program_, kVertices, kFaces));

  ASSERT_TRUE(ChooseMenuItem(program_, "alt+t", "mi_ElekLapokAlapjan"));
  ASSERT_TRUE(Seen(program_.WaitForState(
                       [](const QJsonObject& state) { return state["current"].toObject()["edges"].toInt() == 12; }),
                   "twelve edges from the faces"));

  ASSERT_TRUE(OpenByKeys(program_, "ctrl+d", "f_Dualis"));
  ASSERT_TRUE(ClickWhenShown(program_, "b_Elonezet"));
  ASSERT_TRUE(ClickWhenShown(program_, "b_Rogzites"));
  ASSERT_TRUE(MainWindowWith({"Solid #1.", "Dual of Solid #1."}));

  ASSERT_TRUE(ChooseMenuItem(program_, "alt+t", "mi_AutoCimkezes"));
  ASSERT_TRUE(Seen(program_.WaitForWindow("f_AutoCimkezes"), "the labelling dialog"));
  ASSERT_TRUE(ClickWhenShown(program_, "b_Cimkezes"));
  ASSERT_TRUE(MainWindowWith({"Solid #1.", "Dual of Solid #1."}));

  // The dual of radius 2 encloses the cube. Its face toward the camera
  // turns clockwise as seen, so showing only counter-clockwise faces opens
  // it onto the cube, with the dual's far side behind.
  ASSERT_TRUE(program_.Focus() && program_.Keys({"ctrl+F10"}));
  ASSERT_NO_FATAL_FAILURE(ExpectBothSolidsAndALabelShown());
  ASSERT_TRUE(program_.Keys({"ctrl+F9"}));

  ASSERT_TRUE(program_.Focus() && program_.Keys({"ctrl+s"}));
  ASSERT_TRUE(SaveAs("Save Project", kSaved));
  ASSERT_TRUE(Caption("Vexor 3D v2.1.2 - " + kSaved));

  QFile saved(program_.Path(kSaved));
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  const ProjectFileData byHand = ReadProject(saved.readAll());
  const std::string coreBytes = CoreBuiltPair();
  ASSERT_FALSE(coreBytes.empty()) << "the core took the cube's vertices";
  const ProjectFileData byCore = ReadProject(QByteArray::fromStdString(coreBytes));
  ASSERT_EQ(byHand.Alakzatok.size(), 2u);
  ASSERT_EQ(byCore.Alakzatok.size(), 2u);
  // What the user sees of the pair, before every field of it.
  const tAlakzat& cube = byHand.Alakzatok[0];
  EXPECT_EQ(cube.Elek.size(), 12u);
  EXPECT_EQ(cube.CsucsCimkek, (std::vector<std::string>{"A", "B", "C", "D", "E", "F", "G", "H"}));
  EXPECT_EQ(cube.ElCimkek,
            (std::vector<std::string>{"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l"}));
  EXPECT_EQ(cube.LapCimkek, (std::vector<std::string>{"A", "B", "C", "D", "E", "F"}));
  const tAlakzat& dual = byHand.Alakzatok[1];
  EXPECT_EQ(dual.Nev, "Dual of Solid #1.");
  EXPECT_EQ(dual.Csucsok.size(), 6u);
  EXPECT_EQ(dual.Elek.size(), 12u);
  EXPECT_EQ(dual.Lapok.size(), 8u);
  for (std::size_t i = 0; i < 2; ++i) ExpectSameSolid(byHand.Alakzatok[i], byCore.Alakzatok[i]);
  EXPECT_EQ(byHand.Szene.AktAlakzat, 0) << "the cube stays the current solid";

  ASSERT_TRUE(ChooseMenuItem(program_, "alt+f", "mi_Export"));
  ASSERT_TRUE(ClickWhenShown(program_, "mi_ObjExport"));
  ASSERT_TRUE(SaveAs("Wavefront/Alias Object Export", kExported));
  ASSERT_TRUE(MainWindowWith({"Solid #1.", "Dual of Solid #1."}));
  ExpectAssimpFindsTheCube(byHand.Alakzatok[0]);

  // Saved and exported: Alt+F4 asks only whether to quit, then writes the
  // settings on the way out.
  const QDateTime settingsBefore = QFileInfo(program_.SettingsPath()).lastModified();
  QThread::msleep(20);
  ASSERT_TRUE(program_.Focus() && program_.Keys({"alt+F4"}));
  ASSERT_TRUE(Seen(program_.WaitForWindow("UzenetAblak"), "the quit question"));
  // Yes and No only: the quit question, not the save question.
  EXPECT_EQ(program_.State()["caption"].toString(), "Exit");
  EXPECT_EQ(program_.Control("Yes")["text"].toString(), "&Yes");
  EXPECT_EQ(program_.Control("No")["text"].toString(), "&No");
  EXPECT_TRUE(program_.Control("Cancel").isEmpty()) << "the project holds no unsaved change";
  ASSERT_TRUE(program_.Keys({"alt+y"}));
  EXPECT_EQ(program_.WaitForExit(), 0);
  EXPECT_GT(QFileInfo(program_.SettingsPath()).lastModified(), settingsBefore) << "the settings written";

  // Started on the saved file as run.sh starts it.
  ASSERT_TRUE(program_.Start({program_.Path(kSaved)})) << "the program shows its main window again";
  // The keyboard left with the first run: no window manager hands it on.
  ASSERT_TRUE(program_.Focus());
  ASSERT_TRUE(MainWindowWith({"Solid #1.", "Dual of Solid #1."}));
  EXPECT_EQ(program_.State()["caption"].toString(), "Vexor 3D v2.1.2 - " + kSaved);
}

}  // namespace

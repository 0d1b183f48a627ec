// The buffers the drawing keeps of the solids, in the real main window:
// after each command that changes what the view shows, the frame the window
// draws is the frame a drawing that keeps nothing draws of the project.
#include <QTemporaryDir>

#include <functional>
#include <string>

#include "constructions/core/transformations/TransformExecution.h"
#include "controls/buttons/OfficeColorButton.h"
#include "controls/flat/FlatEdit.h"
#include "controls/tabs/PageControl.h"
#include "files/project/ProjectFiles.h"
#include "fixtures/FakeHost.h"
#include "fixtures/model/GeometryFixtures.h"
#include "gridview/view/GridView.h"
#include "main/commands/ViewCommands.h"
#include "main/drawing/SceneDrawing.h"
#include "main/drawing/window/DrawingWiring.h"
#include "main/pages/LayersPage.h"
#include "main/pages/SolidsPage.h"
#include "model/ProjectLifecycle.h"
#include "model/commands/ColorGenerators.h"
#include "model/commands/FaceOrientationCommands.h"
#include "model/geometry/FaceAnalysis.h"
#include "model/geometry/Normals.h"
#include "model/tables/TableFilling.h"
#include "model/tables/TableLayouts.h"
#include "platform/FileDialogs.h"
#include "scene/GLCamera.h"
#include "scene/GLDirectOpenGL.h"
#include "scene/platform/GLWorldViewer.h"
#include "tests/main/MainWindowFixture.h"

namespace {

// The fixture behind each test: every message box is answered yes, the main window is active,
// GLC_Koruljar's position is set to (500, 700, 1600) and the cube is loaded. Every frame compared
// therefore shows the same solid from the same fixed point.
class KeptSolidsInMainWindow : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    // Every question a command asks is answered yes.
    SetMessageDialogService([](const MessageRequest&) { return mrYes; });
    window->activateWindow();
    // Frames are grabbed from this window, so the test stops here if it never becomes active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    window->GLC_Koruljar().Position().AssignPointXYZ(500, 700, 1600);
    Cube();
  }

  ProjectState& State() { return window->State(); }
  Host& GetHost() { return window->GetHost(); }

  // A cube of side 400 around the origin with its edges and outward faces,
  // its vertices in a layer of their own, lit by the settings' lights.
  void Cube() {
    UjAlakzatFelvetel(State(), GetHost(), "Cube");
    tAlakzat& a = State().Current();
    // Bit 0 of k chooses the sign of X, bit 1 of Y and bit 2 of Z. For example k = 6 (binary 110)
    // gives the vertex (-200, 200, 200).
    for (int k = 0; k < 8; ++k) {
      a.Csucsok.push_back(
          fixtures::PlainVertex(k & 1 ? 200.f : -200.f, k & 2 ? 200.f : -200.f, k & 4 ? 200.f : -200.f));
      // Each vertex gets its own colour: k = 2 gives 0x00600040 and k = 7 gives 0x01500040.
      a.Csucsok.back().Szin = static_cast<TColor>(0x00300000 * k + 0x40);
    }
    // Face entries are 1-based vertex numbers, so number n is the vertex built with k = n - 1. The
    // first face {1, 3, 4, 2} is therefore the four vertices with z = -200.
    const std::int32_t faces[6][4] = {{1, 3, 4, 2}, {5, 6, 8, 7}, {1, 2, 6, 5}, {3, 7, 8, 4}, {1, 5, 7, 3}, {2, 4, 8, 6}};
    const TColor colours[6] = {0x000000FF, 0x0000FF00, 0x00FF0000, 0x0000FFFF, 0x00FF00FF, 0x00FFFF00};
    for (int f = 0; f < 6; ++f) {
      tLap face;
      face.Csucsok.assign(faces[f], faces[f] + 4);
      face.Szin = colours[f];
      a.Lapok.push_back(face);
      // Every shared edge runs one way in one face and the other way in its neighbour. For example
      // 1→3 appears in the first face and 3→1 in the fifth. The from < to test therefore keeps
      // each of the cube's 12 edges exactly once.
      for (int k = 0; k < 4; ++k) {
        const std::int32_t from = faces[f][k], to = faces[f][(k + 1) % 4];
        if (from < to) a.Elek.push_back({from, to, 0x00FFFFFF});
      }
    }
    a.Foliak = {{1, "Corners"}};
    // Every vertex is put in layer 1, so hiding that layer later hides all the corners at once.
    for (tCsucs& c : a.Csucsok) c.Folia = 1;
    a.CsucsMeretAlak = 7;
    a.ElVastagsagAlak = 3;
    // The faces are analysed and the normals computed before LoadProjectViews runs, so the window
    // first shows the finished solid.
    LapokElemzese(State(), GetHost(), 0, 0);
    NormalisokSzamitasa(State(), 0);
    LoadProjectViews(State(), GetHost());
  }

  // The view the window draws now beside the view a drawing of its own,
  // keeping nothing from earlier frames, draws of the same project with the
  // same inputs: they must be alike, and show the solid.
  void ExpectFreshPicture(const char* after) {
    // Any failure below is labelled with the step that led to this frame.
    SCOPED_TRACE(after);
    TGLWorldViewer& viewer = window->GLViewer();
    // An opened project's camera comes back after the first frame.
    viewer.grabFramebuffer();
    const QImage kept = viewer.grabFramebuffer();
    TGLDirectOpenGL& dopengl = window->DOpenGL();
    // The window's own render handler is saved so that it can be put back after the comparison
    // frame.
    const TDirectRenderEvent draw = dopengl.OnRender;
    SceneDrawing fresh;
    SceneInputs inputs;
    // For exactly one grab, the window renders through a new SceneDrawing instead. It reads the
    // same scene inputs from the host and the viewer's camera and copies the work positions of the
    // window's drawing. Only what the window's drawing kept from earlier frames can then differ.
    // fresh and inputs are captured by reference and outlive the grab.
    dopengl.OnRender = [&](TObject*, TRenderContextInfo& rci) {
      ReadSceneInputs(GetHost(), *viewer.Camera(), nullptr, nullptr, inputs);
      fresh.WorkPositions() = window->findChild<DrawingWiring*>()->Drawing().WorkPositions();
      fresh.DOpenGLRender(State(), inputs, rci);
    };
    const QImage expected = viewer.grabFramebuffer();
    // The handler is restored before any assertion, so a failing ASSERT_EQ below does not leave
    // the window drawing through this test's lambda.
    dopengl.OnRender = draw;
    ASSERT_EQ(kept.size(), expected.size());
    int differing = 0, lit = 0;
    for (int y = 0; y < kept.height(); ++y)
      for (int x = 0; x < kept.width(); ++x) {
        differing += kept.pixel(x, y) != expected.pixel(x, y);
        // A pixel counts as lit when its RGB part is not black; the alpha byte is masked off.
        lit += (expected.pixel(x, y) & 0xFFFFFF) != 0;
      }
    EXPECT_EQ(differing, 0);
    // More than a twentieth of the frame must be lit. For example, an 800 × 600 frame needs more
    // than 24000 lit pixels, so an empty view cannot pass as a match.
    EXPECT_GT(lit, kept.width() * kept.height() / 20);
  }

  // The page in front, its table focused on `row`.
  void ShowTable(const char* page, const char* grid, int row) {
    // The page's widget sits two parent levels below its page control; if the cast fails, the test
    // stops.
    auto* pages = dynamic_cast<TVcPageControl*>(Named<QWidget>(page)->parentWidget()->parentWidget());
    ASSERT_NE(pages, nullptr);
    pages->SetActivePage(Named<QWidget>(page));
    Named<TGridView>(grid)->setFocus();
    // Focus arrives through the event loop, so this polls until the grid has it before the current
    // row is set.
    QTRY_VERIFY(Named<TGridView>(grid)->hasFocus());
    Named<TGridView>(grid)->SetCurrentRow(row);
  }
  void Key(const char* control, Qt::Key key) { QTest::keyClick(Named<QWidget>(control), key); }
};

TEST_F(KeptSolidsInMainWindow, AVertexModifiedOrLeftThroughItsEditorsShowsAsItIs) {
  // A corner moved off its faces' planes is taken as it is.
  State().KontrollAzonosSik = State().KontrollOnatmetszes = State().KontrollSikTores = false;
  ExpectFreshPicture("the cube opened");
  ShowTable("ts_Csucsok", "sg_Csucsok", 7);
  // Return on row 7 starts vertex editing. Frames are compared while editing and after typing, not
  // only after the edit is confirmed.
  Key("sg_Csucsok", Qt::Key_Return);
  ASSERT_TRUE(State().CsucsSzerkesztes);
  ExpectFreshPicture("its faces highlighted");
  Named<TflFlatEdit>("fe_UjCsucsX")->setText("350");
  ExpectFreshPicture("a coordinate typed");
  // Return through the X, Y and Z editors confirms the edit. Only X was changed, so vertex 7 goes
  // from (200, 200, 200) to (350, 200, 200).
  Key("fe_UjCsucsX", Qt::Key_Return);
  Key("fe_UjCsucsY", Qt::Key_Return);
  Key("fe_UjCsucsZ", Qt::Key_Return);
  ASSERT_FALSE(State().CsucsSzerkesztes);
  ASSERT_FLOAT_EQ(State().Current().Csucsok[7].X, 350);
  ExpectFreshPicture("the vertex moved");

  ShowTable("ts_Csucsok", "sg_Csucsok", 0);
  Key("sg_Csucsok", Qt::Key_Return);
  Named<TflFlatEdit>("fe_UjCsucsY")->setText("-420");
  ExpectFreshPicture("another being moved");
  // Escape gives the edit up: editing ends and vertex 0 must draw at its old place, not at the
  // -420 that was typed.
  Key("fe_UjCsucsY", Qt::Key_Escape);
  ASSERT_FALSE(State().CsucsSzerkesztes);
  ExpectFreshPicture("the move given up");
}

TEST_F(KeptSolidsInMainWindow, CommandsThatChangeTheSolidsShowTheirChange) {
  struct Step {
    const char* name;
    std::function<void()> run;
  };
  ProjectState& state = State();
  Host& host = GetHost();
  std::uint8_t next = 0;
  // Each call adds 37 with 8-bit wraparound, giving 37, 74, 111, … and 40 on the eighth call. The
  // colours are therefore the same in every run.
  const RandomByte random = [&next] { return next += 37; };
  const Step steps[] = {
      {"random face colours", [&] { RandomFaceColors(state, host, random); }},
      {"vertex colours by coordinates, shown", [&] {
         VertexColorsFromCoordinates(state, host);
         ViewSwitchMenuClicked(state, host, ViewSwitch::ColoredVertices);
       }},
      {"edge and face colours by the vertices', shown", [&] {
         EdgeAndFaceColorsFromVertices(state, host);
         ViewSwitchMenuClicked(state, host, ViewSwitch::ColoredEdges);
         ViewSwitchMenuClicked(state, host, ViewSwitch::ColoredFaces);
       }},
      {"the solid's vertex colour", [&] {
         ViewSwitchMenuClicked(state, host, ViewSwitch::ColoredVertices);
         Named<TVcOfficeColorButton>("cb_AlakCsucsSzin")->SetSelectedColor(0x0000FF80);
       }},
      {"smooth shading", [&] { ViewSwitchMenuClicked(state, host, ViewSwitch::SmoothShading); }},
      {"every face turned round", [&] { ReverseFaceOrientation(state, host, MenuScope::All); }},
      {"the second light", [&] { window->Action("mi_Feny2")->trigger(); }},
      {"the vertices' layer hidden", [&] {
         ITable& layers = host.Table(LayersTable.Control);
         // The cell text is written first and then the change handler is called, just as an edit
         // in the table would do.
         layers.SetCellText(LayerVisibleColumn, 0, "False");
         LayerTableChange(state, host, LayerVisibleColumn, 0);
       }},
      {"edges hidden", [&] { ViewSwitchMenuClicked(state, host, ViewSwitch::Edges); }},
      {"a face deleted", [&] {
         ShowTable("ts_Lapok", "sg_Lapok", 2);
         window->Action("mi_LapTorlese")->trigger();
       }},
      {"a vertex deleted", [&] {
         ShowTable("ts_Csucsok", "sg_Csucsok", 5);
         window->Action("mi_CsucsTorlese")->trigger();
       }},
      {"a second solid, the first hidden", [&] {
         // Cube() adds a new solid and makes it current, because it fills State().Current() right
         // after adding it.
         Cube();
         SolidListClickCheck(state, host, 0);
       }},
      // Switches that change which solids show, drawing nothing afresh.
      {"the first shown again", [&] {
         // The list item's check is set before the handler runs, mirroring what a real click
         // leaves behind.
         host.ItemList("clb_AlakzatLista").SetChecked(0, true);
         SolidListClickCheck(state, host, 0);
       }},
      {"the current solid alone shown", [&] {
         host.SetChecked("cb_CsakAktivLathato", true);
         OnlyCurrentVisibleClick(state, host);
       }},
      {"the second made current, both shown", [&] {
         NavigateSolids(state, host, SolidNavigation::Next);
         host.SetChecked("cb_CsakAktivLathato", false);
         OnlyCurrentVisibleClick(state, host);
       }},
      {"the first made current", [&] { SolidListClick(state, host, 0); }},
      // A transformation fixed over its source moves it in place.
      {"the first moved by a transformation", [&] {
         tTranszformacio move;
         move.Tipus = TransformTranslate, move.Parameter = 1, move.Mertek = 150;
         // The first solid's transformations are replaced by this one translation; FixingOverwrite
         // writes the result over the solid itself.
         state.Current().Transzformaciok = {move};
         TranszformaciokVegrehajtasa(state, host, TransformExecutionSettings{FixingOverwrite, false});
       }},
  };
  // The steps run in order on the one project, each building on the one before, and the frame is
  // compared after every step.
  for (const Step& step : steps) {
    step.run();
    ExpectFreshPicture(step.name);
  }
}

TEST_F(KeptSolidsInMainWindow, AProjectOpenedNewOrOpenedAgainShowsAsItIs) {
  ExpectFreshPicture("the cube");
  // The temporary folder and the saved file are removed when the test ends.
  QTemporaryDir folder;
  const std::string file = folder.filePath("cube.vxr").toStdString();
  ProjectMentes(State(), GetHost(), file);
  const auto open = [&] {
    // The changes are not saved first.
    SetMessageDialogService([](const MessageRequest&) { return mrNo; });
    SetFileDialogService([&](FileDialogKind, TFileDialogSettings& settings) {
      settings.FileName = QString::fromStdString(file);
      return true;
    });
    window->Action("mi_ProjectMegnyitas")->trigger();
    // The file dialog is reset so that later dialogs are not answered with this path.
    SetFileDialogService(nullptr);
  };
  // Vertex 0 is changed after saving, from -200 to -600. Reopening the file must bring back -200.
  State().Current().Csucsok[0].X = -600;
  Modositas(State(), GetHost());
  ExpectFreshPicture("a vertex moved");
  open();
  ASSERT_FLOAT_EQ(State().Current().Csucsok[0].X, -200);
  ExpectFreshPicture("the saved cube opened again");
  window->Action("mi_UjProject")->trigger();
  Cube();
  // Removing the last face makes the new project's picture differ from the cube drawn earlier, so
  // stale buffers would show.
  State().Current().Lapok.pop_back();
  LoadProjectViews(State(), GetHost());
  ExpectFreshPicture("a new project");
}

}  // namespace

// The File menu in the window: its items reach the commands with the
// window's own file dialogs, input query, message box and error report,
// each answered by a script.
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QTimer>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <utility>
#include <string>
#include <vector>

#include "main/window/InputDialogs.h"
#include "model/ProjectLifecycle.h"
#include "platform/CommandWrapper.h"
#include "platform/FileDialogs.h"
#include "platform/core/Paths.h"
#include "tests/files/FileTestDir.h"
#include "tests/main/MainWindowFixture.h"

namespace {

// The tests drive the real window through its menu actions and keys, and answer its dialogs from
// scripts. The file dialog, input dialog and error hooks set here are process-wide, so each test
// relies on TearDown to clear them.
class FileMenuTest : public MainWindowTest {
 protected:
  // The three hooks are reset to nullptr before the base teardown closes the window, so a later
  // test never reaches a lambda that captured this fixture or a finished test's locals.
  void TearDown() override {
    SetFileDialogService(nullptr);
    SetInputDialogService(nullptr);
    SetErrorReporter(nullptr);
    MainWindowTest::TearDown();
  }
  // Adds one solid per name through UjAlakzatFelvetel with the window's state and host, in the
  // order given. AddSolids({"A", "B", "C"}) leaves AlakzatSzam at 3, which the New Solid test
  // builds on.
  void AddSolids(std::initializer_list<const char*> names) {
    for (const char* name : names) UjAlakzatFelvetel(window->State(), window->GetHost(), name);
  }
  // Chooses the menu item as the user does; false when it is disabled.
  bool Choose(const char* item) {
    // Looked up by object name, so a misspelt item and a disabled one both make Choose return
    // false.
    QAction* action = Named<QAction>(item);
    if (!action || !action->isEnabled()) return false;
    action->trigger();
    return true;
  }
  // The file dialogs shown, answered in turn: a file name, or nullopt for Cancel.
  void AnswerFileDialogs(std::vector<std::optional<QString>> answers) {
    // The answers are moved into a mutable lambda, so each dialog shown consumes the front answer.
    // The settings are copied into shown before any answer is applied, so shown keeps the name the
    // command proposed, not the one answered.
    SetFileDialogService([this, answers = std::move(answers)](FileDialogKind, TFileDialogSettings& settings) mutable {
      shown.push_back(settings);
      // Once the answers run out, a dialog records a test failure and reports Cancel. An empty
      // answer list therefore asserts that no file dialog opens at all.
      if (answers.empty()) {
        ADD_FAILURE() << "Unexpected file dialog: " << settings.Title.toStdString();
        return false;
      }
      const std::optional<QString> answer = answers.front();
      answers.erase(answers.begin());
      // Only a given answer overwrites FileName. A nullopt answer leaves the settings as proposed
      // and returns false.
      if (answer) settings.FileName = *answer;
      return answer.has_value();
    });
  }
  // The settings each file dialog was opened with, in the order shown; cleared only when the
  // fixture is rebuilt.
  std::vector<TFileDialogSettings> shown;
};

// Ctrl+N reaches New Project through the window's shortcut, which only fires once the window is
// active, hence the wait. Cancel on the save question must stop the command before anything is
// cleared, so the one solid and the modified flag remain.
TEST_F(FileMenuTest, CtrlNOnAModifiedProjectAsksAndCancelKeepsIt) {
  AddSolids({"A"});
  window->State().Modositott = true;
  std::vector<std::string> asked;
  // Each question is kept as "Caption: Text", so a single vector comparison checks the wording and
  // that exactly one question was asked.
  SetMessageDialogService([&asked](const MessageRequest& request) {
    asked.push_back(request.Caption + ": " + request.Text);
    return mrCancel;
  });
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  QTest::keyClick(window.get(), Qt::Key_N, Qt::ControlModifier);
  EXPECT_EQ(asked, std::vector<std::string>{"Save Project: Save Changes to Project?"});
  EXPECT_EQ(window->State().AlakzatSzam, 1);
  EXPECT_TRUE(window->State().Modositott);
}

// With three solids the proposed default is one past AlakzatSzam, "Solid #4". The answer "D"
// becomes the fourth solid and the current one.
TEST_F(FileMenuTest, NewSolidWithThreeSolidsProposesSolid4) {
  AddSolids({"A", "B", "C"});
  std::vector<InputRequest> asked;
  SetInputDialogService([&asked](const InputRequest& request) {
    asked.push_back(request);
    return std::optional<std::string>("D");
  });
  ASSERT_TRUE(Choose("mi_UjAlakzat"));
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].Caption, "Add New Solid");
  EXPECT_EQ(asked[0].Prompt, "New Name of Solid:");
  EXPECT_EQ(asked[0].Default, "Solid #4");
  EXPECT_EQ(window->State().AlakzatSzam, 4);
  EXPECT_EQ(window->State().Current().Nev, "D");
}

// The proposal takes the project file's base name, folds the accents, turns spaces into
// underscores and swaps the extension. "Kör és gúla.vxr" becomes "Kor_es_gula.obj". Cancelling
// lets the test read that proposal from shown without any file being written.
TEST_F(FileMenuTest, AnObjExportProposesTheProjectNameUnaccentedWithUnderscores) {
  AddSolids({"Kocka"});
  window->State().ProjectFajlNev = "/home/anna/Munka/Kör és gúla.vxr";
  AnswerFileDialogs({std::nullopt});
  ASSERT_TRUE(Choose("mi_ObjExport"));
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].FileName, "Kor_es_gula.obj");
  EXPECT_EQ(shown[0].Title, "Wavefront/Alias Object Export");
  EXPECT_EQ(shown[0].Filter, "Wavefront/Alias Object File (*.obj)|*.obj");
}

TEST_F(FileMenuTest, CancelOfTheTriangulationQuestionOpensNoDialogAndKeepsTheFolder) {
  FileTestDir dir;
  AddSolids({"Concave"});
  tAlakzat& solid = window->State().Current();
  // A face added with Konvex set to 0 makes the solid concave, which makes the VRML export ask
  // about triangulation before it asks for a file.
  solid.Lapok.emplace_back();
  solid.Lapok.back().Konvex = 0;
  window->State().VrmlExportDir = dir.Path("");
  std::vector<std::string> questions;
  SetMessageDialogService([&questions](const MessageRequest& request) {
    questions.push_back(request.Caption + ": " + request.Text);
    return mrCancel;
  });
  // No answers at all: a file dialog after the Cancel below would be a test failure.
  AnswerFileDialogs({});
  ASSERT_TRUE(Choose("mi_Vrml1Export"));
  EXPECT_EQ(questions, std::vector<std::string>{"Export Settings: Are You Want to Triangulate the Concave Faces?"});
  EXPECT_TRUE(shown.empty());
  EXPECT_EQ(window->State().VrmlExportDir, dir.Path(""));
}

// Both commands aim at the same unwritable path. Save As fails on its own. New Project then asks
// to save (answered Yes), shows the save dialog and fails again, and that failure must stop New
// Project from clearing the two solids.
TEST_F(FileMenuTest, AWriteThatFailsShowsItsErrorAndKeepsTheProject) {
  // A folder that cannot hold files even for root: a regular file.
  FileTestDir dir;
  const std::string blocker = dir.Path("not-a-folder");
  // A regular file stands where a folder is needed, so blocker + "/project.vxr" cannot be created
  // whatever the user's rights.
  std::ofstream(blocker) << "x";
  AddSolids({"A", "B"});
  ProjectState& state = window->State();
  state.Modositott = true;
  state.ProjectMentesDir = dir.Path("");
  std::vector<std::string> errors;
  SetErrorReporter([&errors](const std::string& message) { errors.push_back(message); });
  SetMessageDialogService([](const MessageRequest&) { return mrYes; });

  const QString target = QString::fromStdString(blocker + "/project.vxr");
  AnswerFileDialogs({target, target});
  ASSERT_TRUE(Choose("mi_ProjectMentesMaskent"));
  ASSERT_TRUE(Choose("mi_UjProject"));
  EXPECT_EQ(errors.size(), 2u) << "each failed write shows its error";
  EXPECT_EQ(shown.size(), 2u);
  EXPECT_EQ(state.AlakzatSzam, 2) << "New Project did not go on";
  EXPECT_TRUE(state.Modositott);
  EXPECT_EQ(state.ProjectFajlNev, "");
  // The folder is stored only after a successful write, so ProjectMentesDir still holds the folder
  // set above.
  EXPECT_EQ(state.ProjectMentesDir, dir.Path("")) << "no folder stored";
  // The busy cursor must be restored on the failing path as well, or the override would stay on
  // the application.
  EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the cursor restored";
}

// Save As stores the chosen folder and puts the file name in the title. After the state is emptied
// by hand, Open reads the same file back: both solids with their accented names, the folder in
// ProjectMegnyitasDir and an unmodified project.
TEST_F(FileMenuTest, SaveProjectAsThenOpenGivesTheProjectBackUnderItsName) {
  FileTestDir dir;
  AddSolids({"Kocka", "Gúla"});
  const QString file = QString::fromStdString(dir.Path("Kör és gúla.vxr"));
  AnswerFileDialogs({file, file});
  ASSERT_TRUE(Choose("mi_ProjectMentesMaskent"));
  EXPECT_EQ(shown.back().Title, "Save Project as...");
  EXPECT_EQ(window->windowTitle(), "Vexor 3D v2.1.2 - Kör és gúla.vxr");
  EXPECT_EQ(window->State().ProjectMentesDir, dir.Path(""));

  // AktAlakzat -1 together with AlakzatSzam 0 marks no current solid, matching the emptied
  // Alakzatok, so Open starts from an empty project.
  window->State().Alakzatok.clear();
  window->State().AlakzatSzam = 0;
  window->State().AktAlakzat = -1;
  ASSERT_TRUE(Choose("mi_ProjectMegnyitas"));
  EXPECT_EQ(shown.back().Title, "Open Project");
  ASSERT_EQ(window->State().AlakzatSzam, 2);
  EXPECT_EQ(window->State().Alakzatok[1].Nev, "Gúla");
  EXPECT_EQ(window->State().ProjectMegnyitasDir, dir.Path(""));
  EXPECT_FALSE(window->State().Modositott);
}

// Both items open the same f_Import dialog in their own mode. The zero-time timer fires inside the
// modal dialog's event loop and reads its name, its title and the vertex colour copied from the
// Options colour button. It then closes the dialog so that Choose returns.
TEST_F(FileMenuTest, TheImportsOpenTheImportDialogInTheirModeWithTheSettingsColours) {
  Host& host = window->GetHost();
  host.SetColor("f_Beallitas.cb_CsucsSzin", 0x00112233);
  for (const auto& [item, caption] : {std::pair{"mi_Vrml1Import", "Import from VRML 1.0 File"},
                                      std::pair{"mi_VexorSzovegImport", "Import from Vexor Text File"}}) {
    SCOPED_TRACE(item);
    QString seen;
    TColor vertexColor = 0;
    QTimer::singleShot(0, [&] {
      QWidget* dialog = QApplication::activeModalWidget();
      // Without a modal dialog the timer does nothing, and the expectations below fail instead of
      // the test hanging.
      if (!dialog) return;
      seen = dialog->objectName() + ": " + dialog->windowTitle();
      vertexColor = host.Color("f_Import.cb_CsucsSzin");
      dialog->close();
    });
    ASSERT_TRUE(Choose(item));
    EXPECT_EQ(seen, QString("f_Import: ") + caption);
    EXPECT_EQ(vertexColor, 0x00112233u);
  }
}

// The timer types the path of a four-vertex text solid into fe_File and presses b_Feldolgoz. It
// reads the status text and the gauge through the host before closing the dialog. A clean run
// reports no errors and adds one solid with four vertices.
TEST_F(FileMenuTest, AnImportRunsInTheWindowWithItsGaugeAndStatusBar) {
  FileTestDir dir;
  const std::string cube = dir.Path("cube.vxt");
  std::ofstream(cube) << "Vexor Text Solid [ V:=[ [0,0,0] [1,0,0] [0,1,0] [0,0,1] ] "
                         "F:=[ [1,3,2] [1,2,4] [2,3,4] [3,1,4] ] ]";
  Host& host = window->GetHost();
  std::string status;
  double gauge = -1;
  QTimer::singleShot(0, [&] {
    QWidget* dialog = QApplication::activeModalWidget();
    if (!dialog) return;
    dialog->findChild<QLineEdit*>("fe_File")->setText(QString::fromStdString(cube));
    QTest::mouseClick(dialog->findChild<QWidget*>("b_Feldolgoz"), Qt::LeftButton);
    status = host.Text("f_Import.sb_Info");
    gauge = host.Value("f_Import.g_Szazalek");
    dialog->close();
  });
  std::vector<std::string> errors;
  SetErrorReporter([&errors](const std::string& message) { errors.push_back(message); });
  ASSERT_TRUE(Choose("mi_VexorSzovegImport"));
  EXPECT_EQ(errors, std::vector<std::string>{});
  EXPECT_EQ(status, "Ready");
  EXPECT_GE(gauge, 0);
  ASSERT_EQ(window->State().AlakzatSzam, 1);
  EXPECT_EQ(window->State().Current().Csucsok.size(), 4u);
}

// Save to Web runs inside f_HtmlExport. Its Save button asks for the page name through the file
// dialog hook, writes the page and its model, and then asks whether to open the export, answered
// No.
TEST_F(FileMenuTest, SaveToWebWritesThePageWithItsModelBesideIt) {
  FileTestDir dir;
  AddSolids({"Kocka"});
  const std::string page = dir.Path("kocka.html");
  AnswerFileDialogs({QString::fromStdString(page)});
  std::vector<std::string> messages;
  SetMessageDialogService([&messages](const MessageRequest& request) {
    messages.push_back(request.Caption);
    return mrNo;
  });
  QString caption;
  // The modal dialog as the user meets it: Save, then Cancel to close.
  QTimer::singleShot(0, [&caption] {
    QWidget* dialog = QApplication::activeModalWidget();
    if (!dialog) return;
    caption = dialog->objectName() + ": " + dialog->windowTitle();
    QTest::mouseClick(dialog->findChild<QWidget*>("b_Mentes"), Qt::LeftButton);
    QTest::mouseClick(dialog->findChild<QWidget*>("b_Megse"), Qt::LeftButton);
  });
  ASSERT_TRUE(Choose("mi_MentesWebre"));
  EXPECT_EQ(caption, "f_HtmlExport: Save to Web");
  EXPECT_EQ(messages, std::vector<std::string>{"Open Export"});
  ASSERT_TRUE(std::filesystem::exists(page));
  std::ifstream in(page);
  const std::string html((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Every file in the folder besides the page counts as a model and must be named in the page's
  // text; at least one has to exist.
  int models = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir.Dir())) {
    const std::string name = entry.path().filename().string();
    if (name == "kocka.html") continue;
    ++models;
    EXPECT_NE(html.find(name), std::string::npos) << name << " is not named by the page";
  }
  EXPECT_GE(models, 1) << "the model beside the page";
  // Only after a successful save is the page's folder stored as WebExportDir.
  EXPECT_EQ(window->State().WebExportDir, dir.Path(""));
}

}  // namespace

// The program's start-up, close and dropped files in the real window, as
// main() runs them: the settings file and the command line from outside,
// the tips and questions answered as a user would.
#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <set>

#include "controls/flat/TipDialog.h"
#include "fixtures/main/TestSettings.h"
#include "main/app/BuildMainWindow.h"
#include "main/help/ColorPicker.h"
#include "main/settings/OptionsDialog.h"
#include "main/window/MainWindow.h"
#include "main/window/MessageDialog.h"
#include "platform/FileDialogs.h"
#include "platform/ScreenCursor.h"
#include "platform/core/ModalResults.h"
#include "tests/main/startup/core/StartupFixture.h"

namespace {

class ProgramStart : public ::testing::Test {
 protected:
  void SetUp() override {
    // Each message and caption is recorded; answers are used front first, and OK is given once the
    // queue is empty.
    SetMessageDialogService([this](const MessageRequest& request) {
      messages.push_back(request.Text);
      captions.push_back(request.Caption);
      if (answers.empty()) return mrOk;
      const int answer = answers.front();
      answers.pop_front();
      return answer;
    });
    // The file dialog records its title; without `saveAs` it returns false as a cancelled dialog,
    // otherwise it returns that file name.
    SetFileDialogService([this](FileDialogKind, TFileDialogSettings& settings) {
      dialogTitles.push_back(settings.Title.toStdString());
      if (!saveAs) return false;
      settings.FileName = QString::fromStdString(*saveAs);
      return true;
    });
  }
  void TearDown() override {
    // The window goes first, while the scripted services are still set.
    window.reset();
    SetMessageDialogService(nullptr);
    SetFileDialogService(nullptr);
  }

  // Starts as main() does; a showing tip dialog is closed as the user
  // would, noting what the program held then.
  void Start(const std::vector<std::string>& arguments) {
    StartupOptions options;
    options.Arguments = arguments;
    options.SettingsFile = settings;
    options.HelpFolder = VEXOR_HELP_DIR;
    // The timer polls every 10 ms through the nested event loops of the build and the show; it is
    // destroyed when Start returns.
    QTimer closer;
    closer.setInterval(10);
    QObject::connect(&closer, &QTimer::timeout, [&] {
      // Only the tips dialog is closed; any other modal widget is left to the test.
      auto* tips = dynamic_cast<Tfrm_TipOfTheDay*>(QApplication::activeModalWidget());
      if (!tips) return;
      ++tipsShown;
      for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* main = dynamic_cast<Tf_Main*>(top)) {
          // Notes whether the main window was already visible, and how many solids it held, while
          // the tips were up.
          windowShownWhileTips = main->isVisible();
          solidsWhileTips = main->State().AlakzatSzam;
        }
      tips->close();
    });
    closer.start();
    window = BuildMainWindow(options);
    window->show();
    // Waiting for exposure lets the showing run, and that is where the command-line file opens.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  }

  std::vector<std::string> Solids() const {
    std::vector<std::string> names;
    const ProjectState& state = window->State();
    // Only the first AlakzatSzam entries of Alakzatok count as solids.
    for (int i = 0; i < state.AlakzatSzam; ++i) names.push_back(state.Alakzatok[static_cast<std::size_t>(i)].Nev);
    return names;
  }

  StartupFiles files;
  std::string settings = files.dir.Path("registry.ini");
  std::unique_ptr<Tf_Main> window;
  std::vector<std::string> messages, captions, dialogTitles;
  std::deque<int> answers;
  std::optional<std::string> saveAs;
  int tipsShown = 0;
  bool windowShownWhileTips = false;
  // -1 means the tips never showed.
  int solidsWhileTips = -1;
};

TEST_F(ProgramStart, EveryCombinationEndsInAProjectResetFromTheSettings) {
  struct Argument {
    const char* what;
    std::string file;
    std::vector<std::string> names;
    std::size_t messages;
  };
  // A missing file falls back silently; a text file falls back with one error message.
  const Argument arguments[] = {
      {"no file", "", {"Solid #1."}, 0},
      {"a project", files.project, {"Kocka", "Gula"}, 0},
      {"a solid", files.solid, {"Tetraeder"}, 0},
      {"a missing file", files.missing, {"Solid #1."}, 0},
      {"a text file", files.text, {"Solid #1."}, 1},
  };
  // A first run always shows the tips: nothing has cleared them yet.
  const struct {
    const char* what;
    bool firstRun;
    bool tips;
  } starts[] = {{"first run", true, true}, {"settings, tips", false, true}, {"settings, no tips", false, false}};
  for (const auto& start : starts) {
    for (const Argument& argument : arguments) {
      SCOPED_TRACE(std::string(start.what) + ", " + argument.what);
      // Removing a file that is not there is no error, so a first run starts without settings.
      std::filesystem::remove(settings);
      if (!start.firstRun) {
        ASSERT_TRUE(WriteTestSettings(QString::fromStdString(settings), {.TipsAtStartup = start.tips,
                                                                         .SolidInNewProject = true}));
      }
      messages.clear();
      tipsShown = 0;
      // An empty file name means no command-line argument at all.
      Start(argument.file.empty() ? std::vector<std::string>{} : std::vector{argument.file});

      const ProjectState& state = window->State();
      EXPECT_EQ(tipsShown, start.tips ? 1 : 0);
      EXPECT_EQ(Solids(), argument.names);
      EXPECT_EQ(messages.size(), argument.messages);
      // Anything but a project leaves the new project as the settings make it.
      if (argument.file != files.project) {
        // What the settings give a new project.
        EXPECT_EQ(window->GetHost().BackgroundColor(), clDefault);
        EXPECT_TRUE(state.Feny1.Be);
        EXPECT_TRUE(state.KontrollAzonosSik);
      } else {
        EXPECT_NE(window->windowTitle().toStdString().find("kocka.vxr"), std::string::npos);
      }
      // Only an opened project sets the project file name; an opened solid leaves it empty.
      EXPECT_EQ(state.ProjectFajlNev, argument.file == files.project ? files.project : "");
      EXPECT_FALSE(state.TippekMegjelentek);
      EXPECT_FALSE(state.Modositott);
      // The settings file exists after every start, the first run included.
      EXPECT_TRUE(std::filesystem::exists(settings));
      window.reset();
    }
  }
}

TEST_F(ProgramStart, TheTipsComeFirstOverTheWindowAndTheFileOpensAfterThem) {
  ASSERT_TRUE(WriteTestSettings(QString::fromStdString(settings), {.TipsAtStartup = true, .SolidInNewProject = true}));
  Start({files.project});
  EXPECT_EQ(tipsShown, 1);
  // The window is already visible under the tips, but holds no solid until they close.
  EXPECT_TRUE(windowShownWhileTips);
  EXPECT_EQ(solidsWhileTips, 0) << "neither Solid #1. nor the file while the tips show";
  EXPECT_EQ(Solids(), (std::vector<std::string>{"Kocka", "Gula"}));
}

TEST_F(ProgramStart, OnlyTheFirstShowingOpensTheCommandLineFile) {
  ASSERT_TRUE(WriteTestSettings(QString::fromStdString(settings), {.TipsAtStartup = false, .SolidInNewProject = true}));
  Start({files.solid});
  ASSERT_EQ(Solids(), std::vector<std::string>{"Tetraeder"});
  window->State().Alakzatok[0].Nev = "Renamed";
  window->hide();
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  // Showing the window again keeps the rename, so the file was not opened a second time.
  EXPECT_EQ(Solids(), std::vector<std::string>{"Renamed"});
  EXPECT_TRUE(window->acceptDrops());
}

TEST_F(ProgramStart, TheCreationStepsSetPagesCursorsAndMaterial) {
  ASSERT_TRUE(WriteTestSettings(QString::fromStdString(settings), {.TipsAtStartup = false, .SolidInNewProject = true}));
  Start({});
  EXPECT_EQ(QApplication::applicationName(), "Vexor 3D v2.1.1");
  EXPECT_EQ(window->windowTitle(), "Vexor 3D v2.1.2");
  EXPECT_EQ(window->GetHost().ItemIndex("pc_AlakzatAdatai"), 0);
  EXPECT_EQ(window->GetHost().ItemIndex("pc_ProjectAdatai"), 0);
  const ProjectState& state = window->State();
  EXPECT_EQ(state.AnyagSpekularis, (std::array<float, 4>{0.8f, 0.8f, 0.8f, 1.0f}));
  EXPECT_EQ(state.KornyezetiFeny[3], 1.0f);
  std::set<Qt::CursorShape> shapes;
  // Cursor ids 1 to 4 must give four distinct shapes, none of them the arrow.
  for (int id = 1; id <= 4; ++id) shapes.insert(Cursors(id).shape());
  EXPECT_EQ(shapes.size(), 4u) << "four distinct drag cursors";
  EXPECT_FALSE(shapes.count(Qt::ArrowCursor));
  ASSERT_NE(window->f_GetColor(), nullptr);
  EXPECT_EQ(window->f_GetColor()->objectName(), "f_GetColor");
}

// --- Closing -------------------------------------------------------------------

TEST_F(ProgramStart, ClosingWritesTheSettingsFirstAndAsksOnce) {
  struct Case {
    const char* what;
    bool modified;
    std::vector<int> answers;
    std::optional<std::string> saveAs;
    const char* question;
    bool closes;
    bool saved;
  };
  const std::string saved = files.dir.Path("saved.vxr");
  const Case cases[] = {
      {"unmodified, Yes", false, {mrYes}, {}, "Are You Sure You Want to Quit?", true, false},
      {"unmodified, No", false, {mrNo}, {}, "Are You Sure You Want to Quit?", false, false},
      {"modified, Cancel", true, {mrCancel}, {}, "Save Changes to Project?", false, false},
      {"modified, No", true, {mrNo}, {}, "Save Changes to Project?", true, false},
      {"modified, Yes, saved as", true, {mrYes}, saved, "Save Changes to Project?", true, true},
      {"modified, Yes, save cancelled", true, {mrYes}, std::nullopt, "Save Changes to Project?", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove(saved);
    ASSERT_TRUE(
        WriteTestSettings(QString::fromStdString(settings), {.TipsAtStartup = false, .SolidInNewProject = true}));
    Start({});
    window->State().Modositott = c.modified;
    // A setting changed since the start reaches the file whatever the answer.
    window->GetHost().SetColor("f_Beallitas.cb_CsucsSzin", 0x00123456);
    messages.clear();
    captions.clear();
    dialogTitles.clear();
    answers.assign(c.answers.begin(), c.answers.end());
    saveAs = c.saveAs;

    // QWidget::close returns whether the window actually closed.
    EXPECT_EQ(window->close(), c.closes);
    EXPECT_EQ(window->isVisible(), !c.closes);
    // Exactly one question per close, whatever the answer.
    EXPECT_EQ(messages, std::vector<std::string>{c.question});
    EXPECT_EQ(captions, std::vector<std::string>{"Exit"});
    EXPECT_NE(FileText(settings).find("\"CsucsSzin\"=dword:00123456"), std::string::npos);
    EXPECT_EQ(std::filesystem::exists(saved), c.saved);
    // The save dialog opens only when a modified project is answered Yes.
    if (c.modified && c.answers.front() == mrYes) {
      EXPECT_EQ(dialogTitles, std::vector<std::string>{"Save Project"});
    }
    window.reset();
  }
}

TEST_F(ProgramStart, FileExitClosesAsTheCloseBoxDoes) {
  ASSERT_TRUE(WriteTestSettings(QString::fromStdString(settings), {.TipsAtStartup = false, .SolidInNewProject = true}));
  Start({});
  // The first No keeps the window; the second close, answered Yes, closes it.
  answers = {mrNo, mrYes};
  window->RunHandler("mi_Kilepes");
  EXPECT_TRUE(window->isVisible());
  window->RunHandler("mi_Kilepes");
  EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(messages, (std::vector<std::string>{"Are You Sure You Want to Quit?", "Are You Sure You Want to Quit?"}));
}

// --- Dropped files ---------------------------------------------------------------

// Drops the files on the window as the desktop does; true when the window
// took the drag.
bool Drop(Tf_Main& window, const std::vector<std::string>& files) {
  QMimeData data;
  QList<QUrl> urls;
  for (const std::string& file : files) urls << QUrl::fromLocalFile(QString::fromStdString(file));
  data.setUrls(urls);
  const QPoint at = window.rect().center();
  QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&window, &enter);
  // A refused enter means no drop is sent, and the function returns false.
  if (!enter.isAccepted()) return false;
  // The files open once the drop has finished; the window tells its
  // observer when they have.
  bool opened = false;
  // The observer is set before the drop is sent, so the notice cannot be missed.
  window.SetCommandObserver([&opened] { opened = true; });
  QDropEvent drop(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&window, &drop);
  // The drop must report CopyAction.
  EXPECT_EQ(drop.dropAction(), Qt::CopyAction) << "the desktop keeps its file";
  EXPECT_TRUE(QTest::qWaitFor([&opened] { return opened; }));
  // The observer captures a local by reference, so it is cleared before returning.
  window.SetCommandObserver(nullptr);
  return true;
}

TEST_F(ProgramStart, ADroppedFileOpensByItsExactExtension) {
  // The same project under an upper-case extension; only the exact lower-case extension opens.
  const std::string upper = files.dir.Path("KOCKA.VXR");
  std::filesystem::copy_file(files.project, upper);
  struct Case {
    const char* what;
    std::vector<std::string> dropped;
    bool modified;
    std::vector<int> answers;
    std::vector<std::string> messages;
    std::vector<std::string> names;
  };
  const Case cases[] = {
      {"a project", {files.project}, false, {}, {}, {"Kocka", "Gula"}},
      {"only the first of several", {files.solid, files.project}, false, {}, {}, {"Tetraeder"}},
      {"an upper-case extension", {upper}, false, {}, {"Invalid File Format!"}, {"Solid #1."}},
      {"a text file", {files.text}, false, {}, {"Invalid File Format!"}, {"Solid #1."}},
      {"over a modified project, No", {files.project}, true, {mrNo}, {"Save Changes to Project?"}, {"Kocka", "Gula"}},
      {"over a modified project, Cancel", {files.project}, true, {mrCancel}, {"Save Changes to Project?"},
       {"Solid #1."}},
  };
  ASSERT_TRUE(WriteTestSettings(QString::fromStdString(settings), {.TipsAtStartup = false, .SolidInNewProject = true}));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Start({});
    window->State().Modositott = c.modified;
    messages.clear();
    answers.assign(c.answers.begin(), c.answers.end());
    EXPECT_TRUE(Drop(*window, c.dropped));
    EXPECT_EQ(messages, c.messages);
    EXPECT_EQ(Solids(), c.names);
    if (c.messages == std::vector<std::string>{"Invalid File Format!"}) {
      // The caption belongs to the last message shown.
      EXPECT_EQ(captions.back(), "Opening Failure");
    }
    // The screen cursor is back to default whether the open succeeded or failed.
    EXPECT_EQ(ScreenCursor(), crDefault);
    window.reset();
  }
}

TEST_F(ProgramStart, NoDropIsTakenWhileTheDualOrTheVertexDialogIsOpen) {
  ASSERT_TRUE(WriteTestSettings(QString::fromStdString(settings), {.TipsAtStartup = false, .SolidInNewProject = true}));
  Start({});
  // A pointer-to-member loop sets each flag alone, then clears it again.
  for (bool ProjectState::* open : {&ProjectState::DualisNyitva, &ProjectState::KulsoCsucsNyitva}) {
    window->State().*open = true;
    EXPECT_FALSE(Drop(*window, {files.project}));
    window->State().*open = false;
  }
  // Neither refused drop changed the project; with both flags cleared the same drop opens the
  // file.
  EXPECT_EQ(Solids(), std::vector<std::string>{"Solid #1."});
  EXPECT_TRUE(Drop(*window, {files.project}));
  EXPECT_EQ(Solids(), (std::vector<std::string>{"Kocka", "Gula"}));
}

}  // namespace

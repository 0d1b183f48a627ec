/*
 * Checks the close question through FormClose and file dropping through WMDropFiles. The host
 * replays queued answers and file-dialog names and logs each message. Window holds one project
 * with its first solid and counts the settings writes FormClose asks for. It also notes how many
 * messages had been shown at that moment, which proves the settings are written before the
 * question. StartupFiles supplies a test folder holding a project, a solid and a text file.
 */
#include <gtest/gtest.h>

#include "main/startup/core/FileDrop.h"
#include "main/startup/core/ProgramClose.h"
#include "platform/core/ModalResults.h"
#include "tests/main/startup/core/StartupFixture.h"

namespace {

struct Window {
  ProjectState state;
  OptionsDialogHost host;
  int settingsWritten = 0;
  // Messages already shown when the settings were written; zero means before any question.
  std::size_t questionsBeforeWriting = 0;

  Window() {
    host.Project = &state;
    UjAlakzatFelvetel(state, host, "Solid #1.");
  }
  bool Close() {
    // The lambda stands in for the settings writer and runs once per close.
    return FormClose(state, host, [this] {
      ++settingsWritten;
      questionsBeforeWriting = host.Messages.size();
    });
  }
};

TEST(ProgramClose, AsksTheRightQuestionAndWritesTheSettingsFirstWhateverTheAnswer) {
  StartupFiles files;
  struct Case {
    const char* what;
    bool modified;
    bool solids;
    bool named;
    std::vector<int> answers;
    std::vector<std::optional<std::string>> saveDialog;
    const char* question;
    bool closes;
    bool saved;
  };
  // Also the name given to a named project, so a Yes that saves always leaves this file behind.
  const std::string saveAs = files.dir.Path("saved.vxr");
  // An unmodified project, or a modified one with no solids, gets the plain quit question, and any
  // other modified one is asked to save. Closing then follows the answer: No closes without
  // saving, Yes saves under the project's name or through the dialog, and Cancel or a cancelled
  // dialog keeps the window open.
  const Case cases[] = {
      {"unmodified, Yes", false, true, false, {mrYes}, {}, "Are You Sure You Want to Quit?", true, false},
      {"unmodified, No", false, true, false, {mrNo}, {}, "Are You Sure You Want to Quit?", false, false},
      {"unmodified, Esc", false, true, false, {mrCancel}, {}, "Are You Sure You Want to Quit?", false, false},
      {"modified without solids", true, false, false, {mrYes}, {}, "Are You Sure You Want to Quit?", true, false},
      {"modified, Cancel", true, true, false, {mrCancel}, {}, "Save Changes to Project?", false, false},
      {"modified, No", true, true, false, {mrNo}, {}, "Save Changes to Project?", true, false},
      {"modified, Yes, named", true, true, true, {mrYes}, {}, "Save Changes to Project?", true, true},
      {"modified, Yes, dialog", true, true, false, {mrYes}, {saveAs}, "Save Changes to Project?", true, true},
      {"modified, Yes, dialog cancelled", true, true, false, {mrYes}, {std::nullopt}, "Save Changes to Project?",
       false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Removed each round, so exists reports only this case's save.
    std::filesystem::remove(saveAs);
    Window w;
    if (!c.solids) {
      // Emptying the solids also needs the count and the current index reset to match.
      w.state.Alakzatok.clear();
      w.state.AlakzatSzam = 0;
      w.state.AktAlakzat = -1;
    }
    if (c.named) w.state.ProjectFajlNev = saveAs;
    w.state.Modositott = c.modified;
    // The project folder setting becomes the save dialog's starting folder.
    w.host.SetText("f_Beallitas.de_ProjectDir", files.dir.Path(""));
    for (const int answer : c.answers) w.host.Answers.push_back(answer);
    for (const auto& name : c.saveDialog) w.host.FileDialogAnswers.push_back(name);

    EXPECT_EQ(w.Close(), c.closes);
    // The settings are written once, whether or not the window closes.
    EXPECT_EQ(w.settingsWritten, 1);
    EXPECT_EQ(w.questionsBeforeWriting, 0u) << "the settings before the question";
    ASSERT_EQ(w.host.Messages.size(), 1u);
    const FakeHost::Message& m = w.host.Messages[0];
    EXPECT_EQ(m.Text, c.question);
    EXPECT_EQ(m.Caption, "Exit");
    if (m.Text == std::string("Save Changes to Project?")) {
      EXPECT_EQ(m.Type, MsgDlgType::Warning);
      EXPECT_EQ(m.Buttons, static_cast<MsgDlgButtons>(mbYes | mbNo | mbCancel));
      EXPECT_EQ(m.Captions, (std::vector<std::string>{"&Yes", "&No", "&Cancel"}));
    } else {
      EXPECT_EQ(m.Type, MsgDlgType::Confirmation);
      EXPECT_EQ(m.Buttons, static_cast<MsgDlgButtons>(mbYes | mbNo));
      EXPECT_EQ(m.Captions, (std::vector<std::string>{"&Yes", "&No"}));
    }
    EXPECT_EQ(std::filesystem::exists(saveAs), c.saved);
    if (!c.saveDialog.empty()) {
      EXPECT_EQ(w.host.FileDialog("SaveProjectDialog").Title, "Save Project");
      EXPECT_EQ(w.host.FileDialog("SaveProjectDialog").InitialDir, files.dir.Path(""));
    }
  }
}

TEST(FileDrop, OpensTheFirstFileByItsExactExtension) {
  StartupFiles files;
  {
    Window w;
    w.host.Camera = {1, 2, 3};
    // Only the first dropped file is opened. Its project brings two solids and no question, since
    // nothing was modified.
    EXPECT_EQ(WMDropFiles(w.state, w.host, {files.project, files.solid}), DropOutcome::ProjectOpened);
    EXPECT_EQ(w.state.AlakzatSzam, 2);
    EXPECT_EQ(w.state.ProjectMegnyitasDir, files.dir.Path(""));
    EXPECT_TRUE(w.host.Messages.empty()) << "an unmodified project goes without a question";
    EXPECT_EQ(w.host.Calls.back(), "DefaultCursor");

    EXPECT_EQ(WMDropFiles(w.state, w.host, {files.solid}), DropOutcome::SolidOpened);
    EXPECT_EQ(w.state.AlakzatSzam, 2);  // read into the current solid, which has no vertex
    EXPECT_EQ(w.state.Akt().Nev, "Tetraeder");
    // The solid takes the host's current camera position, {1, 2, 3}.
    EXPECT_EQ(w.state.AlakzatKameraPoz, (std::array<float, 3>{1, 2, 3}));
    EXPECT_EQ(w.state.AlakzatMegnyitasDir, files.dir.Path(""));
  }
  // Extensions must match case exactly, so upper-case and mixed-case names are refused like the
  // text file, and the project stays as it was.
  for (const std::string& name : {files.dir.Path("KOCKA.VXR"), files.dir.Path("kocka.Vxa"), files.text}) {
    Window w;
    EXPECT_EQ(WMDropFiles(w.state, w.host, {name}), DropOutcome::Refused);
    ASSERT_EQ(w.host.Messages.size(), 1u);
    EXPECT_EQ(w.host.Messages[0].Text, "Invalid File Format!");
    EXPECT_EQ(w.host.Messages[0].Caption, "Opening Failure");
    EXPECT_EQ(w.host.Messages[0].Type, MsgDlgType::Error);
    EXPECT_EQ(w.host.Messages[0].Captions, std::vector<std::string>{"OK"});
    EXPECT_EQ(w.state.Alakzatok[0].Nev, "Solid #1.");
  }
  for (const bool dual : {true, false}) {
    Window w;
    (dual ? w.state.DualisNyitva : w.state.KulsoCsucsNyitva) = true;
    EXPECT_EQ(WMDropFiles(w.state, w.host, {files.project}), DropOutcome::Ignored);
    EXPECT_EQ(w.state.Alakzatok[0].Nev, "Solid #1.");
  }
  Window none;
  // An empty drop is ignored too.
  EXPECT_EQ(WMDropFiles(none.state, none.host, {}), DropOutcome::Ignored);
}

TEST(FileDrop, AProjectDroppedOnAModifiedOneAsksToSaveIt) {
  StartupFiles files;
  const std::string saveAs = files.dir.Path("mine.vxr");
  struct Case {
    const char* what;
    int answer;
    std::optional<std::string> dialog;
    bool opened;
    bool saved;
  };
  // Cancel keeps the project, No opens the dropped one unsaved, and Yes saves through the dialog
  // first; a cancelled dialog stops the open.
  const Case cases[] = {
      {"Cancel", mrCancel, {}, false, false},
      {"No", mrNo, {}, true, false},
      {"Yes", mrYes, saveAs, true, true},
      {"Yes, dialog cancelled", mrYes, std::nullopt, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove(saveAs);
    Window w;
    w.state.Modositott = true;
    w.host.Answers.push_back(c.answer);
    // A file-dialog name is queued only when Yes leads to the save dialog.
    if (c.answer == mrYes) w.host.FileDialogAnswers.push_back(c.dialog);
    const DropOutcome outcome = WMDropFiles(w.state, w.host, {files.project});
    EXPECT_EQ(outcome, c.opened ? DropOutcome::ProjectOpened : DropOutcome::Ignored);
    ASSERT_GE(w.host.Messages.size(), 1u);
    EXPECT_EQ(w.host.Messages[0].Text, "Save Changes to Project?");
    // The caption differs from the close question's Exit.
    EXPECT_EQ(w.host.Messages[0].Caption, "Save Project");
    EXPECT_EQ(std::filesystem::exists(saveAs), c.saved);
    // Kocka is the first solid of the dropped project.
    EXPECT_EQ(w.state.Alakzatok[0].Nev, c.opened ? "Kocka" : "Solid #1.");
    if (c.saved) {
      EXPECT_EQ(w.state.ProjectMentesDir, files.dir.Path(""));
    }
  }
}

}  // namespace

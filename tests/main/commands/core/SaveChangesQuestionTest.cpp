/*
 * Drives every way of leaving a project through one table of cases. For each case it checks
 * whether a question was asked and with which caption, text, icon and buttons, then which file
 * dialogs followed, whether saved.vxr was written, and the resulting solids, modified flag,
 * caption, remembered folders and cursor balance. `LeavingWindow` adds two real folders: the last
 * saving folder, and the project folder set in the Options dialog. `Leave` reduces each way of
 * leaving to one boolean: a `SilentAbort` from New or Open counts as staying, and a drop counts as
 * leaving only when it reports `ProjectOpened`. The close's settings callback records how many
 * messages had been shown when the settings were written.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "main/commands/core/FileCommands.h"
#include "main/startup/core/FileDrop.h"
#include "main/startup/core/ProgramClose.h"
#include "platform/core/ModalResults.h"
#include "platform/core/SilentAbort.h"
#include "tests/main/commands/core/FileWindow.h"

namespace {

// The three ways of leaving a project that ask "Save Changes to Project?":
// File > New Project and Open Project, a project dropped on the window,
// and closing the program.
enum class Leaving { New, Open, Drop, Close };

// What the user met: the save question, the close's "sure to quit", or nothing.
enum class Asked { Nothing, SaveChanges, Quit };

// The window leaving its project; `settingsFirst` counts the questions
// asked before the close wrote the settings.
struct LeavingWindow : FileWindow {
  std::string lastSaved = dir.Path("last saved/");
  std::string projects = dir.Path("projects/");
  int settingsWritten = 0;
  std::size_t questionsBeforeSettings = 0;

  // Both folders are created because a save dialog only starts in a remembered folder if that
  // folder exists. Without them, the `InitialDir` checks would fail.
  explicit LeavingWindow(int solids) : FileWindow(solids) {
    std::filesystem::create_directories(lastSaved);
    std::filesystem::create_directories(projects);
    state.ProjectMentesDir = lastSaved;
    host.SetText("f_Beallitas.de_ProjectDir", projects);
    // `SetText` may log a call, so the log is cleared again after setup and `DialogsShown` sees
    // only the dialogs opened while leaving.
    host.Calls.clear();
  }

  // True when the project was left: replaced, or the program may close.
  bool Leave(Leaving way) {
    switch (way) {
      case Leaving::New:
        try {
          NewProjectCommand(state, host);
          return true;
        } catch (const SilentAbort&) {
          return false;
        }
      case Leaving::Open:
        try {
          return OpenProjectCommand(state, host);
        } catch (const SilentAbort&) {
          return false;
        }
      // The dropped file is other.vxr, the project saved as "Kocka" and "Gula" in the `FileWindow`
      // constructor.
      case Leaving::Drop:
        return WMDropFiles(state, host, {other}) == DropOutcome::ProjectOpened;
      case Leaving::Close:
        // This callback runs when the close writes the settings. Counting the messages at that
        // moment shows whether any question came before the write.
        return FormClose(state, host, [this] {
          ++settingsWritten;
          questionsBeforeSettings = host.Messages.size();
        });
    }
    return false;
  }
};

// `answers` are modal results taken in order by the message boxes. `dialogs` answer the file
// dialogs in order. A project without solids is not asked about by Open or Drop, but New still
// asks. A close that is not modified asks "sure to quit" instead. Answering No to the close's save
// question still closes, and leaves the project modified. A named project is saved on Yes without
// any dialog.
TEST(SaveChangesQuestion, EachWayOfLeavingAProjectKeepsItsCaptionIconFolderAndOutcome) {
  // Dialog answers: "saved" and "other" stand for the two files, nullopt for Cancel.
  struct Case {
    const char* what;
    Leaving way;
    bool modified;
    int solids;
    bool named;  // the project has a file name: saved without a dialog
    std::vector<int> answers;
    std::vector<std::optional<std::string>> dialogs;
    Asked asked;
    bool left;
    Names dialogsShown;
    bool written;
    Names solidsAfter;
    bool modifiedAfter;
    std::string caption;
    bool savingFolder;   // ProjectMentesDir became the saved file's folder
    bool openingFolder;  // ProjectMegnyitasDir became the opened file's folder
  };
  const std::string program = "Vexor 3D v2.1.2";
  const std::string titledSaved = program + " - saved.vxr";
  const std::string titledOther = program + " - other.vxr";
  const Names fresh{"Solid #1"};
  const Names kept{"A", "B"};
  const Names opened{"Kocka", "Gula"};
  const Names save{"SaveProjectDialog"};
  const Names open{"OpenProjectDialog"};
  const Names saveThenOpen{"SaveProjectDialog", "OpenProjectDialog"};
  const Case cases[] = {
      {"New, unmodified", Leaving::New, false, 2, false, {}, {}, Asked::Nothing, true, {}, false, fresh, false,
       program, false, false},
      {"New, modified without solids, No", Leaving::New, true, 0, false, {mrNo}, {}, Asked::SaveChanges, true, {},
       false, fresh, false, program, false, false},
      {"New, modified, Yes, saved", Leaving::New, true, 2, false, {mrYes}, {"saved"}, Asked::SaveChanges, true, save,
       true, fresh, false, program, true, false},
      {"New, modified, Yes, save dialog cancelled", Leaving::New, true, 2, false, {mrYes}, {std::nullopt},
       Asked::SaveChanges, false, save, false, kept, true, kCaptionBefore, false, false},
      {"New, modified, Cancel", Leaving::New, true, 2, false, {mrCancel}, {}, Asked::SaveChanges, false, {}, false,
       kept, true, kCaptionBefore, false, false},

      {"Open, unmodified", Leaving::Open, false, 2, false, {}, {"other"}, Asked::Nothing, true, open, false, opened,
       false, titledOther, false, true},
      {"Open, modified without solids, cancelled", Leaving::Open, true, 0, false, {}, {std::nullopt}, Asked::Nothing,
       false, open, false, {}, true, kCaptionBefore, false, false},
      {"Open, modified, No, cancelled", Leaving::Open, true, 2, false, {mrNo}, {std::nullopt}, Asked::SaveChanges,
       false, open, false, kept, true, kCaptionBefore, false, false},
      {"Open, modified, No, opened", Leaving::Open, true, 2, false, {mrNo}, {"other"}, Asked::SaveChanges, true, open,
       false, opened, false, titledOther, false, true},
      {"Open, modified, Yes, saved and opened", Leaving::Open, true, 2, false, {mrYes}, {"saved", "other"},
       Asked::SaveChanges, true, saveThenOpen, true, opened, false, titledOther, true, true},
      {"Open, modified, Yes, save dialog cancelled", Leaving::Open, true, 2, false, {mrYes}, {std::nullopt},
       Asked::SaveChanges, false, save, false, kept, true, kCaptionBefore, false, false},
      {"Open, modified, Cancel", Leaving::Open, true, 2, false, {mrCancel}, {}, Asked::SaveChanges, false, {}, false,
       kept, true, kCaptionBefore, false, false},

      {"Drop, unmodified", Leaving::Drop, false, 2, false, {}, {}, Asked::Nothing, true, {}, false, opened, false,
       titledOther, false, true},
      {"Drop, modified without solids", Leaving::Drop, true, 0, false, {}, {}, Asked::Nothing, true, {}, false,
       opened, false, titledOther, false, true},
      {"Drop, modified, Cancel", Leaving::Drop, true, 2, false, {mrCancel}, {}, Asked::SaveChanges, false, {}, false,
       kept, true, kCaptionBefore, false, false},
      {"Drop, modified, No", Leaving::Drop, true, 2, false, {mrNo}, {}, Asked::SaveChanges, true, {}, false, opened,
       false, titledOther, false, true},
      {"Drop, modified, Yes, saved", Leaving::Drop, true, 2, false, {mrYes}, {"saved"}, Asked::SaveChanges, true,
       save, true, opened, false, titledOther, true, true},
      {"Drop, modified, Yes, save dialog cancelled", Leaving::Drop, true, 2, false, {mrYes}, {std::nullopt},
       Asked::SaveChanges, false, save, false, kept, true, kCaptionBefore, false, false},

      {"Close, unmodified, Yes", Leaving::Close, false, 2, false, {mrYes}, {}, Asked::Quit, true, {}, false, kept,
       false, kCaptionBefore, false, false},
      {"Close, unmodified, No", Leaving::Close, false, 2, false, {mrNo}, {}, Asked::Quit, false, {}, false, kept,
       false, kCaptionBefore, false, false},
      {"Close, unmodified, Esc", Leaving::Close, false, 2, false, {mrCancel}, {}, Asked::Quit, false, {}, false, kept,
       false, kCaptionBefore, false, false},
      {"Close, modified without solids", Leaving::Close, true, 0, false, {mrYes}, {}, Asked::Quit, true, {}, false,
       {}, true, kCaptionBefore, false, false},
      {"Close, modified, Cancel", Leaving::Close, true, 2, false, {mrCancel}, {}, Asked::SaveChanges, false, {}, false,
       kept, true, kCaptionBefore, false, false},
      {"Close, modified, No", Leaving::Close, true, 2, false, {mrNo}, {}, Asked::SaveChanges, true, {}, false, kept,
       true, kCaptionBefore, false, false},
      {"Close, modified, Yes, named", Leaving::Close, true, 2, true, {mrYes}, {}, Asked::SaveChanges, true, {}, true,
       kept, false, titledSaved, false, false},
      {"Close, modified, Yes, saved", Leaving::Close, true, 2, false, {mrYes}, {"saved"}, Asked::SaveChanges, true,
       save, true, kept, false, titledSaved, false, false},
      {"Close, modified, Yes, save dialog cancelled", Leaving::Close, true, 2, false, {mrYes}, {std::nullopt},
       Asked::SaveChanges, false, save, false, kept, true, kCaptionBefore, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LeavingWindow w(c.solids);
    w.state.Modositott = c.modified;
    if (c.named) w.state.ProjectFajlNev = w.saved;
    for (const int answer : c.answers) w.host.Answers.push_back(answer);
    for (const auto& choice : c.dialogs)
      w.host.FileDialogAnswers.push_back(!choice ? choice : std::optional(*choice == "saved" ? w.saved : w.other));

    EXPECT_EQ(w.Leave(c.way), c.left);

    // Closing changes the question: its caption is "Exit" rather than "Save Project", and its save
    // question uses a warning icon instead of a confirmation.
    const bool closing = c.way == Leaving::Close;
    if (c.asked == Asked::Nothing) {
      EXPECT_TRUE(w.host.Messages.empty());
    } else {
      // This is an ASSERT because the next line reads `Messages[0]`.
      ASSERT_EQ(w.host.Messages.size(), 1u);
      const FakeHost::Message& m = w.host.Messages[0];
      EXPECT_EQ(m.Caption, closing ? "Exit" : "Save Project");
      if (c.asked == Asked::SaveChanges) {
        EXPECT_EQ(m.Text, "Save Changes to Project?");
        EXPECT_EQ(m.Type, closing ? MsgDlgType::Warning : MsgDlgType::Confirmation);
        EXPECT_EQ(m.Buttons, static_cast<MsgDlgButtons>(mbYes | mbNo | mbCancel));
        EXPECT_EQ(m.Captions, (Names{"&Yes", "&No", "&Cancel"}));
      } else {
        EXPECT_EQ(m.Text, "Are You Sure You Want to Quit?");
        EXPECT_EQ(m.Type, MsgDlgType::Confirmation);
        EXPECT_EQ(m.Buttons, static_cast<MsgDlgButtons>(mbYes | mbNo));
        EXPECT_EQ(m.Captions, (Names{"&Yes", "&No"}));
      }
    }
    if (closing) {
      // The settings are written exactly once in every close case, including those where the user
      // stays, and always before the question.
      EXPECT_EQ(w.settingsWritten, 1);
      EXPECT_EQ(w.questionsBeforeSettings, 0u) << "the settings before the question";
    }
    EXPECT_EQ(w.DialogsShown(), c.dialogsShown);
    // When leaving the project, the save dialog is titled "Save Project". Save Project as uses
    // "Save Project as..." instead.
    if (!c.dialogsShown.empty() && c.dialogsShown[0] == "SaveProjectDialog") {
      const FileDialogState& dialog = w.host.FileDialog("SaveProjectDialog");
      EXPECT_EQ(dialog.Title, "Save Project");
      // The close saves into the Options' project folder, the others where the last save went.
      EXPECT_EQ(dialog.InitialDir, closing ? w.projects : w.lastSaved);
    }
    EXPECT_EQ(std::filesystem::exists(w.saved), c.written);
    EXPECT_EQ(w.SolidNames(), c.solidsAfter);
    EXPECT_EQ(w.state.Modositott, c.modifiedAfter);
    EXPECT_EQ(w.host.CaptionText, c.caption);
    const std::string folder = w.dir.Path("");
    // `ProjectMentesDir` stays `lastSaved` unless a save succeeded, in which case it becomes the
    // test folder that holds saved.vxr.
    EXPECT_EQ(w.state.ProjectMentesDir, c.savingFolder ? folder : w.lastSaved);
    // The opening folder keeps the `kNoFolder` value set by `FileWindow` unless a project was
    // opened.
    EXPECT_EQ(w.state.ProjectMegnyitasDir, c.openingFolder ? folder : kNoFolder);
    EXPECT_EQ(w.host.CountCalls("BusyCursor"), w.host.CountCalls("DefaultCursor"));
  }
}

}  // namespace

/*
 * Tests the File menu commands on a `FileWindow`, which writes real files into a test folder. The
 * fake host answers each file dialog from `FileDialogAnswers` in order, where nullopt means
 * Cancel, and it logs every call in `Calls`. The tests check which dialogs appeared, what reached
 * the disk, the caption, and which folders each dialog remembers afterwards. `RunCommandOf` maps a
 * `Command` to one of the four project commands, so table-driven cases can share a single loop.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <array>
#include <stdexcept>
#include <string>
#include <vector>

#include "files/project/ProjectFiles.h"
#include "files/project/SolidFiles.h"
#include "main/commands/core/FileCommands.h"
#include "platform/core/ModalResults.h"
#include "platform/core/Paths.h"
#include "platform/core/UserFolders.h"
#include "platform/core/SilentAbort.h"
#include "tests/main/commands/core/FileWindow.h"

namespace {

enum class Command { New, Open, Save, SaveAs };

// New and Save as are called through `return f(...)` inside a void function, so they must return
// void. The results of Open and Save are discarded here.
void RunCommandOf(Command command, ProjectState& state, Host& host) {
  switch (command) {
    case Command::New: return NewProjectCommand(state, host);
    case Command::Open: OpenProjectCommand(state, host); return;
    case Command::Save: SaveProjectCommand(state, host); return;
    case Command::SaveAs: return SaveProjectAsCommand(state, host);
  }
}

// Each case starts from a modified two-solid window and queues a single dialog answer. The file is
// written only when the dialog returns a path. Only a write clears `Modositott`, retitles the
// window and stores the file's folder. A cancel leaves the caption, the flag and
// `ProjectMentesDir` as they were.
TEST(FileCommands, SaveProjectAsksForANameOnlyWhenItHasNone) {
  // The dialog's answer: the file "saved", or nullopt for Cancel.
  struct Case {
    const char* what;
    Command command;
    std::optional<std::string> dialog;
    bool written;
    bool modifiedAfter;
    std::string caption;
    bool savingFolder;  // ProjectMentesDir became the file's folder
  };
  // The caption after saving is the program's title followed by " - " and the file name without
  // its folder.
  const std::string named = "Vexor 3D v2.1.2 - saved.vxr";
  const Case cases[] = {
      {"Save, unnamed", Command::Save, "saved", true, false, named, true},
      {"Save, unnamed, cancelled", Command::Save, std::nullopt, false, true, kCaptionBefore, false},
      {"Save as", Command::SaveAs, "saved", true, false, named, true},
      {"Save as, cancelled", Command::SaveAs, std::nullopt, false, true, kCaptionBefore, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FileWindow w(2);
    w.state.Modositott = true;
    // The case's "saved" stands for `w.saved`, the path inside the test folder, so
    // `exists(w.saved)` can verify the write.
    w.host.FileDialogAnswers.push_back(c.dialog ? std::optional(w.saved) : std::nullopt);

    RunCommandOf(c.command, w.state, w.host);

    EXPECT_TRUE(w.host.Messages.empty());
    EXPECT_EQ(w.DialogsShown(), (Names{"SaveProjectDialog"}));
    EXPECT_EQ(std::filesystem::exists(w.saved), c.written);
    EXPECT_EQ(w.SolidNames(), (Names{"A", "B"}));
    EXPECT_EQ(w.state.Modositott, c.modifiedAfter);
    EXPECT_EQ(w.host.CaptionText, c.caption);
    EXPECT_EQ(w.state.ProjectMentesDir, c.savingFolder ? w.dir.Path("") : kNoFolder);
    EXPECT_EQ(w.state.ProjectMegnyitasDir, kNoFolder);
    // Busy and default cursor calls must pair up on both paths, including a cancelled dialog.
    EXPECT_EQ(w.host.CountCalls("BusyCursor"), w.host.CountCalls("DefaultCursor"));
  }
}

// Three answers are queued for the three Save Solid calls: cancel, the path of kor.vxa, then
// cancel. `AlakzatMentesDir` points at a folder that does not exist, so the first dialog starts in
// `UserFilesDir()` instead.
TEST(FileCommands, DialogsOpenInTheLastFolderThatExistsAndStoreTheFolderAfterSuccessOnly) {
  FileWindow w(1);
  w.state.Current().Nev = "Kör";
  w.state.AlakzatMentesDir = kNoFolder;
  w.host.FileDialogAnswers = {std::nullopt, w.dir.Path("kor.vxa"), std::nullopt};

  SaveSolidCommand(w.state, w.host);
  const FileDialogState& dialog = w.host.FileDialog("SaveAlakzatDialog");
  EXPECT_EQ(dialog.InitialDir, UserFilesDir());
  EXPECT_EQ(dialog.FileName, "Kör") << "the solid's name proposed";
  // Only a successful write may replace the stored folder.
  EXPECT_EQ(w.state.AlakzatMentesDir, kNoFolder) << "a cancelled dialog keeps the folder";

  SaveSolidCommand(w.state, w.host);
  EXPECT_TRUE(std::filesystem::exists(w.dir.Path("kor.vxa")));
  EXPECT_EQ(w.state.AlakzatMentesDir, w.dir.Path(""));
  SaveSolidCommand(w.state, w.host);
  // `dialog` is read again after the third call, so the check relies on this reference showing the
  // host's latest record of SaveAlakzatDialog.
  EXPECT_EQ(dialog.InitialDir, w.dir.Path("")) << "the next Save Solid opens where the last one wrote";

  // Save Project as proposes the project's name without its folder.
  w.state.ProjectFajlNev = "/somewhere/else/Kör és gúla.vxr";
  // With only a cancel queued, Save as shows its dialog and writes nothing. The dialog proposes
  // the base name of `ProjectFajlNev` even though that folder does not exist.
  w.host.FileDialogAnswers = {std::nullopt};
  SaveProjectAsCommand(w.state, w.host);
  EXPECT_EQ(w.host.FileDialog("SaveProjectDialog").FileName, "Kör és gúla.vxr");
  EXPECT_EQ(w.host.FileDialog("SaveProjectDialog").Title, "Save Project as...");
}

// With three solids, the proposed name is "Solid #" followed by 3 + 1. The first prompt is
// cancelled and adds nothing. The second returns an empty string, which is still added as a fourth
// solid and becomes current at index 3.
TEST(FileCommands, NewSolidProposesOneMoreThanTheSolidsAndAcceptsAnEmptyName) {
  FileWindow w(3);
  w.host.InputAnswers = {std::nullopt, std::string()};
  NewSolidCommand(w.state, w.host);
  ASSERT_EQ(w.host.Inputs.size(), 1u);
  EXPECT_EQ(w.host.Inputs[0].Caption, "Add New Solid");
  EXPECT_EQ(w.host.Inputs[0].Prompt, "New Name of Solid:");
  EXPECT_EQ(w.host.Inputs[0].Default, "Solid #4");
  EXPECT_EQ(w.state.AlakzatSzam, 3) << "Cancel adds nothing";

  NewSolidCommand(w.state, w.host);
  EXPECT_EQ(w.SolidNames(), (Names{"A", "B", "C", ""}));
  EXPECT_EQ(w.state.AktAlakzat, 3);
}

// The one-solid project is saved to a.vxa first, so there is a file to open. The first Open Solid
// is cancelled but still repaints once. Over both calls there is exactly one busy cursor, so only
// the confirmed open shows it.
TEST(FileCommands, OpenSolidKeepsTheCameraFirstAndRepaintsEvenWhenCancelled) {
  FileWindow w(1);
  AlakzatFajlMentes(w.state, w.dir.Path("a.vxa"));
  w.host.Camera = {1, 2, 3};
  w.host.FileDialogAnswers = {std::nullopt, w.dir.Path("a.vxa")};

  OpenSolidCommand(w.state, w.host);
  EXPECT_EQ(w.host.CountCalls("Repaint"), 1);
  EXPECT_EQ(w.state.AlakzatSzam, 1);

  OpenSolidCommand(w.state, w.host);
  EXPECT_EQ(w.SolidNames(), (Names{"A"})) << "read into the empty current solid";
  // The solid's camera position is taken from the host's camera, {1, 2, 3}.
  EXPECT_EQ(w.state.AlakzatKameraPoz, (std::array<float, 3>{1, 2, 3}));
  EXPECT_EQ(w.state.AlakzatMegnyitasDir, w.dir.Path(""));
  EXPECT_EQ(w.host.CountCalls("BusyCursor"), 1);
  EXPECT_EQ(w.host.CountCalls("DefaultCursor"), 1);
  EXPECT_EQ(w.host.CountCalls("CloseToolDialogs"), 0) << "the tool dialogs stay open";
}

// A regular file is created and a path is built beneath it. Writing to that path fails because a
// file cannot contain entries. New and Open first answer Yes to the save question, while Save and
// Save as go straight to the dialog. The window is reused across cases, so `Calls` is cleared each
// time and the dialog queue is replaced.
TEST(FileCommands, AFailedWriteEndsTheCommandWithItsErrorAndKeepsTheProject) {
  FileWindow w(2);
  const std::string file = w.dir.Path("file");
  { std::ofstream(file) << "a regular file"; }
  const std::string underAFile = file + "/project.vxr";
  struct Case {
    const char* what;
    Command command;
    std::vector<int> answers;
  };
  const Case cases[] = {
      {"New Project, Yes", Command::New, {mrYes}},
      {"Open Project, Yes", Command::Open, {mrYes}},
      {"Save Project", Command::Save, {}},
      {"Save Project as", Command::SaveAs, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    w.state.Modositott = true;
    w.host.Calls.clear();
    for (const int answer : c.answers) w.host.Answers.push_back(answer);
    w.host.FileDialogAnswers = {underAFile};
    // The write error has to reach the caller as a `std::exception` with a message. Returning
    // normally, or throwing `SilentAbort`, fails the case.
    try {
      RunCommandOf(c.command, w.state, w.host);
      ADD_FAILURE() << "the write failed silently";
    } catch (const SilentAbort&) {
      ADD_FAILURE() << "the error was swallowed";
    } catch (const std::exception& error) {
      EXPECT_NE(std::string(error.what()), "");
    }
    // After a failed write the project is unchanged, still modified, still unnamed, and has no
    // saving folder.
    EXPECT_EQ(w.SolidNames(), (Names{"A", "B"}));
    EXPECT_TRUE(w.state.Modositott);
    EXPECT_EQ(w.state.ProjectFajlNev, "");
    EXPECT_EQ(w.state.ProjectMentesDir, kNoFolder);
    // For Open, the open dialog must not follow a failed save.
    EXPECT_EQ(w.DialogsShown(), (Names{"SaveProjectDialog"})) << "nothing opened after the failure";
  }
}

}  // namespace

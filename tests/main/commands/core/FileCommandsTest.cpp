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
#include "model/ProjectLifecycle.h"
#include "platform/core/ModalResults.h"
#include "platform/core/Paths.h"
#include "platform/core/UserFolders.h"
#include "platform/core/SilentAbort.h"
#include "tests/files/FileTestDir.h"
#include "tests/support/FakeHost.h"

namespace {

constexpr const char* kQuestion = "Save Changes to Project?";
constexpr const char* kNoFolder = "/no/such/folder/";
const std::string kCaptionBefore = "caption before";

// The main window as the File menu meets it: a project of solids "A", "B",
// ... and a saved project "Kocka", "Gula" to open.
struct Window {
  FileTestDir dir;
  ProjectState state;
  FakeHost host;
  std::string other = dir.Path("other.vxr");
  std::string saved = dir.Path("saved.vxr");

  explicit Window(int solids) {
    host.UseDefaultSettings();
    host.Project = &state;
    UjAlakzatFelvetel(state, host, "Kocka");
    UjAlakzatFelvetel(state, host, "Gula");
    ProjectMentes(state, host, other);
    UjProjectAlapallapot(state, host);
    for (int i = 0; i < solids; ++i) UjAlakzatFelvetel(state, host, std::string(1, static_cast<char>('A' + i)));
    state.ProjectMegnyitasDir = state.ProjectMentesDir = kNoFolder;
    host.CaptionText = kCaptionBefore;
    host.Calls.clear();
    host.Messages.clear();
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (int i = 0; i < state.AlakzatSzam; ++i) names.push_back(state.Alakzatok[static_cast<std::size_t>(i)].Nev);
    return names;
  }
  std::vector<std::string> DialogsShown() const {
    std::vector<std::string> shown;
    for (const std::string& call : host.Calls)
      if (call.rfind("ExecuteFileDialog ", 0) == 0) shown.push_back(call.substr(18));
    return shown;
  }
};

enum class Command { New, Open, Save, SaveAs };

void RunCommandOf(Command command, ProjectState& state, Host& host) {
  switch (command) {
    case Command::New: return NewProjectCommand(state, host);
    case Command::Open: OpenProjectCommand(state, host); return;
    case Command::Save: SaveProjectCommand(state, host); return;
    case Command::SaveAs: return SaveProjectAsCommand(state, host);
  }
}

using Names = std::vector<std::string>;

TEST(FileCommands, ScriptedFlows) {
  // Dialog answers: "saved" and "other" stand for the two files, nullopt for Cancel.
  struct Case {
    const char* what;
    Command command;
    bool modified;
    int solids;
    std::vector<int> answers;
    std::vector<std::optional<std::string>> dialogs;
    bool asked;
    Names dialogsShown;
    bool written;
    Names solidsAfter;
    bool modifiedAfter;
    std::string caption;
    bool savingFolder;   // ProjectMentesDir became the files' folder
    bool openingFolder;  // ProjectMegnyitasDir became the files' folder
  };
  const std::string named = "Vexor 3D v2.1.2 - ";
  const Names fresh{"Solid #1"};
  const Names kept{"A", "B"};
  const Names opened{"Kocka", "Gula"};
  const Case cases[] = {
      {"New, unmodified", Command::New, false, 2, {}, {}, false, {}, false, fresh, false, "Vexor 3D v2.1.2", false,
       false},
      {"New, modified without solids, No", Command::New, true, 0, {mrNo}, {}, true, {}, false, fresh, false,
       "Vexor 3D v2.1.2", false, false},
      {"New, modified, Yes, saved", Command::New, true, 2, {mrYes}, {"saved"}, true, {"SaveProjectDialog"}, true,
       fresh, false, "Vexor 3D v2.1.2", true, false},
      {"New, modified, Yes, save dialog cancelled", Command::New, true, 2, {mrYes}, {std::nullopt}, true,
       {"SaveProjectDialog"}, false, kept, true, kCaptionBefore, false, false},
      {"New, modified, Cancel", Command::New, true, 2, {mrCancel}, {}, true, {}, false, kept, true, kCaptionBefore,
       false, false},
      {"Open, unmodified", Command::Open, false, 2, {}, {"other"}, false, {"OpenProjectDialog"}, false, opened, false,
       named + "other.vxr", false, true},
      {"Open, modified without solids, cancelled", Command::Open, true, 0, {}, {std::nullopt}, false,
       {"OpenProjectDialog"}, false, {}, true, kCaptionBefore, false, false},
      {"Open, modified, No, cancelled", Command::Open, true, 2, {mrNo}, {std::nullopt}, true, {"OpenProjectDialog"},
       false, kept, true, kCaptionBefore, false, false},
      {"Open, modified, No, opened", Command::Open, true, 2, {mrNo}, {"other"}, true, {"OpenProjectDialog"}, false,
       opened, false, named + "other.vxr", false, true},
      {"Open, modified, Yes, saved and opened", Command::Open, true, 2, {mrYes}, {"saved", "other"}, true,
       {"SaveProjectDialog", "OpenProjectDialog"}, true, opened, false, named + "other.vxr", true, true},
      {"Open, modified, Yes, save dialog cancelled", Command::Open, true, 2, {mrYes}, {std::nullopt}, true,
       {"SaveProjectDialog"}, false, kept, true, kCaptionBefore, false, false},
      {"Open, modified, Cancel", Command::Open, true, 2, {mrCancel}, {}, true, {}, false, kept, true, kCaptionBefore,
       false, false},
      {"Save, unnamed", Command::Save, true, 2, {}, {"saved"}, false, {"SaveProjectDialog"}, true, kept, false,
       named + "saved.vxr", true, false},
      {"Save, unnamed, cancelled", Command::Save, true, 2, {}, {std::nullopt}, false, {"SaveProjectDialog"}, false,
       kept, true, kCaptionBefore, false, false},
      {"Save as", Command::SaveAs, true, 2, {}, {"saved"}, false, {"SaveProjectDialog"}, true, kept, false,
       named + "saved.vxr", true, false},
      {"Save as, cancelled", Command::SaveAs, true, 2, {}, {std::nullopt}, false, {"SaveProjectDialog"}, false, kept,
       true, kCaptionBefore, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Window w(c.solids);
    w.state.Modositott = c.modified;
    for (const int answer : c.answers) w.host.Answers.push_back(answer);
    for (const auto& choice : c.dialogs)
      w.host.FileDialogAnswers.push_back(!choice ? choice : std::optional(*choice == "saved" ? w.saved : w.other));

    try {
      RunCommandOf(c.command, w.state, w.host);
    } catch (const SilentAbort&) {
    }

    EXPECT_EQ(!w.host.Messages.empty(), c.asked);
    for (const FakeHost::Message& m : w.host.Messages) {
      EXPECT_EQ(m.Text, kQuestion);
      EXPECT_EQ(m.Caption, "Save Project");
      EXPECT_EQ(m.Type, MsgDlgType::Confirmation);
      EXPECT_EQ(m.Captions, (Names{"&Yes", "&No", "&Cancel"}));
    }
    EXPECT_EQ(w.DialogsShown(), c.dialogsShown);
    EXPECT_EQ(std::filesystem::exists(w.saved), c.written);
    EXPECT_EQ(w.Names(), c.solidsAfter);
    EXPECT_EQ(w.state.Modositott, c.modifiedAfter);
    EXPECT_EQ(w.host.CaptionText, c.caption);
    const std::string folder = w.dir.Path("");
    EXPECT_EQ(w.state.ProjectMentesDir, c.savingFolder ? folder : kNoFolder);
    EXPECT_EQ(w.state.ProjectMegnyitasDir, c.openingFolder ? folder : kNoFolder);
    EXPECT_EQ(w.host.CountCalls("BusyCursor"), w.host.CountCalls("DefaultCursor"));
  }
}

TEST(FileCommands, DialogsOpenInTheLastFolderThatExistsAndStoreTheFolderAfterSuccessOnly) {
  Window w(1);
  w.state.Akt().Nev = "Kör";
  w.state.AlakzatMentesDir = kNoFolder;
  w.host.FileDialogAnswers = {std::nullopt, w.dir.Path("kor.vxa"), std::nullopt};

  SaveSolidCommand(w.state, w.host);
  const FileDialogState& dialog = w.host.FileDialog("SaveAlakzatDialog");
  EXPECT_EQ(dialog.InitialDir, UserFilesDir());
  EXPECT_EQ(dialog.FileName, "Kör") << "the solid's name proposed";
  EXPECT_EQ(w.state.AlakzatMentesDir, kNoFolder) << "a cancelled dialog keeps the folder";

  SaveSolidCommand(w.state, w.host);
  EXPECT_TRUE(std::filesystem::exists(w.dir.Path("kor.vxa")));
  EXPECT_EQ(w.state.AlakzatMentesDir, w.dir.Path(""));
  SaveSolidCommand(w.state, w.host);
  EXPECT_EQ(dialog.InitialDir, w.dir.Path("")) << "the next Save Solid opens where the last one wrote";

  // Save Project as proposes the project's name without its folder.
  w.state.ProjectFajlNev = "/somewhere/else/Kör és gúla.vxr";
  w.host.FileDialogAnswers = {std::nullopt};
  SaveProjectAsCommand(w.state, w.host);
  EXPECT_EQ(w.host.FileDialog("SaveProjectDialog").FileName, "Kör és gúla.vxr");
  EXPECT_EQ(w.host.FileDialog("SaveProjectDialog").Title, "Save Project as...");
}

TEST(FileCommands, NewSolidProposesOneMoreThanTheSolidsAndAcceptsAnEmptyName) {
  Window w(3);
  w.host.InputAnswers = {std::nullopt, std::string()};
  NewSolidCommand(w.state, w.host);
  ASSERT_EQ(w.host.Inputs.size(), 1u);
  EXPECT_EQ(w.host.Inputs[0].Caption, "Add New Solid");
  EXPECT_EQ(w.host.Inputs[0].Prompt, "New Name of Solid:");
  EXPECT_EQ(w.host.Inputs[0].Default, "Solid #4");
  EXPECT_EQ(w.state.AlakzatSzam, 3) << "Cancel adds nothing";

  NewSolidCommand(w.state, w.host);
  EXPECT_EQ(w.Names(), (Names{"A", "B", "C", ""}));
  EXPECT_EQ(w.state.AktAlakzat, 3);
}

TEST(FileCommands, OpenSolidKeepsTheCameraFirstAndRepaintsEvenWhenCancelled) {
  Window w(1);
  AlakzatFajlMentes(w.state, w.dir.Path("a.vxa"));
  w.host.Camera = {1, 2, 3};
  w.host.FileDialogAnswers = {std::nullopt, w.dir.Path("a.vxa")};

  OpenSolidCommand(w.state, w.host);
  EXPECT_EQ(w.host.CountCalls("Repaint"), 1);
  EXPECT_EQ(w.state.AlakzatSzam, 1);

  OpenSolidCommand(w.state, w.host);
  EXPECT_EQ(w.Names(), (Names{"A"})) << "read into the empty current solid";
  EXPECT_EQ(w.state.AlakzatKameraPoz, (std::array<float, 3>{1, 2, 3}));
  EXPECT_EQ(w.state.AlakzatMegnyitasDir, w.dir.Path(""));
  EXPECT_EQ(w.host.CountCalls("BusyCursor"), 1);
  EXPECT_EQ(w.host.CountCalls("DefaultCursor"), 1);
  EXPECT_EQ(w.host.CountCalls("CloseToolDialogs"), 0) << "the tool dialogs stay open";
}

TEST(FileCommands, AFailedWriteEndsTheCommandWithItsErrorAndKeepsTheProject) {
  Window w(2);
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
    try {
      RunCommandOf(c.command, w.state, w.host);
      ADD_FAILURE() << "the write failed silently";
    } catch (const SilentAbort&) {
      ADD_FAILURE() << "the error was swallowed";
    } catch (const std::exception& error) {
      EXPECT_NE(std::string(error.what()), "");
    }
    EXPECT_EQ(w.Names(), (Names{"A", "B"}));
    EXPECT_TRUE(w.state.Modositott);
    EXPECT_EQ(w.state.ProjectFajlNev, "");
    EXPECT_EQ(w.state.ProjectMentesDir, kNoFolder);
    EXPECT_EQ(w.DialogsShown(), (Names{"SaveProjectDialog"})) << "nothing opened after the failure";
  }
}

}  // namespace

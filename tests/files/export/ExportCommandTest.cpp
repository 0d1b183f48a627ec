/*
 * Drives ExportCommand, the interactive path every export format goes through, against a FakeHost
 * that records messages and dialogs and replays scripted answers. The command first looks for
 * concave faces in the scope its format uses and, if it finds any, asks whether to triangulate. A
 * Cancel answer aborts with SilentAbort before any dialog appears. The command then sets up and
 * runs the save dialog, starting in the format's last folder or else the user files folder. It
 * stores the chosen folder into that format's ProjectState field and calls the format's writer. A
 * dialog with no scripted answer counts as cancelled.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "files/export/ExportCommand.h"
#include "fixtures/FakeHost.h"
#include "platform/core/Paths.h"
#include "platform/core/SilentAbort.h"
#include "platform/core/UserFolders.h"
#include "tests/files/ExportFixtures.h"

using namespace export_fixtures;
namespace fs = std::filesystem;

namespace {

// Each test starts from a project holding one cube and a fresh temporary folder. dir_ is used with
// file names appended directly and is compared to the stored folders.
class ExportCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    state_ = StateWith({Cube()});
  }

  // Makes face 2 of solid `i` concave with two triangles.
  void MakeConcave(std::size_t i) {
    // Lapok is zero-based here, so index 1 is the cube's second face. Its corners 5, 8, 7, 6 are
    // split into two triangles that share the 5–7 diagonal.
    tLap& f = state_.Alakzatok[i].Lapok[1];
    f.Konvex = 0;
    AddTriangle(f, 5, 8, 7);
    AddTriangle(f, 5, 7, 6);
  }
  // The host keeps dialog state across calls, so a test can preset FileName and read back what the
  // command set.
  FileDialogState& Dialog() { return host_.FileDialog(kSaveExportDialog); }

  FileTestDir files_;
  // dir_ is built from files_, which is declared and therefore initialised first.
  const std::string dir_ = Folder(files_);
  ProjectState state_;
  FakeHost host_;
};

}  // namespace

TEST_F(ExportCommandTest, WithoutConcaveFacesNothingIsAskedAndTheFileIsWritten) {
  // One scripted file name makes the dialog return it. Without any, the dialog counts as cancelled
  // and nothing is written.
  host_.FileDialogAnswers.push_back(dir_ + "out.off");
  ExportCommand(state_, host_, export_commands::Off);
  EXPECT_TRUE(host_.Messages.empty());
  EXPECT_EQ(Dialog().Title, "GeomView Off Export");
  EXPECT_EQ(Dialog().DefaultExt, "off");
  EXPECT_EQ(Dialog().Filter, "GeomView File (*.off)|*.off");
  EXPECT_EQ(Dialog().HelpContext, 70);
  EXPECT_EQ(Dialog().InitialDir, UserFilesDir());
  const std::string text = ReadFile(dir_ + "out.off");
  EXPECT_NE(text.find("\n# *   Date: " + host_.Now + "   *\n"), std::string::npos);
  // The OFF header "8  6  12" gives the cube's eight vertices, six faces and twelve edges.
  EXPECT_NE(text.find("\n8  6  12\n"), std::string::npos);
  EXPECT_EQ(state_.EgyebExportDir, dir_);
}

TEST_F(ExportCommandTest, TheQuestionDecidesTriangulation) {
  MakeConcave(0);
  // The first run consumes Yes and the second No, since answers are used in order.
  host_.Answers = {mrYes, mrNo};
  host_.FileDialogAnswers = {dir_ + "yes.off", dir_ + "no.off"};
  ExportCommand(state_, host_, export_commands::Off);
  ExportCommand(state_, host_, export_commands::Off);
  ASSERT_EQ(host_.Messages.size(), 2u);
  const FakeHost::Message& m = host_.Messages[0];
  EXPECT_EQ(m.Text, "Are You Want to Triangulate the Concave Faces?");
  EXPECT_EQ(m.Caption, "Export beállítása");
  EXPECT_EQ(m.Type, MsgDlgType::Confirmation);
  EXPECT_EQ(m.Buttons, static_cast<MsgDlgButtons>(mbYes | mbNo | mbCancel));
  EXPECT_EQ(m.Captions, (std::vector<std::string>{"&Yes", "&No", "&Cancel"}));
  // Yes replaces the concave face by its two triangles, so 6 faces become 7, while No keeps 6.
  EXPECT_NE(ReadFile(dir_ + "yes.off").find("\n8  7  12\n"), std::string::npos);
  EXPECT_NE(ReadFile(dir_ + "no.off").find("\n8  6  12\n"), std::string::npos);
}

TEST_F(ExportCommandTest, CancelInTheQuestionEndsSilentlyBeforeTheDialog) {
  MakeConcave(0);
  state_.EgyebExportDir = "/kept/";
  host_.Answers = {mrCancel};
  host_.FileDialogAnswers.push_back(dir_ + "out.obj");
  // The question comes before the dialog, so Cancel throws before any dialog runs, no file is made
  // and the stored folder is left alone.
  EXPECT_THROW(ExportCommand(state_, host_, export_commands::Obj), SilentAbort);
  EXPECT_EQ(host_.CountCalls("ExecuteFileDialog SaveExportDialog"), 0);
  EXPECT_FALSE(fs::exists(dir_ + "out.obj"));
  EXPECT_EQ(state_.EgyebExportDir, "/kept/");
}

TEST_F(ExportCommandTest, CancelledDialogStillStoresTheFolderOfItsFileName) {
  Dialog().FileName = dir_ + "previous.stl";
  ExportCommand(state_, host_, export_commands::Stl);  // no answer scripted: Cancel
  // Even when the dialog is cancelled, the folder part of its file name is stored.
  EXPECT_EQ(state_.EgyebExportDir, dir_);
  EXPECT_TRUE(fs::is_empty(dir_));

  Dialog().FileName = "bare.stl";
  // A file name with no folder stores an empty folder. The next run then falls back to the user
  // files folder as its start.
  ExportCommand(state_, host_, export_commands::Stl);
  EXPECT_EQ(state_.EgyebExportDir, "");
  ExportCommand(state_, host_, export_commands::Stl);
  EXPECT_EQ(Dialog().InitialDir, UserFilesDir());
}

TEST_F(ExportCommandTest, StartsInTheLastFolderAndProposesTheFoldedProjectName) {
  state_.SzovegExportDir = dir_;
  Dialog().FileName = "/somewhere/previous.vxt";
  ExportCommand(state_, host_, export_commands::VexorText);
  EXPECT_EQ(Dialog().InitialDir, dir_);
  EXPECT_EQ(Dialog().FileName, "/somewhere/previous.vxt");  // a project never saved keeps the name

  state_.ProjectFajlNev = "/home/k/Munka mappa/Kocka próba.vxr";
  // A saved project proposes its own name part, with accents folded and blanks turned to
  // underscores, plus the command's extension. The Byu run shows only the extension differs.
  ExportCommand(state_, host_, export_commands::VexorText);
  EXPECT_EQ(Dialog().FileName, "Kocka_proba.vxt");
  ExportCommand(state_, host_, export_commands::Byu);
  EXPECT_EQ(Dialog().FileName, "Kocka_proba.byu");
}

TEST_F(ExportCommandTest, EachCommandSearchesItsOwnScopeAndAsksWithItsCaption) {
  struct Row {
    const ExportCommandInfo* command;
    const char* caption;
    // The three flags mark where a concave face makes the command ask: in the current solid, in
    // another visible solid, or in a hidden one.
    bool current, visible, hidden;  // asks when the concave face is in ...
  };
  const std::vector<Row> rows{
      {&export_commands::Vrml1, "Export Settings", true, true, false},
      {&export_commands::VexorText, "Export Setings", true, true, false},
      {&export_commands::Jvx, "Export Settings", true, false, false},
      {&export_commands::Mgs, "Export Settings", true, true, false},
      {&export_commands::MapleText, "Export Settings", true, true, false},
      {&export_commands::MapleInput, "Export Settings", true, true, false},
      {&export_commands::Stl, nullptr, false, false, false},  // writes triangles only
      {&export_commands::Off, "Export beállítása", true, false, false},
      {&export_commands::Obj, "Export beállítása", true, false, false},
      {&export_commands::Byu, "Export Settings", true, true, true},
  };
  for (const Row& row : rows) {
    for (int where = 0; where < 3; ++where) {
      // Three cubes are set up with solid 0 current and solid 2 hidden, and each pass puts the
      // concave face into a different one.
      state_ = StateWith({Cube(), Cube(), Cube()}, 0);
      state_.Alakzatok[2].Lathato = 0;
      MakeConcave(static_cast<std::size_t>(where));  // 0 current, 1 visible, 2 hidden
      const bool expected = where == 0 ? row.current : where == 1 ? row.visible : row.hidden;
      host_.Messages.clear();
      // A No answer lets the command go on to the dialog, which has no scripted file and cancels,
      // so no file is written.
      host_.Answers = {mrNo};
      ExportCommand(state_, host_, *row.command);
      // The count is 1 only where the row's flag for this scope is set. Stl never asks.
      ASSERT_EQ(host_.Messages.size(), expected ? 1u : 0u) << row.command->Title << " " << where;
      if (expected) {
        EXPECT_EQ(host_.Messages[0].Caption, row.caption);
      }
    }
  }
}

TEST_F(ExportCommandTest, DialogSettingsOfEveryCommand) {
  struct Row {
    const ExportCommandInfo* command;
    const char* title;
    const char* ext;
    const char* filter;
    int help;
  };
  // No file answers are scripted, so each dialog is cancelled and only the settings the command
  // gave it are checked.
  for (const Row& row : std::vector<Row>{
           {&export_commands::Vrml1, "VRML Export", "wrl", "VRML 1.0 File (*.wrl)|*.wrl", 62},
           {&export_commands::VexorText, "Vexor Text Export", "vxt", "Vexor Text File (*.vxt)|*.vxt", 63},
           {&export_commands::Jvx, "JavaView modell Export", "jvx", "JavaView modell File (*.jvx)|*.jvx", 64},
           {&export_commands::Mgs, "Mathematica Graphics Export", "mgs", "Mathematica Graphics File (*.mgs)|*.mgs",
            66},
           {&export_commands::MapleText, "Maple Text Export", "txt", "Maple Text File (*.txt)|*.txt", 65},
           {&export_commands::MapleInput, "Maple Input Export", "mpl", "Maple Input File (*.mpl)|*.mpl", 66},
           {&export_commands::Stl, "Stereo Lithography Text Export", "stl",
            "Stereo Lithography Text File (*.stl)|*.stl", 67},
           {&export_commands::Off, "GeomView Off Export", "off", "GeomView File (*.off)|*.off", 70},
           {&export_commands::Byu, "Movie.Byu Export", "byu", "Movie.Byu File (*.byu)|*.byu", 68},
           {&export_commands::Obj, "Wavefront/Alias Object Export", "obj",
            "Wavefront/Alias Object File (*.obj)|*.obj", 69}}) {
    ExportCommand(state_, host_, *row.command);
    EXPECT_EQ(Dialog().Title, row.title);
    EXPECT_EQ(Dialog().DefaultExt, row.ext);
    EXPECT_EQ(Dialog().Filter, row.filter);
    EXPECT_EQ(Dialog().HelpContext, row.help);
  }
}

TEST_F(ExportCommandTest, EachCommandStoresItsOwnFolderAndCallsItsWriter) {
  // Member pointers name which ProjectState folder field each command must fill.
  const std::vector<std::pair<const ExportCommandInfo*, std::string ProjectState::*>> rows{
      {&export_commands::VexorText, &ProjectState::SzovegExportDir},
      {&export_commands::Stl, &ProjectState::EgyebExportDir},
      {&export_commands::Off, &ProjectState::EgyebExportDir},
      {&export_commands::Byu, &ProjectState::EgyebExportDir},
      {&export_commands::Obj, &ProjectState::EgyebExportDir}};
  for (const auto& [command, folder] : rows) {
    // Both folders are cleared first, so a stored value can only come from this run.
    state_.SzovegExportDir = state_.EgyebExportDir = "";
    const std::string name = dir_ + "out." + command->DefaultExt;
    host_.FileDialogAnswers.push_back(name);
    ExportCommand(state_, host_, *command);
    EXPECT_EQ(state_.*folder, dir_) << name;
    EXPECT_FALSE(ReadFile(name).empty()) << name;
  }
  EXPECT_NE(ReadFile(dir_ + "out.vxt").find("Vexor Text\r\n"), std::string::npos);
  EXPECT_EQ(ReadFile(dir_ + "out.stl").substr(0, 13), "solid Kocka\r\n");
  EXPECT_NE(ReadFile(dir_ + "out.obj").find("\r\n# List of Vertices\r\n"), std::string::npos);
  EXPECT_EQ(ReadFile(dir_ + "out.byu").substr(0, 6), "     1");
}

TEST_F(ExportCommandTest, TheNewFormatsStoreTheirFoldersAndReadTheWindow) {
  // Controls are read by name, and "1,5" is read with a decimal comma, which gives the thickness
  // 1.50 checked in the .jvx output.
  host_.ControlNamed("f_Beallitas.se_SegedElVastagsag").Text = "1,5";
  host_.ControlNamed("f_Beallitas.se_SegedLapVastagsag").Text = "2";
  host_.ControlNamed("f_Beallitas.cb_SegedCsucsSzin").Color = clLime;
  host_.ControlNamed("cb_Csillog").Checked = true;
  // The white background shows up as "1.000000 1.000000 1.000000" in the VRML file, and the
  // checked cb_Csillog control gives specularColor 0.5 0.5 0.5.
  host_.Background = clWhite;
  host_.Style = CameraStyle::Orthogonal;
  host_.Answers = {mrYes};  // open the VRML file
  const std::vector<std::pair<const ExportCommandInfo*, std::string ProjectState::*>> rows{
      {&export_commands::Vrml1, &ProjectState::VrmlExportDir},
      {&export_commands::Jvx, &ProjectState::JavaViewExportDir},
      {&export_commands::Mgs, &ProjectState::MgsExportDir},
      {&export_commands::MapleText, &ProjectState::MapleExportDir},
      {&export_commands::MapleInput, &ProjectState::MapleExportDir}};
  for (const auto& [command, folder] : rows) {
    state_.*folder = "";
    const std::string name = dir_ + "out." + command->DefaultExt;
    host_.FileDialogAnswers.push_back(name);
    ExportCommand(state_, host_, *command);
    EXPECT_EQ(state_.*folder, dir_) << name;
  }
  // Only the VRML command asks to open its file, so the single Yes opens just out.wrl.
  EXPECT_EQ(host_.OpenedFiles, std::vector<std::string>{dir_ + "out.wrl"});
  const std::string vrml = ReadFile(dir_ + "out.wrl");
  EXPECT_NE(vrml.find("  string \"1.000000 1.000000 1.000000\"\r\n"), std::string::npos);
  EXPECT_NE(vrml.find("          specularColor 0.5 0.5 0.5\r\n"), std::string::npos);
  const std::string jvx = ReadFile(dir_ + "out.jvx");
  EXPECT_NE(jvx.find("<colorTag type=\"rgb\">0 255 0</colorTag>"), std::string::npos);
  EXPECT_NE(jvx.find("<thickness>1.50</thickness>"), std::string::npos);
  // Every line of the .txt output, comment box included, starts with "> ", while the .mpl output
  // has no prefix. The orthogonal camera style appears in both as PROJECTION(1).
  EXPECT_NE(ReadFile(dir_ + "out.txt").find("> # *  Vexor 3D - Maple Text export   *\r\n"), std::string::npos);
  EXPECT_NE(ReadFile(dir_ + "out.txt").find("\r\n>   PROJECTION(1),\r\n"), std::string::npos);
  EXPECT_NE(ReadFile(dir_ + "out.mpl").find("\r\n  PROJECTION(1),\r\n"), std::string::npos);
  EXPECT_NE(ReadFile(dir_ + "out.mgs").find("\r\nGraphics3D[\r\n"), std::string::npos);
}

TEST_F(ExportCommandTest, AFailedWriteReachesTheCallerAndStoresNoFolder) {
  state_.EgyebExportDir = "/kept/";
  // The folder does not exist, so writing fails. The error reaches the caller as
  // std::runtime_error and the stored folder stays, since it is set only after a successful write.
  host_.FileDialogAnswers.push_back(dir_ + "missing/out.stl");
  EXPECT_THROW(ExportCommand(state_, host_, export_commands::Stl), std::runtime_error);
  EXPECT_EQ(state_.EgyebExportDir, "/kept/");
}

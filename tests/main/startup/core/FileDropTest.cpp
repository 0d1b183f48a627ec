/*
 * Drives WMDropFiles against a fresh one-solid Window. A dropped project and then a dropped solid
 * are opened, and their folders and the host's camera are recorded in the state. Names whose
 * extension is not an exact, case-sensitive match are refused with one error box. A drop while
 * DualisNyitva or KulsoCsucsNyitva is set, or an empty drop, is ignored.
 */
#include <gtest/gtest.h>

#include "main/startup/core/FileDrop.h"
#include "tests/main/startup/core/StartupFixture.h"

namespace {

struct Window {
  ProjectState state;
  OptionsDialogHost host;

  Window() {
    host.Project = &state;
    UjAlakzatFelvetel(state, host, "Solid #1.");
  }
};

TEST(FileDrop, OpensTheFirstFileByItsExactExtension) {
  StartupFiles files;
  {
    Window w;
    w.host.Camera = {1, 2, 3};
    // Only the first dropped name counts: the project opens and the solid after it does not, so
    // AlakzatSzam is the project's two solids, Kocka and Gula.
    EXPECT_EQ(WMDropFiles(w.state, w.host, {files.project, files.solid}), DropOutcome::ProjectOpened);
    EXPECT_EQ(w.state.AlakzatSzam, 2);
    EXPECT_EQ(w.state.ProjectMegnyitasDir, files.dir.Path(""));
    EXPECT_TRUE(w.host.Messages.empty()) << "an unmodified project goes without a question";
    EXPECT_EQ(w.host.Calls.back(), "DefaultCursor");

    EXPECT_EQ(WMDropFiles(w.state, w.host, {files.solid}), DropOutcome::SolidOpened);
    EXPECT_EQ(w.state.AlakzatSzam, 2);  // read into the current solid, which has no vertex
    EXPECT_EQ(w.state.Current().Nev, "Tetraeder");
    // The host's Camera, set before both drops, is what the solid's opening stores in the state.
    EXPECT_EQ(w.state.AlakzatKameraPoz, (std::array<float, 3>{1, 2, 3}));
    EXPECT_EQ(w.state.AlakzatMegnyitasDir, files.dir.Path(""));
  }
  // The first two names differ from the working files only in the case of their extension, so each
  // is refused just like the text file.
  for (const std::string& name : {files.dir.Path("KOCKA.VXR"), files.dir.Path("kocka.Vxa"), files.text}) {
    Window w;
    EXPECT_EQ(WMDropFiles(w.state, w.host, {name}), DropOutcome::Refused);
    ASSERT_EQ(w.host.Messages.size(), 1u);
    EXPECT_EQ(w.host.Messages[0].Text, "Invalid File Format!");
    EXPECT_EQ(w.host.Messages[0].Caption, "Opening Failure");
    EXPECT_EQ(w.host.Messages[0].Type, MsgDlgType::Error);
    EXPECT_EQ(w.host.Messages[0].Captions, std::vector<std::string>{"OK"});
    // A refused drop leaves the Window's own solid in place.
    EXPECT_EQ(w.state.Alakzatok[0].Nev, "Solid #1.");
  }
  for (const bool dual : {true, false}) {
    Window w;
    (dual ? w.state.DualisNyitva : w.state.KulsoCsucsNyitva) = true;
    EXPECT_EQ(WMDropFiles(w.state, w.host, {files.project}), DropOutcome::Ignored);
    EXPECT_EQ(w.state.Alakzatok[0].Nev, "Solid #1.");
  }
  Window none;
  EXPECT_EQ(WMDropFiles(none.state, none.host, {}), DropOutcome::Ignored);
}

}  // namespace

/*
 * Drives the automatic labelling dialog as a user would, on a project of two cubes where only the
 * first already holds one CsucsCimkek entry, one ElCimkek entry and a label index on its first
 * vertex. Each test clicks boxes and buttons, then reads the project state and the fake host.
 * SetUp must run before any click, and TearDown closes whatever dialog is still alive.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "constructions/labelling/AutoLabellingDialog.h"
#include "fixtures/FakeHost.h"
#include "tests/constructions/DialogDriving.h"
#include "tests/constructions/core/SolidInvariants.h"

namespace {

using Labels = std::vector<std::string>;

class AutoLabellingDialog : public ::testing::Test {
 protected:
  // The first cube gets preset labels so that a run which skips a list can be seen to leave that
  // list untouched.
  void SetUp() override {
    tAlakzat labelled = Cube();
    labelled.CsucsCimkek = {"P"};
    labelled.Csucsok[0].Cimke = 1;
    labelled.ElCimkek = {"q"};
    SetProject(state, {labelled, Cube()});
    dialog = new Tf_AutoCimkezes(state, host);
    ShowActive(dialog);
  }
  void TearDown() override {
    // QPointer turns null once the dialog deletes itself, so only a dialog that is still open is
    // closed here.
    if (dialog) dialog->close();
    Released(dialog);
  }

  ProjectState state;
  FakeHost host;
  QPointer<Tf_AutoCimkezes> dialog;
};

TEST_F(AutoLabellingDialog, StartsAsTheFormIsLaidOut) {
  EXPECT_EQ(dialog->objectName(), "f_AutoCimkezes");
  EXPECT_EQ(dialog->windowTitle(), "Automatic Labelling");
  EXPECT_EQ(dialog->gb_AutoCimkezes->Caption(), " Automatic Labelling ");
  const std::pair<TVcXPCheckbox*, bool> boxes[] = {{dialog->cb_CsucsCimkezes, true},
                                                   {dialog->cb_ElCimkezes, true},
                                                   {dialog->cb_LapCimkezes, true},
                                                   {dialog->cb_OsszesCimkezes, false}};
  for (const auto& [box, checked] : boxes) EXPECT_EQ(box->Checked(), checked) << box->Caption().toStdString();
  EXPECT_EQ(dialog->b_Cimkezes->Caption(), "OK");
  EXPECT_EQ(dialog->b_Cimkezes->Hint(), "Start Labelling");
  EXPECT_EQ(dialog->b_Bezaras->Hint(), "Close Window");
}

TEST_F(AutoLabellingDialog, LabelFacesAloneLeavesTheOtherLists) {
  // Unchecking the first two boxes leaves only face labelling on; the all-solids box stays off, so
  // only the current solid, the first, is labelled.
  Click(dialog->cb_CsucsCimkezes);
  Click(dialog->cb_ElCimkezes);
  Click(dialog->b_Cimkezes);
  EXPECT_TRUE(Released(dialog));
  const tAlakzat& cube = state.Alakzatok[0];
  // The six faces get the letters A to F in order, and the sixth face holds label index 6.
  EXPECT_EQ(cube.LapCimkek, (Labels{"A", "B", "C", "D", "E", "F"}));
  EXPECT_EQ(cube.Lapok[5].Cimke, 6);
  EXPECT_EQ(cube.CsucsCimkek, Labels{"P"});
  EXPECT_EQ(cube.Csucsok[0].Cimke, 1);
  EXPECT_EQ(cube.ElCimkek, Labels{"q"});
  EXPECT_TRUE(state.Alakzatok[1].LapCimkek.empty()) << "only the current solid";
  EXPECT_TRUE(state.Modositott);
  EXPECT_GE(host.CountCalls("Repaint"), 1);
}

TEST_F(AutoLabellingDialog, AllSolids) {
  Click(dialog->cb_OsszesCimkezes);
  Click(dialog->b_Cimkezes);
  for (const tAlakzat& cube : state.Alakzatok) {
    EXPECT_EQ(cube.CsucsCimkek.size(), 8u);
    // A cube has 12 edges, so the last edge label is the twelfth letter, l; the preset q on the
    // first cube is gone.
    EXPECT_EQ(cube.ElCimkek.back(), "l");
    EXPECT_EQ(cube.LapCimkek.size(), 6u);
    CheckSolidInvariants(cube);
  }
}

TEST_F(AutoLabellingDialog, CloseLabelsNothing) {
  // A whole-state copy compared after Close shows the dialog wrote nothing.
  const ProjectState before = state;
  Click(dialog->b_Bezaras);
  EXPECT_TRUE(Released(dialog));
  EXPECT_EQ(state, before);
}

}  // namespace

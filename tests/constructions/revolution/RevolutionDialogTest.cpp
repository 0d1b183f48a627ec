/*
 * Tests the dialog that inserts a solid of revolution: its default layout and prompts, the solid
 * built from the defaults, how its boxes switch controls and elements off, reuse of an empty
 * current solid, refusal of a zero or non-numeric radius, and colours taken from the options. The
 * fixture loads default host settings and a one-cube project before showing the dialog, so every
 * insert starts from AlakzatSzam 1.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "constructions/revolution/RevolutionDialog.h"
#include "fixtures/FakeHost.h"
#include "platform/CommandWrapper.h"
#include "tests/constructions/DialogDriving.h"
#include "tests/constructions/core/SolidInvariants.h"

namespace {

class RevolutionDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    // Default settings supply the colours and starting values the form shows.
    host.UseDefaultSettings();
    SetProject(state, {Cube()});
    dialog = new Tf_Forgastest(state, host);
    ShowActive(dialog);
  }
  void TearDown() override {
    if (dialog) dialog->close();
    Released(dialog);
  }

  ProjectState state;
  FakeHost host;
  QPointer<Tf_Forgastest> dialog;
};

TEST_F(RevolutionDialog, StartsAsTheFormIsLaidOut) {
  EXPECT_EQ(dialog->objectName(), "f_Forgastest");
  EXPECT_EQ(dialog->windowTitle(), "Insert Rotational Solid");
  EXPECT_EQ(dialog->gb_Parameterek->Caption(), " Parameters ");
  // Each edit's range and starting text; the starting texts carry a comma as decimal separator.
  const struct {
    TflCustomFlatFloatEdit* edit;
    double min, max;
    const char* text;
  } edits[] = {
      {dialog->se_CsucsSzam, 3, 150, "50"},  {dialog->se_ForgSzam, 2, 150, "50"},
      {dialog->fe_Sugar, 0, 100, "3,00"},    {dialog->se_CsucsMeret, 0, 100, "6,0"},
      {dialog->se_ElVastagsag, 0, 100, "2,0"},
  };
  for (const auto& e : edits) {
    SCOPED_TRACE(e.edit->objectName().toStdString());
    EXPECT_EQ(e.edit->MinValue(), e.min);
    EXPECT_EQ(e.edit->MaxValue(), e.max);
    EXPECT_EQ(e.edit->text().toStdString(), e.text);
  }
  EXPECT_TRUE(dialog->cb_ElFelvesz->Checked());
  EXPECT_TRUE(dialog->cb_LapFelvesz->Checked());
  EXPECT_EQ(dialog->cb_CsucsSzin->SelectedColor(), state.CsucsSzin);
  EXPECT_EQ(dialog->cb_LapSzin->SelectedColor(), state.LapSzin);

  const std::pair<QWidget*, const char*> texts[] = {
      {dialog->se_CsucsSzam, "Specify Number of Vertices of the Polygon!"},
      {dialog->se_ForgSzam, "Specify Number of Segments!"},
      {dialog->fe_Sugar, "Specify Radius"},
      {dialog->se_CsucsMeret, "Specify Point Size!"},
      {dialog->se_ElVastagsag, "Specify Edge Width!"},
  };
  for (const auto& [control, text] : texts) {
    // Tab focus on a control puts its prompt in the status bar, checked word for word.
    control->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(dialog->sb_ForgInfo->currentMessage().toStdString(), text);
  }
}

TEST_F(RevolutionDialog, InsertWithTheDefaultsAddsASolidAndCloses) {
  Click(dialog->b_Beszuras);
  EXPECT_TRUE(Released(dialog));
  // The new solid is appended and becomes current at index 1.
  ASSERT_EQ(state.AlakzatSzam, 2);
  EXPECT_EQ(state.AktAlakzat, 1);
  const tAlakzat& solid = state.Current();
  EXPECT_EQ(solid.Nev, "Rotational Solid");
  // The defaults of 50 and 50 give 1202 vertices, 2450 edges and 1250 faces, which fit V − E + F =
  // 2 (1202 − 2450 + 1250) as a closed surface needs.
  EXPECT_EQ(solid.Csucsok.size(), 1202u);
  EXPECT_EQ(solid.Elek.size(), 2450u);
  EXPECT_EQ(solid.Lapok.size(), 1250u);
  // The first vertex's Y equals the default radius of 3.
  EXPECT_EQ(solid.Csucsok[0].Y, 3.0f);
  EXPECT_EQ(solid.AlapLapSzin, state.LapSzin);
  EXPECT_TRUE(state.Modositott);
  CheckSolidInvariants(solid);
  CheckClosedSurface(solid);
}

TEST_F(RevolutionDialog, BoxesSwitchTheirControlsAndTheElements) {
  // Unchecking the edge box disables its colour and width controls. The face box is switched off
  // and back on to see its colour control return.
  Click(dialog->cb_ElFelvesz);
  EXPECT_FALSE(dialog->cb_ElSzin->isEnabled());
  EXPECT_FALSE(dialog->se_ElVastagsag->isEnabled());
  Click(dialog->cb_LapFelvesz);
  EXPECT_FALSE(dialog->cb_LapSzin->isEnabled());
  Click(dialog->cb_LapFelvesz);
  EXPECT_TRUE(dialog->cb_LapSzin->isEnabled());

  // Four polygon vertices and four segments at radius 1 give six vertices and eight faces. With
  // the edge box off, no edges are made.
  TypeInto(dialog->se_CsucsSzam, "4");
  TypeInto(dialog->se_ForgSzam, "4");
  TypeInto(dialog->fe_Sugar, "1");
  Click(dialog->b_Beszuras);
  ASSERT_EQ(state.AlakzatSzam, 2);
  EXPECT_EQ(state.Current().Csucsok.size(), 6u) << "an octahedron";
  EXPECT_TRUE(state.Current().Elek.empty());
  EXPECT_EQ(state.Current().Lapok.size(), 8u);
}

TEST_F(RevolutionDialog, AnEmptyCurrentSolidIsFilled) {
  // An empty solid made current here is filled in place instead of a new one being added.
  state.Alakzatok.push_back(tAlakzat{});
  state.AlakzatSzam = 2;
  state.AktAlakzat = 1;
  Click(dialog->b_Beszuras);
  EXPECT_EQ(state.AlakzatSzam, 2) << "no solid added";
  EXPECT_EQ(state.Current().Nev, "Rotational Solid");
  EXPECT_EQ(state.Current().Csucsok.size(), 1202u);
}

// A radius the core refuses keeps the dialog open and builds nothing; a
// text that is no number ends in the conversion error.
TEST_F(RevolutionDialog, RefusedRadiusKeepsTheDialogOpen) {
  // A zero radius is refused with a message box; the state stays unmodified and the dialog stays
  // open.
  TypeInto(dialog->fe_Sugar, "0");
  Click(dialog->b_Beszuras);
  ASSERT_EQ(host.Messages.size(), 1u);
  EXPECT_EQ(host.Messages[0].Text, "The Radius must be Greater than 0!");
  EXPECT_EQ(state.AlakzatSzam, 1);
  EXPECT_FALSE(state.Modositott);
  EXPECT_FALSE(Released(dialog));
  EXPECT_TRUE(dialog->isVisible());

  std::vector<std::string> errors;
  // Errors go to this list until the reporter that fails the test is put back.
  SetErrorReporter([&](const std::string& message) { errors.push_back(message); });
  TypeInto(dialog->fe_Sugar, "5");
  // Backspace empties the edit that held 5.
  QTest::keyClick(dialog->fe_Sugar, Qt::Key_Backspace);
  // Clicked without the focus leaving the edit, whose exit would show the
  // empty text as 0.
  dialog->b_Beszuras->Click();
  SetErrorReporter([](const std::string& message) { ADD_FAILURE() << "Error reported: " << message; });
  ASSERT_EQ(errors.size(), 1u);
  // Only the conversion error appears: no second message box and no solid.
  EXPECT_NE(errors[0].find("is not a valid floating point value"), std::string::npos) << errors[0];
  EXPECT_EQ(host.Messages.size(), 1u);
  EXPECT_EQ(state.AlakzatSzam, 1);
  EXPECT_TRUE(dialog->isVisible());
}

TEST_F(RevolutionDialog, ColourButtonFacesTakeTheOptionsColours) {
  // The colour is set on the options form's control, which the colour button's face reads when
  // clicked.
  host.ControlNamed("f_Beallitas.cb_ElSzin").Color = 0x123456;
  ClickFace(dialog->cb_ElSzin);
  EXPECT_EQ(dialog->cb_ElSzin->SelectedColor(), 0x123456u);
  Click(dialog->b_Beszuras);
  // Both the inserted solid and its first edge take that colour.
  EXPECT_EQ(state.Current().AlapElSzin, 0x123456u);
  EXPECT_EQ(state.Current().Elek.front().Szin, 0x123456u);
}

}  // namespace

/*
 * Drives the Tf_Dualis dialog, which previews and fixes the dual of a chosen solid by spherical
 * polarity. The fixture loads two cubes, copies the state into before and opens the dialog. A
 * preview appends a third solid at index 2, each later preview rebuilds it in place, and
 * b_Rogzites keeps it. Every other way of closing removes it and leaves the project as before.
 * Runs counts the computations through the trace, and PendingEventsHost's OnEvents hook runs test
 * code while a computation lets events through.
 */
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "constructions/dual/DualSolidDialog.h"
#include "fixtures/FakeHost.h"
#include "platform/core/NumberText.h"
#include "tests/constructions/DialogDriving.h"
#include "tests/constructions/core/SolidInvariants.h"

namespace {

// Trace entry written at the start of each dual computation, matched as written.
constexpr const char* kCalculating = "SetText f_Dualis.sb_Dualis=Calculating Dual Solid Dat...";

// Returns a renamed copy, so the cube builders' results can be named inline.
tAlakzat Named(tAlakzat solid, const char* name) {
  solid.Nev = name;
  return solid;
}

class DualDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    host.UseDefaultSettings();
    SetProject(state, {Named(Cube(), "Cube"), Named(Cube(2), "Big Cube")});
    Open();
  }
  void TearDown() override {
    // The QPointer becomes null once the dialog is deleted, so only a dialog that is still alive
    // is closed.
    if (dialog) dialog->close();
    Released(dialog);
  }
  void Open() {
    // The snapshot is retaken at each opening, so each close is compared with the state just
    // before that opening.
    before = state;
    dialog = new Tf_Dualis(state, host);
    ShowActive(dialog);
  }
  int Runs() const {
    int n = 0;
    for (const std::string& entry : host.Trace) n += entry == kCalculating ? 1 : 0;
    return n;
  }
  // at() throws when no preview exists, which fails the test instead of reading past the end.
  const tAlakzat& Preview() const { return state.Alakzatok.at(2); }
  // For a sphere of radius r about the origin, the pole of the plane x = d lies at x = r²/d. So a
  // radius of 2 gives 4 and a radius of 3 gives 9.
  float PoleX() const { return Preview().Csucsok.at(3).X; }      // of the face x = 1
  float PoleMinusX() const { return Preview().Csucsok.at(5).X; }  // of the face x = -1

  ProjectState state;
  ProjectState before;
  PendingEventsHost host;
  QPointer<Tf_Dualis> dialog;
};

TEST_F(DualDialog, StartsAsTheFormIsLaidOut) {
  EXPECT_EQ(dialog->objectName(), "f_Dualis");
  EXPECT_EQ(dialog->windowTitle(), "Insert Dual of Solid");
  EXPECT_TRUE(dialog->windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_EQ(dialog->gb_Gomb->Caption(), " Data of Polarity Base Sphere ");
  EXPECT_EQ(dialog->gb_Dualis->Caption(), " Dual Solid Data  ");

  const struct {
    TflFlatFloatSpinEdit* edit;
    double min, max;
    int decimals;
    const char* text;
  } edits[] = {
      {dialog->se_GombSugar, 0.001, 1e9, 6, "2,000000"},   {dialog->se_GombX, -1e9, 1e9, 6, "0,000000"},
      {dialog->se_GombY, -1e9, 1e9, 6, "0,000000"},        {dialog->se_GombZ, -1e9, 1e9, 6, "0,000000"},
      {dialog->se_RacsVastagsag, 0.01, 20, 2, "1,00"},     {dialog->se_CsucsMeret, 0, 20, 2, "6,00"},
      {dialog->se_ElVastagsag, 0, 20, 2, "2,00"},
  };
  for (const auto& e : edits) {
    SCOPED_TRACE(e.edit->objectName().toStdString());
    EXPECT_EQ(e.edit->MinValue(), e.min);
    EXPECT_EQ(e.edit->MaxValue(), e.max);
    EXPECT_EQ(e.edit->Decimals(), e.decimals);
    EXPECT_EQ(e.edit->text().toStdString(), e.text);
    EXPECT_EQ(e.edit->Increment(), 0.1);
  }
  EXPECT_EQ(dialog->cb_GombSzin->SelectedColor(), 16119285u);
  EXPECT_EQ(dialog->cb_CsucsSzin->SelectedColor(), state.CsucsSzin);
  EXPECT_EQ(dialog->cb_ElSzin->SelectedColor(), state.ElSzin);
  EXPECT_EQ(dialog->cb_LapSzin->SelectedColor(), state.LapSzin);
  EXPECT_FALSE(dialog->cb_ParameterKovetes->Checked());
  EXPECT_FALSE(dialog->cb_ParameterKovetes->isEnabled());
  EXPECT_TRUE(dialog->b_Elonezet->isEnabled());
  EXPECT_FALSE(dialog->b_Rogzites->isEnabled());
  EXPECT_FALSE(dialog->l_Hiba->isVisible());
  for (TVcXPCheckbox* box : {dialog->cb_ShowDualCsucs, dialog->cb_ShowDualEl, dialog->cb_ShowDualLap})
    EXPECT_TRUE(box->Checked());
  ASSERT_EQ(dialog->cb_Alakzatok->count(), 2);
  EXPECT_EQ(dialog->cb_Alakzatok->itemText(0), "1. Cube");
  EXPECT_EQ(dialog->cb_Alakzatok->itemText(1), "2. Big Cube");
  EXPECT_EQ(dialog->cb_Alakzatok->currentIndex(), 0);
  // DualisNyitva stays set while the dialog is open; DualisEredetiSzam holds the solid count at
  // opening and DualisForras the source index.
  EXPECT_TRUE(state.DualisNyitva);
  EXPECT_EQ(dialog->State().DualisEredetiSzam, 2);
  EXPECT_EQ(dialog->State().DualisForras, 0);
}

// Every way of closing leaves the project as it was, with drops accepted
// (neither dialog flag set) and the edit lock evaluated again.
TEST_F(DualDialog, ClosingWithoutFixLeavesTheProjectAsItWas) {
  const std::function<void(Tf_Dualis&)> closings[] = {
      [](Tf_Dualis& d) { Click(d.b_Bezaras); },
      [](Tf_Dualis& d) { d.close(); },  // the close box
      [](Tf_Dualis& d) { QTest::keyClick(&d, Qt::Key_Escape); },
  };
  for (std::size_t i = 0; i < std::size(closings); ++i) {
    SCOPED_TRACE(i);
    if (i > 0) Open();
    // The close box is tried with a preview showing, so removing it on close is covered too.
    if (i == 1) Click(dialog->b_Elonezet);  // a preview shown at closing goes too
    const int locks = host.CountCalls("SzerkesztesZarolas");
    closings[i](*dialog);
    EXPECT_TRUE(Released(dialog));
    EXPECT_EQ(state, before);
    EXPECT_EQ(state.Alakzatok.size(), 2u);
    EXPECT_FALSE(state.DualisNyitva);
    // Each closing evaluates the edit lock exactly once more.
    EXPECT_EQ(host.CountCalls("SzerkesztesZarolas"), locks + 1);
  }
}

TEST_F(DualDialog, PreviewTwiceThenFixAppendsOneDual) {
  for (char separator : {',', '.'}) {
    SCOPED_TRACE(separator);
    SetDecimalSeparator(separator);
    if (dialog) dialog->close();
    SetProject(state, {Named(Cube(), "Cube"), Named(Cube(2), "Big Cube")});
    state.AktAlakzat = 1;
    // Clearing the calls makes the MenukEngedelyezese count below belong to this round only.
    host.Calls.clear();
    Open();
    dialog->cb_Alakzatok->setFocus();
    // The current solid is 1, so the list starts on it, and Key_Up picks solid 0 as the source.
    QTest::keyClick(dialog->cb_Alakzatok, Qt::Key_Up);
    ASSERT_EQ(dialog->State().DualisForras, 0);

    Click(dialog->b_Elonezet);
    EXPECT_EQ(state.AlakzatSzam, 3);
    EXPECT_TRUE(dialog->b_Rogzites->isEnabled());
    EXPECT_TRUE(dialog->cb_ParameterKovetes->isEnabled());
    Click(dialog->b_Elonezet);
    // The second preview rebuilds the third solid rather than adding a fourth.
    EXPECT_EQ(state.AlakzatSzam, 3) << "one preview, rebuilt";
    EXPECT_EQ(state.Alakzatok.size(), 3u);
    Click(dialog->b_Rogzites);

    EXPECT_TRUE(Released(dialog));
    ASSERT_EQ(state.AlakzatSzam, 3);
    ASSERT_EQ(state.Alakzatok.size(), 3u);
    const tAlakzat& dual = state.Alakzatok[2];
    EXPECT_EQ(dual.Nev, "Dual of Cube");
    EXPECT_EQ(dual.Csucsok.size(), 6u);
    EXPECT_EQ(dual.Elek.size(), 12u);
    // The dual of a cube has 6 vertices, 12 edges and 8 faces.
    EXPECT_EQ(dual.Lapok.size(), 8u);
    const std::string sep(1, separator);
    // The description's numbers use the separator in force when the dual is fixed, with two
    // decimals.
    EXPECT_EQ(dual.Leiras, "Dual Solid Produced by Spherical Polarity\rSphere Info:\rCentre: [0" + sep + "00 ; 0" +
                               sep + "00 ; 0" + sep + "00]\rRadius: 2" + sep + "00\r\r");
    EXPECT_EQ(state.AktAlakzat, 1) << "the current solid stays";
    EXPECT_TRUE(state.Modositott);
    EXPECT_FALSE(state.DualisNyitva);
    EXPECT_EQ(host.CountCalls("MenukEngedelyezese"), 1);
    CheckSolidInvariants(dual);
  }
  SetDecimalSeparator(',');
}

// As the launcher runs it: modally, released when the run ends.
TEST_F(DualDialog, RunModallyAsTheLauncherDoes) {
  dialog->close();
  Released(dialog);
  dialog = new Tf_Dualis(state, host);
  // A zero-delay timer runs the clicks inside the modal loop that exec starts.
  QTimer::singleShot(0, dialog, [this] {
    Click(dialog->b_Elonezet);
    Click(dialog->b_Rogzites);
  });
  dialog->exec();
  EXPECT_TRUE(Released(dialog));
  EXPECT_EQ(state.AlakzatSzam, 3);
  EXPECT_EQ(state.Alakzatok.size(), 3u);
  EXPECT_FALSE(state.DualisNyitva);
}

TEST_F(DualDialog, SourceChangeDropsThePreview) {
  Click(dialog->b_Elonezet);
  // Tracking turns on and disables b_Elonezet, and hiding the edges changes a show box; the source
  // change must undo all of this.
  Click(dialog->cb_ParameterKovetes);
  dialog->cb_ShowDualEl->SetChecked(false);
  ASSERT_EQ(state.AlakzatSzam, 3);
  ASSERT_FALSE(dialog->b_Elonezet->isEnabled());

  dialog->cb_Alakzatok->setFocus();
  QTest::keyClick(dialog->cb_Alakzatok, Qt::Key_Down);

  EXPECT_EQ(dialog->cb_Alakzatok->currentIndex(), 1);
  EXPECT_EQ(dialog->State().DualisForras, 1);
  EXPECT_EQ(state.AlakzatSzam, 2);
  EXPECT_EQ(state.Alakzatok.size(), 2u);
  EXPECT_FALSE(dialog->b_Rogzites->isEnabled());
  EXPECT_TRUE(dialog->b_Elonezet->isEnabled());
  EXPECT_FALSE(dialog->cb_ParameterKovetes->Checked());
  EXPECT_FALSE(dialog->cb_ParameterKovetes->isEnabled());
  EXPECT_TRUE(dialog->cb_ShowDualEl->Checked());
  // After the source changes, the focus moves to the radius edit.
  EXPECT_TRUE(dialog->se_GombSugar->hasFocus());

  Click(dialog->b_Elonezet);
  EXPECT_EQ(Preview().Nev, "Dual of Big Cube");
}

// With tracking on, every change of a sphere edit that leaves a number in
// range rebuilds the preview; a text that is no number never does. The
// edits let only numbers be typed: a lone "," becomes "0,0" and a lone "-"
// "-0", their last "0" selected; a Backspace then leaves the bare sign.
TEST_F(DualDialog, TrackingRebuildsOnlyOnNumbers) {
  Click(dialog->b_Elonezet);
  Click(dialog->cb_ParameterKovetes);
  ASSERT_TRUE(dialog->cb_ParameterKovetes->Checked());
  EXPECT_FALSE(dialog->b_Elonezet->isEnabled());
  ASSERT_EQ(PoleX(), 4);
  ASSERT_EQ(PoleMinusX(), -3.999999f) << "the pole rounding";

  constexpr const char* kBackspace = "\b";
  const struct {
    TflFlatFloatSpinEdit* edit;
    const char* typed;  // typed over the whole text, or a Backspace
    const char* text;
    int runs;
  } steps[] = {
      {dialog->se_GombSugar, ",", "0,0", 0},  // 0 is not above the limit
      {dialog->se_GombSugar, kBackspace, "0,", 0},
      {dialog->se_GombSugar, kBackspace, "0", 0},
      {dialog->se_GombSugar, kBackspace, "", 0},
      {dialog->se_GombSugar, "3", "3", 1},
      {dialog->se_GombX, "-", "-0", 2},  // leaving the radius shows it as "3,000000": a change too
      {dialog->se_GombX, kBackspace, "-", 0},
      {dialog->se_GombX, kBackspace, "", 0},
      {dialog->se_GombX, "0", "0", 1},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.edit->objectName().toStdString() + " -> \"" + step.text + "\"");
    const int runs = Runs();
    // A Backspace is sent as a key; anything else replaces the whole text.
    if (step.typed == kBackspace) {
      QTest::keyClick(step.edit, Qt::Key_Backspace);
    } else {
      TypeInto(step.edit, step.typed);
    }
    EXPECT_EQ(step.edit->text().toStdString(), step.text);
    EXPECT_EQ(Runs() - runs, step.runs);
    // Every rebuild replaces the preview, so the solid count stays 3.
    EXPECT_EQ(state.AlakzatSzam, 3);
    EXPECT_TRUE(step.edit->isEnabled());
    EXPECT_TRUE(step.edit->hasFocus()) << "typing keeps the focus";
  }
  // The radius is now 3, so the pole is 3² = 9.
  EXPECT_EQ(PoleX(), 9);
  EXPECT_EQ(PoleMinusX(), -8.999999f);
}

// A change that does not come from a held key (a spin button, the
// step-size menu) disables the sphere edits while the preview is rebuilt.
TEST_F(DualDialog, TrackedRunWithoutAKeyDisablesTheSphereEdits) {
  Click(dialog->b_Elonezet);
  Click(dialog->cb_ParameterKovetes);
  std::vector<bool> enabledDuringRun;
  host.OnEvents = [&] { enabledDuringRun.push_back(dialog->se_GombX->isEnabled()); };
  dialog->se_GombSugar->setFocus();
  // One spin step raises the radius by the 0.1 increment to 2.1, so the pole moves to 2.1² = 4.41.
  dialog->se_GombSugar->UpClick();
  ASSERT_FALSE(enabledDuringRun.empty());
  EXPECT_FALSE(enabledDuringRun.front());
  EXPECT_TRUE(dialog->se_GombX->isEnabled());
  EXPECT_TRUE(dialog->se_GombSugar->hasFocus()) << "the edit gets its focus back";
  EXPECT_NEAR(PoleX(), 4.41, 2e-6);

  // The arrow key steps before the key counts as held, as the spin edit
  // does; its auto-repeat then keeps the edits enabled.
  enabledDuringRun.clear();
  QTest::keyPress(dialog->se_GombSugar, Qt::Key_Up);
  QTest::keyPress(dialog->se_GombSugar, Qt::Key_Up);
  QTest::keyRelease(dialog->se_GombSugar, Qt::Key_Up);
  // The first press steps and disables the edits; the auto-repeated second press counts as held
  // and leaves them enabled. Two steps of 0.1 take the radius from 2.1 to 2.3.
  ASSERT_EQ(enabledDuringRun.size(), 2u);
  EXPECT_FALSE(enabledDuringRun[0]);
  EXPECT_TRUE(enabledDuringRun[1]);
  EXPECT_TRUE(dialog->se_GombSugar->hasFocus());
  EXPECT_EQ(dialog->se_GombSugar->text().toStdString(), "2,300000");
}

TEST_F(DualDialog, ClosedWhileARunLetsEventsThroughLeavesNoPreview) {
  host.OnEvents = [&] {
    // The hook clears itself first, so the close it triggers is not run again by events processed
    // during closing.
    host.OnEvents = nullptr;
    dialog->close();
  };
  Click(dialog->b_Elonezet);
  // A dialog closed during its first computation leaves no preview behind.
  EXPECT_EQ(state.AlakzatSzam, 2);
  EXPECT_EQ(state.Alakzatok.size(), 2u);
  EXPECT_FALSE(state.DualisNyitva);
}

TEST_F(DualDialog, ColoursOfThePreview) {
  Click(dialog->b_Elonezet);
  const TColor vertexColour = Preview().Csucsok[0].Szin;

  dialog->cb_CsucsSzin->SetSelectedColor(0x112233);
  EXPECT_EQ(Preview().AlapCsucsSzin, 0x112233u);
  // A new vertex colour changes only the preview's default AlapCsucsSzin; vertices already there
  // keep theirs.
  for (const tCsucs& v : Preview().Csucsok) EXPECT_EQ(v.Szin, vertexColour) << "only the default changes";

  dialog->cb_ElSzin->SetSelectedColor(0x445566);
  // The edge colour, unlike the vertex colour, is written to every edge of the preview.
  for (const tEl& e : Preview().Elek) EXPECT_EQ(e.Szin, 0x445566u);

  // A click on the face takes the Options dialog's colour.
  host.ControlNamed("f_Beallitas.cb_LapSzin").Color = 0x778899;
  ClickFace(dialog->cb_LapSzin);
  EXPECT_EQ(dialog->cb_LapSzin->SelectedColor(), 0x778899u);
  ASSERT_EQ(Preview().Lapok.size(), 8u);
  for (const tLap& f : Preview().Lapok) EXPECT_EQ(f.Szin, 0x778899u);
}

TEST_F(DualDialog, LookChangesWithoutAPreviewOnlyChangeTheControls) {
  dialog->cb_LapSzin->SetSelectedColor(0x010203);
  Click(dialog->cb_ShowDualLap);
  TypeInto(dialog->se_CsucsMeret, "9");
  // The snapshot was taken before opening, so only the open flag has to be added for the states to
  // match.
  before.DualisNyitva = true;
  EXPECT_EQ(state, before);

  Click(dialog->b_Elonezet);
  EXPECT_EQ(Preview().Lapok[0].Szin, 0x010203u) << "the next preview reads them";
  EXPECT_EQ(Preview().LapokMutat, 0);
  EXPECT_EQ(Preview().CsucsMeretAlak, 9);
}

TEST_F(DualDialog, SizesAndVisibleBoxesActOnThePreview) {
  Click(dialog->b_Elonezet);
  Click(dialog->cb_ShowDualCsucs);
  EXPECT_EQ(Preview().CsucsokMutat, 0);
  Click(dialog->cb_ShowDualCsucs);
  EXPECT_EQ(Preview().CsucsokMutat, 1);

  TypeInto(dialog->se_ElVastagsag, "5");
  EXPECT_EQ(Preview().ElVastagsagAlak, 5);
  QTest::keyClick(dialog->se_ElVastagsag, Qt::Key_Backspace);
  EXPECT_EQ(dialog->se_ElVastagsag->text().toStdString(), "");
  // An empty text is no number, so the last width stays in force.
  EXPECT_EQ(Preview().ElVastagsagAlak, 5) << "no number yet";
  TypeInto(dialog->se_CsucsMeret, "7,5");
  EXPECT_EQ(Preview().CsucsMeretAlak, 7.5f);
}

TEST_F(DualDialog, StatusTextsOnEnteringAControl) {
  const std::pair<QWidget*, const char*> texts[] = {
      {dialog->se_GombSugar, "Specify Sphere Radius!"},
      {dialog->se_GombX, "Specify X Coordinate of the Center of the Sphere!"},
      {dialog->se_GombY, "Specify Y Coordinate of the Center of the Sphere!"},
      {dialog->se_GombZ, "Specify Z Coordinate of the Center of the Sphere!"},
      {dialog->se_RacsVastagsag, "Specify Wire Frame Width of the Sphere!"},
      {dialog->cb_Alakzatok, "Select Source Solid!"},
      {dialog->se_CsucsMeret, "Specify Point Size of the Dual Solid!"},
      {dialog->se_ElVastagsag, "Specify Edge Width of the Dual Solid!"},
      {dialog->b_Elonezet, "Preview"},
  };
  for (const auto& [control, text] : texts) {
    // Tab focus enters each control as the keyboard would, and the status bar shows that control's
    // text.
    control->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(dialog->sb_Dualis->currentMessage().toStdString(), text) << control->objectName().toStdString();
  }
}

TEST_F(DualDialog, WarningImageFollowsTheCore) {
  // With the centre on the plane x = 1, that face has no pole, so the dual lacks one vertex (5
  // instead of 6) and the warning image shows.
  TypeInto(dialog->se_GombX, "1");  // the face x = 1 holds the centre
  Click(dialog->b_Elonezet);
  EXPECT_TRUE(host.ControlNamed("f_Dualis.l_Hiba").Visible);
  EXPECT_EQ(Preview().Csucsok.size(), 5u);
  // The status bar is back to "Ready" once the computation ends.
  EXPECT_EQ(host.ControlNamed("f_Dualis.sb_Dualis").Text, "Ready");
}

}  // namespace

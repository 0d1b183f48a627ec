/*
 * Drives the modeless insert-outside-vertex dialog against a fake host and a one-solid project. It
 * checks the dialog's layout, how it places a new vertex on the line through two ends A and B, and
 * when it refuses. Each test starts from SetUp's three-vertex solid and an open dialog, and types
 * into the dialog's spin and float edits through the DialogDriving helpers. Results are read back
 * from the project's current solid and from the messages and calls the host records. TearDown
 * closes whatever dialog is still alive and releases it.
 */
#include <gtest/gtest.h>

#include <string>

#include "constructions/vertexonline/VertexOnLineDialog.h"
#include "fixtures/FakeHost.h"
#include "tests/constructions/DialogDriving.h"
#include "tests/constructions/core/SolidInvariants.h"

namespace {

class VertexOnLineDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    // The dialog numbers vertices from 1, so 1, 2 and 3 name these points in order. The third
    // point's Y of 20000 lies outside the coordinate edits' ±10000 range, which
    // ANumberFillsAndLocksItsCoordinates relies on.
    tAlakzat line = SolidOf({{0, 0, 0}, {2, 0, 0}, {1.0f / 3, 20000, 0}}, {});
    line.AlapCsucsSzin = 0x00ABCDEF;
    SetProject(state, {line});
    dialog = new Tf_KulsoCsucs(state, host);
    ShowActive(dialog);
  }
  void TearDown() override {
    if (dialog) dialog->close();
    Released(dialog);
  }
  const std::vector<tCsucs>& Vertices() const { return state.Current().Csucsok; }

  ProjectState state;
  FakeHost host;
  // Guarded pointer that turns null once the dialog deletes itself, so TearDown and Released can
  // tell a released dialog from a live one.
  QPointer<Tf_KulsoCsucs> dialog;
};

TEST_F(VertexOnLineDialog, StartsAsTheFormIsLaidOut) {
  EXPECT_EQ(dialog->objectName(), "f_KulsoCsucs");
  EXPECT_EQ(dialog->windowTitle(), "Insert Vertex");
  EXPECT_FALSE(dialog->isModal());
  EXPECT_TRUE(dialog->windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_EQ(dialog->gb_KulsoCsucs->Caption(), " Insert Outside Vertex ");
  EXPECT_TRUE(state.KulsoCsucsNyitva);
  for (TflFlatSpinEdit* number : {dialog->se_A, dialog->se_B}) {
    EXPECT_EQ(number->MinValue(), 0);
    EXPECT_EQ(number->MaxValue(), 3) << "the current solid's vertex count";
    EXPECT_EQ(number->text(), "0");
  }
  for (TflFlatFloatEdit* e :
       {dialog->fe_AX, dialog->fe_AY, dialog->fe_AZ, dialog->fe_BX, dialog->fe_BY, dialog->fe_BZ}) {
    EXPECT_EQ(e->MinValue(), -10000);
    EXPECT_EQ(e->MaxValue(), 10000);
    // The float edits show six decimal places with a comma as the separator.
    EXPECT_EQ(e->text(), "0,000000");
    EXPECT_TRUE(e->isEnabled());
  }
  EXPECT_EQ(dialog->fe_Arany->MinValue(), -1000);
  EXPECT_EQ(dialog->fe_Arany->MaxValue(), 1000);
  EXPECT_EQ(dialog->fe_Arany->text(), "0,00");
  EXPECT_EQ(dialog->cb_CsucsSzin->SelectedColor(), 0x00ABCDEFu) << "the current solid's default";
  EXPECT_FALSE(dialog->b_Beszuras->isEnabled()) << "A and B are both (0, 0, 0)";

  const std::pair<QWidget*, const char*> texts[] = {
      {dialog->se_A, "Specify the Index of the 1st Vertex!"},
      {dialog->se_B, "Specify the Index of the 2nd Vertex!"},
      {dialog->fe_AX, "Specify the X Coordinate of the 1st Vertex!"},
      {dialog->fe_AY, "Specify the Y Coordinate of the 1st Vertex!"},
      {dialog->fe_AZ, "Specify the Z Coordinate of the 1st Vertex!"},
      {dialog->fe_BX, "Specify the X Coordinate of the 2nd Vertex!"},
      {dialog->fe_BY, "Specify the Y Coordinate of the 2nd Vertex!"},
      {dialog->fe_BZ, "Specify the Z Coordinate of the 2nd Vertex!"},
      {dialog->fe_Arany, "Specify the Ratio of the Distance to the Vertex!"},
  };
  // Each control puts its own prompt in the dialog's status bar when it takes focus.
  for (const auto& [control, text] : texts) {
    control->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(dialog->sb_KulsoCsucs->currentMessage().toStdString(), text);
  }
}

// Ends 1 (0,0,0) and 2 (2,0,0) give the new point A + ratio·(B − A). Ratio 0,5 gives x = 0 + 0,5·2
// = 1, ratio 2 gives 4 and ratio -1 gives -2. Ratios 0 and 1 would land on A or B and are refused
// with a message instead.
TEST_F(VertexOnLineDialog, RatioTable) {
  const struct {
    const char* ratio;
    bool inserted;
    float x;
  } cases[] = {{"0,5", true, 1}, {"2", true, 4}, {"-1", true, -2}, {"0", false, 0}, {"1", false, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ratio);
    // Counts are taken per case, because each accepted case adds a vertex and resets the ends,
    // which are then typed again.
    const std::size_t count = Vertices().size();
    const std::size_t messages = host.Messages.size();
    TypeInto(dialog->se_A, "1");
    TypeInto(dialog->se_B, "2");
    TypeInto(dialog->fe_Arany, c.ratio);
    ASSERT_TRUE(dialog->b_Beszuras->isEnabled());
    Click(dialog->b_Beszuras);
    if (c.inserted) {
      ASSERT_EQ(Vertices().size(), count + 1);
      EXPECT_EQ(Vertices().back().X, c.x);
      EXPECT_EQ(Vertices().back().Y, 0);
      // The new vertex takes the colour in the colour combo, which starts at the solid's default.
      EXPECT_EQ(Vertices().back().Szin, 0x00ABCDEFu);
      EXPECT_EQ(host.Messages.size(), messages);
      // Both ends and the ratio back to 0: the coordinates unlocked, Insert off.
      EXPECT_EQ(dialog->se_A->text(), "0");
      EXPECT_EQ(dialog->se_B->text(), "0");
      EXPECT_EQ(dialog->fe_Arany->text(), "0,00");
      EXPECT_TRUE(dialog->fe_AX->isEnabled());
      EXPECT_EQ(dialog->fe_BX->text(), "0,000000");
      EXPECT_FALSE(dialog->b_Beszuras->isEnabled());
    } else {
      EXPECT_EQ(Vertices().size(), count);
      ASSERT_EQ(host.Messages.size(), messages + 1);
      EXPECT_EQ(host.Messages.back().Text, "Az arány nem lehet 0 és 1!");
      EXPECT_EQ(host.Messages.back().Caption, "Invalid Value");
    }
  }
  EXPECT_TRUE(dialog->isVisible()) << "the dialog stays open";
  // The solid must still satisfy the general invariants after both the inserts and the refusals.
  CheckSolidInvariants(state.Current());
}

// A nonzero number copies that vertex into its end's coordinate edits and disables them; 0 gives
// the edits back, cleared.
TEST_F(VertexOnLineDialog, ANumberFillsAndLocksItsCoordinates) {
  TypeInto(dialog->se_B, "3");
  EXPECT_EQ(dialog->fe_BX->text(), "0,333333");
  EXPECT_EQ(dialog->fe_BY->text(), "10000,000000") << "shown within the edit's range";
  for (TflFlatFloatEdit* e : {dialog->fe_BX, dialog->fe_BY, dialog->fe_BZ}) EXPECT_FALSE(e->isEnabled());

  // The insertion reads the numbered end from its vertex, exactly.
  TypeInto(dialog->fe_Arany, "2");
  // Worked: A is number 0, so it is read from its edits as (0,0,0). B is vertex 3, read from the
  // solid, so ratio 2 gives Y = 2·20000 = 40000, not 2·10000 from the clamped display.
  Click(dialog->b_Beszuras);
  EXPECT_EQ(Vertices().back().X, 2.0f / 3);
  EXPECT_EQ(Vertices().back().Y, 40000);

  // The insertion reset B to 0, so it is set to 3 first for the switch back to 0 to be seen.
  TypeInto(dialog->se_B, "3");
  TypeInto(dialog->se_B, "0");
  for (TflFlatFloatEdit* e : {dialog->fe_BX, dialog->fe_BY, dialog->fe_BZ}) {
    EXPECT_TRUE(e->isEnabled());
    EXPECT_EQ(e->text(), "0,000000");
  }
}

// Insert is enabled exactly while A and B differ as the insertion reads
// them, and only then does Enter in the ratio edit insert.
TEST_F(VertexOnLineDialog, InsertRule) {
  // B is typed as (2,0,0) against A's (0,0,0), so the ends differ.
  TypeInto(dialog->fe_BX, "2");
  EXPECT_TRUE(dialog->b_Beszuras->isEnabled());
  TypeInto(dialog->se_A, "2");  // vertex 2 is (2, 0, 0): the same point
  EXPECT_FALSE(dialog->b_Beszuras->isEnabled());
  TypeInto(dialog->se_A, "1");
  EXPECT_TRUE(dialog->b_Beszuras->isEnabled());
  // A lone minus sign is no number, so the ends cannot be compared and Insert goes off.
  TypeInto(dialog->fe_BX, "-");
  QTest::keyClick(dialog->fe_BX, Qt::Key_Backspace);
  EXPECT_EQ(dialog->fe_BX->text(), "-");
  EXPECT_FALSE(dialog->b_Beszuras->isEnabled()) << "no number";
  TypeInto(dialog->fe_BX, "0");
  EXPECT_FALSE(dialog->b_Beszuras->isEnabled()) << "A = B = (0, 0, 0)";

  // A equals B here, so Return in the ratio edit is ignored. Once B is vertex 2, the same key
  // inserts at 0 + 2·2 = 4.
  TypeInto(dialog->fe_Arany, "2");
  QTest::keyClick(dialog->fe_Arany, Qt::Key_Return);
  EXPECT_EQ(Vertices().size(), 3u) << "Enter does nothing while Insert is off";
  TypeInto(dialog->se_B, "2");
  TypeInto(dialog->fe_Arany, "2");
  QTest::keyClick(dialog->fe_Arany, Qt::Key_Return);
  ASSERT_EQ(Vertices().size(), 4u);
  EXPECT_EQ(Vertices().back().X, 4);
}

TEST_F(VertexOnLineDialog, NothingWhileAnElementEditIsPending) {
  TypeInto(dialog->se_A, "1");
  TypeInto(dialog->se_B, "2");
  TypeInto(dialog->fe_Arany, "2");
  // With an element edit pending, Insert does nothing at all, not even the reset of the fields.
  state.CsucsFelvetel = true;
  Click(dialog->b_Beszuras);
  EXPECT_EQ(Vertices().size(), 3u);
  EXPECT_TRUE(host.Calls.empty()) << "the pending edit's editors stay";
  EXPECT_EQ(dialog->se_A->text(), "1");
}

// The main window may change the solid while the modeless dialog is open.
TEST_F(VertexOnLineDialog, EndsMovedMeanwhileAreReadAgainAtInsertion) {
  TypeInto(dialog->se_A, "1");
  TypeInto(dialog->se_B, "2");
  TypeInto(dialog->fe_Arany, "2");
  ASSERT_TRUE(dialog->b_Beszuras->isEnabled());
  // Csucsok counts from 0 while the dialog counts from 1, so index 1 is vertex 2. Both ends are
  // now (0,0,0): the click re-reads them, refuses and turns Insert off.
  state.Current().Csucsok[1].X = 0;  // vertex 2 moved onto vertex 1
  Click(dialog->b_Beszuras);
  EXPECT_EQ(Vertices().size(), 3u);
  EXPECT_FALSE(dialog->b_Beszuras->isEnabled());
}

TEST_F(VertexOnLineDialog, ANumberPastAShrunkSolidIsNotRead) {
  TypeInto(dialog->se_B, "3");
  // Number 3 now points past the last vertex, so B cannot be read and Insert stays off even though
  // A is valid.
  state.Current().Csucsok.resize(2);
  TypeInto(dialog->se_A, "1");
  EXPECT_FALSE(dialog->b_Beszuras->isEnabled());
  // With no current solid, no number can be read.
  state.AktAlakzat = -1;
  TypeInto(dialog->se_B, "2");
  EXPECT_FALSE(dialog->b_Beszuras->isEnabled());
}

TEST_F(VertexOnLineDialog, ClosingClearsTheFlagAndReleasesTheDialog) {
  // Clicking the combo's face takes the colour from the settings form's colour control, held by
  // the host.
  host.ControlNamed("f_Beallitas.cb_CsucsSzin").Color = 0x00FF00;
  ClickFace(dialog->cb_CsucsSzin);
  EXPECT_EQ(dialog->cb_CsucsSzin->SelectedColor(), 0x00FF00u);
  // Both the close button and Escape release the dialog and clear the open flag, so that a new
  // dialog can be made.
  Click(dialog->b_Bezaras);
  EXPECT_TRUE(Released(dialog));
  EXPECT_FALSE(state.KulsoCsucsNyitva);

  dialog = new Tf_KulsoCsucs(state, host);
  ShowActive(dialog);
  QTest::keyClick(dialog, Qt::Key_Escape);
  EXPECT_TRUE(Released(dialog));
  EXPECT_FALSE(state.KulsoCsucsNyitva);
}

}  // namespace

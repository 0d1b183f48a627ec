/*
 * Checks what the construction dialogs share: a fixed-size frame centred on its screen, a help
 * context and a stay-on-top flag per dialog, deletion on close, surviving teardown while the focus
 * moves, and labels whose captions are not cut. A fixture builds each dialog through a list of
 * factory lambdas over one project holding a cube, a fake host and a registry store in a temporary
 * folder. Each test shows a dialog active, inspects it, then closes or deletes it. Where it checks
 * removal, it asks a QPointer whether the dialog is gone.
 */
#include <QLabel>
#include <QScreen>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "constructions/animation/AnimationDialog.h"
#include "constructions/dual/DualSolidDialog.h"
#include "constructions/labelling/AutoLabellingDialog.h"
#include "constructions/revolution/RevolutionDialog.h"
#include "constructions/transformations/TransformationsDialog.h"
#include "constructions/vertexonline/VertexOnLineDialog.h"
#include "fixtures/FakeHost.h"
#include "platform/HelpContext.h"
#include "platform/core/RegistryStore.h"
#include "tests/constructions/DialogDriving.h"
#include "tests/constructions/core/SolidInvariants.h"
#include "tests/support/CutCaptions.h"

namespace {

// Every construction dialog, made on a project with a cube.
class EveryConstructionDialog : public testing::Test {
 protected:
  EveryConstructionDialog() { SetProject(state, {Cube()}); }

  // Each maker creates a dialog with new on this fixture's state and host; the tests free it only
  // by closing or deleting it.
  std::vector<std::function<QDialog*()>> Makers() {
    return {
        [this] { return new Tf_Dualis(state, host); },
        [this] { return new Tf_Forgastest(state, host); },
        [this] { return new Tf_KulsoCsucs(state, host); },
        [this] { return new Tf_AutoCimkezes(state, host); },
        [this] { return new Tf_Transzformacio(state, host, registry); },
        [this] { return new Tf_Animacio(state, host, registry); },
    };
  }

  ProjectState state;
  FakeHost host;
  QTemporaryDir folder;
  // Declared after folder, so the temporary directory exists before the store's file path is taken
  // from it.
  RegistryStore registry{folder.filePath("registry.ini").toStdString()};
};

// The frame every construction dialog shares: a fixed border, centred on
// the screen, its help topic for F1 from any of its controls, and on top
// where the form asks for it.
TEST(ConstructionDialogFrames, Table) {
  ProjectState state;
  FakeHost host;
  SetProject(state, {Cube()});
  const struct {
    std::function<QDialog*()> make;
    int helpContext;
    bool onTop;
  } dialogs[] = {
      {[&] { return new Tf_Dualis(state, host); }, 77, true},
      {[&] { return new Tf_Forgastest(state, host); }, 75, false},
      {[&] { return new Tf_KulsoCsucs(state, host); }, 74, true},
      {[&] { return new Tf_AutoCimkezes(state, host); }, 0, false},
  };
  // Each row makes one dialog, checks its frame against the row's help context and stay-on-top
  // flag, and releases it before the next row is made.
  for (const auto& d : dialogs) {
    QPointer<QDialog> dialog = d.make();
    SCOPED_TRACE(dialog->objectName().toStdString());
    ShowActive(dialog);
    // Equal minimum and maximum sizes mean the border cannot be resized.
    EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize());
    const QPoint centre = dialog->screen()->geometry().center();
    // Allows two pixels of rounding between the dialog's centre and its screen's centre.
    EXPECT_LE((dialog->geometry().center() - centre).manhattanLength(), 2);
    // When no control has focus the dialog itself is asked, so the help context must hold for the
    // whole dialog.
    EXPECT_EQ(HelpContextFor(dialog->focusWidget() ? dialog->focusWidget() : dialog.data()), d.helpContext);
    EXPECT_EQ(static_cast<bool>(dialog->windowFlags() & Qt::WindowStaysOnTopHint), d.onTop);
    EXPECT_TRUE(dialog->testAttribute(Qt::WA_DeleteOnClose));
    dialog->close();
    // Released flushes deferred deletes, so a dialog deleted later after close is destroyed here
    // and the QPointer becomes null.
    EXPECT_TRUE(Released(dialog));
  }
  // Checked only after every dialog in the table is gone.
  EXPECT_FALSE(state.DualisNyitva);
  EXPECT_FALSE(state.KulsoCsucsNyitva);
}

// The focus moves while a dialog's controls are taken down, after the
// dialog's own part is gone: its status bar must no longer follow it.
TEST_F(EveryConstructionDialog, IsTakenDownWhileTheFocusMovesInIt) {
  for (const auto& make : Makers()) {
    for (const bool closedFirst : {true, false}) {
      QPointer<QDialog> dialog = make();
      SCOPED_TRACE(dialog->objectName().toStdString());
      ShowActive(dialog);
      // Four Tab presses move the focus so that a control, not the dialog, holds it at takedown;
      // the assertion below checks this.
      for (int step = 0; step < 4; ++step) {
        QWidget* focused = QApplication::focusWidget();
        QTest::keyClick(focused ? focused : dialog.data(), Qt::Key_Tab);
      }
      ASSERT_NE(dialog->focusWidget(), nullptr);
      // Both ways of takedown are tried: close, followed by the deferred delete, and a direct
      // delete.
      if (closedFirst)
        dialog->close();
      else
        delete dialog.data();
      EXPECT_TRUE(Released(dialog));
    }
  }
}

TEST_F(EveryConstructionDialog, ShowsEachCaptionWhole) {
  int captions = 0;
  for (const auto& make : Makers()) {
    QPointer<QDialog> dialog = make();
    SCOPED_TRACE(dialog->objectName().toStdString());
    ShowActive(dialog);
    // Labels are counted so the final check proves the caption test saw at least one caption.
    captions += static_cast<int>(dialog->findChildren<QLabel*>().size());
    // An empty result from CutCaptions means every caption fits.
    EXPECT_EQ(CutCaptions(*dialog), std::vector<std::string>{});
    dialog->close();
  }
  EXPECT_GT(captions, 0);
}

}  // namespace

#include <QScreen>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "constructions/dual/DualSolidDialog.h"
#include "constructions/labelling/AutoLabellingDialog.h"
#include "constructions/revolution/RevolutionDialog.h"
#include "constructions/vertexonline/VertexOnLineDialog.h"
#include "platform/HelpContext.h"
#include "tests/constructions/DialogDriving.h"
#include "tests/constructions/core/SolidInvariants.h"
#include "tests/support/FakeHost.h"

namespace {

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
  for (const auto& d : dialogs) {
    QPointer<QDialog> dialog = d.make();
    SCOPED_TRACE(dialog->objectName().toStdString());
    ShowActive(dialog);
    EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize());
    const QPoint centre = dialog->screen()->geometry().center();
    EXPECT_LE((dialog->geometry().center() - centre).manhattanLength(), 2);
    EXPECT_EQ(HelpContextFor(dialog->focusWidget() ? dialog->focusWidget() : dialog.data()), d.helpContext);
    EXPECT_EQ(static_cast<bool>(dialog->windowFlags() & Qt::WindowStaysOnTopHint), d.onTop);
    EXPECT_TRUE(dialog->testAttribute(Qt::WA_DeleteOnClose));
    dialog->close();
    EXPECT_TRUE(Released(dialog));
  }
  EXPECT_FALSE(state.DualisNyitva);
  EXPECT_FALSE(state.KulsoCsucsNyitva);
}

}  // namespace

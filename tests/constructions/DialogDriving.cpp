/*
 * Test helpers that drive a dialog through real input: showing and activating it, typing into
 * edits and clicking controls at their centres. A last helper fills a project state with solids.
 */
#include "tests/constructions/DialogDriving.h"

void ShowActive(QWidget* dialog) {
  dialog->show();
  // Up to three activation attempts, each waiting at most 2000 ms, before the assertion below
  // fails the test.
  for (int attempt = 0; attempt < 3 && !dialog->isActiveWindow(); ++attempt) {
    dialog->activateWindow();
    (void)QTest::qWaitForWindowActive(dialog, 2000);
  }
  ASSERT_TRUE(dialog->isActiveWindow());
}

void TypeInto(QLineEdit* edit, const std::string& text) {
  edit->setFocus();
  edit->selectAll();
  QTest::keyClicks(edit, QString::fromStdString(text));
}

void Click(TVcXPCustomControl* control) {
  QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(control->width() / 2, control->height() / 2));
}

void ClickFace(TVcOfficeColorButton* button) {
  TVcColorMainButton& face = button->MainButton();
  QTest::mouseClick(&face, Qt::LeftButton, {}, QPoint(face.width() / 2, face.height() / 2));
}

void SetProject(ProjectState& state, std::vector<tAlakzat> solids) {
  state.Alakzatok = std::move(solids);
  state.AlakzatSzam = static_cast<int>(state.Alakzatok.size());
  // An empty list leaves no current solid, marked by -1.
  state.AktAlakzat = state.AlakzatSzam > 0 ? 0 : -1;
}

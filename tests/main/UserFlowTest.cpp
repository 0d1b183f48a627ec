// The window as a new user meets it under the virtual X server: the File
// menu by its accelerator, the commands a first solid enables, the view and
// the status bar on the screen, and readable selected rows.
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QWindow>

#include <algorithm>

#include "controls/panels/StatusPanels.h"
#include "gridview/view/GridView.h"
#include "model/ProjectLifecycle.h"
#include "model/tables/TableFilling.h"
#include "platform/QtColors.h"
#include "platform/QtGeometry.h"
#include "scene/platform/GLWorldViewer.h"
#include "tests/main/MainWindowFixture.h"
#include "tests/support/gui/TextContrast.h"

namespace {

// What the screen shows of the window once it has drawn what was asked of
// it.
QImage Screenshot(QWidget& window) {
  // Processing events and then sending the posted UpdateRequest events flushes pending repaints,
  // so the grab shows the state after the last change and not the state before it.
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
  return window.screen()->grabWindow(window.winId()).toImage();
}

// Maps a point given in the widget's coordinates into the window's coordinates, which index the
// grabbed image because the grab covers exactly the window.
QColor At(const QImage& shot, QWidget& window, QWidget& widget, QPoint inWidget) {
  return shot.pixelColor(widget.mapTo(&window, inWidget));
}

QMenu* OpenFileMenu(Tf_Main& window) {
  QTest::keyClick(&window, Qt::Key_F, Qt::AltModifier);
  QMenu* file = window.findChild<QAction*>("mi_Fajl")->menu();
  // Waits until the menu is visible; on a timeout it returns null, so callers can assert that
  // Alt+F opened the File menu.
  if (!QTest::qWaitFor([file] { return file->isVisible(); })) return nullptr;
  return file;
}

QAction* SaveProject(Tf_Main& window) { return window.findChild<QAction*>("mi_ProjectMentes"); }

TEST_F(MainWindowTest, FileMenuOffersSaveProjectOnceThereIsASolid) {
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  QMenu* file = OpenFileMenu(*window);
  ASSERT_NE(file, nullptr) << "Alt+F opens the File menu";
  EXPECT_FALSE(SaveProject(*window)->isEnabled());
  // A disabled item still has geometry in the menu, which means it is shown greyed out rather than
  // left out.
  EXPECT_FALSE(file->actionGeometry(SaveProject(*window)).isEmpty()) << "shown, disabled";
  QTest::keyClick(file, Qt::Key_Escape);
  QTest::keyClick(window->menuBar(), Qt::Key_Escape);
  QTRY_VERIFY(!file->isVisible());

  UjAlakzatFelvetel(window->State(), window->GetHost(), StartupFirstSolidName);
  file = OpenFileMenu(*window);
  ASSERT_NE(file, nullptr);
  EXPECT_TRUE(SaveProject(*window)->isEnabled());
  QTest::keyClick(file, Qt::Key_Escape);
}

TEST_F(MainWindowTest, ScreenShowsABlackViewAndTheStatusBarTintedWhileAnAddIsPending) {
  QImage shot = Screenshot(*window);
  TGLWorldViewer& viewer = window->GLViewer();
  TVcStatusPanels& status = window->sb_Info();
  const QPoint viewCentre(viewer.width() / 2, viewer.height() / 2);
  // Samples a point just inside the first panel's left edge, at the bar's mid-height.
  const QPoint statusGround(status.PanelRect(0).left() + 4, status.height() / 2);
  EXPECT_EQ(At(shot, *window, viewer, viewCentre), QColor(Qt::black));
  EXPECT_EQ(At(shot, *window, status, statusGround), ToQColor(clBtnFace));

  UjAlakzatFelvetel(window->State(), window->GetHost(), StartupFirstSolidName);
  // Setting CsucsFelvetel and then calling SzerkesztesZarolas puts the window into a pending add;
  // the status bar must take the tint while the view stays black.
  window->State().CsucsFelvetel = true;
  window->GetHost().SzerkesztesZarolas();
  shot = Screenshot(*window);
  EXPECT_EQ(At(shot, *window, status, statusGround), QColor(255, 150, 150));
  EXPECT_EQ(At(shot, *window, viewer, viewCentre), QColor(Qt::black));
  // Writes the shot to the working directory.
  shot.save("f_Main-adding.png");
}

TEST_F(MainWindowTest, SelectedRowsOfTheDataTablesStayReadable) {
  ProjectState& state = window->State();
  UjAlakzatFelvetel(state, window->GetHost(), StartupFirstSolidName);
  state.KonstansBetuk = {'A', 'B'};
  state.KonstansErtekek = {1.5f, -2.0f};
  KonstansAdatokBetoltese(state, window->GetHost());
  // Switches pc_ProjectAdatai to page 1, where the constants table is shown; the next line asserts
  // that it is visible.
  window->GetHost().SetItemIndex("pc_ProjectAdatai", 1);
  auto* grid = Named<TGridView>("sg_Konstansok");
  ASSERT_TRUE(grid->isVisible());
  grid->SetCurrentRow(0);
  grid->SetRowSelected(0, true);
  grid->setFocus();
  // The test waits for focus before grabbing, so the selected row is drawn as it looks in a
  // focused grid.
  QTRY_VERIFY(grid->hasFocus());

  const QImage shot = Screenshot(*window);
  // The letter's cell of the selected row: its ground is the commonest
  // colour, its text the one farthest from it.
  const QRect inGrid = ToQRect(grid->CellRect(1, 0));
  // CellRect is in viewport coordinates; mapping the viewport to the window gives coordinates in
  // the screenshot.
  const QRect cell(grid->viewport()->mapTo(window.get(), inGrid.topLeft()), inGrid.size());
  // Shrinks the rectangle by one pixel on each side so that only the cell's interior is sampled.
  const ShownText shown = TextShownIn(shot, cell.adjusted(1, 1, -1, -1));
  EXPECT_NE(shown.Ground, ToQColor(0xF5F5F5)) << "the row shows as selected";
  // The text must reach a contrast of at least 4.5 against the ground found in the cell.
  EXPECT_GE(shown.Contrast(), 4.5) << "text " << shown.Text.name().toStdString() << " on "
                                   << shown.Ground.name().toStdString();
}

}  // namespace

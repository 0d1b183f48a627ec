/*
 * Checks the control bar and the status panels. The control bar holds tool bars as bands at stored
 * pixel positions, each with a grip to its left, and sets its own height from the lowest visible
 * band. A drag that starts on a grip moves that band by the mouse offset. The status panel test
 * reads back each panel's rectangle and text.
 */
#include <QTest>

#include <gtest/gtest.h>

#include "controls/panels/ControlBar.h"
#include "controls/panels/StatusPanels.h"

namespace {

QWidget* Bar(int width, int height) {
  auto* bar = new QWidget;
  bar->resize(width, height);
  return bar;
}

// Tool bars keep the pixel positions they are given, so stored positions
// come back exactly; the band grows and shrinks with what it shows.
TEST(ControlBar, KeepsEachBandAtItsPositionAndFitsItsHeight) {
  TVcControlBar band;
  band.resize(600, 10);
  QWidget* files = Bar(80, 24);
  QWidget* view = Bar(120, 24);
  band.AddBand(files, 0, 0);
  band.AddBand(view, 137, 26);
  band.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&band));

  EXPECT_EQ(band.BandPosition(files), QPoint(0, 0));
  EXPECT_EQ(band.BandPosition(view), QPoint(137, 26));
  EXPECT_EQ(view->pos(), QPoint(137 + TVcControlBar::kGripWidth, 26)) << "right of its grip";
  // The lower band's top of 26 plus its height of 24, plus 2, gives 52.
  EXPECT_EQ(band.height(), 26 + 24 + 2);

  view->hide();
  EXPECT_EQ(band.height(), 24 + 2) << "a hidden bar takes no room";
  view->show();
  band.SetBandPosition(view, -5, 0);
  EXPECT_EQ(band.BandPosition(view), QPoint(0, 0)) << "never left of or above the band";
  // A widget that is not a band of this bar gives (-1,-1).
  EXPECT_EQ(band.BandPosition(Bar(1, 1)), QPoint(-1, -1));
}

TEST(ControlBar, ABandIsDraggedByItsGrip) {
  TVcControlBar band;
  band.resize(600, 60);
  QWidget* bar = Bar(100, 24);
  band.AddBand(bar, 10, 0);
  band.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&band));
  // This point is 4 pixels into the band at x = 10, inside its grip.
  const QPoint grip(14, 12);
  QTest::mousePress(&band, Qt::LeftButton, Qt::NoModifier, grip);
  QTest::mouseMove(&band, grip + QPoint(50, 26));
  QTest::mouseRelease(&band, Qt::LeftButton, Qt::NoModifier, grip + QPoint(50, 26));
  // The move of (50,26) takes the band from (10,0) to (60,26).
  EXPECT_EQ(band.BandPosition(bar), QPoint(60, 26));
  // A press beside the grip drags nothing.
  QTest::mousePress(&band, Qt::LeftButton, Qt::NoModifier, QPoint(300, 5));
  QTest::mouseMove(&band, QPoint(350, 5));
  QTest::mouseRelease(&band, Qt::LeftButton, Qt::NoModifier, QPoint(350, 5));
  EXPECT_EQ(band.BandPosition(bar), QPoint(60, 26));
}

TEST(StatusPanels, LastPanelReachesTheRightEdge) {
  TVcStatusPanels bar;
  bar.resize(400, 20);
  bar.AddPanel(150, taCenter);
  bar.AddPanel(50, taLeftJustify);
  EXPECT_EQ(bar.PanelRect(0).width(), 150);
  // The second panel asks for a width of 50 but is expected to reach column 399, the last column
  // of the 400-wide bar.
  EXPECT_EQ(bar.PanelRect(1).right(), 399);
  bar.SetPanelText(0, "ADD NEW VERTEX");
  EXPECT_EQ(bar.PanelAt(0).Text, "ADD NEW VERTEX");
}

}  // namespace

/*
 * Shows a white scroll view on screen, presses the middle button in its viewport and checks the
 * roll marker window that appears. The marker's geometry, its shape mask and the real screen
 * pixels are checked against the press point. It must take neither focus nor activation, and after
 * the release it must hide and leave the view's white again.
 */
#include <QApplication>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include "gridview/popups/RollShadow.h"
#include "gridview/scrolling/ScrollView.h"
#include "platform/QtColors.h"

namespace {

// Paints every clip box white, so any pixel on screen that is not white comes from the marker.
class WhiteView : public TScrollView {
 protected:
  void Paint(Canvas& canvas) override { canvas.FillRect(canvas.ClipBox(), clWhite); }
};

// Grabs a 1 by 1 area of the whole screen at a global point, so it sees what the window system
// shows, marker included.
QColor ScreenPixel(const QWidget& widget, QPoint global) {
  return widget.screen()->grabWindow(0, global.x(), global.y(), 1, 1).toImage().pixelColor(0, 0);
}

// The real windows of the virtual X server: the marker is a separate
// shaped window over the view, placed by its global position.
TEST(RollMarker, MiddlePressShowsItOverThePressPointAndReleaseHidesIt) {
  WhiteView view;
  view.setGeometry(100, 100, 300, 200);
  view.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
  const QPoint press(120, 60);
  const QPoint global = view.viewport()->mapToGlobal(press);
  auto* marker = view.findChild<TRollShadow*>();
  ASSERT_NE(marker, nullptr);

  QTest::mousePress(view.viewport(), Qt::MiddleButton, {}, press);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(marker));
  EXPECT_TRUE(view.Rolling());
  EXPECT_EQ(marker->geometry(), QRect(global - QPoint(7, 11), QSize(32, 32)));
  EXPECT_EQ(marker->mapToGlobal(QPoint(7, 11)), global);
  EXPECT_EQ(marker->mask(), RollMarkerRegion());
  EXPECT_FALSE(marker->hasFocus());
  EXPECT_NE(QApplication::activeWindow(), marker);
  // Screen contents change asynchronously, so the pixel is polled until it matches.
  QTRY_COMPARE(ScreenPixel(view, global), ToQColor(clGrayText));
  EXPECT_EQ(ScreenPixel(view, global - QPoint(7, 11)), QColor(Qt::white)) << "the view shows around the shape";

  QTest::mouseRelease(view.viewport(), Qt::MiddleButton, {}, press);
  EXPECT_FALSE(view.Rolling());
  QTRY_VERIFY(!marker->isVisible());
  QTRY_COMPARE(ScreenPixel(view, global), QColor(Qt::white));
}

}  // namespace

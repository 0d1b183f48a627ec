/*
 * Drives the scroll view's middle-button rolling with mouse events sent straight to the viewport
 * and a roll timer ticked by hand. After each step it checks the cursor shown, the timer's
 * interval, the marker window and the vertical position. The fixture keeps a plain pointer to the
 * timer the view owns and records each position OnVerticalScroll reports.
 */
#include <QApplication>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include <vector>

#include "gridview/popups/RollShadow.h"
#include "gridview/scrolling/ScrollView.h"
#include "platform/ScreenCursor.h"
#include "tests/gridview/HandTimer.h"

namespace {

// A view of 100 rows at row 50 with its hand-ticked roll timer.
class RollingView : public ::testing::Test {
 protected:
  // The view takes the timer; timer stays usable only while view lives. Position 50 in 0..100
  // leaves room to roll both ways.
  RollingView() {
    auto owned = std::make_unique<HandTimer>();
    timer = owned.get();
    view.SetRollTimer(std::move(owned));
    view.resize(300, 200);
    view.VertScrollBar().SetAll(50, 0, true, true, 1, 100);
    view.OnVerticalScroll = [this](TScrollView&, int position) { events.push_back(position); };
  }

  // Every event but a release reports the middle button held, so plain moves act as a middle drag.
  // Only y varies; x stays 120.
  void Mouse(QEvent::Type type, Qt::MouseButton button, int y) {
    const QPointF at(120, y);
    QMouseEvent event(type, at, view.viewport()->mapToGlobal(at), button,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MiddleButton, Qt::NoModifier);
    QApplication::sendEvent(view.viewport(), &event);
  }
  void MoveTo(int y) { Mouse(QEvent::MouseMove, Qt::NoButton, y); }
  TRollShadow& Marker() { return *view.findChild<TRollShadow*>(); }
  // Whether the view (and its marker) show the registered cursor.
  bool Shows(TCursor id) {
    const QCursor expected = Cursors(id);
    for (const QWidget* widget : {static_cast<QWidget*>(view.viewport()), static_cast<QWidget*>(&Marker())}) {
      const QCursor shown = widget->cursor();
      if (shown.shape() != expected.shape() || shown.hotSpot() != expected.hotSpot() ||
          shown.pixmap().toImage() != expected.pixmap().toImage()) {
        return false;
      }
    }
    return true;
  }

  TScrollView view;
  HandTimer* timer = nullptr;
  std::vector<int> events;
};

TEST_F(RollingView, MiddleButtonStartsRollingAroundThePressPoint) {
  Mouse(QEvent::MouseButtonPress, Qt::MiddleButton, 60);
  EXPECT_TRUE(view.Rolling());
  EXPECT_TRUE(Shows(crRoll));
  EXPECT_TRUE(timer->Active());
  EXPECT_EQ(timer->Interval(), 1);
  EXPECT_TRUE(Marker().isVisible());
  EXPECT_EQ(Marker().Anchor(), view.viewport()->mapToGlobal(QPoint(120, 60)));
  // The marker is 32 by 32 with the anchor at its point (7, 11).
  EXPECT_EQ(Marker().geometry(), QRect(Marker().Anchor() - QPoint(7, 11), QSize(32, 32)));
  timer->Tick();
  EXPECT_TRUE(events.empty()) << "no line while the mouse stays near the anchor";
  // The first tick runs at interval 1; once the mouse is found near the anchor, the interval
  // becomes 100.
  EXPECT_EQ(timer->Interval(), 100);
}

TEST_F(RollingView, DistanceSetsDirectionCursorAndSpeed) {
  struct Step {
    int dy;
    TCursor cursor;
    int interval;
    int position;  // after one tick
  };
  // The anchor is at y 60. Within 5 pixels the cursor is crRoll and no line scrolls. Beyond that
  // the interval is 100 minus the distance, down to 1: dy 10 gives 90 and one line down, 50 to 51;
  // dy -100 and dy 150 both give 1.
  const Step steps[] = {{10, crRollDown, 90, 51}, {5, crRoll, 95, 51},     {-5, crRoll, 95, 51},
                        {-6, crRollUp, 94, 50},   {-100, crRollUp, 1, 49}, {6, crRollDown, 94, 50},
                        {150, crRollDown, 1, 51}};
  Mouse(QEvent::MouseButtonPress, Qt::MiddleButton, 60);
  for (const Step& step : steps) {
    MoveTo(60 + step.dy);
    EXPECT_TRUE(Shows(step.cursor)) << "dy " << step.dy;
    timer->Tick();
    EXPECT_EQ(timer->Interval(), step.interval) << "dy " << step.dy;
    EXPECT_EQ(view.VertScrollBar().Position(), step.position) << "dy " << step.dy;
  }
  // The steps at dy 5 and -5 leave the position at 51, so they fire nothing.
  EXPECT_EQ(events, (std::vector<int>{51, 50, 49, 50, 51})) << "one scroll event per line";
}

TEST_F(RollingView, AnyReleaseEndsRollingAndGivesTheCursorBack) {
  view.viewport()->setCursor(Qt::IBeamCursor);
  // Each round presses the middle button, but a release of any of the three buttons ends the roll.
  for (const Qt::MouseButton button : {Qt::MiddleButton, Qt::LeftButton, Qt::RightButton}) {
    Mouse(QEvent::MouseButtonPress, Qt::MiddleButton, 60);
    MoveTo(90);
    ASSERT_TRUE(Shows(crRollDown));
    Mouse(QEvent::MouseButtonRelease, button, 90);
    EXPECT_FALSE(view.Rolling()) << button;
    EXPECT_FALSE(timer->Active()) << button;
    EXPECT_FALSE(Marker().isVisible()) << button;
    EXPECT_EQ(view.viewport()->cursor().shape(), Qt::IBeamCursor) << button;
  }
  MoveTo(150);
  EXPECT_EQ(view.viewport()->cursor().shape(), Qt::IBeamCursor) << "moves after the release change nothing";

  view.viewport()->unsetCursor();
  Mouse(QEvent::MouseButtonPress, Qt::MiddleButton, 60);
  Mouse(QEvent::MouseButtonRelease, Qt::MiddleButton, 60);
  // The viewport had its own cursor unset before this roll, so rolling must not leave one behind.
  EXPECT_FALSE(view.viewport()->testAttribute(Qt::WA_SetCursor)) << "a view without a cursor of its own gets none";
}

TEST_F(RollingView, OnlyTheMiddleButtonAndOnlyWhenEnabled) {
  Mouse(QEvent::MouseButtonPress, Qt::LeftButton, 60);
  EXPECT_FALSE(view.Rolling());
  view.SetRollEnabled(false);
  Mouse(QEvent::MouseButtonPress, Qt::MiddleButton, 60);
  EXPECT_FALSE(view.Rolling());
  EXPECT_FALSE(timer->Active());
}

}  // namespace

/*
 * Checks the application-wide hint switch against per-widget hint settings and Qt's tool-tip
 * events. Turning it off makes ShowHint false for every widget and stops tool-tip requests before
 * the widget's own event filters see them. Turning it back on gives each widget its own or
 * inherited value again.
 */
#include <QApplication>
#include <QHelpEvent>
#include <QWidget>

#include <gtest/gtest.h>

#include "platform/Hints.h"

namespace {

// Counts the tool-tip requests that reach a widget.
class ToolTipCounter : public QObject {
 public:
  int Count = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    // A bool adds 0 or 1; returning false lets the event go on to the widget.
    Count += event->type() == QEvent::ToolTip;
    return false;
  }
};

TEST(ApplicationShowHint, OffSilencesEveryWindowAndOnGivesTheirOwnSettingsBack) {
  QWidget window;
  auto* shown = new QWidget(&window);
  auto* own = new QWidget(&window);
  SetShowHint(&window, true);
  SetShowHint(own, false);
  ASSERT_TRUE(ShowHint(shown));

  SetApplicationShowHint(false);
  EXPECT_FALSE(ApplicationShowHint());
  EXPECT_FALSE(ShowHint(shown));
  EXPECT_FALSE(ShowHint(&window));
  // A child that stops following its parent keeps the parent's own setting.
  SetParentShowHint(shown, false);
  ToolTipCounter counter;
  shown->installEventFilter(&counter);
  QHelpEvent request(QEvent::ToolTip, QPoint(1, 1), QPoint(1, 1));
  QApplication::sendEvent(shown, &request);
  EXPECT_EQ(counter.Count, 0) << "Qt's own tool tips stay away too";

  // Once the switch is back on, shown keeps the true it inherited before it stopped following its
  // parent, and own keeps its explicit false.
  SetApplicationShowHint(true);
  EXPECT_TRUE(ShowHint(shown));
  EXPECT_FALSE(ShowHint(own));
  QApplication::sendEvent(shown, &request);
  EXPECT_EQ(counter.Count, 1);
}

}  // namespace

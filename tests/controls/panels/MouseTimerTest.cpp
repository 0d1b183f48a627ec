/*
 * Tests the shared MouseTimer, which watches one control at a time. It sends that control a Leave
 * event when the pointer is found outside it or when another control is attached. The fixture
 * replaces the timer's cursor source with one that returns pointer_ and counts its reads. This
 * lets a test move the pointer without the real mouse and wait for a set number of ticks. TearDown
 * detaches the control and clears the source, because the timer outlives each test.
 */
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

#include "controls/extension/MouseTimer.h"

namespace {

// A control that counts the leaves it is sent.
class LeaveCounter : public QWidget {
 public:
  using QWidget::QWidget;
  int leaves = 0;

 protected:
  bool event(QEvent* e) override {
    // Every Leave is counted, whoever sends it, before the normal handling.
    if (e->type() == QEvent::Leave) ++leaves;
    return QWidget::event(e);
  }
};

class MouseTimerTest : public testing::Test {
 protected:
  void SetUp() override {
    window_.setGeometry(100, 100, 300, 200);
    a_ = new LeaveCounter(&window_);
    a_->setGeometry(10, 10, 50, 50);
    b_ = new LeaveCounter(&window_);
    b_->setGeometry(100, 10, 50, 50);
    window_.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
    MouseTimer().SetCursorPosSource([this] {
      ++ticks_;
      return pointer_;
    });
    // pointer_ starts in the middle of b.
    pointer_ = b_->mapToGlobal(QPoint(25, 25));
  }

  // Waits for `count` more ticks of the timer: each tick reads the pointer.
  bool Ticks(int count) {
    // Counting from the present number of reads means ticks that came earlier do not count.
    // qWaitFor gives false on timeout.
    const int until = ticks_ + count;
    return QTest::qWaitFor([&] { return ticks_ >= until; });
  }
  void TearDown() override {
    MouseTimer().Attach(nullptr);
    MouseTimer().SetCursorPosSource(nullptr);
  }

  QWidget window_;
  LeaveCounter* a_ = nullptr;
  LeaveCounter* b_ = nullptr;
  QPoint pointer_;
  int ticks_ = 0;
};

TEST_F(MouseTimerTest, AttachingASecondControlSendsTheFirstALeave) {
  MouseTimer().Attach(a_);
  EXPECT_TRUE(MouseTimerExists());
  EXPECT_TRUE(MouseTimer().IsWatching());
  MouseTimer().Attach(b_);
  EXPECT_EQ(a_->leaves, 1);
  EXPECT_EQ(b_->leaves, 0);
  EXPECT_EQ(MouseTimer().Control(), b_);
}

TEST_F(MouseTimerTest, ThePointerOutsideTheControlBringsALeaveWithinATick) {
  MouseTimer().Attach(b_);
  ASSERT_TRUE(Ticks(2));
  EXPECT_EQ(b_->leaves, 0) << "the pointer is still inside";
  // b is 50 wide, so x = 50 is the first column outside it.
  pointer_ = b_->mapToGlobal(QPoint(50, 25));
  ASSERT_TRUE(Ticks(1));
  EXPECT_EQ(b_->leaves, 1);
}

TEST_F(MouseTimerTest, DetachingStopsWatchingWithoutALeave) {
  MouseTimer().Attach(b_);
  MouseTimer().Detach(a_);
  EXPECT_EQ(MouseTimer().Control(), b_) << "a control not watched changes nothing";
  MouseTimer().Detach(b_);
  EXPECT_EQ(MouseTimer().Control(), nullptr);
  EXPECT_FALSE(MouseTimer().IsWatching());
  pointer_ = QPoint(0, 0);
  // Timers fire in the order they fall due: one started now, past the
  // watch's interval, fires after any tick the watch still had coming.
  bool later = false;
  QTimer::singleShot(250, [&later] { later = true; });
  ASSERT_TRUE(QTest::qWaitFor([&] { return later; }));
  // The source was never read after the attach, because detaching stopped the watch before any
  // tick.
  EXPECT_EQ(ticks_, 0);
  EXPECT_EQ(b_->leaves, 0);
}

TEST_F(MouseTimerTest, ADeletedControlIsForgottenWithoutALeave) {
  auto* doomed = new LeaveCounter(&window_);
  doomed->setGeometry(200, 10, 20, 20);
  MouseTimer().Attach(doomed);
  // Deleting the watched control clears the timer's control without any call to Detach.
  delete doomed;
  EXPECT_EQ(MouseTimer().Control(), nullptr);
  EXPECT_FALSE(MouseTimer().IsWatching());
  MouseTimer().Attach(a_);
  // Attaching a_ sends no leave, since no watched control was left to receive one.
  EXPECT_EQ(a_->leaves, 0);
}

}  // namespace

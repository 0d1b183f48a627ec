#include <QTest>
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
    MouseTimer().SetCursorPosSource([this] { return pointer_; });
    pointer_ = b_->mapToGlobal(QPoint(25, 25));
  }
  void TearDown() override {
    MouseTimer().Attach(nullptr);
    MouseTimer().SetCursorPosSource(nullptr);
  }

  QWidget window_;
  LeaveCounter* a_ = nullptr;
  LeaveCounter* b_ = nullptr;
  QPoint pointer_;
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
  QTest::qWait(450);
  EXPECT_EQ(b_->leaves, 0) << "the pointer is still inside";
  pointer_ = b_->mapToGlobal(QPoint(50, 25));
  QTRY_COMPARE_WITH_TIMEOUT(b_->leaves, 1, 400);
}

TEST_F(MouseTimerTest, DetachingStopsWatchingWithoutALeave) {
  MouseTimer().Attach(b_);
  MouseTimer().Detach(a_);
  EXPECT_EQ(MouseTimer().Control(), b_) << "a control not watched changes nothing";
  MouseTimer().Detach(b_);
  EXPECT_EQ(MouseTimer().Control(), nullptr);
  EXPECT_FALSE(MouseTimer().IsWatching());
  pointer_ = QPoint(0, 0);
  QTest::qWait(250);
  EXPECT_EQ(b_->leaves, 0);
}

TEST_F(MouseTimerTest, ADeletedControlIsForgottenWithoutALeave) {
  auto* doomed = new LeaveCounter(&window_);
  doomed->setGeometry(200, 10, 20, 20);
  MouseTimer().Attach(doomed);
  delete doomed;
  EXPECT_EQ(MouseTimer().Control(), nullptr);
  EXPECT_FALSE(MouseTimer().IsWatching());
  MouseTimer().Attach(a_);
  EXPECT_EQ(a_->leaves, 0);
}

}  // namespace

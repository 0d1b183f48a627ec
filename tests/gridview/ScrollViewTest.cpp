/*
 * Tests TControlScrollBar and TScrollView through a view that turns each position step into 10
 * pixels. The view records scroll requests, owner notifications, scroll events and the painted
 * area. Positions are set from code, Qt slider actions are triggered and arrows clicked, and keys
 * and wheel events are sent. The checks cover clamping, the order in which range and position are
 * applied, enablement, and which part of the viewport each bar moves. Forget clears the records
 * after setup, so each check sees only the action under test.
 */
#include <QApplication>
#include <QKeyEvent>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <vector>

#include "gridview/scrolling/ScrollView.h"

namespace {

// One ScrollContents call's offsets; the defaulted == lets whole vectors be compared.
struct Scrolled {
  int dx;
  int dy;
  friend bool operator==(const Scrolled&, const Scrolled&) = default;
};

// A view that moves 10 pixels per position and records what its bars ask
// of it, what it was asked to paint and the scroll events it fired.
class RecordingView : public TScrollView {
 public:
  RecordingView() {
    resize(300, 200);
    OnHorizontalScroll = [this](TScrollView&, int position) { horizontalEvents.push_back(position); };
    OnVerticalScroll = [this](TScrollView&, int position) { verticalEvents.push_back(position); };
  }

  // A move from 0 to 4 gives -40, and 10 to 33 gives -230.
  int ScrollPixels(TScrollBarKind, int oldPos, int newPos) override { return (oldPos - newPos) * 10; }
  void ScrollContents(int dx, int dy) override {
    scrolled.push_back({dx, dy});
    TScrollView::ScrollContents(dx, dy);
  }
  // Records the position the bar reports to its owner.
  void ScrollNotify(TControlScrollBar& bar) override { notified.push_back(bar.Position()); }

  void Forget() {
    scrolled.clear();
    notified.clear();
    horizontalEvents.clear();
    verticalEvents.clear();
    painted = QRect();
  }

  std::vector<Scrolled> scrolled;
  std::vector<int> notified;
  std::vector<int> horizontalEvents;
  std::vector<int> verticalEvents;
  QRect painted;

 protected:
  // Unions each clip box, so painted holds the bounding rectangle of everything painted since
  // Forget.
  void Paint(Canvas& canvas) override {
    const TRect box = canvas.ClipBox();
    painted |= QRect(box.Left, box.Top, box.Width(), box.Height());
    canvas.FillRect(box, clWindow);
  }
};

// Waits for exposure and then drains pending events, so the first layout and paint are done before
// a test forgets its records.
void Show(QWidget& widget) {
  widget.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
  QApplication::processEvents();
}

TEST(ControlScrollBar, SetPositionClampsAndShowsTheStoredValue) {
  RecordingView view;
  TControlScrollBar& bar = view.VertScrollBar();
  struct Case {
    int min, max, value, stored;
  };
  // A value outside the range is clamped: 500 in 0..20 is stored as 20, -3 in 4..20 as 4. With Max
  // 5 below Min 10, 7 is raised to the Min.
  const Case cases[] = {{0, 20, 500, 20}, {0, 20, -3, 0}, {4, 20, -3, 4}, {10, 5, 7, 10}, {0, 20, 13, 13}};
  for (const Case& c : cases) {
    bar.SetMin(c.min);
    bar.SetMax(c.max);
    bar.SetPosition(c.value);
    EXPECT_EQ(bar.Position(), c.stored) << c.value << " in " << c.min << ".." << c.max;
    EXPECT_EQ(view.verticalScrollBar()->value(), c.stored);
  }
  // Negative bounds read back as 0.
  bar.SetMin(-5);
  bar.SetMax(-5);
  EXPECT_EQ(bar.Min(), 0);
  EXPECT_EQ(bar.Max(), 0);
  EXPECT_TRUE(view.verticalEvents.empty()) << "positions set from code fire no event";
}

TEST(ControlScrollBar, OwnerScrollsItsPixelsUnlessMaxIsZero) {
  RecordingView view;
  TControlScrollBar& horz = view.HorzScrollBar();
  TControlScrollBar& vert = view.VertScrollBar();
  horz.SetMax(0);
  horz.SetPosition(3);
  EXPECT_TRUE(view.scrolled.empty());
  // The 3 is clamped to 0 and nothing scrolls, yet ScrollNotify still runs.
  EXPECT_EQ(view.notified, std::vector<int>{0}) << "the owner hears of the position all the same";

  view.Forget();
  horz.SetMax(100);
  horz.SetPosition(4);
  vert.SetMax(30);
  vert.SetPosition(2);
  // (0 - 4) * 10 is -40 sideways and (0 - 2) * 10 is -20 down.
  EXPECT_EQ(view.scrolled, (std::vector<Scrolled>{{-40, 0}, {0, -20}}));
  EXPECT_EQ(view.notified, (std::vector<int>{4, 2}));
}

TEST(ControlScrollBar, EachBarMovesItsOwnPartOfTheWindow) {
  RecordingView view;
  Show(view);
  const QSize client = view.viewport()->size();
  // The horizontal scroll area starts at x 40 and the vertical one at y 30, so each bar leaves the
  // strip of the other axis in place.
  view.SetHorzScrollRect(Rect(40, 0, client.width(), client.height()));
  view.SetVertScrollRect(Rect(0, 30, client.width(), client.height()));
  view.HorzScrollBar().SetMax(100);
  view.VertScrollBar().SetMax(100);
  view.Forget();

  view.HorzScrollBar().SetPosition(5);
  QApplication::processEvents();
  ASSERT_FALSE(view.painted.isEmpty());
  EXPECT_GE(view.painted.left(), 40);
  EXPECT_EQ(view.painted.top(), 0) << "the header row moves sideways too";

  view.Forget();
  view.VertScrollBar().SetPosition(5);
  QApplication::processEvents();
  ASSERT_FALSE(view.painted.isEmpty());
  EXPECT_GE(view.painted.top(), 30);
  EXPECT_EQ(view.painted.left(), 0) << "the indicator column moves up and down too";
}

TEST(ControlScrollBar, SetAllTakesTheRangeBeforeThePosition) {
  RecordingView view;
  TControlScrollBar& bar = view.VertScrollBar();
  bar.SetMax(20);
  // Position 50 survives only because the range 0..100 is applied first; against the old Max 20 it
  // would clamp to 20.
  bar.SetAll(50, 0, true, true, 1, 100);
  EXPECT_EQ(bar.Position(), 50);
  EXPECT_EQ(view.verticalScrollBar()->maximum(), 100);
  EXPECT_EQ(view.verticalScrollBar()->value(), 50);
  // Position 2 is below the new Min 5, so it is stored as 5.
  bar.SetAll(2, 5, true, true, 1, 100);
  EXPECT_EQ(bar.Position(), 5);
  EXPECT_EQ(view.verticalScrollBar()->minimum(), 5);
  EXPECT_EQ(bar.PageSize(), 1);
}

TEST(ControlScrollBar, ABarThatCannotScrollStaysVisibleDisabled) {
  RecordingView view;
  Show(view);
  TControlScrollBar& bar = view.VertScrollBar();
  QScrollBar& shown = *view.verticalScrollBar();
  // Max 0 leaves nothing to scroll: the bar stays shown but disabled. Only SetVisible(false) hides
  // it.
  bar.SetAll(0, 0, true, true, 1, 0);
  QApplication::processEvents();
  EXPECT_TRUE(shown.isVisible());
  EXPECT_FALSE(shown.isEnabled());
  bar.SetMax(10);
  EXPECT_TRUE(shown.isEnabled());
  bar.SetEnabled(false);
  EXPECT_FALSE(shown.isEnabled());
  EXPECT_TRUE(shown.isVisible());
  bar.SetVisible(false);
  QApplication::processEvents();
  EXPECT_FALSE(shown.isVisible());
}

TEST(ScrollView, EveryBarActionMovesAndFiresOnce) {
  struct Case {
    QAbstractSlider::SliderAction action;
    int position;
  };
  // Position 10 of 0..50, small change 2, large change 7.
  const Case cases[] = {{QAbstractSlider::SliderSingleStepSub, 8}, {QAbstractSlider::SliderSingleStepAdd, 12},
                        {QAbstractSlider::SliderPageStepSub, 3},   {QAbstractSlider::SliderPageStepAdd, 17},
                        {QAbstractSlider::SliderToMinimum, 0},     {QAbstractSlider::SliderToMaximum, 50}};
  for (const TScrollBarKind kind : {sbHorizontal, sbVertical}) {
    for (const Case& c : cases) {
      RecordingView view;
      TControlScrollBar& bar = kind == sbHorizontal ? view.HorzScrollBar() : view.VertScrollBar();
      QScrollBar& shown = *(kind == sbHorizontal ? view.horizontalScrollBar() : view.verticalScrollBar());
      bar.SetAll(10, 0, true, true, 1, 50);
      bar.SetSmallChange(2);
      bar.SetLargeChange(7);
      view.Forget();
      shown.triggerAction(c.action);
      SCOPED_TRACE(testing::Message() << "kind " << kind << " action " << c.action);
      EXPECT_EQ(bar.Position(), c.position);
      EXPECT_EQ(shown.value(), c.position);
      const auto& fired = kind == sbHorizontal ? view.horizontalEvents : view.verticalEvents;
      const auto& other = kind == sbHorizontal ? view.verticalEvents : view.horizontalEvents;
      EXPECT_EQ(fired, std::vector<int>{c.position});
      EXPECT_TRUE(other.empty());
      // One ScrollContents per action shows the move went through the owner exactly once.
      EXPECT_EQ(view.scrolled.size(), 1u);
    }
  }
}

TEST(ScrollView, DraggingTheThumbTracksIt) {
  RecordingView view;
  view.VertScrollBar().SetAll(10, 0, true, true, 1, 50);
  view.Forget();
  // Tracking delivers the dragged position at once: 10 to 33 gives one event and one scroll of
  // -230 pixels.
  view.verticalScrollBar()->setSliderPosition(33);
  EXPECT_EQ(view.VertScrollBar().Position(), 33);
  EXPECT_EQ(view.verticalEvents, std::vector<int>{33});
  EXPECT_EQ(view.scrolled, (std::vector<Scrolled>{{0, -230}}));
}

TEST(ScrollView, AClickOnTheArrowScrollsOneLine) {
  RecordingView view;
  Show(view);
  view.VertScrollBar().SetAll(10, 0, true, true, 1, 50);
  view.Forget();
  QScrollBar& shown = *view.verticalScrollBar();
  // Mirrors the bar's state into a style option so the current style returns where the add-line
  // arrow really lies.
  QStyleOptionSlider option;
  option.initFrom(&shown);
  option.orientation = Qt::Vertical;
  option.minimum = shown.minimum();
  option.maximum = shown.maximum();
  option.sliderPosition = shown.sliderPosition();
  option.sliderValue = shown.value();
  option.pageStep = shown.pageStep();
  option.singleStep = shown.singleStep();
  const QRect arrow = shown.style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarAddLine, &shown);
  QTest::mouseClick(&shown, Qt::LeftButton, {}, arrow.center());
  // One line: 10 to 11.
  EXPECT_EQ(view.VertScrollBar().Position(), 11);
  EXPECT_EQ(view.verticalEvents, std::vector<int>{11});
}

TEST(ScrollView, LinesAndPagesGoThroughTheScrollRequests) {
  RecordingView view;
  TControlScrollBar& bar = view.VertScrollBar();
  bar.SetAll(0, 0, true, true, 1, 0);
  bar.LineDown();
  bar.PageDown();
  EXPECT_TRUE(view.verticalEvents.empty()) << "nothing to scroll below Max 1";
  bar.SetMax(1);
  bar.LineDown();
  bar.LineUp();
  bar.SetLargeChange(5);
  // With Max 1, PageDown by 5 stops at 1 and PageUp returns to 0.
  bar.PageDown();
  bar.PageUp();
  EXPECT_EQ(view.verticalEvents, (std::vector<int>{1, 0, 1, 0}));
}

TEST(ScrollView, QtsOwnKeyAndWheelScrollingIsOff) {
  RecordingView view;
  Show(view);
  view.VertScrollBar().SetAll(10, 0, true, true, 1, 50);
  view.HorzScrollBar().SetAll(10, 0, true, true, 1, 50);
  view.Forget();
  // Keys go to the view, and the wheel goes to both the viewport and the bar.
  for (const int key : {Qt::Key_PageDown, Qt::Key_Down, Qt::Key_Right, Qt::Key_End}) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(&view, &press);
  }
  for (QWidget* target : {static_cast<QWidget*>(view.viewport()), static_cast<QWidget*>(view.verticalScrollBar())}) {
    QWheelEvent wheel(QPointF(5, 5), target->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &wheel);
  }
  EXPECT_EQ(view.VertScrollBar().Position(), 10);
  EXPECT_EQ(view.HorzScrollBar().Position(), 10);
  EXPECT_EQ(view.verticalScrollBar()->value(), 10);
  EXPECT_TRUE(view.verticalEvents.empty());
  EXPECT_TRUE(view.scrolled.empty());
  // The view still asks for the arrow keys even though it does not scroll on them.
  EXPECT_TRUE(DialogCodesOf(&view) & DLGC_WANTARROWS) << "arrows stay with the view, for the control built on it";
}

TEST(ScrollView, PaintIsAskedForTheInvalidatedPartOnly) {
  RecordingView view;
  Show(view);
  view.Forget();
  // Paint's clip box must be exactly this rectangle, not the whole viewport.
  view.viewport()->update(QRect(10, 20, 30, 40));
  QApplication::processEvents();
  EXPECT_EQ(view.painted, QRect(10, 20, 30, 40));
}

}  // namespace

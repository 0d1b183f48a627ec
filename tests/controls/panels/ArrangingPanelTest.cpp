/*
 * Drives the arranging panel through its settings and real Qt events, then checks child positions,
 * panel sizes and painted pixels. The arrange settings place the visible children in rows,
 * starting from the borders, keeping the given distances and wrapping at MaxWidth. AutoSize then
 * fits the panel around them. A nested panel's new size is expected to reach its parent panel and
 * the OnResizeParent callback. Painting is compared pixel by pixel with system colours, and drags
 * are simulated with a QTest press, move and release. The last test shares the MouseTimer
 * singleton, so it installs a cursor source that counts its reads and removes it at the end.
 */
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

#include "controls/extension/MouseTimer.h"
#include "controls/panels/ArrangingPanel.h"
#include "platform/QtColors.h"
#include "platform/ThemeServices.h"

namespace {

// Turns one pixel into a TColor so it can be compared with ColorToRGB of a system colour.
TColor PixelAt(const QImage& image, int x, int y) { return ToTColor(image.pixelColor(x, y)); }

// A press, one move and the release, as a drag with the left button.
void Drag(QWidget* widget, QPoint from, QPoint to) {
  QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, from);
  // There is only one move, straight to the target, so the expected sizes and positions add the
  // whole offset in one step.
  QTest::mouseMove(widget, to);
  QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, to);
}

// Qt shows a child created before its parent is shown together with the parent. A child created
// after the parent is shown stays hidden, so the tests that add children to a shown panel call
// show on them.
QWidget* Child(QWidget* parent, int width, int height) {
  auto* child = new QWidget(parent);
  child->resize(width, height);
  return child;
}

TEST(ArrangingPanel, ArrangesItsChildrenInRowsAndSizesItself) {
  TVcPanel panel;
  panel.resize(200, 100);
  QWidget* a = Child(&panel, 40, 20);
  QWidget* b = Child(&panel, 50, 30);
  QWidget* c = Child(&panel, 60, 10);
  panel.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
  TVcArrangeSettings& settings = panel.ArrangeSettings();
  settings.SetBorderLeft(4);
  settings.SetBorderTop(3);
  settings.SetDistanceHorizontal(2);
  settings.SetDistanceVertical(5);
  settings.SetMaxWidth(110);
  EXPECT_EQ(a->pos(), QPoint(0, 0)) << "nothing moves before AutoArrange";

  // Borders 4 and 3 with a horizontal distance of 2 put a at (4,3) and b at 4 + 40 + 2 = 46. The
  // row would end at 46 + 50 + 2 + 60 = 158, past MaxWidth 110, so c wraps to y = 3 + 30 (the
  // taller of a and b) + 5 = 38.
  settings.SetAutoArrange(true);
  EXPECT_EQ(a->pos(), QPoint(4, 3));
  EXPECT_EQ(b->pos(), QPoint(46, 3));
  EXPECT_EQ(c->pos(), QPoint(4, 38)) << "the third does not fit under MaxWidth";
  // Arranging alone leaves the height at 100, and the width is expected to become MaxWidth.
  EXPECT_EQ(panel.size(), QSize(110, 100));

  settings.SetAutoSize(asBoth);
  // The content reaches x = 96 (b's right edge) and y = 48 (c's bottom, 38 + 10). The expected
  // size adds the left and top borders once more, on the right and at the bottom.
  EXPECT_EQ(panel.size(), QSize(4 + 96, 3 + 48));
  // ArrangedWidth is expected as 104, which is not the panel's width of 100.
  EXPECT_EQ(panel.ArrangedWidth(), 8 + 96);

  c->hide();
  // Without c, the lowest bottom is b's at 3 + 30 = 33, and hiding a child is enough to arrange
  // again.
  EXPECT_EQ(panel.size(), QSize(4 + 96, 3 + 33)) << "a hidden child takes no part";
  b->resize(50, 60);
  // b's new height of 60 puts the content bottom at 63, so the panel becomes 66 high.
  EXPECT_EQ(panel.height(), 3 + 63) << "a resized child arranges again";
}

TEST(ArrangingPanel, HeldArrangingWaitsAndANewSizeReachesTheParentPanel) {
  TVcPanel outer;
  outer.resize(300, 200);
  outer.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&outer));
  // The outer panel also arranges and sizes itself, so a change in the inner panel's size is
  // expected to resize it too.
  outer.ArrangeSettings().SetAutoArrange(true);
  outer.ArrangeSettings().SetAutoSize(asBoth);
  auto* inner = new TVcPanel(&outer);
  inner->setGeometry(0, 0, 10, 10);
  inner->show();
  inner->ArrangeSettings().SetAutoArrange(true);
  inner->ArrangeSettings().SetAutoSize(asBoth);
  // DisableArrange holds arranging. Children shown while it is held leave the inner size at 10 by
  // 10 until EnableArrange.
  inner->DisableArrange();
  Child(inner, 30, 20)->show();
  Child(inner, 30, 20)->show();
  EXPECT_EQ(inner->size(), QSize(10, 10)) << "held";
  inner->EnableArrange();
  // No borders or distances are set here, so two 30 by 20 children side by side give 60 by 20.
  EXPECT_EQ(inner->size(), QSize(60, 20));
  EXPECT_EQ(outer.size(), QSize(60, 20)) << "the outer panel follows its child";

  std::vector<QRect> reported;
  // The callback receives the new bounds. Every report is kept, but only the last one is checked.
  inner->OnResizeParent = [&reported](QObject*, int left, int top, int width, int height) {
    reported.emplace_back(left, top, width, height);
  };
  Child(inner, 40, 25)->show();
  ASSERT_FALSE(reported.empty());
  // The third child adds 40 to the row (30 + 30 + 40 = 100), and its height of 25 is now the
  // tallest.
  EXPECT_EQ(reported.back(), QRect(0, 0, 100, 25));
}

TEST(ArrangingPanel, PaintsBevelsFlatBorderCaptionAndGrip) {
  TVcPanel panel;
  panel.resize(120, 60);
  panel.SetCaption("Load/Refresh Data");
  // grab renders the panel without showing it on screen, so these pixels come from the panel's own
  // painting.
  QImage shot = panel.grab().toImage();
  EXPECT_EQ(PixelAt(shot, 0, 0), ColorToRGB(clBtnHighlight)) << "raised outer bevel";
  EXPECT_EQ(PixelAt(shot, 119, 59), ColorToRGB(clBtnShadow));
  int text = 0;
  // Counts caption-coloured pixels along the middle row. More than five shows that text was drawn
  // there, without fixing where its glyphs fall.
  for (int x = 1; x < 119; ++x) text += PixelAt(shot, x, 30) == ColorToRGB(clWindowText);
  EXPECT_GT(text, 5) << "the caption across the middle";

  panel.SetFlatBorder(true);
  panel.SetFlatBorderColor(clRed);
  panel.SetSizeable(true);
  // Sizeable adds the grip in the bottom-right corner, and disabling greys the caption.
  panel.setEnabled(false);
  shot = panel.grab().toImage();
  EXPECT_EQ(PixelAt(shot, 0, 0), ColorToRGB(clRed));
  EXPECT_EQ(PixelAt(shot, 119, 59), ColorToRGB(clRed));
  text = 0;
  for (int x = 1; x < 119; ++x) text += PixelAt(shot, x, 30) == ColorToRGB(clGrayText);
  EXPECT_GT(text, 5) << "grey while disabled";
  // The grip: a light diagonal and two dark ones, 3 pixels in from the corner.
  const int bottom = 60 - 3 - 1;
  // In the 60-high image, bottom is row 56. Columns 113 to 115 cross the grip's lines on that row,
  // and column 116 three rows higher meets the next light line.
  EXPECT_EQ(PixelAt(shot, 113, bottom), ColorToRGB(clBtnHighlight));
  EXPECT_EQ(PixelAt(shot, 114, bottom), ColorToRGB(clBtnShadow));
  EXPECT_EQ(PixelAt(shot, 115, bottom), ColorToRGB(clBtnShadow));
  EXPECT_EQ(PixelAt(shot, 116, bottom - 3), ColorToRGB(clBtnHighlight));
}

TEST(ArrangingPanel, ATransparentPanelWithoutThemesLetsItsParentShowAndTakesNoHotColour) {
  // Themes stay off until the last line. The red parent background makes whatever shows through
  // the panel easy to tell apart.
  ThemeServices::SetThemesEnabled(false);
  QWidget parent;
  parent.resize(100, 60);
  parent.setAutoFillBackground(true);
  QPalette palette = parent.palette();
  palette.setColor(QPalette::Window, Qt::red);
  parent.setPalette(palette);
  auto* panel = new TVcPanel(&parent);
  panel->setGeometry(10, 10, 80, 40);
  // Without the outer bevel, the middle pixel shows only the panel's fill.
  panel->SetBevelOuter(bvNone);
  panel->SetHotColor(clYellow);
  // Parent point (50,30) lies inside the panel, which covers columns 10 to 89 and rows 10 to 49.
  EXPECT_EQ(PixelAt(parent.grab().toImage(), 50, 30), ColorToRGB(clBtnFace));
  panel->SetTransparent(true);
  EXPECT_EQ(PixelAt(parent.grab().toImage(), 50, 30), ColorToRGB(clRed));
  QEvent enter(QEvent::Enter);
  QCoreApplication::sendEvent(panel, &enter);
  // Even with a hot colour set, a transparent panel keeps its colour on Enter.
  EXPECT_EQ(panel->Color(), clBtnFace);
  QEvent leave(QEvent::Leave);
  QCoreApplication::sendEvent(panel, &leave);
  ThemeServices::SetThemesEnabled(true);
}

TEST(ArrangingPanel, TheCornerGripSizesThePanel) {
  QWidget window;
  window.resize(300, 200);
  auto* panel = new TVcPanel(&window);
  panel->setGeometry(10, 10, 100, 50);
  panel->SetSizeable(true);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  // The press at (95,45) is in the bottom-right corner of the 100 by 50 panel. Moving by (30,10)
  // makes it 130 by 60.
  Drag(panel, QPoint(95, 45), QPoint(125, 55));
  EXPECT_EQ(panel->size(), QSize(130, 60));
  // A press in the body moves the same distance but changes no size.
  Drag(panel, QPoint(50, 20), QPoint(80, 30));
  EXPECT_EQ(panel->size(), QSize(130, 60)) << "only the corner sizes";
}

TEST(ArrangingPanel, TheBodyDragsAMovablePanel) {
  QWidget window;
  window.resize(300, 200);
  auto* panel = new TVcPanel(&window);
  panel->setGeometry(10, 10, 100, 50);
  panel->SetMovable(true);
  int moves = 0;
  panel->OnAfterMove = [&moves](QObject*) { ++moves; };
  bool allow = false;
  // canMove is taken from allow, so the first drag is refused and the second one goes through.
  panel->OnBeforeMove = [&allow](QObject*, QPoint, bool& canMove) { canMove = allow; };
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  Drag(panel, QPoint(50, 20), QPoint(70, 30));
  EXPECT_EQ(panel->pos(), QPoint(10, 10)) << "OnBeforeMove refused";
  allow = true;
  Drag(panel, QPoint(50, 20), QPoint(70, 30));
  // The drag moves the panel by (20,10), from (10,10) to (30,20). OnAfterMove has fired only for
  // this allowed move.
  EXPECT_EQ(panel->pos(), QPoint(30, 20));
  EXPECT_EQ(moves, 1);
}

// The hot colour stays until the shared timer finds the pointer gone.
TEST(ArrangingPanel, HotColourLastsUntilTheLeaveTimerSeesThePointerOutside) {
  QWidget window;
  window.setGeometry(100, 100, 300, 200);
  auto* first = new TVcPanel(&window);
  first->setGeometry(10, 10, 80, 40);
  first->SetHotColor(clYellow);
  auto* second = new TVcPanel(&window);
  second->setGeometry(150, 10, 80, 40);
  second->SetHotColor(clAqua);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  // The middle of the first panel, in global coordinates as a cursor position is.
  QPoint pointer = first->mapToGlobal(QPoint(40, 20));
  // Each tick of the mouse timer reads the pointer.
  int ticks = 0;
  MouseTimer().SetCursorPosSource([&pointer, &ticks] {
    ++ticks;
    return pointer;
  });
  // Waits until the source has been read once more. qWaitFor gives false if that read does not
  // come in time.
  const auto tick = [&ticks] {
    const int until = ticks + 1;
    return QTest::qWaitFor([&] { return ticks >= until; });
  };

  QEvent enter(QEvent::Enter);
  // Entering with a hot colour set changes the panel's colour and attaches the panel to the shared
  // timer.
  QCoreApplication::sendEvent(first, &enter);
  EXPECT_EQ(first->Color(), clYellow);
  EXPECT_EQ(MouseTimer().Control(), first);
  ASSERT_TRUE(tick());
  EXPECT_EQ(first->Color(), clYellow) << "the pointer is still over it";

  // Entering the second panel attaches it in place of the first.
  QCoreApplication::sendEvent(second, &enter);
  EXPECT_EQ(first->Color(), clBtnFace) << "the timer sent the first panel its leave";
  EXPECT_EQ(second->Color(), clAqua);
  // The screen's corner is outside both panels, so the next tick finds the pointer gone.
  pointer = QPoint(0, 0);
  ASSERT_TRUE(tick());
  EXPECT_EQ(second->Color(), clBtnFace) << "its leave came with the next tick";
  EXPECT_EQ(MouseTimer().Control(), nullptr) << "the panel detached itself";
  // Removing the source keeps the counting lambda from outliving this test's locals.
  MouseTimer().SetCursorPosSource(nullptr);
}

}  // namespace

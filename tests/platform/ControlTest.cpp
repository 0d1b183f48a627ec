/*
 * Tests the Control behaviour that ControlMixin adds to Qt widgets. Colour, font and hint settings
 * follow the parent until a control sets its own. A context menu comes from the nearest parent
 * that has one. Tab order is kept among siblings. Aligned and anchored children are laid out when
 * the parent resizes. Loading is bracketed, and help contexts are looked up through the parents.
 * Widgets made with a parent are owned and deleted by it.
 */
#include <QApplication>
#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QLineEdit>
#include <QToolTip>

#include <gtest/gtest.h>

#include "platform/Control.h"
#include "platform/HelpContext.h"
#include "platform/Hints.h"
#include "platform/TabOrder.h"

namespace {

// Counts ColorChanged notifications and Loaded calls. Loaded calls Control::Loaded first so the
// loading bracket is still closed.
class TestPanel : public ControlMixin<QWidget> {
 public:
  using ControlMixin::ControlMixin;
  void Loaded() override {
    Control::Loaded();
    ++loadedCalls;
  }
  int colorChanges = 0;
  int loadedCalls = 0;

 protected:
  void ColorChanged() override { ++colorChanges; }
};

class TestEdit : public ControlMixin<QLineEdit> {
 public:
  using ControlMixin::ControlMixin;
};

// follower sees one change, to clRed. Its own SetColor clears ParentColor, so the later blue
// passes it by. parent counts only red and blue because the repeated blue is not a change.
TEST(ControlColor, FollowsTheParentUntilSetItself) {
  TestPanel parent;
  auto* follower = new TestPanel(&parent);
  auto* own = new TestPanel(&parent);
  follower->SetParentColor(true);
  own->SetColor(clAqua);
  parent.SetColor(clRed);
  EXPECT_EQ(follower->Color(), clRed);
  EXPECT_EQ(own->Color(), clAqua);
  EXPECT_EQ(follower->colorChanges, 1);

  follower->SetColor(clLime);
  EXPECT_FALSE(follower->ParentColor());
  parent.SetColor(clBlue);
  EXPECT_EQ(follower->Color(), clLime);
  parent.SetColor(clBlue);
  EXPECT_EQ(parent.colorChanges, 2) << "an unchanged colour notifies nobody";
}

// A plain QWidget parent lends its palette's Window colour. Reparenting under a TestPanel makes
// the child take that panel's colour.
TEST(ControlColor, AQtParentLendsItsBackground) {
  QWidget window;
  QPalette palette = window.palette();
  palette.setColor(QPalette::Window, QColor(1, 2, 3));
  window.setPalette(palette);
  auto* child = new TestPanel(&window);
  child->SetParentColor(true);
  EXPECT_EQ(child->Color(), RGB(1, 2, 3));
  TestPanel other;
  other.SetColor(clYellow);
  child->setParent(&other);
  EXPECT_EQ(child->Color(), clYellow) << "a new parent's colour is taken";
}

// A panel starts at clBtnFace and a line edit at clWindow. The colour shows in the palette's
// Window role for the panel and in its Base role for the edit.
TEST(ControlColor, FacesAndBackgroundsShowTheColour) {
  TestPanel panel;
  TestEdit edit;
  EXPECT_EQ(panel.Color(), clBtnFace);
  EXPECT_EQ(edit.Color(), clWindow);
  panel.SetColor(clRed);
  edit.SetColor(clYellow);
  EXPECT_EQ(panel.palette().color(QPalette::Window), QColor(255, 0, 0));
  EXPECT_EQ(edit.palette().color(QPalette::Base), QColor(255, 255, 0));
}

// Turning ParentFont back on adopts the parent's current 40-pixel font at once, not only on the
// next parent change.
TEST(ControlFont, FollowsTheParentUntilSetItself) {
  TestPanel parent;
  auto* child = new TestPanel(&parent);
  EXPECT_TRUE(child->ParentFont());
  QFont big = parent.font();
  big.setPixelSize(30);
  parent.setFont(big);
  EXPECT_EQ(child->font().pixelSize(), 30);
  child->SetParentFont(false);
  big.setPixelSize(40);
  parent.setFont(big);
  EXPECT_EQ(child->font().pixelSize(), 30);
  child->SetParentFont(true);
  EXPECT_TRUE(child->ParentFont());
  EXPECT_EQ(child->font().pixelSize(), 40);
}

// The lookup walks up the parents, even from a plain QWidget. group's menu shadows window's for
// anything below group. A context-menu event on button opens only inner. The menu is hidden so it
// does not stay up after the test.
TEST(ControlPopupMenu, TheNearestParentsMenuOpens) {
  TestPanel window;
  QMenu outer;
  QMenu inner;
  auto* group = new TestPanel(&window);
  auto* button = new TestPanel(group);
  auto* plain = new QWidget(button);
  window.SetPopupMenu(&outer);
  EXPECT_EQ(FindPopupMenu(plain), &outer);
  group->SetPopupMenu(&inner);
  EXPECT_EQ(FindPopupMenu(button), &inner);
  EXPECT_EQ(FindPopupMenu(&window), &outer);
  TestPanel lonely;
  EXPECT_EQ(FindPopupMenu(&lonely), nullptr);

  window.show();
  QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(1, 1), QPoint(20, 20));
  QApplication::sendEvent(button, &click);
  EXPECT_TRUE(inner.isVisible());
  EXPECT_FALSE(outer.isVisible());
  inner.hide();
}

// ShowHint follows the window only while ParentShowHint is on. SetShowHint on the control turns it
// off, so toggling the window has no effect until SetParentShowHint(true). A ToolTip event inside
// the shown control displays the hint text.
TEST(ControlHint, ShowsWhereTheWindowAllowsHints) {
  TestPanel window;
  auto* control = new TestPanel(&window);
  control->SetHint("Close Window");
  EXPECT_FALSE(control->ShowHint()) << "a window shows no hints until told";
  window.SetShowHint(true);
  EXPECT_TRUE(control->ShowHint());
  EXPECT_TRUE(control->ParentShowHint());
  control->SetShowHint(false);
  EXPECT_FALSE(control->ParentShowHint());
  window.SetShowHint(false);
  window.SetShowHint(true);
  EXPECT_FALSE(control->ShowHint());
  control->SetParentShowHint(true);
  EXPECT_TRUE(control->ShowHint());

  window.resize(100, 50);
  control->setGeometry(0, 0, 50, 20);
  window.show();
  QHelpEvent help(QEvent::ToolTip, QPoint(2, 2), control->mapToGlobal(QPoint(2, 2)));
  QApplication::sendEvent(control, &help);
  EXPECT_EQ(QToolTip::text(), "Close Window");
  QToolTip::hideText();
}

// Moving c to 0 shifts a to 1 and b to 2. Asking for 99 puts a at the last place, 2, and b moves
// up to 1, giving the order c, b, a.
TEST(ControlTabOrder, MovesAmongItsSiblings) {
  QWidget window;
  auto* a = new TestEdit(&window);
  auto* b = new TestEdit(&window);
  auto* c = new TestEdit(&window);
  EXPECT_EQ(b->TabOrder(), 1) << "creation order until set";
  c->SetTabOrder(0);
  EXPECT_EQ(c->TabOrder(), 0);
  EXPECT_EQ(a->TabOrder(), 1);
  EXPECT_EQ(b->TabOrder(), 2);
  a->SetTabOrder(99);
  EXPECT_EQ(a->TabOrder(), 2);
  EXPECT_EQ(TabOrderList(&window), (QList<QWidget*>{c, b, a}));

  EXPECT_TRUE(b->TabStop());
  b->SetTabStop(false);
  EXPECT_FALSE(b->TabStop());
  EXPECT_TRUE(b->focusPolicy() & Qt::ClickFocus) << "still focusable by clicking";
}

// top and bottom take the full width first: top is 20 high at y 0, and bottom is 10 high at y 90.
// left fills the height between them, 100 - 20 - 10 = 70, and client gets the rest, 200 - 30 = 170
// wide. At 300 x 150, bottom moves to y 140 and client becomes 270 x 120. A hidden top gives its
// height to left.
TEST(ControlAlign, AlignedChildrenShareTheParent) {
  QWidget parent;
  parent.resize(200, 100);
  auto* bottom = new TestPanel(&parent);
  auto* top = new TestPanel(&parent);
  auto* client = new TestPanel(&parent);
  auto* left = new TestPanel(&parent);
  bottom->resize(10, 10);
  top->resize(10, 20);
  left->resize(30, 10);
  bottom->SetAlign(alBottom);
  top->SetAlign(alTop);
  left->SetAlign(alLeft);
  client->SetAlign(alClient);
  parent.show();
  EXPECT_EQ(top->geometry(), QRect(0, 0, 200, 20));
  EXPECT_EQ(bottom->geometry(), QRect(0, 90, 200, 10));
  EXPECT_EQ(left->geometry(), QRect(0, 20, 30, 70));
  EXPECT_EQ(client->geometry(), QRect(30, 20, 170, 70));

  parent.resize(300, 150);
  EXPECT_EQ(bottom->geometry(), QRect(0, 140, 300, 10));
  EXPECT_EQ(client->geometry(), QRect(30, 20, 270, 120));
  top->hide();
  EXPECT_EQ(left->geometry(), QRect(0, 0, 30, 140));
  top->show();
  top->resize(300, 40);
  EXPECT_EQ(client->geometry(), QRect(30, 40, 270, 100)) << "an aligned child's own size change re-arranges";
}

// right keeps its 10-pixel gap to the right edge: 251 - 10 - 40 = 201. stretched grows by the 51
// and 20 the parent grew. centred has no anchors and moves by half the growth: 80 + 26 and 70 +
// 10. fixed keeps the default left and top anchors. After the move to x 100, the gap is 251 - 140
// = 111, so at width 261 right sits at 261 - 111 - 40 = 110.
TEST(ControlAnchors, KeepDistancesToTheAnchoredEdges) {
  QWidget parent;
  parent.resize(200, 100);
  auto* right = new TestPanel(&parent);
  auto* stretched = new TestPanel(&parent);
  auto* centred = new TestPanel(&parent);
  auto* fixed = new TestPanel(&parent);
  right->setGeometry(150, 10, 40, 20);
  stretched->setGeometry(10, 40, 180, 20);
  centred->setGeometry(80, 70, 40, 20);
  fixed->setGeometry(5, 5, 10, 10);
  right->SetAnchors(akRight | akTop);
  stretched->SetAnchors(akLeft | akRight | akTop | akBottom);
  centred->SetAnchors(0);
  parent.show();
  parent.resize(251, 120);
  EXPECT_EQ(right->geometry(), QRect(201, 10, 40, 20));
  EXPECT_EQ(stretched->geometry(), QRect(10, 40, 231, 40));
  EXPECT_EQ(centred->geometry(), QRect(106, 80, 40, 20)) << "51 / 2 rounds to the even 26";
  EXPECT_EQ(fixed->geometry(), QRect(5, 5, 10, 10));

  right->move(100, 10);
  parent.resize(261, 120);
  EXPECT_EQ(right->geometry(), QRect(110, 10, 40, 20)) << "a move by the program sets a new distance";
}

// Loaded both ends the bracket opened by BeginLoad and runs the override once.
TEST(ControlLoading, LoadedEndsTheBracket) {
  TestPanel panel;
  EXPECT_FALSE(panel.IsLoading());
  panel.BeginLoad();
  EXPECT_TRUE(panel.IsLoading());
  panel.Loaded();
  EXPECT_FALSE(panel.IsLoading());
  EXPECT_EQ(panel.loadedCalls, 1);
}

// The free SetHelpContext also works on a plain QWidget. The nearest non-zero context wins, and
// nullptr gives 0.
TEST(ControlHelpContext, TheNearestNonZeroContext) {
  QWidget window;
  auto* group = new TestPanel(&window);
  auto* edit = new TestEdit(group);
  SetHelpContext(&window, 23);
  EXPECT_EQ(HelpContextFor(edit), 23);
  group->SetHelpContext(56);
  EXPECT_EQ(HelpContextFor(edit), 56);
  edit->SetHelpContext(57);
  EXPECT_EQ(HelpContextFor(edit), 57);
  EXPECT_EQ(HelpContextFor(nullptr), 0);
}

}  // namespace

/*
 * Tests of behaviour shared by the XP controls, run on TVcXPButton and a TVcXPCheckbox. They check
 * that each notification asks for a redraw only when its bit is in the redraw set, that Qt's own
 * repaints follow the same set, and that a redraw lock gathers changes into a single paint.
 * Further tests cover entering and leaving, tracking a held press across controls until the
 * release, and accelerators. RequestCountingButton counts requests passed to RequestRedraw,
 * PaintCounting counts actual paints, and counters are reset after the window settles so that only
 * the step under test is counted.
 */
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "controls/xp/XPButton.h"
#include "controls/xp/XPCheckbox.h"
#include "tests/controls/xp/XPTestWindow.h"

namespace {

// Counts what the control's notifications ask to repaint.
class RequestCountingButton : public TVcXPButton {
 public:
  using TVcXPButton::TVcXPButton;
  int requests = 0;

 protected:
  // Counts each request, then passes it on, so the button still repaints normally.
  void RequestRedraw() override {
    ++requests;
    TVcXPButton::RequestRedraw();
  }
};

using PaintCountingButton = PaintCounting<TVcXPButton>;

// Each notification alone, with its bit in the redraw set and with every
// other bit; `also` names what Qt makes of the same change besides (new
// margins resize the contents, a press takes the focus). The mouse is
// moved onto the control before it is pressed.
TEST(XPControl, EachNotificationRepaintsOnlyWhenInTheRedrawSet) {
  using Step = std::function<void(XPTestWindow&, RequestCountingButton&)>;
  const Step nothing = [](XPTestWindow&, RequestCountingButton&) {};
  const auto moveIn = [](XPTestWindow& f, RequestCountingButton& b) { f.MoveTo(&b, {5, 5}); };
  const auto press = [](XPTestWindow& f, RequestCountingButton& b) { f.Press(&b, {5, 5}); };
  // bit is the notification under test. also holds bits that Qt sets off with the same change,
  // which are left out of the complementary set so they cannot add a request of their own.
  const struct {
    const char* name;
    TXPRedrawSet bit;
    TXPRedrawSet also;
    Step prepare;
    Step notify;
  } cases[] = {
      {"text", rsTextChanged, 0, nothing,
       [](XPTestWindow&, RequestCountingButton& b) { b.SetCaption(b.Caption() + "x"); }},
      {"border", rsBorderChanged, rsResized, nothing,
       [](XPTestWindow&, RequestCountingButton& b) { b.setContentsMargins(b.contentsMargins().left() + 1, 0, 0, 0); }},
      {"enabled", rsEnabledChanged, 0, nothing,
       [](XPTestWindow&, RequestCountingButton& b) { b.setEnabled(!b.isEnabled()); }},
      {"focus", rsFocusChanged, 0, nothing, [](XPTestWindow&, RequestCountingButton& b) { b.setFocus(); }},
      {"mouse down", rsMouseDown, rsFocusChanged, moveIn, press},
      {"mouse up", rsMouseUp, 0,
       [&](XPTestWindow& f, RequestCountingButton& b) {
         // The pointer is moved in and pressed beforehand, so the release is the only new event.
         moveIn(f, b);
         press(f, b);
       },
       [](XPTestWindow& f, RequestCountingButton& b) {
         f.Release(&b, {5, 5});
       }},
      {"mouse move", rsMouseMove, 0, nothing,
       [](XPTestWindow& f, RequestCountingButton& b) {
         f.MoveTo(&b, {7, 6});
       }},
      {"parent colour", rsParentColorChanged, 0, nothing,
       [](XPTestWindow& f, RequestCountingButton&) { f.window->SetColor(clWhite); }},
      {"parent font", rsParentFontChanged, 0, nothing,
       [](XPTestWindow& f, RequestCountingButton&) {
         QFont font = f.window->font();
         font.setPixelSize(font.pixelSize() + 1);
         f.window->setFont(font);
       }},
      {"position", rsPosChanged, 0, nothing, [](XPTestWindow&, RequestCountingButton& b) { b.move(b.x() + 1, b.y()); }},
      {"size", rsResized, 0, nothing,
       [](XPTestWindow&, RequestCountingButton& b) { b.resize(b.width() + 1, b.height()); }},
  };
  // Runs every case twice: once with only its own bit, once with every bit except it, its also
  // bits, enter and leave. For "mouse down" that second set leaves out rsMouseDown and
  // rsFocusChanged, because the press also takes the focus.
  for (const auto& c : cases) {
    for (const bool inSet : {true, false}) {
      XPTestWindow form;
      auto* button = new RequestCountingButton(form.window.get());
      form.Show();
      // Enter and leave have their own test; the pointer stays away.
      const TXPRedrawSet others = static_cast<TXPRedrawSet>(~(c.bit | c.also | rsMouseEnter | rsMouseLeave));
      button->SetRedrawSet(inSet ? c.bit : others);
      c.prepare(form, *button);
      XPTestWindow::Settle();
      // Reset after the preparation has settled, so only the notification counts.
      button->requests = 0;
      c.notify(form, *button);
      XPTestWindow::Settle();
      // Exactly one request with the bit set, none without it.
      EXPECT_EQ(button->requests, inSet ? 1 : 0) << c.name << (inSet ? " in the set" : " left out");
    }
  }
}

TEST(XPControl, EnterAndLeaveFollowThePointer) {
  for (const bool inSet : {true, false}) {
    XPTestWindow form;
    auto* button = new RequestCountingButton(form.window.get());
    button->move(10, 10);
    int entered = 0;
    int left = 0;
    button->OnMouseEnter = [&](QObject*) { ++entered; };
    button->OnMouseLeave = [&](QObject*) { ++left; };
    form.Show();
    // Both bits or neither, so with both set each crossing makes one request: two in all.
    button->SetRedrawSet(inSet ? rsMouseEnter | rsMouseLeave : 0);
    // Starts with the pointer outside, so the next move is a true enter.
    form.MoveAway();
    button->requests = 0;
    form.MoveTo(button, {5, 5});
    EXPECT_TRUE(button->DrawState() & dsHighlighted);
    EXPECT_EQ(entered, 1);
    form.MoveAway();
    EXPECT_FALSE(button->DrawState() & dsHighlighted);
    EXPECT_EQ(left, 1);
    EXPECT_EQ(button->requests, inSet ? 2 : 0);
  }
}

TEST(XPControl, QtsOwnRepaintsGiveWayToTheRedrawSet) {
  for (const bool inSet : {true, false}) {
    XPTestWindow form;
    auto* button = new PaintCountingButton(form.window.get());
    form.Show();
    // The default set or an empty one. Each step below must cause one paint with the default set
    // and none with the empty set.
    button->SetRedrawSet(inSet ? kDefaultRedrawSet : 0);
    const struct {
      const char* name;
      std::function<void()> notify;
    } steps[] = {
        {"text", [&] { button->SetCaption("Other"); }}, {"disabled", [&] { button->setEnabled(false); }},
        {"enabled", [&] { button->setEnabled(true); }}, {"focused", [&] { button->setFocus(); }},
        {"unfocused", [&] { form.edit->setFocus(); }},
    };
    for (const auto& step : steps) {
      XPTestWindow::Settle();
      button->paints = 0;
      step.notify();
      XPTestWindow::Settle();
      EXPECT_EQ(button->paints, inSet ? 1 : 0) << step.name;
    }
  }
}

TEST(XPControl, LockedRedrawsWaitForOneRepaint) {
  XPTestWindow form;
  auto* button = new PaintCountingButton(form.window.get());
  form.Show();
  button->paints = 0;
  // Five changes while locked, including a theme change, must paint nothing. Unlocking must then
  // paint exactly once.
  button->LockRedraw();
  button->SetCaption("One");
  button->setEnabled(false);
  button->setFocus();
  button->SetDefault(true);
  button->Style().SetTheme(OfficeXP);
  XPTestWindow::Settle();
  EXPECT_EQ(button->paints, 0);
  button->UnlockRedraw();
  XPTestWindow::Settle();
  EXPECT_EQ(button->paints, 1);
}

// Pressing, leaving with the button held, coming back, and releasing
// elsewhere; then releasing over another XP control.
TEST(XPControl, PressedStateFollowsThePointerUntilTheRelease) {
  XPTestWindow form;
  auto* button = new TVcXPButton(form.window.get());
  auto* other = new TVcXPCheckbox(form.window.get());
  button->move(10, 10);
  other->move(10, 50);
  int clicks = 0;
  int left = 0;
  int otherEntered = 0;
  button->OnClick = [&](QObject*) { ++clicks; };
  button->OnMouseLeave = [&](QObject*) { ++left; };
  other->OnMouseEnter = [&](QObject*) { ++otherEntered; };
  form.Show();

  form.MoveTo(button, {5, 5});
  // With the button at (10, 10) and default width 73, the window point (250, 30) used below lies
  // outside it.
  form.Press(button, {5, 5});
  EXPECT_TRUE(button->Clicking());
  EXPECT_EQ(button->DrawState(), dsHighlighted | dsClicked | dsFocused);
  EXPECT_TRUE(button->hasFocus()) << "a press takes the focus";

  QTest::mouseMove(form.Handle(), {250, 30});
  EXPECT_EQ(button->DrawState(), dsClicked | dsFocused) << "leaving drops the highlight, keeps the press";
  EXPECT_EQ(left, 1);
  form.MoveTo(button, {6, 6});
  EXPECT_EQ(button->DrawState(), dsHighlighted | dsClicked | dsFocused);

  // While the button is held, moving over the checkbox must not enter it.
  form.MoveTo(other, {5, 5});
  EXPECT_EQ(otherEntered, 0) << "nothing else is entered while the button is held";
  // Releasing over the checkbox gives no click, clears the press but keeps the focus, and then
  // enters the checkbox once.
  form.Release(other, {5, 5});
  XPTestWindow::Settle();
  EXPECT_EQ(clicks, 0) << "released outside: no click";
  EXPECT_FALSE(button->Clicking());
  EXPECT_EQ(button->DrawState(), dsFocused);
  EXPECT_TRUE(other->DrawState() & dsHighlighted) << "the control under the release is entered";
  EXPECT_EQ(otherEntered, 1) << "once, though Qt enters it too";

  form.MoveTo(button, {5, 5});
  // A full click over the button afterwards still clicks, so the earlier release left nothing
  // held.
  QTest::mouseClick(form.Handle(), Qt::LeftButton, {}, form.At(button, {5, 5}));
  EXPECT_EQ(clicks, 1);
}

TEST(XPControl, AcceleratorClicksWithAltOrFocus) {
  XPTestWindow form;
  auto* button = new TVcXPButton(form.window.get());
  button->SetCaption("&Apply");
  int clicks = 0;
  button->OnClick = [&](QObject*) { ++clicks; };
  form.Show();
  form.edit->setFocus();
  // A plain letter goes into the focused edit's text and clicks nothing.
  QTest::keyClick(form.edit, Qt::Key_A);
  EXPECT_EQ(clicks, 0) << "the edit takes plain letters";
  EXPECT_EQ(form.edit->text(), "a");
  QTest::keyClick(form.edit, Qt::Key_A, Qt::AltModifier);
  EXPECT_EQ(clicks, 1);
  // While disabled, Alt+A must not click; once focused again, the button takes A without Alt.
  button->setEnabled(false);
  QTest::keyClick(form.edit, Qt::Key_A, Qt::AltModifier);
  EXPECT_EQ(clicks, 1) << "a control that cannot take the focus is not clicked";
  button->setEnabled(true);
  button->setFocus();
  QTest::keyClick(button, Qt::Key_A);
  EXPECT_EQ(clicks, 2) << "the focused control takes its own letter without Alt";
}

}  // namespace

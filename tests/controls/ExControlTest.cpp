/*
 * Tests the extension layer that ExControl adds over Qt widgets: hint-colour swapping on mouse
 * enter and leave, change hooks fed by Qt events, hint display, dialog codes, accelerators and
 * focus notices. Probe wraps the layer around any Qt class, writes each hook it gets into a shared
 * log and then calls the layer's default. A test can therefore compare the log against the
 * expected order of hooks. Tests drive the hooks with sent events, real pointer moves and focus
 * changes in shown windows. Several check that the layer copes with controls deleted inside their
 * own handlers.
 */
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "controls/extension/ExControls.h"
#include "controls/extension/ExForm.h"
#include "controls/extension/ExMaskEdit.h"
#include "controls/system/ApplicationHint.h"
#include "platform/KeyRouter.h"
#include "platform/QtColors.h"

namespace {

using Log = std::vector<std::string>;

// An extended control that writes down every hook it gets, and what of it
// reaches its Qt class, then does what the layer does by default.
template <class QtBase>
class Probe : public ExControl<QtBase> {
  using Base = ExControl<QtBase>;

 public:
  // With no log given, the probe writes to its own, so probes made only to count or to hook still
  // have somewhere to write.
  explicit Probe(QWidget* parent = nullptr, Log* log = nullptr) : Base(parent), log_(log ? log : &own) {}

  // The platform passes a child's enter and leave on to its parent.
  void ChildEntered(QWidget* child) { this->MouseEnter(child); }
  void ChildLeft(QWidget* child) { this->MouseLeave(child); }

  Log own;
  // When set, each function is called from the matching hook; for dialog characters and hint
  // showing, it replaces the layer's answer.
  std::function<void(TDialogCodes&)> onDialogCodes;
  std::function<bool(int, TShiftState)> onDialogChar;
  std::function<bool(THintInfo&)> onHintShow;
  std::function<void(QWidget*)> onFocusChanged;
  std::function<void()> onFocusIn;
  std::function<void()> onFocusOut;
  // When true, EnabledChanged stops before the layer's default, and with it the passing of the
  // change on to the Qt class.
  bool swallowEnabled = false;
  const void* lastChild = nullptr;

 protected:
  void Write(const std::string& entry) { log_->push_back(entry); }
  static std::string NameOf(const QWidget* widget) {
    // A null widget is logged as none, which is how a control's own enter and leave appear.
    return widget ? widget->objectName().toStdString() : std::string("none");
  }

  void VisibleChanged() override {
    Write("visible");
    Base::VisibleChanged();
  }
  void EnabledChanged() override {
    Write("enabled");
    if (!swallowEnabled) Base::EnabledChanged();
  }
  void TextChanged() override {
    Write("text");
    Base::TextChanged();
  }
  void FontChanged() override {
    Write("font");
    Base::FontChanged();
  }
  void ParentFontChanged() override {
    Write("parent font");
    Base::ParentFontChanged();
  }
  void ParentColorChanged() override {
    Write("parent colour");
    Base::ParentColorChanged();
  }
  void ParentShowHintChanged() override {
    Write("parent show hint");
    Base::ParentShowHintChanged();
  }
  void CursorChanged() override {
    Write("cursor");
    Base::CursorChanged();
  }
  void ShowingChanged() override {
    Write("showing");
    Base::ShowingChanged();
  }
  void ShowHintChanged() override {
    Write("show hint");
    Base::ShowHintChanged();
  }
  void SizeChanged() override {
    Write("size");
    Base::SizeChanged();
  }
  // A child that goes may be half destroyed: only its address is noted.
  void ControlsListChanging(QWidget* control, bool inserting) override {
    Write(inserting ? "changing +" : "changing -");
    lastChild = control;
    Base::ControlsListChanging(control, inserting);
  }
  // Each Changed must name the same child as the Changing call before it.
  void ControlsListChanged(QWidget* control, bool inserting) override {
    Write(inserting ? "changed +" : "changed -");
    EXPECT_EQ(control, lastChild);
    Base::ControlsListChanged(control, inserting);
  }
  void MouseEnter(QWidget* control) override {
    Write("enter " + NameOf(control));
    Base::MouseEnter(control);
  }
  void MouseLeave(QWidget* control) override {
    Write("leave " + NameOf(control));
    Base::MouseLeave(control);
  }
  // The focus hooks only log; nothing is passed to the layer.
  void FocusSet(QWidget* previous) override { Write("set from " + NameOf(previous)); }
  void FocusKilled(QWidget* next) override { Write("killed to " + NameOf(next)); }
  void FocusChanged(QWidget* focused) override {
    Write("focus is " + NameOf(focused));
    if (onFocusChanged) onFocusChanged(focused);
  }
  // With no hook set, the codes are left as the layer hands them in.
  void GetDialogCodes(TDialogCodes& codes) const override {
    if (onDialogCodes) onDialogCodes(codes);
  }
  bool WantDialogChar(int key, TShiftState shift, const QString& keyText) override {
    return onDialogChar ? onDialogChar(key, shift) : Base::WantDialogChar(key, shift, keyText);
  }
  bool HintShow(THintInfo& info) override { return onHintShow ? onHintShow(info) : Base::HintShow(info); }

  // What reaches the Qt class.
  void changeEvent(QEvent* e) override {
    // Logged before the Qt class runs, so an entry shows that the change reached
    // QtBase::changeEvent.
    if (e->type() == QEvent::EnabledChange) Write("qt enabled");
    if (e->type() == QEvent::FontChange) Write("qt font");
    QtBase::changeEvent(e);
  }
  void focusInEvent(QFocusEvent* e) override {
    // Called after the Qt class's own handling, so a callback that deletes the control runs once
    // that handling is done.
    QtBase::focusInEvent(e);
    if (onFocusIn) onFocusIn();
  }
  void focusOutEvent(QFocusEvent* e) override {
    QtBase::focusOutEvent(e);
    if (onFocusOut) onFocusOut();
  }

 private:
  Log* log_;
};

using WidgetProbe = Probe<QWidget>;

// Two distinct colours, so the application hint colour shows which of them is in force.
constexpr TColor kApplicationHint = RGB(250, 240, 200);
constexpr TColor kControlHint = RGB(10, 20, 30);

// The tooltip palette's base colour, used to check that hints are drawn in the application hint
// colour.
TColor TooltipColor() { return ToTColor(QToolTip::palette().color(QPalette::ToolTipBase)); }

void SendEnter(QWidget* widget) {
  // An enter event at local (1,1), sent straight to the widget without moving the pointer.
  QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), widget->mapToGlobal(QPointF(1, 1)));
  QApplication::sendEvent(widget, &enter);
}

void SendLeave(QWidget* widget) {
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(widget, &leave);
}

// Each case starts from a new control with a child, and counts only events whose sender is the
// control itself. Worked: enter, enter, leave saves kApplicationHint once, so leave restores it;
// saving again on the second enter would store kControlHint. With clNone the colour is not changed
// on enter, yet leave still puts back the colour saved then, even after a recolour in between.
TEST(ExControlMouse, OnlyTheControlsOwnEnterAndLeaveSwapTheHintColour) {
  const struct {
    const char* name;
    TColor hintColor;
    std::vector<std::string> steps;
    bool inside;
    TColor hint;
    int enters, leaves;
  } cases[] = {
      {"enter", kControlHint, {"enter"}, true, kControlHint, 1, 0},
      {"enter and leave", kControlHint, {"enter", "leave"}, false, kApplicationHint, 1, 1},
      {"a child's enter passed on", kControlHint, {"child enter"}, false, kApplicationHint, 0, 0},
      {"a child's leave passed on", kControlHint, {"enter", "child leave"}, true, kControlHint, 1, 0},
      {"two enters save the colour once", kControlHint, {"enter", "enter", "leave"}, false, kApplicationHint, 1, 1},
      {"leave without enter", kControlHint, {"leave"}, false, kApplicationHint, 0, 0},
      {"clNone leaves the colour", clNone, {"enter"}, true, kApplicationHint, 1, 0},
      {"clNone still restores on leave", clNone, {"enter", "recolour", "leave"}, false, kApplicationHint, 1, 1},
  };
  for (const auto& c : cases) {
    // Reset each round, so a case that fails to restore the colour does not carry it into the
    // next.
    SetApplicationHintColor(kApplicationHint);
    WidgetProbe control;
    QWidget child(&control);
    control.SetHintColor(c.hintColor);
    int enters = 0;
    int leaves = 0;
    control.OnMouseEnter = [&](QObject* sender) { enters += sender == &control; };
    control.OnMouseLeave = [&](QObject* sender) { leaves += sender == &control; };
    for (const std::string& step : c.steps) {
      if (step == "enter") SendEnter(&control);
      if (step == "leave") SendLeave(&control);
      // A child's events reach only MouseEnter and MouseLeave with the child; the pointer state
      // and the hint colour stay as they were.
      if (step == "child enter") control.ChildEntered(&child);
      if (step == "child leave") control.ChildLeft(&child);
      if (step == "recolour") SetApplicationHintColor(RGB(1, 1, 1));
    }
    EXPECT_EQ(control.MouseInControl(), c.inside) << c.name;
    EXPECT_EQ(ApplicationHintColor(), c.hint) << c.name;
    EXPECT_EQ(TooltipColor(), c.hint) << c.name << ": hints are drawn in it";
    EXPECT_EQ(enters, c.enters) << c.name;
    EXPECT_EQ(leaves, c.leaves) << c.name;
  }
  // Leaves the global colour as the other tests expect to find it.
  SetApplicationHintColor(kApplicationHint);
}

template <class Control>
void ExpectTheLayer(const char* name) {
  SetApplicationHintColor(kApplicationHint);
  Control control;
  control.SetHintColor(kControlHint);
  SendEnter(&control);
  EXPECT_TRUE(control.MouseInControl()) << name;
  EXPECT_EQ(ApplicationHintColor(), kControlHint) << name;
  SendLeave(&control);
  EXPECT_EQ(ApplicationHintColor(), kApplicationHint) << name;
}

TEST(ExControlMouse, EveryExtendedClassCarriesTheLayer) {
  ExpectTheLayer<TVcExGraphicControl>("graphic control");
  ExpectTheLayer<TVcExCustomControl>("custom control");
  ExpectTheLayer<TVcExCustomPanel>("panel");
  ExpectTheLayer<TVcExPageControl>("page control");
  ExpectTheLayer<TVcExToolBar>("tool bar");
  ExpectTheLayer<TVcExForm>("form");
  ExpectTheLayer<TVcExCheckListBox>("check list box");
  ExpectTheLayer<TVcExCustomMaskEdit>("edit");
}

// When the pointer moves into the child, the child logs its own enter as none and the parent hears
// enter child. Moving back gives leave none and then leave child. The parent stays inside
// throughout, because the child lies within it.
TEST(ExControlMouse, TheParentHearsOfItsChildrenAndThePointerDrivesIt) {
  SetApplicationHintColor(kApplicationHint);
  Log log;
  QWidget window;
  window.resize(200, 100);
  auto* parent = new WidgetProbe(&window, &log);
  parent->setObjectName("parent");
  parent->setGeometry(0, 0, 200, 100);
  auto* child = new WidgetProbe(parent, &log);
  child->setObjectName("child");
  child->setGeometry(100, 0, 100, 100);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  QTest::mouseMove(&window, QPoint(20, 50));
  // qWaitFor is used because the enter arrives through the event loop after the simulated move.
  ASSERT_TRUE(QTest::qWaitFor([&] { return parent->MouseInControl(); }));
  // Clears the parent's own enter, so only the moves across the child are compared.
  log.clear();
  QTest::mouseMove(&window, QPoint(150, 50));
  ASSERT_TRUE(QTest::qWaitFor([&] { return child->MouseInControl(); }));
  QTest::mouseMove(&window, QPoint(20, 50));
  ASSERT_TRUE(QTest::qWaitFor([&] { return !child->MouseInControl(); }));
  EXPECT_EQ(log, (Log{"enter none", "enter child", "leave none", "leave child"}));
  EXPECT_TRUE(parent->MouseInControl());
  EXPECT_FALSE(child->MouseInControl());
}

// Deleting a control while the pointer counts as inside restores the saved application colour,
// just as a leave would.
TEST(ExControlMouse, AControlThatGoesWhileThePointerIsInsideGivesTheHintColourBack) {
  SetApplicationHintColor(kApplicationHint);
  auto* control = new WidgetProbe;
  control->SetHintColor(kControlHint);
  SendEnter(control);
  ASSERT_EQ(ApplicationHintColor(), kControlHint);
  delete control;
  EXPECT_EQ(ApplicationHintColor(), kApplicationHint);
}

// Parent and control share one log, so a case that reaches the parent too lists both probes'
// entries. Each case runs on the state the earlier ones left, so order matters: the child made in
// one case is deleted in the next.
TEST(ExControlHooks, QtEventsReachTheirHooksAndTheHooksTheQtClass) {
  Log log;
  QWidget window;
  auto* parent = new WidgetProbe(&window, &log);
  auto* control = new WidgetProbe(parent, &log);
  control->setObjectName("control");
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  QWidget* child = nullptr;
  QFont bigger = parent->font();
  bigger.setPixelSize(30);

  const struct {
    const char* name;
    std::function<void()> action;
    Log expected;
  } cases[] = {
      {"hidden", [&] { control->hide(); }, {"showing", "visible"}},
      {"shown", [&] { control->show(); }, {"showing", "visible"}},
      {"disabled", [&] { control->setEnabled(false); }, {"enabled", "qt enabled"}},
      {"a hook may keep the event from the Qt class",
       [&] {
         control->swallowEnabled = true;
         control->setEnabled(true);
       },
       {"enabled"}},
      {"caption", [&] { control->SetCaption("Caption"); }, {"text"}},
      {"own font", [&] { control->setFont(bigger); }, {"font", "qt font"}},
      {"the parent's font, followed",
       [&] {
         control->SetParentFont(true);
         // Turning on parent-font following may itself log, so the log is cleared to compare only
         // the parent's font change.
         log.clear();
         parent->setFont(bigger);
       },
       {"parent font", "font", "qt font", "font", "qt font"}},
      {"cursor", [&] { control->setCursor(Qt::CrossCursor); }, {"cursor"}},
      {"size", [&] { control->resize(77, 33); }, {"size"}},
      {"a child comes", [&] { child = new QWidget(control); }, {"changing +", "changed +"}},
      {"a child goes", [&] { delete child; }, {"changing -", "changed -"}},
      {"other objects are no controls", [&] { delete new QObject(control); }, {}},
      {"the parent's colour", [&] { parent->SetColor(clAqua); }, {"parent colour"}},
      {"show hint, and the children hear of it", [&] { parent->SetShowHint(true); }, {"show hint", "parent show hint"}},
  };
  for (const auto& c : cases) {
    log.clear();
    c.action();
    EXPECT_EQ(log, c.expected) << c.name;
  }
  // Only addresses are compared, since the child is gone.
  EXPECT_EQ(control->lastChild, static_cast<const void*>(child)) << "the child that went";
}

TEST(ExControlHooks, OnParentColorChangeFollowsTheInheritedHandling) {
  WidgetProbe parent;
  auto* control = new WidgetProbe(&parent);
  // The control follows its parent's colour, so the parent's SetColor reaches the control's
  // ParentColorChanged handling.
  control->SetParentColor(true);
  TColor seen = clNone;
  control->OnParentColorChange = [&](QObject* sender) { seen = static_cast<WidgetProbe*>(sender)->Color(); };
  parent.SetColor(clYellow);
  EXPECT_EQ(seen, clYellow) << "the control has taken the parent's colour by the time the event fires";
}

// The hook returns false to let the hint show, with any text it changed, and true to stop it.
TEST(ExControlHooks, HintShowMayChangeOrStopTheHint) {
  QWidget window;
  auto* control = new WidgetProbe(&window);
  control->resize(50, 50);
  control->SetHint("plain");
  control->SetShowHint(true);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  const auto ask = [&] {
    // Hides any earlier tooltip and waits, so a tooltip visible afterwards must come from this
    // help event.
    QToolTip::hideText();
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }));
    QHelpEvent help(QEvent::ToolTip, QPoint(5, 5), control->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(control, &help);
    return QToolTip::isVisible() ? QToolTip::text() : QString("no hint");
  };
  EXPECT_EQ(ask(), "plain");
  control->onHintShow = [](THintInfo& info) {
    info.HintStr = "changed";
    return false;
  };
  EXPECT_EQ(ask(), "changed");
  control->onHintShow = [](THintInfo&) { return true; };
  EXPECT_EQ(ask(), "no hint");
  QToolTip::hideText();
}

// The expected results are Win32 DLGC_ values. The hook gets the native codes with dlgKeepNative
// set, and while that flag stays, the native codes are returned and the hook's additions are
// ignored. Once the flag is cleared, the hook's own flags come back mapped to their DLGC_ bits.
// Clearing only that flag therefore returns what was native.
TEST(ExControlKeys, DialogCodesKeepTheNativeOnesUnlessTheHookDropsThem) {
  const struct {
    const char* name;
    std::function<void(TDialogCodes&)> hook;
    unsigned expected;
  } cases[] = {
      {"a hook doing nothing", nullptr, DLGC_WANTARROWS | DLGC_WANTCHARS},
      {"adding while keeping native", [](TDialogCodes& codes) { codes |= dlgWantTab | dlgButton; },
       DLGC_WANTARROWS | DLGC_WANTCHARS},
      {"arrows and tab only", [](TDialogCodes& codes) { codes = dlgWantArrows | dlgWantTab; }, 0x0003},
      {"nothing", [](TDialogCodes& codes) { codes = 0; }, 0},
      {"all keys and characters", [](TDialogCodes& codes) { codes = dlgWantAllKeys | dlgWantChars; }, 0x0084},
      {"a button", [](TDialogCodes& codes) { codes = dlgButton; }, 0x2000},
      {"native dropped, the rest kept", [](TDialogCodes& codes) { codes &= ~dlgKeepNative; },
       DLGC_WANTARROWS | DLGC_WANTCHARS},
  };
  for (const auto& c : cases) {
    Probe<QLineEdit> edit;
    edit.onDialogCodes = c.hook;
    EXPECT_EQ(DialogCodesOf(&edit), c.expected) << c.name;
  }
}

// KeyRouter offers Alt+K to the control's WantDialogChar as lower-case 'k' with ssAlt, and a taken
// key does not reach the focused edit. A refused key is still offered, which makes two offers in
// all.
TEST(ExControlKeys, AcceleratorsReachWantDialogChar) {
  QWidget window;
  auto* edit = new QLineEdit(&window);
  auto* control = new WidgetProbe(&window);
  std::vector<std::pair<int, TShiftState>> offered;
  bool take = true;
  control->onDialogChar = [&](int key, TShiftState shift) {
    offered.emplace_back(key, shift);
    return take;
  };
  KeyRouter::Install(&window);
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  edit->setFocus();
  QTest::keyClick(edit, Qt::Key_K, Qt::AltModifier);
  EXPECT_EQ(offered, (std::vector<std::pair<int, TShiftState>>{{'k', ssAlt}}));
  EXPECT_TRUE(edit->text().isEmpty());
  take = false;
  QTest::keyClick(edit, Qt::Key_K, Qt::AltModifier);
  EXPECT_EQ(offered.size(), 2u);
}

class ExControlFocus : public ::testing::Test {
 protected:
  // Three probes a, b and c share the log, with a plain QLineEdit below them that has no hooks.
  // Focus starts on a and the log is cleared, so only later changes show.
  void SetUp() override {
    for (const char* name : {"a", "b", "c"}) {
      auto* control = new Probe<QLineEdit>(&window, &log);
      control->setObjectName(name);
      control->move(0, 30 * static_cast<int>(controls.size()));
      controls.push_back(control);
    }
    auto* plain = new QLineEdit(&window);
    plain->setObjectName("plain");
    plain->move(0, 100);
    window.resize(200, 150);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    controls[0]->setFocus();
    log.clear();
  }

  Log log;
  QWidget window;
  std::vector<Probe<QLineEdit>*> controls;
};

TEST_F(ExControlFocus, TheControlsHearWhereTheFocusWent) {
  controls[1]->setFocus();
  // a hears that it lost focus to b, b hears where focus came from, and each of the three probes
  // hears where focus is now.
  EXPECT_EQ(log, (Log{"killed to b", "set from a", "focus is b", "focus is b", "focus is b"}));
  log.clear();
  window.findChild<QWidget*>("plain")->setFocus();
  // plain has no hooks, so there is no set from entry.
  EXPECT_EQ(log, (Log{"killed to plain", "focus is plain", "focus is plain", "focus is plain"}));
}

// a deletes itself in its focus-out handling and then gets no FocusKilled, though focus still
// moves on to b.
TEST_F(ExControlFocus, AControlDeletedInItsFocusHandlingGetsNoHook) {
  QPointer<QWidget> a = controls[0];
  QPointer<QWidget> b = controls[1];
  controls[0]->onFocusOut = [&] { delete a.data(); };
  controls[1]->setFocus();
  EXPECT_TRUE(a.isNull());
  EXPECT_EQ(std::count(log.begin(), log.end(), "killed to b"), 0);
  EXPECT_EQ(QApplication::focusWidget(), b.data());

  log.clear();
  // c deletes itself during focus-in; nothing at all is logged afterwards, neither FocusSet nor
  // any focus-is entry.
  controls[2]->onFocusIn = [&] { delete controls[2]; };
  QFocusEvent focusIn(QEvent::FocusIn, Qt::OtherFocusReason);
  QApplication::sendEvent(controls[2], &focusIn);
  EXPECT_EQ(log, Log{}) << "no FocusSet for the deleted control";
}

// BroadcastFocusChanged reaches a before b. A probe logs before its callback runs, so a probe that
// deletes itself is still logged. A probe deleted by an earlier one before its turn is skipped.
TEST_F(ExControlFocus, TheBroadcastSurvivesControlsDeletedOnTheWay) {
  const struct {
    const char* name;
    int deleter;   // whose FocusChanged deletes
    int deleted;   // which control
    Log expected;
  } cases[] = {
      {"itself", 0, 0, {"focus is plain", "focus is plain", "focus is plain"}},
      {"one still to come", 0, 1, {"focus is plain", "focus is plain"}},
  };
  for (const auto& c : cases) {
    Log seen;
    QWidget other;
    // A fresh tree for each case. The guarded pointers turn null when a probe is deleted, so the
    // deleting callback and the broadcast see it gone.
    std::vector<QPointer<Probe<QLineEdit>>> probes;
    for (const char* name : {"a", "b", "c"}) {
      probes.push_back(new Probe<QLineEdit>(&other, &seen));
      probes.back()->setObjectName(name);
    }
    auto* plain = new QLineEdit(&other);
    plain->setObjectName("plain");
    probes[static_cast<std::size_t>(c.deleter)]->onFocusChanged = [&](QWidget*) {
      delete probes[static_cast<std::size_t>(c.deleted)].data();
    };
    ExControlBase::BroadcastFocusChanged(&other, plain);
    EXPECT_EQ(seen, c.expected) << c.name;
  }
}

}  // namespace

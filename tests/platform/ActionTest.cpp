/*
 * Tests TAction, its links and the TActionClient mixin on a real Qt widget. Each test covers one
 * behaviour: change signals, how execution is routed, how values are taken when an action is tied
 * to a control, own versus inherited enabled and visible state, and what is left after the action
 * is destroyed. Buttons are created with window_ as their Qt parent, so the window frees them.
 */
#include <QSignalSpy>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Action.h"
#include "platform/ActionClient.h"
#include "platform/ActionLink.h"
#include "platform/Control.h"

namespace {

// A control with a click event, tied to actions through the control link.
class ActionButton : public ControlMixin<QWidget>, public TActionClient {
 public:
  // The client is built over the same object seen as a Control, so the link and the value changes
  // act on this widget.
  explicit ActionButton(QWidget* parent) : ControlMixin(parent), TActionClient(static_cast<Control&>(*this)) {}
  void Click() {
    if (OnClick) OnClick(this);
  }
  TNotifyEvent OnClick;

 protected:
  // The link is given the address of OnClick so that it can tell later whether that event still
  // holds the action's handler.
  std::unique_ptr<TActionLink> CreateActionLink() override {
    return std::make_unique<TControlActionLink>(*this, &OnClick);
  }
  // Applying the action's values is left to ControlActionChange, which gets the click event and
  // the loading flag.
  void ActionChange(TAction& action, bool checkDefaults) override {
    ControlActionChange(*this, OnClick, action, checkDefaults);
  }
};

class Actions : public testing::Test {
 protected:
  // The fixture action has a hint and help context 12, which the tying tests expect a control to
  // take. Each run records its sender.
  Actions() {
    action_.SetCaption("Open");
    action_.SetHint("Opens a project");
    action_.SetHelpContext(12);
    action_.OnExecute = [this](QObject* sender) { runs_.push_back(sender); };
  }

  QWidget window_;
  TAction action_;
  std::vector<QObject*> runs_;
};

// Every setter must emit QAction::changed, and only the image setters also emit ImageChanged
// exactly once. Calling a setter a second time with the same value must emit nothing.
TEST_F(Actions, EveryValueChangeIsAnnounced) {
  QSignalSpy changed(&action_, &QAction::changed);
  QSignalSpy images(&action_, &TAction::ImageChanged);
  ImageList list(16, 16);
  const struct {
    const char* name;
    std::function<void()> set;
    bool image;
  } setters[] = {
      {"hint", [this] { action_.SetHint("Another hint"); }, false},
      {"image index", [this] { action_.SetImageIndex(3); }, true},
      {"images", [this, &list] { action_.SetImages(&list); }, true},
      {"shortcut", [this] { action_.SetShortCut(scCtrl | 'O'); }, false},
      {"help context", [this] { action_.SetHelpContext(13); }, false},
      {"group", [this] { action_.SetGroupIndex(2); }, false},
      {"checked", [this] { action_.SetChecked(true); }, false},
  };
  for (const auto& setter : setters) {
    SCOPED_TRACE(setter.name);
    const qsizetype before = changed.count();
    const qsizetype imagesBefore = images.count();
    setter.set();
    EXPECT_GT(changed.count(), before);
    EXPECT_EQ(images.count(), imagesBefore + (setter.image ? 1 : 0));
    const qsizetype after = changed.count();
    setter.set();
    EXPECT_EQ(changed.count(), after) << "an unchanged value says nothing";
  }
  EXPECT_EQ(action_.ShortCut(), scCtrl | 'O');
  EXPECT_EQ(action_.Hint(), "Another hint");
  EXPECT_TRUE(action_.Checked());
}

// A bare action with only a caption must report an empty hint.
TEST_F(Actions, HintIsNotTheCaption) {
  TAction bare;
  bare.SetCaption("&Save");
  EXPECT_EQ(bare.Hint(), "") << "Qt's tool tip falls back on the caption; the hint does not";
}

// Triggering the action passes the action as the sender. A click on a linked button passes the
// button instead, because the click event runs the action's handler.
TEST_F(Actions, ExecuteRunsOnTriggerAndThroughTheClientsEvent) {
  action_.trigger();
  ASSERT_EQ(runs_.size(), 1u);
  EXPECT_EQ(runs_[0], &action_);
  auto* button = new ActionButton(&window_);
  button->SetAction(&action_);
  button->Click();
  ASSERT_EQ(runs_.size(), 2u);
  EXPECT_EQ(runs_[1], button) << "the client runs the handler as its own event";
  // A new handler of the action is the one a linked client runs.
  std::string ran;
  // The action's current handler is looked up at click time, so replacing it is enough for the
  // button to pick up the new one.
  action_.OnExecute = [&ran](QObject*) { ran = "new"; };
  button->Click();
  EXPECT_EQ(ran, "new");
  EXPECT_TRUE(button->ActionLink()->IsOnExecuteLinked());
  // Giving the button its own click handler breaks the execute link.
  button->OnClick = [](QObject*) {};
  EXPECT_FALSE(button->ActionLink()->IsOnExecuteLinked());
}

TEST_F(Actions, TyingTakesTheValuesOnlyDefaultsWhileLoading) {
  struct Case {
    const char* name;
    bool loading;
    QString ownHint;
    int ownHelp;
    QString expectHint;
    int expectHelp;
    QString expectCaption;
  };
  // Outside loading, every value is taken. While loading, a control's non-default hint and help
  // context survive, but empty or zero values are replaced. The caption is taken in every case.
  const Case cases[] = {
      {"all values", false, "Mine", 7, "Opens a project", 12, "Open"},
      {"loading: the control's own values stay", true, "Mine", 7, "Mine", 7, "Open"},
      {"loading: defaults are replaced", true, "", 0, "Opens a project", 12, "Open"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* button = new ActionButton(&window_);
    button->SetHint(c.ownHint);
    button->SetHelpContext(c.ownHelp);
    // BeginLoad and Loaded bracket SetAction the way a form load would.
    if (c.loading) button->BeginLoad();
    button->SetAction(&action_);
    if (c.loading) button->Loaded();
    EXPECT_EQ(button->Hint(), c.expectHint);
    EXPECT_EQ(button->HelpContext(), c.expectHelp);
    EXPECT_EQ(button->windowTitle(), c.expectCaption);
    EXPECT_EQ(button->Action(), &action_);
  }
}

// Setting the button's own hint unlinks only the hint. Disabling the action disables the button
// and keeps the enabled link.
TEST_F(Actions, LinkAnswersAndEveryChangeRetakesTheValues) {
  auto* button = new ActionButton(&window_);
  button->SetAction(&action_);
  TActionLink& link = *button->ActionLink();
  EXPECT_TRUE(link.IsHintLinked());
  EXPECT_TRUE(link.IsEnabledLinked());
  EXPECT_TRUE(link.IsVisibleLinked());
  button->SetHint("Mine");
  EXPECT_FALSE(link.IsHintLinked());
  action_.SetEnabled(false);
  EXPECT_FALSE(button->isEnabled());
  EXPECT_TRUE(link.IsEnabledLinked());
  // After any change the control takes all of the action's values again,
  // its own hint included.
  action_.SetHelpContext(40);
  EXPECT_EQ(button->HelpContext(), 40);
  EXPECT_EQ(button->Hint(), "Opens a project");
}

// OwnEnabled and OwnVisible report only the widget's own setting and ignore a disabled or hidden
// parent.
TEST_F(Actions, OwnSettingsLeaveTheParentsOut) {
  auto* parent = new QWidget(&window_);
  auto* child = new QWidget(parent);
  parent->setEnabled(false);
  parent->hide();
  EXPECT_TRUE(OwnEnabled(*child)) << "disabled only through its parent";
  EXPECT_TRUE(OwnVisible(*child)) << "hidden only through its parent";
  EXPECT_FALSE(OwnEnabled(*parent));
  EXPECT_FALSE(OwnVisible(*parent));
  child->setEnabled(false);
  parent->setEnabled(true);
  EXPECT_FALSE(OwnEnabled(*child)) << "disabled by itself";
}

// Tied while loading inside a disabled panel, a control takes a disabled
// action's state as its own, and keeps it when the panel is enabled.
TEST_F(Actions, LoadingInADisabledParentTakesTheEnabledState) {
  // The action is disabled before the button is tied inside a disabled panel. The button must stay
  // disabled once the panel is enabled.
  action_.SetEnabled(false);
  auto* panel = new QWidget(&window_);
  panel->setEnabled(false);
  auto* button = new ActionButton(panel);
  button->BeginLoad();
  button->SetAction(&action_);
  button->Loaded();
  panel->setEnabled(true);
  EXPECT_FALSE(button->isEnabled());
  EXPECT_TRUE(button->ActionLink()->IsEnabledLinked());
}

// When the action goes out of scope, the button's action becomes null and its hint is no longer
// linked. Setting a null action then removes the link object itself.
TEST_F(Actions, ALinkLetsGoOfADestroyedAction) {
  auto* button = new ActionButton(&window_);
  {
    TAction passing;
    button->SetAction(&passing);
    EXPECT_EQ(button->Action(), &passing);
  }
  EXPECT_EQ(button->Action(), nullptr);
  EXPECT_FALSE(button->ActionLink()->IsHintLinked());
  button->SetAction(nullptr);
  EXPECT_EQ(button->ActionLink(), nullptr);
}

}  // namespace

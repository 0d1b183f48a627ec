#pragma once
#include <memory>

#include "platform/Action.h"
#include "platform/ActionLink.h"
#include "platform/Control.h"

// A control that can be tied to an action: it takes the action's values
// when tied and again after every change of the action (ActionChange), and
// keeps a link of its own kind (CreateActionLink) that answers which of its
// values are the action's.
class TActionClient {
 public:
  virtual ~TActionClient() = default;
  TActionClient(const TActionClient&) = delete;
  TActionClient& operator=(const TActionClient&) = delete;

  TAction* Action() const { return link_ ? link_->Action() : nullptr; }
  TActionLink* ActionLink() const { return link_.get(); }
  // nullptr unties the control; it keeps the values it has. Tied while it
  // is being set up (Control::IsLoading), the control takes only the values
  // it still holds at their defaults.
  void SetAction(TAction* action);

 protected:
  explicit TActionClient(Control& control) : control_(control) {}

  virtual std::unique_ptr<TActionLink> CreateActionLink() = 0;
  // With checkDefaults a value is taken only where the control still holds
  // its default.
  virtual void ActionChange(TAction& action, bool checkDefaults) = 0;

 private:
  Control& control_;
  std::unique_ptr<TActionLink> link_;
};

// What every control takes from its action: caption (while empty or the
// control's name), enabled state (while enabled), hint (while empty), help
// topic (while 0), visibility (while visible) and, as its click event, the
// action's OnExecute (while it has none); each without condition when
// checkDefaults is false.
void ControlActionChange(Control& control, TNotifyEvent& onClick, const TAction& action, bool checkDefaults);

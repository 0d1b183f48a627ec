/*
 * Follows one action through its changed and destroyed signals, passes each value that differs
 * from the last snapshot to a virtual setter, then tells the client. The control link decides per
 * value whether the control still shows what the action last gave it, and writes the control only
 * then.
 */
#include "platform/ActionLink.h"

TActionValues ValuesOf(const TAction& action) {
  return {action.Caption(),    action.Hint(),    action.ImageIndex(), action.ShortCut(),  action.HelpContext(),
          action.Enabled(),    action.Visible(), action.Checked(),    action.GroupIndex()};
}

TActionLink::~TActionLink() { Release(); }

void TActionLink::Release() {
  // Both connections are cut before the pointer is cleared, so neither lambda runs for this link
  // afterwards.
  QObject::disconnect(changed_);
  QObject::disconnect(destroyed_);
  action_ = nullptr;
}

void TActionLink::SetAction(TAction* action) {
  if (action == action_) return;
  Release();
  if (!action) return;
  action_ = action;
  // The snapshot taken when tied is what the first change is compared with.
  linked_ = ValuesOf(*action);
  changed_ = QObject::connect(action, &QAction::changed, [this] { ActionChanged(); });
  destroyed_ = QObject::connect(action, &QObject::destroyed, [this] { Release(); });
}

void TActionLink::ActionChanged() {
  const TActionValues now = ValuesOf(*action_);
  // Each value is passed on while the answers still see the previous one.
  if (now.Caption != linked_.Caption) SetCaption(now.Caption);
  if (now.Hint != linked_.Hint) SetHint(now.Hint);
  if (now.ImageIndex != linked_.ImageIndex) SetImageIndex(now.ImageIndex);
  if (now.ShortCut != linked_.ShortCut) SetShortCut(now.ShortCut);
  if (now.HelpContext != linked_.HelpContext) SetHelpContext(now.HelpContext);
  if (now.Enabled != linked_.Enabled) SetEnabled(now.Enabled);
  if (now.Visible != linked_.Visible) SetVisible(now.Visible);
  if (now.Checked != linked_.Checked) SetChecked(now.Checked);
  if (now.GroupIndex != linked_.GroupIndex) SetGroupIndex(now.GroupIndex);
  // Updated only after every setter ran, so each Is...Linked answer still compared against the old
  // value.
  linked_ = now;
  if (OnChange) OnChange(*action_);
}

TControlActionLink::TControlActionLink(Control& client, TNotifyEvent* onClick)
    : client_(client), onClick_(onClick) {}

bool TControlActionLink::IsCaptionLinked() const {
  // Example: the action's caption changes from Open to Save; a control titled Open follows to
  // Save, while one titled Close keeps Close.
  return TActionLink::IsCaptionLinked() && client_.Widget().windowTitle() == Linked().Caption;
}

bool TControlActionLink::IsEnabledLinked() const {
  return TActionLink::IsEnabledLinked() && OwnEnabled(client_.Widget()) == Linked().Enabled;
}

bool TControlActionLink::IsHelpContextLinked() const {
  return TActionLink::IsHelpContextLinked() && client_.HelpContext() == Linked().HelpContext;
}

bool TControlActionLink::IsHintLinked() const {
  return TActionLink::IsHintLinked() && client_.Hint() == Linked().Hint;
}

bool TControlActionLink::IsVisibleLinked() const {
  return TActionLink::IsVisibleLinked() && OwnVisible(client_.Widget()) == Linked().Visible;
}

bool TControlActionLink::IsOnExecuteLinked() const {
  // The click event counts as linked only while it is the execute handler of this very action; a
  // link given no event is never linked.
  return TActionLink::IsOnExecuteLinked() && onClick_ && IsActionExecute(*onClick_, Action());
}

void TControlActionLink::SetCaption(const QString& value) {
  if (IsCaptionLinked()) client_.Widget().setWindowTitle(value);
}

void TControlActionLink::SetEnabled(bool value) {
  if (IsEnabledLinked()) client_.Widget().setEnabled(value);
}

void TControlActionLink::SetHelpContext(int value) {
  if (IsHelpContextLinked()) client_.SetHelpContext(value);
}

void TControlActionLink::SetHint(const QString& value) {
  if (IsHintLinked()) client_.SetHint(value);
}

void TControlActionLink::SetVisible(bool value) {
  if (IsVisibleLinked()) SetOwnVisible(client_.Widget(), value);
}

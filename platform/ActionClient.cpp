/*
 * Ties a control to one action through a link made on first use, and copies an action's caption,
 * enabled state, hint, help topic, visibility and click event onto a control, either outright or
 * only where the control still holds its default.
 */
#include "platform/ActionClient.h"

void TActionClient::SetAction(TAction* action) {
  if (!action) {
    link_.reset();
    return;
  }
  if (action == Action()) return;
  if (!link_) link_ = CreateActionLink();
  // Set again on every tie, so later changes of the action reach ActionChange without the default
  // check.
  link_->OnChange = [this](TAction& changed) { ActionChange(changed, false); };
  link_->SetAction(action);
  ActionChange(*action, control_.IsLoading());
}

void ControlActionChange(Control& control, TNotifyEvent& onClick, const TAction& action, bool checkDefaults) {
  QWidget& widget = control.Widget();
  const QString caption = widget.windowTitle();
  if (!checkDefaults || caption.isEmpty() || caption == widget.objectName()) widget.setWindowTitle(action.Caption());
  if (!checkDefaults || OwnEnabled(widget)) widget.setEnabled(action.Enabled());
  if (!checkDefaults || control.Hint().isEmpty()) control.SetHint(action.Hint());
  if (!checkDefaults || control.HelpContext() == 0) control.SetHelpContext(action.HelpContext());
  if (!checkDefaults || OwnVisible(widget)) SetOwnVisible(widget, action.Visible());
  if (!checkDefaults || !onClick) onClick = TActionExecute{const_cast<TAction*>(&action)};
}

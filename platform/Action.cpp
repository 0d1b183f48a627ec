/*
 * Implements TAction over QAction. Each setter returns early on an unchanged value; otherwise it
 * stores the value and emits changed(), with image changes also emitting ImageChanged(), so links
 * follow only real changes. Triggering runs OnExecute with the action as sender, and
 * TActionExecute forwards to the action's handler at call time.
 */
#include "platform/Action.h"

#include "platform/ShortCuts.h"

TAction::TAction(QObject* parent) : QAction(parent) {
  connect(this, &QAction::triggered, this, [this] {
    // The handler is looked up at each trigger, so replacing OnExecute later takes effect and an
    // empty one does nothing.
    if (OnExecute) OnExecute(this);
  });
}

void TAction::SetHint(const QString& hint) {
  if (hint == hint_) return;
  hint_ = hint;
  // Sets off changed() itself.
  setToolTip(hint);
}

void TAction::SetChecked(bool checked) {
  if (checked == isChecked()) return;
  // Qt ignores setChecked on a non-checkable action, so checkability is set first;
  // SetChecked(false) on an unchecked action returns early and leaves it non-checkable.
  setCheckable(true);
  setChecked(checked);
}

void TAction::SetImages(ImageList* images) {
  if (images_ == images) return;
  images_ = images;
  emit ImageChanged();
  Changed();
}

void TAction::SetImageIndex(int index) {
  if (imageIndex_ == index) return;
  imageIndex_ = index;
  emit ImageChanged();
  Changed();
}

TShortCut TAction::ShortCut() const { return KeySequenceToShortCut(shortcut()); }

void TAction::SetShortCut(TShortCut shortcut) { setShortcut(ShortCutToKeySequence(shortcut)); }

void TAction::SetHelpContext(int context) {
  if (helpContext_ == context) return;
  helpContext_ = context;
  Changed();
}

void TAction::SetGroupIndex(int group) {
  if (groupIndex_ == group) return;
  groupIndex_ = group;
  Changed();
}

void TActionExecute::operator()(QObject* sender) const {
  // The QPointer turns null once the action is destroyed, and the call then does nothing.
  if (Action && Action->OnExecute) Action->OnExecute(sender);
}

bool IsActionExecute(const TNotifyEvent& event, const TAction* action) {
  const auto* forwarder = event.target<TActionExecute>();
  // Only a forwarder aimed at this very action counts; a forwarder for another action or an
  // ordinary handler does not.
  return forwarder && action && forwarder->Action == action;
}

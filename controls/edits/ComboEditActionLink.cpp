/*
 * Links a combo edit's button to an action. Each hint, image or click-key update is applied only
 * while the base still counts that property as linked and the edit's current value equals the
 * action's, so a value set on the edit on its own stays. The caption is never linked.
 */
#include "controls/edits/ComboEditActionLink.h"

#include "controls/edits/ComboEdit.h"

// The base is given the edit's OnButtonClick, not a plain click handler.
TVcCustomComboEditActionLink::TVcCustomComboEditActionLink(TVcCustomComboEdit& client)
    : TControlActionLink(client, &client.OnButtonClick), client_(client) {}

bool TVcCustomComboEditActionLink::IsHintLinked() const {
  return TActionLink::IsHintLinked() && client_.ButtonHint() == Linked().Hint;
}

bool TVcCustomComboEditActionLink::IsImageIndexLinked() const {
  return TActionLink::IsImageIndexLinked() && client_.ImageIndex() == Linked().ImageIndex;
}

bool TVcCustomComboEditActionLink::IsShortCutLinked() const {
  return TActionLink::IsShortCutLinked() && client_.ClickKey() == Linked().ShortCut;
}

void TVcCustomComboEditActionLink::SetHint(const QString& value) {
  // A hint that already differs from the action's belongs to the edit and is left as it is.
  if (IsHintLinked()) client_.SetButtonHint(value);
}

void TVcCustomComboEditActionLink::SetImageIndex(int value) {
  if (IsImageIndexLinked()) client_.SetImageIndex(value);
}

void TVcCustomComboEditActionLink::SetShortCut(TShortCut value) {
  if (IsShortCutLinked()) client_.SetClickKey(value);
}

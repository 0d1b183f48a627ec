/*
 * Passes an action's values to a speed button only while the button still matches them: each Set
 * call forwards its value only when the matching Is...Linked test holds. The image variant adds an
 * ImageIndex test on top of the speed-button tests.
 */
#include "controls/buttons/SpeedButtonActionLinks.h"

#include "controls/buttons/ImageSpeedButton.h"

TVcSpeedButtonActionLink::TVcSpeedButtonActionLink(TVcCustomSpeedButton& client)
    : TControlActionLink(client, &client.OnClick), client_(client) {}

bool TVcSpeedButtonActionLink::IsCheckedLinked() const {
  // Checked reaches Down only for a grouped button that may go all up and whose Down still equals
  // the linked action's Checked. A button whose Down has drifted from Checked therefore ignores
  // SetChecked.
  return TActionLink::IsCheckedLinked() && client_.GroupIndex() != 0 && client_.AllowAllUp() &&
         client_.Down() == Linked().Checked;
}

bool TVcSpeedButtonActionLink::IsGroupIndexLinked() const {
  // Only a button still in the action's current group takes a new group index.
  return client_.GroupIndex() == Linked().GroupIndex;
}

void TVcSpeedButtonActionLink::SetChecked(bool value) {
  if (IsCheckedLinked()) client_.SetDown(value);
}

void TVcSpeedButtonActionLink::SetGroupIndex(int value) {
  if (IsGroupIndexLinked()) client_.SetGroupIndex(value);
}

TVcImageSpeedButtonActionLink::TVcImageSpeedButtonActionLink(TVcImageSpeedButton& client)
    : TVcSpeedButtonActionLink(client), client_(client) {}

bool TVcImageSpeedButtonActionLink::IsImageIndexLinked() const {
  return TActionLink::IsImageIndexLinked() && client_.ImageIndex() == Linked().ImageIndex;
}

void TVcImageSpeedButtonActionLink::SetImageIndex(int value) {
  if (IsImageIndexLinked()) client_.SetImageIndex(value);
}

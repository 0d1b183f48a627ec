/*
 * Keeps the flat-look settings for one widget and repaints that widget when a setting really
 * changes.
 */
#include "controls/flat/FlatLook.h"

#include "controls/core/flat/VersionText.h"

namespace {

constexpr std::uint16_t kVersion = 282;

}  // namespace

// This is the shared setter for the bool flags. An unchanged value returns without calling update,
// so repeated hover events cause no repaint.
void FlatLook::Changed(bool& setting, bool value) {
  if (setting == value) return;
  setting = value;
  control_.update();
}

void FlatLook::SetActivate(bool activate) { Changed(activate_, activate); }
void FlatLook::SetFlat(bool flat) { Changed(flat_, flat); }
void FlatLook::SetShowBorder(bool show) { Changed(showBorder_, show); }
void FlatLook::SetMouseInControl(bool inside) { Changed(mouseInControl_, inside); }

void FlatLook::SetBorderColor(TColor color) {
  if (borderColor_ == color) return;
  borderColor_ = color;
  control_.update();
}

std::string FlatLook::Version() const { return VersionText(kVersion); }

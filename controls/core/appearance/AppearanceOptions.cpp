/*
 * Holds the setters of the option objects that do more than store a value: colours kept alongside
 * their RGB form, values held to a range, and label shadow and highlight derived from a base
 * colour.
 */
#include "controls/core/appearance/AppearanceOptions.h"

#include <algorithm>

void TVcgTwainColors::SetFromColor(TColor color) {
  if (fromColor_ == color) return;
  fromColor_ = color;
  // RGBFrom is recomputed on every change of FromColor, so the two never disagree.
  rgbFrom_ = ColorToRGB(color);
  Changed();
}

void TVcgTwainColors::SetToColor(TColor color) {
  if (toColor_ == color) return;
  toColor_ = color;
  rgbTo_ = ColorToRGB(color);
  Changed();
}

void TVcgGradient::SetSteps(int steps) { Store(steps_, std::clamp(steps, 1, 255)); }

void TVcgIllumination::SetShadowDepth(int depth) { Store(shadowDepth_, std::max(0, depth)); }

void TVcgCustomLabelColors::DeriveAutomaticColors(TColor base) {
  const TColor rgb = ColorToRGB(base);
  // Each channel moves by the same amount and is clamped to 0..255; e.g. base RGB(100, 30, 250)
  // with shift 40 gives RGB(140, 70, 255).
  const auto shifted = [rgb](int by) {
    return RGB(std::clamp(ColorRedByte(rgb) + by, 0, 255), std::clamp(ColorGreenByte(rgb) + by, 0, 255),
               std::clamp(ColorBlueByte(rgb) + by, 0, 255));
  };
  if (automaticShadow_) SetShadow(shifted(-shadowShift_));
  if (automaticHighlight_) SetHighlight(shifted(highlightShift_));
}

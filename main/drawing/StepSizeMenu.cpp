/*
 * Ticks a step-size item when the editor's step, rounded to three significant digits, formats to
 * the item's caption.
 */
#include "main/drawing/StepSizeMenu.h"

#include <cmath>

#include "platform/core/NumberText.h"

bool StepSizeChecked(const StepSizeItem& element, double step) {
  if (!std::isfinite(step)) return false;
  double rounded = step;
  if (step != 0) {
    // For example 0.123456: floor(log10) is -1, so the scale is 1000 and the step rounds to 0.123.
    const double scale = std::pow(10.0, 2 - std::floor(std::log10(std::fabs(step))));
    rounded = std::round(step * scale) / scale;
  }
  return FormatGeneral(rounded, '.') == element.Caption;
}

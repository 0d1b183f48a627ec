/*
 * Rewrites each '.' as DecimalSeparator() and leaves other characters unchanged.
 */
#include "model/ImportNumberText.h"

#include <algorithm>

#include "platform/core/NumberText.h"

std::string PontbolTizedesJel(std::string text) {
  std::replace(text.begin(), text.end(), '.', DecimalSeparator());
  return text;
}

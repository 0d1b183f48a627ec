/*
 * Checks a file name for being non-empty and free of forbidden characters.
 */
#include "controls/core/utilities/FileNames.h"

bool IsValidFileName(std::string_view name) {
  // The explicit length 7 keeps the final NUL inside the forbidden set.
  static constexpr std::string_view kForbidden("<>\"?*|\0", 7);
  return !name.empty() && name.find_first_of(kForbidden) == std::string_view::npos;
}

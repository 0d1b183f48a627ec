#pragma once
#include <string>
#include <string_view>

#include "platform/core/TextLayout.h"

// Texts shortened to a width in pixels, measured with the given metrics.

// A path with "..." in place of as much of its folder part as needed; the
// last name stays whole while it fits at all. A path that fits comes back
// unchanged.
std::u16string FitPathToWidth(std::u16string_view path, int maxWidth, const TextMetrics& metrics);

// A text with its end cut and "..." appended, at least two characters at
// the first cut, one more at each further one; "..." alone when nothing of
// it fits. A text that fits comes back unchanged.
std::u16string FitTextToWidth(std::u16string_view text, int maxWidth, const TextMetrics& metrics);

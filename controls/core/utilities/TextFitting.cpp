/*
 * Shortens text to a pixel width in two ways: paths through the text layout's path ellipsis, and
 * plain text by cutting characters off the end and measuring each attempt.
 */
#include "controls/core/utilities/TextFitting.h"

#include <algorithm>

std::u16string FitPathToWidth(std::u16string_view path, int maxWidth, const TextMetrics& metrics) {
  const TRect room{0, 0, maxWidth, metrics.LineHeight};
  const TextLayout layout =
      LayOutText(path, room, DT_SINGLELINE | DT_CALCRECT | DT_NOPREFIX | DT_PATH_ELLIPSIS | DT_MODIFYSTRING, metrics);
  // Without a modified string from the layout, the path is returned as given.
  return layout.ModifiedText.value_or(std::u16string(path));
}

std::u16string FitTextToWidth(std::u16string_view text, int maxWidth, const TextMetrics& metrics) {
  std::u16string fitted(text);
  const std::size_t length = text.size();
  // Example: a too-wide "Hello" tries "Hel...", "He...", "H..." and then "...". An empty text
  // returns empty.
  for (std::size_t cut = 1; cut <= length && metrics.Width(fitted) > maxWidth;) {
    ++cut;
    fitted = std::u16string(text.substr(0, length - std::min(cut, length)));
    fitted += u"...";
  }
  return fitted;
}

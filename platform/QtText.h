#pragma once
#include <QString>

#include <cstddef>
#include <string_view>

// Text between Qt's strings and the UTF-16 views the layout code works on,
// without copying; a view lives no longer than its string.
inline std::u16string_view ViewOf(const QString& text) {
  return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())};
}
inline QString ToQString(std::u16string_view text) {
  return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

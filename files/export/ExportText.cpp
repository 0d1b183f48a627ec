/*
 * Holds the out-of-line parts of ExportText: numbers through std::to_chars, text that needs the
 * code-page conversion, and handing bytes to the sink. Every Put calls BeginLine before writing,
 * so a line prefix lands ahead of any padding.
 */
#include "files/export/ExportText.h"

#include <charconv>

#include "platform/core/Cp1250.h"

std::string IntText(std::int64_t number) {
  // 24 characters hold any 64-bit integer, which needs at most 20 including its sign.
  char digits[24];
  const auto result = std::to_chars(std::begin(digits), std::end(digits), number);
  return std::string(digits, result.ptr);
}

int DecimalDigits(std::int64_t count) {
  int digits = 1;
  // Divides by ten until a single digit is left: 1234 passes 1234, 123 and 12, giving 4.
  for (std::int64_t n = count < 0 ? -count : count; n >= 10; n /= 10) ++digits;
  return digits;
}

void ExportText::AppendConverted(std::string_view utf8) { buffer_ += cp1250::FromUtf8(utf8); }

ExportText& ExportText::Put(std::int64_t number) {
  BeginLine();
  char digits[24];
  const auto result = std::to_chars(std::begin(digits), std::end(digits), number);
  buffer_.append(digits, result.ptr);
  return *this;
}

ExportText& ExportText::PutRightConverted(std::string_view utf8, std::size_t width) {
  // Converting first makes the padding count code-page bytes, one per character, rather than UTF-8
  // bytes.
  const std::string bytes = cp1250::FromUtf8(utf8);
  BeginLine();
  if (bytes.size() < width) Blanks(width - bytes.size());
  buffer_ += bytes;
  return *this;
}

ExportText& ExportText::PutRight(std::int64_t number, std::size_t width) {
  char digits[24];
  const auto result = std::to_chars(std::begin(digits), std::end(digits), number);
  const auto length = static_cast<std::size_t>(result.ptr - digits);
  BeginLine();
  if (length < width) Blanks(width - length);
  buffer_.append(digits, result.ptr);
  return *this;
}

void ExportText::SetLinePrefix(std::string utf8) { prefix_ = cp1250::FromUtf8(utf8); }

void ExportText::Flush() {
  // Does nothing without a sink, so a text without one keeps everything in Bytes().
  if (!sink_ || buffer_.empty()) return;
  sink_(buffer_);
  buffer_.clear();
}

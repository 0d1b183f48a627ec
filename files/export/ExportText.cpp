#include "files/export/ExportText.h"

#include <algorithm>
#include <charconv>

#include "platform/core/Cp1250.h"

namespace {

constexpr std::size_t kFlushSize = 1 << 20;

bool IsAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

}  // namespace

std::string IntText(std::int64_t number) {
  char digits[24];
  const auto result = std::to_chars(std::begin(digits), std::end(digits), number);
  return std::string(digits, result.ptr);
}

int DecimalDigits(std::int64_t count) {
  int digits = 1;
  for (std::int64_t n = count < 0 ? -count : count; n >= 10; n /= 10) ++digits;
  return digits;
}

ExportText& ExportText::Put(std::string_view utf8) {
  BeginLine();
  if (IsAscii(utf8))
    buffer_.append(utf8);
  else
    buffer_ += cp1250::FromUtf8(utf8);
  return *this;
}

ExportText& ExportText::Put(std::int64_t number) {
  BeginLine();
  char digits[24];
  const auto result = std::to_chars(std::begin(digits), std::end(digits), number);
  buffer_.append(digits, result.ptr);
  return *this;
}

ExportText& ExportText::PutRight(std::string_view utf8, std::size_t width) {
  // One look at the text: ASCII, as every number is, goes in unconverted.
  std::string converted;
  const std::string_view bytes = IsAscii(utf8) ? utf8 : std::string_view(converted = cp1250::FromUtf8(utf8));
  BeginLine();
  if (bytes.size() < width) Blanks(width - bytes.size());
  buffer_.append(bytes);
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

ExportText& ExportText::EndLine() {
  BeginLine();
  buffer_ += lineEnd_;
  atLineStart_ = true;
  MaybeFlush();
  return *this;
}

void ExportText::SetLinePrefix(std::string utf8) { prefix_ = cp1250::FromUtf8(utf8); }

void ExportText::MaybeFlush() {
  if (sink_ && buffer_.size() >= kFlushSize) Flush();
}

void ExportText::Flush() {
  if (!sink_ || buffer_.empty()) return;
  sink_(buffer_);
  buffer_.clear();
}

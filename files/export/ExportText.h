#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

// The text of an export as it goes to the file: Windows-1250 bytes, every
// line ended by CR LF unless the format asks for LF alone. Text is handed
// over in UTF-8 and converted here. Without a sink everything stays in
// memory (Bytes()); with one, the bytes are handed on in large blocks as
// they accumulate.
class ExportText {
 public:
  using Sink = std::function<void(std::string_view bytes)>;

  ExportText() = default;
  explicit ExportText(Sink sink) : sink_(std::move(sink)) {}

  // Appends to the current line. The ASCII path, which every number and
  // keyword takes, sits inline: a large export puts tens of millions.
  ExportText& Put(std::string_view utf8) {
    BeginLine();
    if (IsAscii(utf8)) buffer_.append(utf8);
    else AppendConverted(utf8);
    return *this;
  }
  ExportText& Put(std::int64_t number);
  // Right-aligns in a field of `width`; a longer text is written whole.
  ExportText& PutRight(std::string_view utf8, std::size_t width) {
    if (!IsAscii(utf8)) return PutRightConverted(utf8, width);
    BeginLine();
    if (utf8.size() < width) buffer_.append(width - utf8.size(), ' ');
    buffer_.append(utf8);
    return *this;
  }
  ExportText& PutRight(std::int64_t number, std::size_t width);
  // Ends the current line.
  ExportText& EndLine() {
    BeginLine();
    buffer_.append(lineEnd_);
    atLineStart_ = true;
    if (sink_ && buffer_.size() >= kFlushSize) Flush();
    return *this;
  }
  // Text put in front of every line begun from now on, an empty line too.
  void SetLinePrefix(std::string utf8);
  // Lines ended from now on end with LF alone.
  void UseLfLineEnds() { lineEnd_ = "\n"; }
  // Writes a whole line.
  ExportText& Line(std::string_view utf8) { return Put(utf8).EndLine(); }

  // Hands everything still buffered to the sink.
  void Flush();
  // The bytes not yet handed to a sink: the whole text when there is none.
  const std::string& Bytes() const { return buffer_; }

 private:
  void Blanks(std::size_t count) {
    BeginLine();
    buffer_.append(count, ' ');
  }
  void BeginLine() {
    if (atLineStart_ && !prefix_.empty()) buffer_ += prefix_;
    atLineStart_ = false;
  }
  static bool IsAscii(std::string_view text) {
    for (const char c : text)
      if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
  }
  void AppendConverted(std::string_view utf8);
  ExportText& PutRightConverted(std::string_view utf8, std::size_t width);

  static constexpr std::size_t kFlushSize = 1 << 20;
  std::string buffer_;
  Sink sink_;
  std::string prefix_;  // in the code page
  std::string_view lineEnd_ = "\r\n";
  bool atLineStart_ = true;
};

// The text of a whole number.
std::string IntText(std::int64_t number);
// The number of decimal digits of a count (1 for 0 to 9).
int DecimalDigits(std::int64_t count);

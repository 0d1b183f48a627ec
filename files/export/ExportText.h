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

  // Appends to the current line.
  ExportText& Put(std::string_view utf8);
  ExportText& Put(std::int64_t number);
  // Right-aligns in a field of `width`; a longer text is written whole.
  ExportText& PutRight(std::string_view utf8, std::size_t width);
  ExportText& PutRight(std::int64_t number, std::size_t width);
  // Ends the current line.
  ExportText& EndLine();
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
  void MaybeFlush();

  std::string buffer_;
  Sink sink_;
  std::string prefix_;  // in the code page
  const char* lineEnd_ = "\r\n";
  bool atLineStart_ = true;
};

// The text of a whole number.
std::string IntText(std::int64_t number);
// The number of decimal digits of a count (1 for 0 to 9).
int DecimalDigits(std::int64_t count);

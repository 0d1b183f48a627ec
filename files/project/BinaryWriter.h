#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/Colors.h"

// Builds the bytes of a project or solid file: little-endian fields, each
// with its own width, no padding.
class BinaryWriter {
 public:
  void U8(std::uint8_t value) { bytes_.push_back(static_cast<char>(value)); }
  void Char(char value) { bytes_.push_back(value); }
  void I32(std::int32_t value) { Raw32(static_cast<std::uint32_t>(value)); }
  void Color(TColor value) { Raw32(value); }
  // Infinite and NaN values raise std::range_error.
  void F32(float value);
  void F64(double value);
  // Length, then for a non-empty text one 0x00 byte and the Windows-1250
  // bytes of the UTF-8 text.
  void String(std::string_view utf8);
  // A count of records; the file format has no room for more than 2^31-1.
  void Count(std::size_t count);

  const std::string& Bytes() const { return bytes_; }
  std::string TakeBytes() { return std::move(bytes_); }
  void Reserve(std::size_t bytes) { bytes_.reserve(bytes); }

 private:
  void Raw32(std::uint32_t value);

  std::string bytes_;
};

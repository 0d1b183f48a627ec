#pragma once
#include <bit>
#include <cmath>
#include <cstdint>
#include <span>
#include <string>

#include "platform/core/Colors.h"
#include "platform/core/CoordinateBound.h"

// Reads the fields of a project or solid file from bytes held in memory.
// Every read is checked: a read past the end, a negative count, a count whose
// records cannot fit into the bytes left and a non-finite float raise
// FileFormatError, so nothing is allocated for data the file cannot hold.
class BinaryReader {
 public:
  explicit BinaryReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  // The fixed-size fields sit inline: a large file reads millions of them.
  std::uint8_t U8() { return *Take(1); }
  // An 8-bit flag: any non-zero byte reads as 1.
  std::uint8_t Flag() { return U8() != 0 ? 1 : 0; }
  char Char() { return static_cast<char>(U8()); }
  std::int32_t I32() { return static_cast<std::int32_t>(Le32(Take(4))); }
  TColor Color() { return Le32(Take(4)); }
  float F32() {
    const float value = std::bit_cast<float>(Le32(Take(4)));
    if (!std::isfinite(value)) NotANumber();
    return value;
  }
  // A coordinate or constant value: an F32 within the coordinate bound.
  float Coordinate() {
    const float value = F32();
    if (!WithinCoordinateBound(value)) NotANumber();
    return value;
  }
  // Read as stored; the caller judges the value (versions).
  double F64();
  // Length, then for a positive length one discarded byte and the text in
  // Windows-1250, returned as UTF-8. A length of 0 or less is the empty text.
  std::string String();
  // An i32 count of records each taking at least `minRecordBytes` bytes.
  std::size_t Count(std::size_t minRecordBytes);
  // A one-byte count (the layer list).
  std::size_t ByteCount(std::size_t minRecordBytes);

  std::size_t Remaining() const { return bytes_.size() - pos_; }

 private:
  static std::uint32_t Le32(const std::uint8_t* p) {
    return std::uint32_t{p[0]} | std::uint32_t{p[1]} << 8 | std::uint32_t{p[2]} << 16 | std::uint32_t{p[3]} << 24;
  }
  const std::uint8_t* Take(std::size_t n) {
    if (n > Remaining()) PastTheEnd();
    const std::uint8_t* p = bytes_.data() + pos_;
    pos_ += n;
    return p;
  }
  [[noreturn]] static void PastTheEnd();
  [[noreturn]] static void NotANumber();
  void CheckFits(std::size_t count, std::size_t minRecordBytes) const;

  std::span<const std::uint8_t> bytes_;
  std::size_t pos_ = 0;
};

#pragma once
#include <bit>
#include <cmath>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/core/Colors.h"
#include "platform/core/CoordinateBound.h"

class FileReadAhead;
class InputFile;

namespace binary_detail {
[[noreturn]] void NotANumber();
inline std::uint32_t Le32(const std::uint8_t* p) {
  return std::uint32_t{p[0]} | std::uint32_t{p[1]} << 8 | std::uint32_t{p[2]} << 16 | std::uint32_t{p[3]} << 24;
}
}  // namespace binary_detail

// The fixed-size fields of a record whose bytes were taken whole from a
// BinaryReader, read in order without checking the length again: a large
// file reads millions of them. Floats are still checked: a non-finite one
// raises FileFormatError.
class FieldReader {
 public:
  explicit FieldReader(const std::uint8_t* bytes) : p_(bytes) {}

  std::uint8_t U8() { return *p_++; }
  // An 8-bit flag: any non-zero byte reads as 1.
  std::uint8_t Flag() { return U8() != 0 ? 1 : 0; }
  char Char() { return static_cast<char>(U8()); }
  std::int32_t I32() { return static_cast<std::int32_t>(U32()); }
  TColor Color() { return U32(); }
  float F32() {
    const float value = std::bit_cast<float>(U32());
    if (!std::isfinite(value)) binary_detail::NotANumber();
    return value;
  }
  // A coordinate or constant value: an F32 within the coordinate bound.
  float Coordinate() {
    const float value = F32();
    if (!WithinCoordinateBound(value)) binary_detail::NotANumber();
    return value;
  }

 private:
  std::uint32_t U32() {
    const std::uint32_t value = binary_detail::Le32(p_);
    p_ += 4;
    return value;
  }
  const std::uint8_t* p_;
};

// Reads the fields of a project or solid file, from bytes held in memory or
// from a file read piece by piece as the fields are taken. Every read is
// checked: a read past the end, a negative count, a count whose records
// cannot fit into the bytes left and a non-finite float raise
// FileFormatError, so nothing is allocated for data the file cannot hold.
class BinaryReader {
 public:
  explicit BinaryReader(std::span<const std::uint8_t> bytes);
  // The file from its start; its size when opened is where it ends.
  explicit BinaryReader(InputFile& file);
  ~BinaryReader();
  BinaryReader(const BinaryReader&) = delete;
  BinaryReader& operator=(const BinaryReader&) = delete;

  // The next `n` bytes, taken whole: read their fields with a FieldReader.
  const std::uint8_t* Take(std::size_t n) {
    if (n > Held()) Fetch(n);
    const std::uint8_t* p = pos_;
    pos_ += n;
    return p;
  }
  // The next `n` bytes, left to be taken.
  const std::uint8_t* Peek(std::size_t n) {
    if (n > Held()) Fetch(n);
    return pos_;
  }

  std::uint8_t U8() { return *Take(1); }
  std::uint8_t Flag() { return FieldReader(Take(1)).Flag(); }
  char Char() { return static_cast<char>(U8()); }
  std::int32_t I32() { return FieldReader(Take(4)).I32(); }
  TColor Color() { return FieldReader(Take(4)).Color(); }
  float F32() { return FieldReader(Take(4)).F32(); }
  float Coordinate() { return FieldReader(Take(4)).Coordinate(); }
  // Read as stored; the caller judges the value (versions).
  double F64();
  // Length, then for a positive length one discarded byte and the text in
  // Windows-1250, returned as UTF-8. A length of 0 or less is the empty text.
  std::string String();
  // An i32 count of records each taking at least `minRecordBytes` bytes.
  std::size_t Count(std::size_t minRecordBytes) {
    const std::int32_t count = I32();
    if (count < 0) NegativeCount();
    CheckFits(static_cast<std::size_t>(count), minRecordBytes);
    return static_cast<std::size_t>(count);
  }
  // A one-byte count (the layer list).
  std::size_t ByteCount(std::size_t minRecordBytes);

  std::size_t Remaining() const { return Held() + unread_; }

 private:
  std::size_t Held() const { return static_cast<std::size_t>(end_ - pos_); }
  // Makes at least `n` bytes held, reading on from the file.
  void Fetch(std::size_t n);
  // Holds the next piece of the file, `held` joined in front.
  void TakePiece(std::span<const std::uint8_t> held);
  // Without a division: a file reads millions of counts.
  void CheckFits(std::size_t count, std::size_t minRecordBytes) const {
    std::size_t bytes = 0;
    if (__builtin_mul_overflow(count, minRecordBytes, &bytes) || bytes > Remaining()) CountTooLarge();
  }
  [[noreturn]] static void NegativeCount();
  [[noreturn]] static void CountTooLarge();

  const std::uint8_t* pos_;
  const std::uint8_t* end_;
  std::unique_ptr<FileReadAhead> pieces_;
  std::size_t unread_ = 0;  // bytes of the file not yet held
  std::vector<std::uint8_t> gathered_;
};

#pragma once
#include <cstdint>
#include <span>
#include <string>

#include "platform/core/Colors.h"

// Reads the fields of a project or solid file from bytes held in memory.
// Every read is checked: a read past the end, a negative count, a count whose
// records cannot fit into the bytes left and a non-finite float raise
// FileFormatError, so nothing is allocated for data the file cannot hold.
class BinaryReader {
 public:
  explicit BinaryReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  std::uint8_t U8();
  // An 8-bit flag: any non-zero byte reads as 1.
  std::uint8_t Flag() { return U8() != 0 ? 1 : 0; }
  char Char() { return static_cast<char>(U8()); }
  std::int32_t I32();
  TColor Color();
  float F32();
  // A coordinate or constant value: an F32 within the coordinate bound.
  float Coordinate();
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
  const std::uint8_t* Take(std::size_t n);
  void CheckFits(std::size_t count, std::size_t minRecordBytes) const;

  std::span<const std::uint8_t> bytes_;
  std::size_t pos_ = 0;
};

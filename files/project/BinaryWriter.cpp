/*
 * Encodes fields little-endian byte by byte whatever the host's order. It refuses what the readers
 * would reject: non-finite floats and counts above 2^31-1.
 */
#include "files/project/BinaryWriter.h"

#include <bit>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "platform/core/Cp1250.h"

void BinaryWriter::Raw32(std::uint32_t value) {
  const char bytes[4] = {static_cast<char>(value), static_cast<char>(value >> 8),
                         static_cast<char>(value >> 16), static_cast<char>(value >> 24)};
  bytes_.append(bytes, 4);
}

void BinaryWriter::F32(float value) {
  // The readers refuse a file holding such a number, so it is never written.
  if (!std::isfinite(value)) throw std::range_error("A number to be saved is infinite or not a number");
  Raw32(std::bit_cast<std::uint32_t>(value));
}

void BinaryWriter::F64(double value) {
  const auto bits = std::bit_cast<std::uint64_t>(value);
  // The low half goes first, matching the reader, which joins two 32-bit reads. The value is not
  // checked, because the reader takes F64 as stored.
  Raw32(static_cast<std::uint32_t>(bits));
  Raw32(static_cast<std::uint32_t>(bits >> 32));
}

void BinaryWriter::Count(std::size_t count) {
  if (count > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
    throw std::length_error("Too many elements to store in a file");
  I32(static_cast<std::int32_t>(count));
}

void BinaryWriter::String(std::string_view utf8) {
  const std::string bytes = cp1250::FromUtf8(utf8);
  // The count is of Windows-1250 bytes, not UTF-8 ones: "Ré" is 3 UTF-8 bytes but is stored with
  // length 2.
  Count(bytes.size());
  // An empty text is only its zero count, with no 0x00 byte, which is what the reader expects.
  if (bytes.empty()) return;
  bytes_.push_back('\0');
  bytes_ += bytes;
}

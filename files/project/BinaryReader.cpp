#include "files/project/BinaryReader.h"

#include <bit>
#include <cmath>

#include "files/project/FileErrors.h"
#include "platform/core/CoordinateBound.h"
#include "platform/core/Cp1250.h"

namespace {

std::uint32_t Le32(const std::uint8_t* p) {
  return std::uint32_t{p[0]} | std::uint32_t{p[1]} << 8 | std::uint32_t{p[2]} << 16 |
         std::uint32_t{p[3]} << 24;
}

}  // namespace

const std::uint8_t* BinaryReader::Take(std::size_t n) {
  if (n > Remaining()) throw FileFormatError("Unexpected end of file");
  const std::uint8_t* p = bytes_.data() + pos_;
  pos_ += n;
  return p;
}

std::uint8_t BinaryReader::U8() { return *Take(1); }

std::int32_t BinaryReader::I32() { return static_cast<std::int32_t>(Le32(Take(4))); }

TColor BinaryReader::Color() { return Le32(Take(4)); }

float BinaryReader::F32() {
  const float value = std::bit_cast<float>(Le32(Take(4)));
  if (!std::isfinite(value)) throw FileFormatError("Number out of range");
  return value;
}

float BinaryReader::Coordinate() {
  const float value = F32();
  if (!WithinCoordinateBound(value)) throw FileFormatError("Number out of range");
  return value;
}

double BinaryReader::F64() {
  const std::uint8_t* p = Take(8);
  return std::bit_cast<double>(std::uint64_t{Le32(p)} | std::uint64_t{Le32(p + 4)} << 32);
}

std::string BinaryReader::String() {
  const std::int32_t length = I32();
  if (length <= 0) return {};
  const auto n = static_cast<std::size_t>(length);
  CheckFits(n + 1, 1);
  Take(1);
  const auto* text = reinterpret_cast<const char*>(Take(n));
  return cp1250::ToUtf8(std::string_view(text, n));
}

void BinaryReader::CheckFits(std::size_t count, std::size_t minRecordBytes) const {
  if (minRecordBytes != 0 && count > Remaining() / minRecordBytes)
    throw FileFormatError("Count larger than the file");
}

std::size_t BinaryReader::Count(std::size_t minRecordBytes) {
  const std::int32_t count = I32();
  if (count < 0) throw FileFormatError("Negative count");
  CheckFits(static_cast<std::size_t>(count), minRecordBytes);
  return static_cast<std::size_t>(count);
}

std::size_t BinaryReader::ByteCount(std::size_t minRecordBytes) {
  const std::size_t count = U8();
  CheckFits(count, minRecordBytes);
  return count;
}

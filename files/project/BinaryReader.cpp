#include "files/project/BinaryReader.h"

#include "files/project/FileErrors.h"
#include "platform/core/Cp1250.h"

void BinaryReader::PastTheEnd() { throw FileFormatError("Unexpected end of file"); }

void BinaryReader::NotANumber() { throw FileFormatError("Number out of range"); }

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

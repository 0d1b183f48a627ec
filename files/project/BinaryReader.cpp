#include "files/project/BinaryReader.h"

#include <algorithm>
#include <cstring>

#include "files/project/FileAccess.h"
#include "files/project/FileErrors.h"
#include "platform/core/Cp1250.h"

namespace {

// How much of a file is held at a time: large enough that reading costs few
// calls, small enough to stay in the processor's cache.
constexpr std::size_t kPieceBytes = std::size_t{1} << 20;

[[noreturn]] void PastTheEnd() { throw FileFormatError("Unexpected end of file"); }

}  // namespace

void binary_detail::NotANumber() { throw FileFormatError("Number out of range"); }

BinaryReader::BinaryReader(InputFile& file)
    : pos_(nullptr), end_(nullptr), file_(&file), unread_(file.Size()) {}

void BinaryReader::Fetch(std::size_t n) {
  if (n > Remaining()) PastTheEnd();
  // Bytes held in memory from the start have no file behind them, so the
  // check above leaves only a file here.
  const std::size_t held = Held();
  if (buffer_.size() < std::max(n, kPieceBytes)) {
    std::vector<std::uint8_t> larger(std::max(n, kPieceBytes));
    if (held > 0) std::memcpy(larger.data(), pos_, held);
    buffer_.swap(larger);
  } else if (held > 0) {
    std::memmove(buffer_.data(), pos_, held);
  }
  std::size_t have = held;
  const std::size_t wanted = std::min(buffer_.size(), held + unread_);
  while (have < wanted) {
    const std::size_t got = file_->Read(buffer_.data() + have, wanted - have);
    if (got == 0) break;
    have += got;
  }
  unread_ -= have - held;
  pos_ = buffer_.data();
  end_ = pos_ + have;
  // The file grew shorter since it was opened.
  if (have < n) PastTheEnd();
}

double BinaryReader::F64() {
  const std::uint8_t* p = Take(8);
  const std::uint64_t low = binary_detail::Le32(p), high = binary_detail::Le32(p + 4);
  return std::bit_cast<double>(low | high << 32);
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

void BinaryReader::NegativeCount() { throw FileFormatError("Negative count"); }

void BinaryReader::CountTooLarge() { throw FileFormatError("Count larger than the file"); }

std::size_t BinaryReader::ByteCount(std::size_t minRecordBytes) {
  const std::size_t count = U8();
  CheckFits(count, minRecordBytes);
  return count;
}

#include "files/project/BinaryReader.h"

#include "files/project/FileAccess.h"
#include "files/project/FileErrors.h"
#include "files/project/FileReadAhead.h"
#include "platform/core/Cp1250.h"

namespace {

[[noreturn]] void PastTheEnd() { throw FileFormatError("Unexpected end of file"); }

}  // namespace

void binary_detail::NotANumber() { throw FileFormatError("Number out of range"); }

BinaryReader::BinaryReader(std::span<const std::uint8_t> bytes) : pos_(bytes.data()), end_(pos_ + bytes.size()) {}

BinaryReader::BinaryReader(InputFile& file)
    : pos_(nullptr), end_(nullptr), pieces_(std::make_unique<FileReadAhead>(file, file.Size())), unread_(file.Size()) {}

BinaryReader::~BinaryReader() = default;

void BinaryReader::Fetch(std::size_t n) {
  if (n > Remaining()) PastTheEnd();
  // Bytes held in memory from the start have no file behind them, so the
  // check above leaves only a file here. Mostly a field or record runs over
  // into the next piece: what is held joins it.
  if (Held() <= FileReadAhead::kCarryBytes) TakePiece({pos_, Held()});
  // A text or record longer than that: gathered from pieces.
  if (Held() < n) {
    std::vector<std::uint8_t> gathered(pos_, end_);
    while (gathered.size() < n && unread_ > 0) {
      TakePiece({});
      gathered.insert(gathered.end(), pos_, end_);
    }
    gathered_.swap(gathered);
    pos_ = gathered_.data();
    end_ = pos_ + gathered_.size();
  }
  // The file grew shorter since it was opened.
  if (Held() < n) PastTheEnd();
}

void BinaryReader::TakePiece(std::span<const std::uint8_t> held) {
  const std::span<const std::uint8_t> piece = pieces_->Next(held);
  const std::size_t read = piece.size() - held.size();
  // Nothing read before the end: the file grew shorter.
  unread_ = read == 0 ? 0 : unread_ - read;
  pos_ = piece.data();
  end_ = pos_ + piece.size();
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

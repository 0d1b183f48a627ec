#include "files/project/FileReadAhead.h"

#include <algorithm>
#include <cstring>

#include "files/project/FileAccess.h"
#include "platform/core/ThreadStart.h"

namespace {

// Large enough that reading costs few calls, small enough to stay in the
// processor's cache.
constexpr std::size_t kPieceBytes = std::size_t{1} << 20;

}  // namespace

FileReadAhead::FileReadAhead(InputFile& file, std::size_t bytes) : file_(file), left_(bytes) {
  // A small file needs no more room than it has bytes.
  const std::size_t room = kCarryBytes + std::min(kPieceBytes, bytes);
  for (auto& buffer : buffers_) buffer = std::make_unique_for_overwrite<std::uint8_t[]>(room);
  // A file of a few pieces is read before a thread would have started.
  if (bytes <= 4 * kPieceBytes) return;
  // Without it the parsing thread reads.
  thread_ = TryStartThread([this] { Work(); });
}

FileReadAhead::~FileReadAhead() {
  if (!thread_.joinable()) return;
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  changed_.notify_all();
  thread_.join();
}

void FileReadAhead::ReadPiece() {
  std::uint8_t* const into = buffers_[filling_].get() + kCarryBytes;
  const std::size_t size = std::min(kPieceBytes, left_);
  std::size_t got = 0;
  std::exception_ptr failure;
  try {
    while (got < size) {
      const std::size_t n = file_.Read(into + got, size - got);
      if (n == 0) break;  // the file grew shorter
      got += n;
    }
  } catch (...) {
    failure = std::current_exception();
  }
  left_ -= got;
  std::lock_guard lock(mutex_);
  got_ = got;
  failure_ = failure;
  wanted_ = false;
}

void FileReadAhead::Work() {
  for (;;) {
    {
      std::unique_lock lock(mutex_);
      changed_.wait(lock, [this] { return wanted_ || stop_; });
      if (stop_) return;
    }
    ReadPiece();
    changed_.notify_all();
  }
}

std::span<const std::uint8_t> FileReadAhead::Next(std::span<const std::uint8_t> held) {
  if (!thread_.joinable()) ReadPiece();
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return !wanted_; });
  if (failure_) std::rethrow_exception(failure_);
  std::uint8_t* const piece = buffers_[filling_].get() + kCarryBytes;
  const std::size_t got = got_;
  // The bytes held lie in the other buffer, which is read into next.
  if (!held.empty()) std::memcpy(piece - held.size(), held.data(), held.size());
  filling_ = 1 - filling_;
  wanted_ = true;
  lock.unlock();
  changed_.notify_all();
  return {piece - held.size(), held.size() + got};
}

/*
 * Implements the stream base on three virtual primitives: Size and Remaining are built from Seek,
 * and ReadBuffer and WriteBuffer turn a short Read or Write into an exception. TStringStream keeps
 * its bytes and position in a std::string and may be positioned past the end. TFileStream wraps a
 * POSIX descriptor opened in the constructor and closed in the destructor.
 */
#include "scene/base/Streams.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

std::int64_t TStream::Size() {
  const std::int64_t position = Position();
  const std::int64_t size = Seek(0, TSeekOrigin::soEnd);
  // Restores the position, so Size leaves the stream where it was.
  SetPosition(position);
  return size;
}

// A memory stream can be positioned past its end, where Size − Position is negative.
std::int64_t TStream::Remaining() { return std::max<std::int64_t>(0, Size() - Position()); }

void TStream::ReadBuffer(void* buffer, std::size_t count) {
  if (count != 0 && Read(buffer, count) != count) throw EReadError("Stream read error");
}

void TStream::WriteBuffer(const void* buffer, std::size_t count) {
  if (count != 0 && Write(buffer, count) != count) throw EWriteError("Stream write error");
}

std::size_t TStringStream::Read(void* buffer, std::size_t count) {
  if (position_ >= data_.size()) return 0;
  const std::size_t n = std::min(count, data_.size() - position_);
  std::memcpy(buffer, data_.data() + position_, n);
  position_ += n;
  return n;
}

std::size_t TStringStream::Write(const void* buffer, std::size_t count) {
  // Writing past the end first fills the gap with zero bytes.
  if (position_ > data_.size()) data_.resize(position_);
  // Overwrites what lies under the position and appends the rest: "abcd" at position 2 with "XYZ"
  // becomes "abXYZ".
  data_.replace(position_, std::min(count, data_.size() - position_), static_cast<const char*>(buffer), count);
  position_ += count;
  return count;
}

std::int64_t TStringStream::Seek(std::int64_t offset, TSeekOrigin origin) {
  std::int64_t base = 0;
  if (origin == TSeekOrigin::soCurrent) base = static_cast<std::int64_t>(position_);
  if (origin == TSeekOrigin::soEnd) base = static_cast<std::int64_t>(data_.size());
  // Negative results become 0; positions past the end are kept.
  position_ = static_cast<std::size_t>(std::max<std::int64_t>(0, base + offset));
  return static_cast<std::int64_t>(position_);
}

TFileStream::TFileStream(const std::string& fileName, std::uint16_t mode) : fileName_(fileName) {
  // fmCreate has all bits set, so it is tested whole before the low two access bits are looked at;
  // it opens for reading and writing and truncates.
  if (mode == fmCreate) {
    fd_ = ::open(fileName.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd_ < 0) throw EFCreateError("Cannot create file \"" + fileName + "\". " + std::strerror(errno));
    return;
  }
  int flags = O_RDONLY;
  // Only the low two bits choose the access; sharing bits such as fmShareDenyWrite are dropped.
  if ((mode & 3) == fmOpenWrite) flags = O_WRONLY;
  if ((mode & 3) == fmOpenReadWrite) flags = O_RDWR;
  fd_ = ::open(fileName.c_str(), flags | O_CLOEXEC);
  if (fd_ < 0) throw EFOpenError("Cannot open file \"" + fileName + "\". " + std::strerror(errno));
}

TFileStream::~TFileStream() {
  if (fd_ >= 0) ::close(fd_);
}

std::size_t TFileStream::Read(void* buffer, std::size_t count) {
  std::size_t done = 0;
  while (done < count) {
    const ssize_t n = ::read(fd_, static_cast<char*>(buffer) + done, count - done);
    // A call interrupted by a signal is retried; end of file or another error stops the loop with
    // the bytes read so far.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += static_cast<std::size_t>(n);
  }
  return done;
}

std::size_t TFileStream::Write(const void* buffer, std::size_t count) {
  std::size_t done = 0;
  while (done < count) {
    const ssize_t n = ::write(fd_, static_cast<const char*>(buffer) + done, count - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += static_cast<std::size_t>(n);
  }
  return done;
}

std::int64_t TFileStream::Seek(std::int64_t offset, TSeekOrigin origin) {
  const int whence = origin == TSeekOrigin::soBeginning ? SEEK_SET : origin == TSeekOrigin::soCurrent ? SEEK_CUR : SEEK_END;
  off_t position = ::lseek(fd_, static_cast<off_t>(offset), whence);
  // A failed seek, such as one before the start, moves to position 0.
  if (position < 0) position = ::lseek(fd_, 0, SEEK_SET);
  return static_cast<std::int64_t>(position);
}

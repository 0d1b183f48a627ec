/*
 * Opens regular files read-only through POSIX calls and reads them, turning each failure into
 * FileReadError with the system's reason. ReadWholeFile sizes its buffer from the size at open and
 * then copes with the file having shrunk or grown since.
 */
#include "files/project/FileAccess.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "files/project/FileErrors.h"

namespace {

[[noreturn]] void Fail(const std::string& what, const std::string& path, int error) {
  throw FileReadError(what + " \"" + path + "\": " + std::strerror(error));
}

}  // namespace

InputFile::InputFile(const std::string& path) : path_(path), fd_(::open(path.c_str(), O_RDONLY | O_CLOEXEC)) {
  if (fd_ < 0) Fail("Cannot open", path_, errno);
  struct stat info {};
  // Any file that is not regular, such as a directory, is reported with EISDIR's text.
  const int error = ::fstat(fd_, &info) != 0 ? errno : !S_ISREG(info.st_mode) ? EISDIR : 0;
  if (error != 0) {
    ::close(fd_);
    Fail("Cannot read", path_, error);
  }
  size_ = static_cast<std::size_t>(info.st_size);
}

InputFile::~InputFile() { ::close(fd_); }

std::size_t InputFile::Read(std::uint8_t* into, std::size_t size) {
  for (;;) {
    const ssize_t got = ::read(fd_, into, size);
    if (got >= 0) return static_cast<std::size_t>(got);
    // An interrupted read is retried; a short read is returned as it is.
    if (errno != EINTR) Fail("Cannot read", path_, errno);
  }
}

std::vector<std::uint8_t> ReadWholeFile(const std::string& path) {
  InputFile file(path);
  std::vector<std::uint8_t> bytes(file.Size());
  std::size_t got = 0;
  while (got < bytes.size()) {
    const std::size_t n = file.Read(bytes.data() + got, bytes.size() - got);
    // A 0 before the expected size means the file shrank, and resize keeps only what was read.
    if (n == 0) break;
    got += n;
  }
  bytes.resize(got);
  // A file that grew since it was opened: the rest as it comes.
  std::uint8_t more[1 << 16];
  for (std::size_t n; (n = file.Read(more, sizeof more)) > 0;) bytes.insert(bytes.end(), more, more + n);
  return bytes;
}

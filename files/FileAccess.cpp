/*
 * Reads whole regular files and replaces files by writing a sibling temporary file and renaming it
 * over the target. Fail turns an errno value into a FileAccessError that names the action and the
 * path. Descriptor closes a descriptor on every way out of a scope, including a thrown error.
 * WriteAll keeps writing until every byte is out. A target that is a symbolic link is resolved
 * first, so the rename replaces the file the link points to and keeps the link.
 */
#include "files/FileAccess.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "files/FileErrors.h"
#include "platform/core/Paths.h"

namespace {

// The message reads, for example, Cannot open "a.vxr": No such file or directory when errno is
// ENOENT.
[[noreturn]] void Fail(const std::string& what, const std::string& path, int error) {
  throw FileAccessError(what + " \"" + path + "\": " + std::strerror(error));
}

// Closes the descriptor on every path out.
struct Descriptor {
  int fd = -1;
  ~Descriptor() {
    if (fd >= 0) ::close(fd);
  }
};

// A symbolic link is written through, not replaced.
std::string ResolvedTarget(const std::string& path) {
  std::error_code ec;
  // A path that is no link, or whose check fails, is used as given.
  if (!std::filesystem::is_symlink(path, ec)) return path;
  const auto target = std::filesystem::weakly_canonical(path, ec);
  return ec ? path : target.string();
}

void WriteAll(int fd, std::string_view bytes, const std::string& path) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      Fail("Cannot write", path, errno);
    }
    // write may take fewer bytes than asked; the rest goes out on the next pass, and EINTR simply
    // retries.
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
}

}  // namespace

std::vector<std::uint8_t> ReadWholeFile(const std::string& path) {
  Descriptor file{::open(path.c_str(), O_RDONLY | O_CLOEXEC)};
  if (file.fd < 0) Fail("Cannot open", path, errno);
  struct stat info {};
  if (::fstat(file.fd, &info) != 0) Fail("Cannot read", path, errno);
  // Directories and every other non-regular file are refused with the EISDIR text.
  if (!S_ISREG(info.st_mode)) Fail("Cannot read", path, EISDIR);
  std::vector<std::uint8_t> bytes;
  // The size only reserves room; reading runs until read returns 0, so a file that changes size
  // while being read is still read to its end.
  bytes.reserve(static_cast<std::size_t>(info.st_size));
  std::uint8_t buffer[1 << 16];
  for (;;) {
    const ssize_t got = ::read(file.fd, buffer, sizeof buffer);
    if (got < 0) {
      if (errno == EINTR) continue;
      Fail("Cannot read", path, errno);
    }
    if (got == 0) break;
    bytes.insert(bytes.end(), buffer, buffer + got);
  }
  return bytes;
}

void WriteFileAtomically(const std::string& path, std::string_view bytes) {
  // The process id together with this counter makes each temporary name unique, and O_EXCL refuses
  // to reuse a name that already exists.
  static std::atomic<unsigned> counter{0};
  const std::string target = ResolvedTarget(path);
  const std::string temp = ExtractFilePath(target) + "." + ExtractFileName(target) + ".tmp" +
                           std::to_string(::getpid()) + "-" + std::to_string(counter++);
  Descriptor file{::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666)};
  if (file.fd < 0) Fail("Cannot create", temp, errno);
  try {
    struct stat existing {};
    // An existing target passes its permission bits to the new file; a new target keeps 0666 as
    // the umask reduces it.
    if (::stat(target.c_str(), &existing) == 0) ::fchmod(file.fd, existing.st_mode & 07777);
    WriteAll(file.fd, bytes, temp);
    // The data reaches the disk before the rename makes the target name point at it.
    if (::fsync(file.fd) != 0) Fail("Cannot write", temp, errno);
    const int fd = file.fd;
    // The descriptor is cleared before closing so that Descriptor does not close it a second time,
    // and a failing close is still reported.
    file.fd = -1;
    if (::close(fd) != 0) Fail("Cannot write", temp, errno);
    if (::rename(temp.c_str(), target.c_str()) != 0) Fail("Cannot replace", target, errno);
  } catch (...) {
    ::unlink(temp.c_str());
    // The temporary file has been removed by now, the error goes on to the caller, and the target
    // is left as it was.
    throw;
  }
}

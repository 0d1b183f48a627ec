#include "platform/core/AtomicFile.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/core/SaveTemporaries.h"

namespace {

// The file a name leads to: a symbolic link is written through, not replaced.
std::string ResolvedTarget(const std::string& fileName) {
  struct stat st {};
  if (lstat(fileName.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return fileName;
  char resolved[PATH_MAX];
  if (realpath(fileName.c_str(), resolved) == nullptr) return fileName;
  return resolved;
}

// The permissions a newly created file gets, or those of the file replaced.
mode_t TargetMode(const std::string& target) {
  struct stat st {};
  if (stat(target.c_str(), &st) == 0) return st.st_mode & 07777;
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

}  // namespace

AtomicFile::AtomicFile(const std::string& fileName) : target_(ResolvedTarget(fileName)) {
  // What an interrupted save of this file left goes first, making room.
  RemoveStaleTemporaries(target_);
  fd_ = CreateTemporary(target_, temp_);
  if (fd_ < 0) Fail("create");
  if (fchmod(fd_, TargetMode(target_)) != 0) {
    const int error = errno;
    close(fd_);
    unlink(temp_.c_str());
    errno = error;
    Fail("create");
  }
}

AtomicFile::~AtomicFile() {
  if (fd_ >= 0) close(fd_);
  if (!temp_.empty()) unlink(temp_.c_str());
}

void AtomicFile::Write(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(fd_, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      Fail("write");
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
}

void AtomicFile::Commit() {
  if (fdatasync(fd_) != 0) Fail("write");
  // Renamed while still open: its lock keeps other saves from taking the
  // temporary for stale until it has the target's name.
  if (rename(temp_.c_str(), target_.c_str()) != 0) Fail("write");
  temp_.clear();
  const int fd = fd_;
  fd_ = -1;
  if (close(fd) != 0) Fail("write");
}

void AtomicFile::Fail(const char* action) const {
  throw FileWriteError(std::string("Cannot ") + action + " file \"" + target_ + "\": " + std::strerror(errno));
}

void WriteWholeFile(const std::string& fileName, std::string_view bytes) {
  AtomicFile file(fileName);
  file.Write(bytes);
  file.Commit();
}

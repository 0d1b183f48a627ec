#include "platform/core/SaveTemporaries.h"

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/core/Paths.h"

namespace {

constexpr std::string_view kUniquePart = "XXXXXX";
// Tries of a fresh name when a cleaning save took the last one for stale in
// the moment before it was locked.
constexpr int kCreateTries = 8;

bool IsUniqueCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

bool SameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// A temporary nobody holds is removed, provided the name still leads to the
// file that was tried (not to one a new save has made since).
void RemoveIfStale(int folder, const char* name) {
  const int fd = openat(folder, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return;
  struct stat held {}, named {};
  if (fstat(fd, &held) == 0 && S_ISREG(held.st_mode) && held.st_uid == geteuid() &&
      flock(fd, LOCK_EX | LOCK_NB) == 0 && fstatat(folder, name, &named, AT_SYMLINK_NOFOLLOW) == 0 &&
      SameFile(held, named)) {
    unlinkat(folder, name, 0);
  }
  close(fd);
}

}  // namespace

bool IsTemporaryOf(std::string_view targetName, std::string_view entry) {
  if (entry.size() != targetName.size() + 2 + kUniquePart.size() || entry[0] != '.') return false;
  if (entry.substr(1, targetName.size()) != targetName || entry[targetName.size() + 1] != '.') return false;
  for (char c : entry.substr(targetName.size() + 2))
    if (!IsUniqueCharacter(c)) return false;
  return true;
}

int CreateTemporary(const std::string& target, std::string& path) {
  for (int attempt = 0; attempt < kCreateTries; ++attempt) {
    std::string pattern = ExtractFilePath(target) + "." + ExtractFileName(target) + "." + std::string(kUniquePart);
    const int fd = mkostemp(pattern.data(), O_CLOEXEC);
    if (fd < 0) return -1;
    struct stat held {}, named {};
    // Where the file system keeps no locks, nothing is ever taken for stale.
    if (flock(fd, LOCK_EX) != 0 ||
        (fstat(fd, &held) == 0 && stat(pattern.c_str(), &named) == 0 && SameFile(held, named))) {
      path = pattern;
      return fd;
    }
    close(fd);
  }
  errno = EAGAIN;
  return -1;
}

void RemoveStaleTemporaries(const std::string& target) {
  const std::string folder = ExtractFilePath(target);
  DIR* dir = opendir(folder.empty() ? "." : folder.c_str());
  if (!dir) return;
  const std::string name = ExtractFileName(target);
  while (const dirent* entry = readdir(dir)) {
    if (IsTemporaryOf(name, entry->d_name)) RemoveIfStale(dirfd(dir), entry->d_name);
  }
  closedir(dir);
}

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

#include "files/project/AtomicFile.h"
#include "files/project/FileAccess.h"
#include "files/project/FileErrors.h"
#include "tests/files/FileTestDir.h"

namespace {

std::string Content(const std::string& path) {
  const auto bytes = ReadWholeFile(path);
  return std::string(bytes.begin(), bytes.end());
}

// Lets the process write at most `bytes` bytes into any one file.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    previous_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = saved_;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, previous_);
  }

 private:
  rlimit saved_{};
  void (*previous_)(int) = nullptr;
};

}  // namespace

TEST(FileAccess, ReadsTheWholeFile) {
  FileTestDir dir;
  const std::string bytes("abc\0\xFF" "def", 7);
  WriteWholeFile(dir.Path("kocka.vxr"), bytes);
  EXPECT_EQ(Content(dir.Path("kocka.vxr")), bytes);
}

TEST(FileAccess, AWriteThatFailsHalfWayKeepsThePreviousFile) {
  FileTestDir dir;
  const std::string path = dir.Path("kocka.vxr");
  WriteWholeFile(path, "previous contents");
  {
    FileSizeLimit limit(64);
    EXPECT_THROW(WriteWholeFile(path, std::string(4096, 'x')), FileWriteError);
  }
  EXPECT_EQ(Content(path), "previous contents");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Dir()), std::filesystem::directory_iterator()), 1);
}

TEST(FileAccess, MissingFilesAndFoldersAreReadErrorsNamingTheFile) {
  FileTestDir dir;
  try {
    ReadWholeFile(dir.Path("missing.vxr"));
    FAIL();
  } catch (const FileReadError& e) {
    EXPECT_NE(std::string(e.what()).find("missing.vxr"), std::string::npos);
  }
  EXPECT_THROW(ReadWholeFile(dir.Dir().string()), FileReadError);
}

/*
 * Checks WriteFileAtomically and ReadWholeFile inside a fresh temporary folder made for each test.
 * The tests count the folder's entries to show that no temporary file is left beside the target.
 * FileSizeLimit lowers the process's file size limit for one scope, so that a write fails part
 * way, and restores the limit when it goes.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <filesystem>
#include <fstream>

#include "files/FileAccess.h"
#include "files/FileErrors.h"

namespace fs = std::filesystem;

namespace {

class FileAccessTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test's own name keeps each test's folder apart. remove_all clears anything left by an
    // earlier run.
    dir_ = fs::path(::testing::TempDir()) /
           ("vexor_file_access_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::string Path(const char* name) const { return (dir_ / name).string(); }
  std::size_t FilesInDir() const {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()));
  }
  static std::string Content(const std::string& path) {
    const auto bytes = ReadWholeFile(path);
    return std::string(bytes.begin(), bytes.end());
  }

  fs::path dir_;
};

// Lets the process write at most `bytes` bytes into any one file.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    // Without ignoring SIGXFSZ, writing past the limit would kill the process. Ignored, the write
    // fails with EFBIG instead.
    previous_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = saved_;
    // Only the soft limit changes, and it cannot be set above the hard one.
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

TEST_F(FileAccessTest, WritesCreateAndReplaceFilesWithoutLeavingTemporaries) {
  const std::string path = Path("kocka.vxr");
  // The explicit length keeps the embedded NUL. Without it, the string would stop at "abc".
  WriteFileAtomically(path, std::string("abc\0def", 7));
  EXPECT_EQ(Content(path), std::string("abc\0def", 7));
  WriteFileAtomically(path, "second");
  EXPECT_EQ(Content(path), "second");
  // A single entry shows that neither write left a temporary file behind.
  EXPECT_EQ(FilesInDir(), 1u);
}

TEST_F(FileAccessTest, AFailedWriteKeepsThePreviousFile) {
  const std::string path = Path("kocka.vxr");
  WriteFileAtomically(path, "previous contents");
  {
    FileSizeLimit limit(64);
    // 4096 bytes against a 64-byte limit. The limit is lifted at the end of the scope, before the
    // file is read back.
    EXPECT_THROW(WriteFileAtomically(path, std::string(4096, 'x')), FileAccessError);
  }
  EXPECT_EQ(Content(path), "previous contents");
  EXPECT_EQ(FilesInDir(), 1u);
}

TEST_F(FileAccessTest, AReplacedFileKeepsItsPermissions) {
  const std::string path = Path("kocka.vxr");
  WriteFileAtomically(path, "one");
  fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  WriteFileAtomically(path, "two");
  // Masking with perms::all drops the non-permission bits before comparing.
  EXPECT_EQ(fs::status(path).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST_F(FileAccessTest, ASymbolicLinkIsWrittenThrough) {
  const std::string target = Path("real.vxr");
  const std::string link = Path("link.vxr");
  WriteFileAtomically(target, "one");
  fs::create_symlink(target, link);
  WriteFileAtomically(link, "two");
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(Content(target), "two");
}

TEST_F(FileAccessTest, MissingFilesAndFoldersAreAccessErrorsNamingTheFile) {
  try {
    ReadWholeFile(Path("missing.vxr"));
    // Reached only when the read did not throw.
    FAIL();
  } catch (const FileAccessError& e) {
    EXPECT_NE(std::string(e.what()).find("missing.vxr"), std::string::npos);
  }
  EXPECT_THROW(WriteFileAtomically(Path("no/such/folder.vxr"), "x"), FileAccessError);
  EXPECT_THROW(ReadWholeFile(dir_.string()), FileAccessError);
}

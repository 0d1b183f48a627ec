/*
 * Exercises the file layer under the project reader: whole-file reads and writes, a write that
 * fails part way, and missing paths. It also reads a large project in pieces from an InputFile
 * through BinaryReader and FileReadAhead. The piece-by-piece decoding is checked against decoding
 * the same bytes held in memory, and against a file cut short after it was opened.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

#include "platform/core/AtomicFile.h"
#include "files/project/FileAccess.h"
#include "files/project/FileErrors.h"
#include "files/project/FileReadAhead.h"
#include "files/project/ProjectFile.h"
#include "tests/files/FileTestDir.h"
#include "tests/files/project/FileFixtures.h"

namespace {

std::string Content(const std::string& path) {
  const auto bytes = ReadWholeFile(path);
  return std::string(bytes.begin(), bytes.end());
}

// A project of several megabytes: many vertices, and a description longer
// than the piece a file is read in.
std::string LargeProjectBytes() {
  tAlakzat solid = fixtures::RichSolid(3);
  // 90000 extra vertices, copies of the first five in turn, push the encoding past the 4,000,000
  // bytes the next test asserts.
  for (int i = 0; i < 90000; ++i) solid.Csucsok.push_back(solid.Csucsok[static_cast<std::size_t>(i % 5)]);
  SceneBlock scene = fixtures::RichScene();
  // 1,500,000 bytes of 'a' end in one two-byte UTF-8 letter, so the code-page conversion also
  // meets a non-ASCII character at the end of a long field.
  scene.ProjectLeiras = std::string(1500000, 'a') + "ő";
  return EncodeProject(std::vector<tAlakzat>{fixtures::RichSolid(1), solid}, 1, scene, 2.1);
}

// Lets the process write at most `bytes` bytes into any one file.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    // The current limits are saved before being lowered so the destructor can restore them; only
    // the soft limit changes.
    getrlimit(RLIMIT_FSIZE, &saved_);
    // With SIGXFSZ ignored, a write over the limit fails with an error instead of ending the
    // process.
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
    // With 64 bytes allowed, the 4096-byte write fails part way and must surface as
    // FileWriteError.
    EXPECT_THROW(WriteWholeFile(path, std::string(4096, 'x')), FileWriteError);
  }
  EXPECT_EQ(Content(path), "previous contents");
  // A single entry left in the folder means no partial or temporary file remains beside the kept
  // one.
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
  // A folder given as the path is a read error as well.
  EXPECT_THROW(ReadWholeFile(dir.Dir().string()), FileReadError);
}

TEST(FileAccess, AFileReadPieceByPieceDecodesAsItsBytesInMemory) {
  FileTestDir dir;
  const std::string bytes = LargeProjectBytes();
  ASSERT_GT(bytes.size(), 4'000'000u);
  WriteWholeFile(dir.Path("large.vxr"), bytes);
  InputFile file(dir.Path("large.vxr"));
  BinaryReader in(file);
  EXPECT_EQ(FileVersionOf(in), 2.1);
  const ProjectFileData read = DecodeProject(in, 2.1);
  const ProjectFileData held = DecodeProject(fixtures::Bytes(bytes), 2.1);
  ASSERT_EQ(read.Alakzatok.size(), 2u);
  // Equal dumps of both solids and of the scene show the streamed read yields the same records as
  // the in-memory one.
  for (std::size_t i = 0; i < 2; ++i) EXPECT_EQ(fixtures::Dump(read.Alakzatok[i]), fixtures::Dump(held.Alakzatok[i]));
  EXPECT_EQ(fixtures::Dump(read.Szene), fixtures::Dump(held.Szene));
  // The streamed read must end exactly at the end of the file.
  EXPECT_EQ(in.Remaining(), 0u);
}

TEST(FileAccess, AFileCutShortWhileItIsReadIsAFormatError) {
  FileTestDir dir;
  WriteWholeFile(dir.Path("large.vxr"), LargeProjectBytes());
  InputFile file(dir.Path("large.vxr"));
  BinaryReader in(file);
  // The file shrinks to 2,500,000 bytes after it is opened, so the reader meets the end earlier
  // than the size it started with.
  std::filesystem::resize_file(dir.Path("large.vxr"), 2'500'000);
  EXPECT_THROW(DecodeProject(in, 2.1), FileFormatError);
}

// A parser keeps back a few bytes of each piece, which come back joined in
// front of the next: every byte arrives once and in order, for a file read
// on the parsing thread and for one read ahead on a thread of its own.
TEST(FileAccess, PiecesReadAheadJoinWhatTheParserHeldBack) {
  FileTestDir dir;
  for (const std::size_t size : {std::size_t{300000}, std::size_t{6'500'000}}) {
    std::string bytes(size, '\0');
    // Each byte depends on its position, with a shift every 4096 bytes, so a repeated, lost or
    // misplaced run changes the result.
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>(i * 7 + i / 4096);
    WriteWholeFile(dir.Path("pieces.bin"), bytes);
    InputFile file(dir.Path("pieces.bin"));
    FileReadAhead pieces(file, size);
    std::string parsed;
    std::span<const std::uint8_t> held;
    // keep steps through values below kCarryBytes, so each piece holds back a different number of
    // its last bytes.
    for (std::size_t keep = 0;; keep = (keep * 31 + 17) % FileReadAhead::kCarryBytes) {
      const std::span<const std::uint8_t> piece = pieces.Next(held);
      // A piece no longer than what was held back means the file has no more bytes. The held bytes
      // are in that piece, so nothing is kept and the whole piece is appended.
      const bool end = piece.size() == held.size();
      const std::size_t kept = end ? 0 : std::min(keep, piece.size());
      parsed.append(reinterpret_cast<const char*>(piece.data()), piece.size() - kept);
      if (end) break;
      // The kept bytes are handed back to Next, which puts them in front of the next piece.
      held = piece.last(kept);
    }
    EXPECT_TRUE(parsed == bytes) << size;
  }
}

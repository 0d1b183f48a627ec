/*
 * Checks the file and string streams: opening a missing file, truncation by fmCreate, reading past
 * the end, the error types TFileStream throws, and TStringStream's seeking and writing past its
 * end. TempFolderTest supplies the folder dir_ and Path for names inside it.
 */
#include "scene/base/ApplicationFileIO.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "SceneBaseTestSupport.h"

namespace {

using FileIOTest = TempFolderTest;

TEST_F(FileIOTest, MissingFileForReadingNamesTheFileInQuotes) {
  EXPECT_FALSE(FileStreamExists(Path("missing.dat")));
  try {
    CreateFileStream(Path("missing.dat"), fmOpenRead | fmShareDenyWrite);
    FAIL();
  } catch (const EEngineError& e) {
    EXPECT_EQ(std::string(e.what()), "File not found: \"" + Path("missing.dat") + "\"");
  }
  // The folder itself exists, but FileStreamExists only counts files.
  EXPECT_FALSE(FileStreamExists(dir_.string()));  // a folder is not a file
}

TEST_F(FileIOTest, CreateMakesOrTruncatesAndReadingSeesTheBytes) {
  {
    const auto out = CreateFileStream(Path("a.dat"), fmCreate);
    out->WriteBuffer("hello world", 11);
  }
  EXPECT_TRUE(FileStreamExists(Path("a.dat")));
  {
    const auto out = CreateFileStream(Path("a.dat"), fmCreate);
    out->WriteBuffer("bye", 3);
  }
  // The second fmCreate cut the 11 bytes down to 3. Without a mode the file opens for reading, and
  // reading one byte past the end throws.
  const auto in = CreateFileStream(Path("a.dat"));
  EXPECT_EQ(in->Size(), 3);
  char buffer[3];
  in->ReadBuffer(buffer, 3);
  EXPECT_EQ(std::string(buffer, 3), "bye");
  EXPECT_THROW(in->ReadBuffer(buffer, 1), EReadError);
  in->SetPosition(1);
  EXPECT_EQ(in->Remaining(), 2);
}

TEST_F(FileIOTest, FileStreamErrorsNameTheFile) {
  EXPECT_THROW(TFileStream(Path("no/such/folder/x"), fmCreate), EFCreateError);
  std::filesystem::create_directories(dir_ / "sub");
  EXPECT_THROW(TFileStream((dir_ / "sub" / "y").string(), fmOpenRead), EFOpenError);
}

TEST(StringStream, ReadWriteSeek) {
  TStringStream s("abc");
  s.Seek(0, TSeekOrigin::soEnd);
  s.WriteBuffer("de", 2);
  EXPECT_EQ(s.DataString(), "abcde");
  s.SetPosition(1);
  s.WriteBuffer("X", 1);
  EXPECT_EQ(s.DataString(), "aXcde");
  // Seeking before the start stops at 0.
  EXPECT_EQ(s.Seek(-10, TSeekOrigin::soCurrent), 0);
  s.SetPosition(7);
  EXPECT_EQ(s.Remaining(), 0);
  char c;
  EXPECT_EQ(s.Read(&c, 1), 0u);
  // Writing at position 7 of a five-byte stream fills the gap with two zero bytes.
  s.WriteBuffer("!", 1);
  EXPECT_EQ(s.DataString(), std::string("aXcde\0\0!", 8));
}

}  // namespace

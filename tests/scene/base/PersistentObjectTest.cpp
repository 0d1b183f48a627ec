/*
 * Tests for the persistent object base: its signature check, its stream-based Assign and Clone,
 * its error texts, and its file save and load. Saving writes a raw signature, if the class has
 * one, before the contents. Loading checks that signature before reading anything else. The file
 * tests run in a fresh temporary folder. They check that a failed save keeps the earlier file and
 * leaves no extra entries behind.
 */
#include "scene/base/PersistentObject.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "SceneBaseTestSupport.h"
#include "scene/base/ScalarItemLists.h"

namespace {

TEST(PersistentObject, SignatureIsWrittenRawAndChecked) {
  TTestWeight weight;
  weight.weight = 1;
  const std::string data = weight.SaveToString();
  // The signature text comes first, unencoded, followed by eleven bytes of contents.
  EXPECT_EQ(Hex(data), Hex("WGT1" + Bytes({5, 0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x3F})));

  TTestWeight loaded;
  loaded.LoadFromString(data);
  EXPECT_EQ(loaded.weight, 1);
  try {
    // Same contents behind a different signature: the check must reject it before reading on.
    loaded.LoadFromString("WGT2" + data.substr(4));
    FAIL();
  } catch (const EInvalidFileSignature& e) {
    EXPECT_STREQ(e.what(), "Invalid file signature");
  }
  // A stream shorter than the signature is a read error, not a signature error.
  EXPECT_THROW(loaded.LoadFromString("WG"), EReadError);
}

TEST(PersistentObject, WithoutSignatureOnlyTheContentsAreWritten) {
  const TTestPoint point(5, "p");
  EXPECT_EQ(point.SaveToString(), Bytes({2, 5, 6, 1, 'p'}));
  // The base class has no contents and no signature, so it saves to an empty string.
  EXPECT_EQ(TPersistentObject().SaveToString(), "");
}

// Assign between objects of one class goes through a save and load, so both fields arrive. Clone
// yields an object of the source's own class.
TEST(PersistentObject, AssignThroughAStreamAndClone) {
  const TTestPoint source(300, "label");
  TTestPoint copy;
  copy.Assign(&source);
  EXPECT_EQ(copy.value, 300);
  EXPECT_EQ(copy.label, "label");

  const auto clone = source.Clone();
  ASSERT_EQ(clone->ClassName(), "TTestPoint");
  EXPECT_EQ(static_cast<TTestPoint&>(*clone).label, "label");
}

// A different class, or nullptr, falls to the default Assign, which throws EAssignError naming
// both classes.
TEST(PersistentObject, AssignFromAnotherClassFallsBackToTheDefault) {
  TTestPoint point;
  const TTestWeight weight;
  try {
    point.Assign(&weight);
    FAIL();
  } catch (const EAssignError& e) {
    EXPECT_STREQ(e.what(), "Cannot assign a TTestWeight to a TTestPoint");
  }
  EXPECT_THROW(point.Assign(nullptr), EAssignError);
}

TEST(PersistentObject, VersionErrorNamesTheClassAndTheVersion) {
  const TIntegerList list;
  try {
    list.RaiseVersionError(7);
    FAIL();
  } catch (const EFilerError& e) {
    EXPECT_STREQ(e.what(), "TIntegerList : unknown archive version 7");
  }
}

using PersistentFileTest = TempFolderTest;

// Writes part of its contents and then fails, as a list holding an object
// that cannot stream does.
class TFailingSave : public TPersistentObject {
 public:
  // Puts an integer into the writer before throwing, so the target file would be damaged if the
  // save wrote to it in place.
  void WriteContents(TVirtualWriter& writer) const override {
    writer.WriteInteger(1);
    throw EWriteError("cannot stream");
  }
};

std::string FileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // Reads the whole file as binary, byte for byte.
  return {std::istreambuf_iterator<char>(in), {}};
}

int EntriesIn(const std::filesystem::path& dir) {
  // Counts the folder's entries, so a temporary file left behind by a save would show up.
  return static_cast<int>(std::distance(std::filesystem::directory_iterator(dir), {}));
}

// The failing save must leave the old text intact and the folder holding only w.bin. In the second
// case the rename onto an existing folder fails; the folder then holds only w.bin and the folder
// itself, two entries.
TEST_F(PersistentFileTest, AFailedSaveKeepsThePreviousFileAndLeavesNothingBehind) {
  {
    std::ofstream old(Path("w.bin"));
    old << "previous";
  }
  EXPECT_THROW(TFailingSave().SaveToFile(Path("w.bin")), EWriteError);
  EXPECT_EQ(FileText(Path("w.bin")), "previous");
  EXPECT_EQ(EntriesIn(dir_), 1);

  // Written whole, but the name belongs to a folder: the rename fails.
  std::filesystem::create_directory(Path("folder"));
  try {
    TTestWeight().SaveToFile(Path("folder"));
    FAIL();
  } catch (const EFCreateError& e) {
    // rfind from position 0 works as a starts-with test; the system's reason text that follows
    // varies.
    EXPECT_EQ(std::string(e.what()).rfind("Cannot create file \"" + Path("folder") + "\". ", 0), 0u) << e.what();
  }
  EXPECT_EQ(EntriesIn(dir_), 2);
}

TEST_F(PersistentFileTest, SaveToFileTruncatesAndLoadFromFileReadsBack) {
  {
    std::ofstream old(Path("w.bin"));
    old << std::string(100, '#');
  }
  TTestWeight weight;
  weight.weight = -2.5;
  weight.SaveToFile(Path("w.bin"));
  // The file is the same fifteen bytes as the golden stream: four of signature and eleven of
  // contents, none of the 100 old bytes.
  EXPECT_EQ(std::filesystem::file_size(Path("w.bin")), 4u + 11u);
  TTestWeight loaded;
  loaded.LoadFromFile(Path("w.bin"));
  EXPECT_EQ(loaded.weight, -2.5);

  try {
    loaded.LoadFromFile(Path("missing.bin"));
    FAIL();
  } catch (const EEngineError& e) {
    EXPECT_EQ(std::string(e.what()), "File not found: \"" + Path("missing.bin") + "\"");
  }
}

}  // namespace

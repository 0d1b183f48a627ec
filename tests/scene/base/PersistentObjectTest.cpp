#include "scene/base/PersistentObject.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "SceneBaseTestSupport.h"
#include "scene/base/ScalarItemLists.h"

namespace {

TEST(PersistentObject, SignatureIsWrittenRawAndChecked) {
  TTestWeight weight;
  weight.weight = 1;
  const std::string data = weight.SaveToString();
  EXPECT_EQ(Hex(data), Hex("WGT1" + Bytes({5, 0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x3F})));

  TTestWeight loaded;
  loaded.LoadFromString(data);
  EXPECT_EQ(loaded.weight, 1);
  try {
    loaded.LoadFromString("WGT2" + data.substr(4));
    FAIL();
  } catch (const EInvalidFileSignature& e) {
    EXPECT_STREQ(e.what(), "Invalid file signature");
  }
  EXPECT_THROW(loaded.LoadFromString("WG"), EReadError);
}

TEST(PersistentObject, WithoutSignatureOnlyTheContentsAreWritten) {
  const TTestPoint point(5, "p");
  EXPECT_EQ(point.SaveToString(), Bytes({2, 5, 6, 1, 'p'}));
  EXPECT_EQ(TPersistentObject().SaveToString(), "");
}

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

TEST_F(PersistentFileTest, SaveToFileTruncatesAndLoadFromFileReadsBack) {
  {
    std::ofstream old(Path("w.bin"));
    old << std::string(100, '#');
  }
  TTestWeight weight;
  weight.weight = -2.5;
  weight.SaveToFile(Path("w.bin"));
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

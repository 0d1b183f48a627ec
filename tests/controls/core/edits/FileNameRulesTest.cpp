/*
 * Checks the text rules for file-name edits: quoting names that hold blanks, cutting typed text
 * back to a file or folder name, joining and tidying ';'-separated folder lists, and taking the
 * first line of a text. The clip rule is checked against real entries in a temporary folder that
 * each test creates and deletes.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "controls/core/edits/FileNameRules.h"

namespace {

TEST(FileNameRules, QuotesNamesWithBlanks) {
  EXPECT_EQ(QuotedFileName("/home/ann/my file.vxr"), "\"/home/ann/my file.vxr\"");
  // A name that is already quoted is not quoted twice, and an empty name stays empty.
  EXPECT_EQ(QuotedFileName("\"/home/ann/my file.vxr\""), "\"/home/ann/my file.vxr\"");
  EXPECT_EQ(QuotedFileName("/home/ann/file.vxr"), "/home/ann/file.vxr");
  EXPECT_EQ(QuotedFileName(""), "");
}

// A temporary folder with "a b.vxr" and the folder "sub" in it.
class ClipRule : public testing::Test {
 protected:
  void SetUp() override {
    // The folder name carries the fixture object's address, so fixture objects alive at the same
    // time get different folders.
    root_ = std::filesystem::temp_directory_path() /
            ("vexor-clip-" + std::to_string(reinterpret_cast<std::uintptr_t>(this)));
    std::filesystem::create_directories(root_ / "sub");
    std::ofstream(root_ / "a b.vxr") << "x";
  }
  // remove_all takes the folder and everything in it, so the next test starts without them.
  void TearDown() override { std::filesystem::remove_all(root_); }

  std::string Path(const std::string& name) const { return (root_ / name).string(); }

  std::filesystem::path root_;
};

// A missing unquoted path is cut at its first blank, e.g. ".../my files/a.vxr -x" becomes
// ".../my". Quotes keep the blanks in and are dropped from the result.
TEST_F(ClipRule, ExistingNamesStayMissingOnesAreCut) {
  const struct {
    const char* name;
    std::string text;
    std::string expected;
  } cases[] = {
      {"existing file with a blank", Path("a b.vxr"), Path("a b.vxr")},
      {"existing folder gets its '/'", Path("sub"), Path("sub") + "/"},
      {"folder with its '/' stays", Path("sub") + "/", Path("sub") + "/"},
      {"missing unquoted path with a blank", Path("my files/a.vxr") + " -x", Path("my")},
      {"quoted path loses its quotes", "\"" + Path("my files/a.vxr") + "\" -x", Path("my files/a.vxr")},
      {"quoted existing file", "\"" + Path("a b.vxr") + "\"", Path("a b.vxr")},
      {"empty", "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ClipFileName(c.text), c.expected);
  }
}

TEST(FileNameRules, FolderLists) {
  EXPECT_EQ(AddFolder("", "/b", true), "/b");
  EXPECT_EQ(AddFolder("/a", "/b", true), "/a;/b");
  // With false the new folder replaces the list instead of being appended.
  EXPECT_EQ(AddFolder("/a", "/b", false), "/b");
  // With true, empty entries and a trailing ';' are dropped. With false the list is returned
  // unchanged.
  EXPECT_EQ(LongFolderList("/a;;/b;", true), "/a;/b");
  EXPECT_EQ(LongFolderList("/a;;/b;", false), "/a;;/b;");
  EXPECT_EQ(ShortFolderList(";/x", true), "/x");
}

TEST(FileNameRules, FirstLineEndsAtLineFeedElseAtReturn) {
  // A line feed ends the line first, so "\r\n" keeps its '\r'. A lone '\r' ends the line only when
  // there is no line feed.
  EXPECT_EQ(FirstLine("/a\r\n/b"), "/a\r");
  EXPECT_EQ(FirstLine("/a\r/b"), "/a");
  EXPECT_EQ(FirstLine("/a\n/b\n"), "/a");
  EXPECT_EQ(FirstLine("/a"), "/a");
}

}  // namespace

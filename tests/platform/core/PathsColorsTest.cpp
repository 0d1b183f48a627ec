/*
 * Checks the small helpers for file paths, packed colour values and MulDiv, each against fixed
 * inputs and the exact results they must give.
 */
#include "platform/core/Colors.h"
#include "platform/core/MulDiv.h"
#include "platform/core/Paths.h"

#include <gtest/gtest.h>

namespace {

TEST(Paths, SplitAtTheLastSlash) {
  // Accented letters and a space in the name pass through unchanged, and the folder part keeps its
  // trailing slash.
  EXPECT_EQ(ExtractFilePath("/home/u/Kocka próba.vxr"), "/home/u/");
  EXPECT_EQ(ExtractFileName("/home/u/Kocka próba.vxr"), "Kocka próba.vxr");
  EXPECT_EQ(ExtractFilePath("name.vxr"), "");
  EXPECT_EQ(ExtractFileName("/dir/"), "");
  // Only a dot after the last slash starts an extension, and only the last such dot, with its case
  // kept.
  EXPECT_EQ(ExtractFileExt("/a.b/c"), "");
  EXPECT_EQ(ExtractFileExt("/a/c.tar.VXA"), ".VXA");
}

TEST(Paths, ChangeFileExtReplacesOrAppends) {
  EXPECT_EQ(ChangeFileExt("/a/kocka.vxr", ".wrl"), "/a/kocka.wrl");
  EXPECT_EQ(ChangeFileExt("/a.d/kocka", ".wrl"), "/a.d/kocka.wrl");
  // A trailing dot is an empty extension, and it is replaced.
  EXPECT_EQ(ChangeFileExt("kocka.", ".off"), "kocka.off");
}

TEST(Paths, ApplicationDirEndsWithSlash) {
  const std::string dir = ApplicationDir();
  ASSERT_FALSE(dir.empty());
  EXPECT_EQ(dir.back(), '/');
  EXPECT_TRUE(DirectoryExists(dir));
  EXPECT_FALSE(FileExists(dir));
}

TEST(Colors, BytesAndSystemColours) {
  constexpr TColor c = RGB(1, 2, 3);
  // RGB puts red in the lowest byte, so 1, 2, 3 packs as 0x030201; the byte getters below ignore
  // the top byte 0xFF.
  static_assert(c == 0x030201);
  EXPECT_EQ(ColorRedByte(0xFF332211), 0x11);
  EXPECT_EQ(ColorGreenByte(0xFF332211), 0x22);
  EXPECT_EQ(ColorBlueByte(0xFF332211), 0x33);
  EXPECT_TRUE(IsSystemColor(clBtnFace));
  EXPECT_FALSE(IsSystemColor(clDefault));
  EXPECT_EQ(ColorToRGB(clWindow), clWhite);
  EXPECT_EQ(ColorToRGB(clDefault), 0u);
  EXPECT_EQ(clNone, 0x1FFFFFFFu);
}

TEST(MulDiv, RoundsHalfAwayFromZero) {
  // 3*5/2 is 7.5, which rounds away from zero to 8; -7.5 likewise goes to -8.
  EXPECT_EQ(MulDiv(3, 5, 2), 8);
  EXPECT_EQ(MulDiv(-3, 5, 2), -8);
  EXPECT_EQ(MulDiv(3, -5, -2), 8);
  EXPECT_EQ(MulDiv(7, 1, 3), 2);
  EXPECT_EQ(MulDiv(100000, 100000, 100000), 100000);  // product beyond 32 bits
  // A zero divisor gives -1 instead of failing.
  EXPECT_EQ(MulDiv(1, 1, 0), -1);
}

}  // namespace

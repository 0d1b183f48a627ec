/*
 * Tests the system helpers: ClassifyOsVersion maps platform, version, service-pack and kernel
 * fields to a TOsVersionKind, and DescribeSystem turns those fields into per-kind flags. The tests
 * then check SystemInformation as reported on the POSIX host running them, the Latin-1 class and
 * case tables, and ModuleFilePath and ReleaseModule on the test program and on a library opened
 * with dlopen.
 */
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "controls/core/system/CharacterTables.h"
#include "controls/core/system/ModuleFiles.h"
#include "controls/core/system/OsVersion.h"

namespace {

using enum TOsVersionKind;

TEST(OsVersion, Classification) {
  // The cases show that blanks around the service-pack letter are ignored. On 4.0, only "B" and
  // "C" mean the later 95 release, and on 4.10 only "A" means the second 98 release. A kernel
  // version that says 4.90 overrides minor 10. Minors up to 89 stay 98, exactly 90 is ME and 91 is
  // unknown. NT minors 5 and 51 are distinct, while 50 matches neither. A zero platform is always
  // unknown.
  const struct {
    int platform, major, minor;
    const char* servicePack;
    std::uint32_t kernel;
    TOsVersionKind kind;
  } cases[] = {
      {kPlatformWindows, 4, 0, "", 0, osWin95},
      {kPlatformWindows, 4, 0, "C", 0, osWin95OSR2},
      {kPlatformWindows, 4, 3, " B ", 0, osWin95OSR2},
      {kPlatformWindows, 4, 0, "A", 0, osWin95},
      {kPlatformWindows, 4, 10, "", 0, osWin98},
      {kPlatformWindows, 4, 10, " A ", 0, osWin98SE},
      {kPlatformWindows, 4, 10, "A", 0x0004005A, osWinME},  // the kernel says 4.90
      {kPlatformWindows, 4, 89, "B", 0, osWin98},
      {kPlatformWindows, 4, 90, "", 0, osWinME},
      {kPlatformWindows, 4, 91, "", 0, osUnknown},
      {kPlatformNT, 3, 1, "", 0, osWinNT31},
      {kPlatformNT, 3, 5, "", 0, osWinNT35},
      {kPlatformNT, 3, 51, "", 0, osWinNT351},
      {kPlatformNT, 3, 50, "", 0, osUnknown},
      {kPlatformNT, 4, 7, "", 0, osWinNT4},
      {kPlatformNT, 5, 0, "", 0, osWin2000},
      {kPlatformNT, 5, 1, "", 0, osWinXP},
      {kPlatformNT, 5, 2, "", 0, osWin2003},
      {kPlatformNT, 5, 3, "", 0, osUnknown},
      {kPlatformNT, 6, 0, "", 0, osUnknown},
      {0, 4, 10, "A", 0, osUnknown},
  };
  for (const auto& c : cases) {
    const TOsVersionInfo info{c.platform, c.major, c.minor, c.servicePack, c.kernel};
    EXPECT_EQ(ClassifyOsVersion(info), c.kind) << c.platform << " " << c.major << "." << c.minor << " '" << c.servicePack << "'";
  }
}

TEST(OsVersion, EachKindSetsItsFlagsAndTheNT3FamilyFlags) {
  const auto describe = [](int platform, int major, int minor) {
    // Every description gets the same kernel version, 0x00040000, so only the platform and the
    // version numbers vary between calls.
    return DescribeSystem(TOsVersionInfo{platform, major, minor, "", 0x00040000}, 1, 4096);
  };
  const TSystemInformation nt351 = describe(kPlatformNT, 3, 51);
  // NT 3.51 sets the family flags isWinNT3 and isWinNT35 along with its own flag. NT 3.1 sets only
  // isWinNT3 and isWinNT31.
  EXPECT_TRUE(nt351.isNT && nt351.isWinNT3 && nt351.isWinNT35 && nt351.isWinNT351);
  EXPECT_FALSE(nt351.isWinNT31 || nt351.isWinNT4);
  EXPECT_EQ(nt351.kernelVersionHigh, 0u);  // known on the 95 family only
  const TSystemInformation nt31 = describe(kPlatformNT, 3, 1);
  EXPECT_TRUE(nt31.isWinNT3 && nt31.isWinNT31);
  EXPECT_FALSE(nt31.isWinNT35 || nt31.isWinNT351);
  const TSystemInformation win98 = describe(kPlatformWindows, 4, 10);
  EXPECT_TRUE(win98.isWin98);
  EXPECT_FALSE(win98.isNT || win98.isWin98SE || win98.isWinNT3);
  EXPECT_EQ(win98.kernelVersionHigh, 0x00040000u);
}

TEST(OsVersion, ThisSystemIsNoneOfTheKindsAndReportsItsProcessorsAndPages) {
  const TSystemInformation& info = SystemInformation();
  EXPECT_EQ(info.kind, osUnknown);
  EXPECT_FALSE(info.isNT);
  EXPECT_GE(info.processorCount, 1);
  // The page size must match sysconf, and allocation granularity is reported as that same page
  // size.
  EXPECT_EQ(info.pageSize, sysconf(_SC_PAGESIZE));
  EXPECT_EQ(info.allocationGranularity, info.pageSize);
}

// Each table is indexed by a byte value. types holds ct class bits, and lower, upper and swapped
// give the mapped byte, or the byte itself when it has no counterpart.
TEST(CharacterTables, Latin1ClassesAndCaseMaps) {
  const TCharacterTables& t = CharacterTables();
  const struct {
    unsigned char c;
    std::uint16_t type;
    unsigned char lower, upper, swapped;
  } cases[] = {
      {'A', ctUpper | ctAlpha | ctHexDigit, 'a', 'A', 'a'},
      {'g', ctLower | ctAlpha, 'g', 'G', 'G'},
      {'7', ctDigit | ctHexDigit, '7', '7', '7'},
      {' ', ctSpace | ctBlank, ' ', ' ', ' '},
      {'\t', ctSpace | ctBlank | ctControl, '\t', '\t', '\t'},
      {'\n', ctSpace | ctControl, '\n', '\n', '\n'},
      {'!', ctPunct, '!', '!', '!'},
      {0x7F, ctControl, 0x7F, 0x7F, 0x7F},
      {0xA0, ctSpace | ctBlank, 0xA0, 0xA0, 0xA0},
      {0xC9, ctUpper | ctAlpha, 0xE9, 0xC9, 0xE9},  // É
      {0xE9, ctLower | ctAlpha, 0xE9, 0xC9, 0xC9},  // é
      {0xD7, ctPunct, 0xD7, 0xD7, 0xD7},            // ×
      {0xDF, ctLower | ctAlpha, 0xDF, 0xDF, 0xDF},  // ß has no Latin-1 capital
      {0xFF, ctLower | ctAlpha, 0xFF, 0xFF, 0xFF},  // ÿ neither
      {0xB5, ctLower | ctAlpha, 0xB5, 0xB5, 0xB5},  // µ
  };
  for (const auto& c : cases) {
    EXPECT_EQ(t.types[c.c], c.type) << int(c.c);
    EXPECT_EQ(t.lower[c.c], c.lower) << int(c.c);
    EXPECT_EQ(t.upper[c.c], c.upper) << int(c.c);
    EXPECT_EQ(t.swapped[c.c], c.swapped) << int(c.c);
  }
  // The same table object is returned on every call.
  EXPECT_EQ(&CharacterTables(), &t);
}

TEST(ModuleFiles, ThePathsOfTheProgramAndOfALoadedLibrary) {
  const std::string program = ModuleFilePath(nullptr);
  ASSERT_FALSE(program.empty());
  EXPECT_EQ(program.front(), '/');
  // The path must be absolute and end with the name of this test executable.
  EXPECT_TRUE(program.ends_with("/controls_core_tests")) << program;

  // libm.so.6 is the glibc math library, which is available on the hosts these tests expect.
  TModuleHandle library = dlopen("libm.so.6", RTLD_NOW);
  ASSERT_NE(library, nullptr);
  EXPECT_NE(ModuleFilePath(library).find("libm"), std::string::npos) << ModuleFilePath(library);
  ReleaseModule(library);
  // ReleaseModule takes the handle by reference and sets it to null. A second call on the null
  // handle is accepted and leaves it null.
  EXPECT_EQ(library, nullptr);
  ReleaseModule(library);
  EXPECT_EQ(library, nullptr);
}

}  // namespace

/*
 * Tests TDisplayModeList against a fake screen driver. The mode list is read from the driver on
 * first use. A requested size and depth is matched to an entry, and switching lowers too high a
 * refresh rate. A switched mode is restored on request, on destruction, at exit and on fatal
 * signals. TFakeScreen holds the current mode, the listed and refused modes, the changes made and
 * a restore count. Entry 0 is the desktop, so listed modes start at index 1 and 0 means none.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <csignal>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "fixtures/scene/FakeDisplayModes.h"
#include "platform/core/Assertion.h"
#include "scene/DisplayModes.h"

namespace {

constexpr TDisplayMode kDesktop = {1280, 1024, 32, 60};

// Collects each entry's description so the whole list can be compared at once.
std::vector<std::string> Descriptions(TDisplayModeList& list) {
  std::vector<std::string> texts;
  for (const TVideoMode& mode : list.VideoModes()) texts.push_back(mode.description);
  return texts;
}

TEST(DisplayModeList, EntryZeroIsTheDesktopThenEachListedSizeAndDepthOnceWithItsHighestRate) {
  // Repeated size and depth pairs become one entry with the highest rate: 640x480x16 at 60 and 75
  // gives 75, and 800x600x16 at 70 and 85 gives 85. The desktop's mode still appears after the
  // default entry, and the refused 320x200x8 is left out.
  TFakeScreen screen{kDesktop, {{640, 480, 16, 60}, {640, 480, 16, 75}, {640, 480, 32, 60}, {800, 600, 16, 85},
                                {800, 600, 16, 70}, {1280, 1024, 32, 60}, {320, 200, 8, 70}}};
  screen.refused = {{320, 200, 8, 0}};
  TDisplayModeList list(FakeDisplayModeDriver(screen));

  EXPECT_EQ(Descriptions(list), (std::vector<std::string>{"default", "640 x 480, 16 bpp", "640 x 480, 32 bpp",
                                                          "800 x 600, 16 bpp", "1280 x 1024, 32 bpp"}));
  const TVideoMode& desktop = list.VideoModes()[0];
  EXPECT_EQ(desktop.width, 1280);
  EXPECT_EQ(desktop.height, 1024);
  EXPECT_EQ(desktop.colorDepth, 32);
  EXPECT_EQ(list.VideoModes()[1].maxFrequency, 75);
  EXPECT_EQ(list.VideoModes()[3].maxFrequency, 85);

  screen.listed.push_back({1600, 1200, 32, 60});  // read once, on first use
  EXPECT_EQ(list.VideoModes().size(), 5u);
}

TEST(DisplayModeList, HoldsAtMost200Entries) {
  TFakeScreen screen{kDesktop, {}};
  // Of 300 distinct widths plus the desktop entry, only 200 entries are kept: the desktop and the
  // first 199 listed, so the last width is 640 + 198.
  for (int i = 0; i < 300; ++i) screen.listed.push_back({640 + i, 480, 32, 60});
  TDisplayModeList list(FakeDisplayModeDriver(screen));
  ASSERT_EQ(list.VideoModes().size(), 200u);
  EXPECT_EQ(list.VideoModes().back().width, 640 + 198);
}

struct FitCase {
  std::vector<TDisplayMode> listed;
  TDisplayMode request;
  int expected;  // index into the list; 0 = none fits
};

TEST(DisplayModeList, FindsTheSmallestModeAtLeastAsLargeAsTheRequest) {
  const std::vector<TDisplayMode> twoSizes = {
      {1024, 768, 16, 60}, {1024, 768, 32, 60}, {1280, 1024, 16, 60}, {1280, 1024, 32, 60}};
  const std::vector<TDisplayMode> twoSizesReversed = {
      {1280, 1024, 32, 60}, {1280, 1024, 16, 60}, {1024, 768, 32, 60}, {1024, 768, 16, 60}};
  const std::vector<TDisplayMode> wideThenTall = {{1280, 768, 32, 60}, {1024, 1024, 32, 60}};
  // For 1000x700 at 16 bpp, the first fitting entry is 1024x768x16 at index 1. At 24 bpp there is
  // no 24-bit mode, so the least deeper one, 32 at index 2, is taken. A request wider or deeper
  // than every mode gives 0. In the reversed list, the 1024x768x16 entry sits at index 4.
  const std::vector<FitCase> cases = {
      {twoSizes, {1000, 700, 16}, 1},
      {twoSizes, {1000, 700, 24}, 2},  // the least depth not below the request
      {twoSizes, {1000, 700, 32}, 2},
      {twoSizes, {1024, 768, 32}, 2},
      {twoSizes, {1100, 800, 16}, 3},
      {twoSizes, {1300, 700, 16}, 0},
      {twoSizes, {1000, 700, 64}, 0},
      {twoSizesReversed, {1000, 700, 16}, 4},  // a later entry with no larger excess wins
      {twoSizesReversed, {1000, 700, 24}, 3},
      // Neither is within the other's excesses: the first one found stays.
      {wideThenTall, {1000, 700, 32}, 1},
      {{wideThenTall[1], wideThenTall[0]}, {1000, 700, 32}, 1},
  };
  // A fresh fake and list per case, so no case sees another's reads or switches.
  for (const FitCase& c : cases) {
    TFakeScreen screen{kDesktop, c.listed};
    TDisplayModeList list(FakeDisplayModeDriver(screen));
    EXPECT_EQ(list.FindDisplayMode(c.request.width, c.request.height, c.request.bitsPerPixel), c.expected)
        << c.request.width << " x " << c.request.height << " at " << c.request.bitsPerPixel << " of "
        << c.listed.size() << " modes starting " << c.listed[0].width;
  }
}

TEST(DisplayModeList, ARefreshRateAboveTheModesHighestIsLoweredToIt) {
  struct RateCase {
    int requested;
    int switchedTo;
  };
  // A rate above the mode's highest, 75, is lowered to 75; rates of 0 and below reach the driver
  // as 0.
  for (const RateCase c : {RateCase{100, 75}, {75, 75}, {60, 60}, {0, 0}, {-5, 0}}) {
    TFakeScreen screen{kDesktop, {{800, 600, 32, 60}, {800, 600, 32, 75}}};
    TDisplayModeList list(FakeDisplayModeDriver(screen));
    ASSERT_TRUE(list.SwitchDisplayMode(1, c.requested));
    ASSERT_EQ(screen.changes.size(), 1u);
    EXPECT_EQ(screen.changes[0], (TDisplayMode{800, 600, 32, c.switchedTo})) << "asked for " << c.requested;
    EXPECT_EQ(list.SwitchedMode(), 1);
  }
}

TEST(DisplayModeList, ARefusedSwitchLeavesTheScreenAndRecordsNoMode) {
  TFakeScreen screen{kDesktop, {{800, 600, 32, 60}}};
  TDisplayModeList list(FakeDisplayModeDriver(screen));
  // The list is loaded before the refusal so the 800x600 entry exists; the refused switch then
  // returns false, records no mode and leaves the desktop on screen.
  list.LoadDisplayModes();
  screen.refused = {{800, 600, 32}};
  EXPECT_FALSE(list.SwitchDisplayMode(1, 0));
  EXPECT_EQ(list.SwitchedMode(), 0);
  EXPECT_EQ(screen.current, kDesktop);
  // Index 2 is past the two entries, which fails an assertion instead of returning false.
  EXPECT_THROW(list.SwitchDisplayMode(2, 0), EAssertionFailed);
}

// Restores are counted: one by RestoreDisplayMode, one by the destructor while switched, and none
// for a list that never switched.
TEST(DisplayModeList, ASwitchedModeIsRestoredOnRequestOrWhenTheListGoes) {
  TFakeScreen screen{kDesktop, {{800, 600, 32, 60}}};
  {
    TDisplayModeList list(FakeDisplayModeDriver(screen));
    list.SwitchDisplayMode(1, 0);
    list.RestoreDisplayMode();
    EXPECT_EQ(list.SwitchedMode(), 0);
    EXPECT_EQ(screen.restores, 1);
    list.SwitchDisplayMode(1, 0);
    EXPECT_EQ(screen.current.width, 800);
  }
  EXPECT_EQ(screen.restores, 2);
  EXPECT_EQ(screen.current, kDesktop);

  { TDisplayModeList unswitched(FakeDisplayModeDriver(screen)); }
  EXPECT_EQ(screen.restores, 2);
}

// The list of a program that switched and then ends one way or another.
[[noreturn]] void SwitchThenEnd(const std::function<void()>& end) {
  static TFakeScreen screen{kDesktop, {{800, 600, 32, 60}}};
  // With reportRestores set, the fake reports each restore, which gives the text the death tests
  // look for in the child's output.
  screen.reportRestores = true;
  static TDisplayModeList list(FakeDisplayModeDriver(screen));
  list.SwitchDisplayMode(1, 0);
  end();
  // Reached only if end returns, so the child always ends abnormally rather than going back into
  // the test.
  std::abort();
}

TEST(DisplayModeListDeathTest, ASwitchedModeIsRestoredAtExitAndOnAFatalSignal) {
  // The threadsafe style runs each death test in a freshly started copy of the test binary instead
  // of a plain fork.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(SwitchThenEnd([] { std::exit(3); }), ::testing::ExitedWithCode(3), "display mode restored");
  for (const int signal : {SIGABRT, SIGTERM, SIGINT, SIGHUP})
    EXPECT_EXIT(SwitchThenEnd([signal] { std::raise(signal); }), ::testing::KilledBySignal(signal),
                "display mode restored")
        << "signal " << signal;
  // A crash ends as the handler before ours has it (a sanitizer reports it
  // and exits), so only the abnormal end is certain.
  const auto abnormalEnd = [](int status) { return !WIFEXITED(status) || WEXITSTATUS(status) != 0; };
  EXPECT_EXIT(SwitchThenEnd([] { std::raise(SIGSEGV); }), abnormalEnd, "display mode restored");
}

TEST(DisplayModeListDeathTest, AfterTheRestoreASignalTakesItsOwnCourse) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const auto switchRestoreThenTerminate = [] {
    TFakeScreen screen{kDesktop, {{800, 600, 32, 60}}};
    screen.reportRestores = true;
    TDisplayModeList list(FakeDisplayModeDriver(screen));
    list.SwitchDisplayMode(1, 0);
    list.RestoreDisplayMode();
    std::raise(SIGTERM);
  };
  // The anchored pattern allows exactly one report: after the explicit restore, SIGTERM triggers
  // no second restore and still kills the process.
  EXPECT_EXIT(switchRestoreThenTerminate(), ::testing::KilledBySignal(SIGTERM), "^display mode restored\n$");
}

}  // namespace

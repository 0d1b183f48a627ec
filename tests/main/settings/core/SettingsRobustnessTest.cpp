/*
 * Feeds damaged copies of the first-run settings file to the start-up load. LoadEndsCleanly checks
 * that each load ends with at most one settings error, no tips shown, and a new project whose
 * solid count follows the loaded cb_UjAlakzatUjProjectnel box. One test loads every prefix of the
 * file, the other flips random bits.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <random>
#include <string>

#include "fixtures/settings/FakeMainWindowSettings.h"
#include "main/settings/core/SettingsLoader.h"
#include "tests/files/FileTestDir.h"

namespace {

std::string FirstRunFile() {
  std::ifstream in(VEXOR_SETTINGS_TEST_DIR "/first-run.ini", std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Loads `text` as the settings file at start-up: the load succeeds or ends
// in its one error, and start-up goes on to its new project (with a first
// solid as the loaded setting says).
void LoadEndsCleanly(const std::string& file, const std::string& text) {
  // Truncates first, so no text from the previous round lingers.
  std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
  ProjectState state;
  OptionsDialogHost host;
  FakeMainWindowSettings window;
  host.Project = &state;
  BeallitasokBetoltese(state, host, window, true, file);
  ASSERT_LE(host.Messages.size(), 1u);
  if (!host.Messages.empty()) {
    const std::string& message = host.Messages[0].Text;
    // Either settings message is accepted; any other text fails the test.
    ASSERT_TRUE(message == "Error when Loading Display Options!" || message == "Error when Saving Display Options!")
        << message;
  }
  // One solid when the loaded box is checked, none when it is clear.
  ASSERT_EQ(state.AlakzatSzam, host.Checked("f_Beallitas.cb_UjAlakzatUjProjectnel") ? 1 : 0);
  ASSERT_FALSE(state.TippekMegjelentek);
}

TEST(SettingsRobustness, EveryTruncationOfASettingsFileLoadsOrFailsCleanly) {
  FileTestDir dir;
  const std::string whole = FirstRunFile();
  for (std::size_t length = 0; length < whole.size(); ++length) {
    SCOPED_TRACE(length);
    LoadEndsCleanly(dir.Path("registry.ini"), whole.substr(0, length));
  }
}

TEST(SettingsRobustness, FlippedBytesLoadOrFailCleanly) {
  FileTestDir dir;
  const std::string whole = FirstRunFile();
  // A fixed seed makes every round the same on each run.
  std::mt19937 random(20261210);
  std::uniform_int_distribution<std::size_t> at(0, whole.size() - 1);
  std::uniform_int_distribution<int> bit(0, 7);
  for (int round = 0; round < 400; ++round) {
    std::string text = whole;
    // Round r flips 1 + r % 4 bits, one to four, each in a randomly chosen byte.
    for (int flips = 1 + round % 4; flips > 0; --flips) text[at(random)] ^= static_cast<char>(1 << bit(random));
    SCOPED_TRACE(round);
    LoadEndsCleanly(dir.Path("registry.ini"), text);
  }
}

}  // namespace

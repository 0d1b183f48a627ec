/*
 * Provides a display-mode driver that acts on a TFakeScreen owned by the test. It reports the
 * screen's current and listed modes and refuses the modes on the screen's refused list. It records
 * each successful change and every restore on that screen.
 */
#include "tests/support/scene/FakeDisplayModes.h"

#include <unistd.h>

#include <algorithm>

namespace {

class TFakeDisplayModeDriver final : public TDisplayModeDriver {
 public:
  // Construction resets the current mode to the desktop, whatever the test had set before.
  explicit TFakeDisplayModeDriver(TFakeScreen& screen) : screen_(screen) { screen_.current = screen_.desktop; }

  TDisplayMode CurrentMode() override { return screen_.current; }
  std::vector<TDisplayMode> ListModes() override { return screen_.listed; }
  // Testing and changing share one refusal check, so a refused mode fails both and is not added to
  // the changes.
  bool TestMode(const TDisplayMode& mode) override { return !Refused(mode); }
  bool ChangeMode(const TDisplayMode& mode) override {
    if (Refused(mode)) return false;
    screen_.changes.push_back(mode);
    screen_.current = mode;
    return true;
  }
  void RestoreMode() override {
    // A restore is counted even when the current mode already is the desktop.
    ++screen_.restores;
    screen_.current = screen_.desktop;
    if (screen_.reportRestores) {
      static constexpr char kMessage[] = "display mode restored\n";
      // write(), not a stream: this may run in a signal handler.
      [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, kMessage, sizeof kMessage - 1);
    }
  }

 private:
  // Only width, height and bits per pixel are compared.
  bool Refused(const TDisplayMode& mode) const {
    return std::any_of(screen_.refused.begin(), screen_.refused.end(), [&](const TDisplayMode& refused) {
      return refused.width == mode.width && refused.height == mode.height &&
             refused.bitsPerPixel == mode.bitsPerPixel;
    });
  }

  TFakeScreen& screen_;
};

}  // namespace

std::unique_ptr<TDisplayModeDriver> FakeDisplayModeDriver(TFakeScreen& screen) {
  return std::make_unique<TFakeDisplayModeDriver>(screen);
}

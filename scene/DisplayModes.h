#pragma once
#include <memory>
#include <string>
#include <vector>

// A screen mode as a display driver speaks of it. A frequency of 0 leaves
// the refresh rate to the driver.
struct TDisplayMode {
  int width = 0;
  int height = 0;
  int bitsPerPixel = 0;
  int frequency = 0;
  bool operator==(const TDisplayMode&) const = default;
};

// The screen's side of full-screen viewing.
class TDisplayModeDriver {
 public:
  virtual ~TDisplayModeDriver() = default;
  // The mode the screen shows now.
  virtual TDisplayMode CurrentMode() = 0;
  // Every mode the screen offers, one per size, depth and rate.
  virtual std::vector<TDisplayMode> ListModes() = 0;
  // Whether the screen would take the mode.
  virtual bool TestMode(const TDisplayMode& mode) = 0;
  // False when the screen refuses; it then stays as it was.
  virtual bool ChangeMode(const TDisplayMode& mode) = 0;
  // Back to the mode the screen had before the first change.
  virtual void RestoreMode() = 0;
};

// One entry of the display-mode list: a mode of the driver under the
// list's names, with the highest rate seen for its size and depth.
struct TVideoMode {
  int width = 0;
  int height = 0;
  int colorDepth = 0;  // bits per pixel
  int maxFrequency = 0;
  std::string description;

  static TVideoMode Of(const TDisplayMode& mode, std::string description);
  // The mode to ask the driver for; a frequency of 0 leaves the rate to it.
  TDisplayMode Mode(int frequency) const { return {width, height, colorDepth, frequency}; }
  bool SameSizeAndDepth(const TDisplayMode& mode) const {
    return width == mode.width && height == mode.height && colorDepth == mode.bitsPerPixel;
  }
};

// The screen modes full-screen viewing can ask for, read from the driver
// once, on first use: entry 0 is the desktop as found ("default"), then
// each listed mode the driver takes ("%d x %d, %d bpp"), one entry per
// size and depth with the highest rate seen, at most kMaxModes in all.
class TDisplayModeList {
 public:
  static constexpr int kMaxModes = 200;

  explicit TDisplayModeList(std::unique_ptr<TDisplayModeDriver> driver);
  // A switched mode is restored.
  ~TDisplayModeList();
  TDisplayModeList(const TDisplayModeList&) = delete;
  TDisplayModeList& operator=(const TDisplayModeList&) = delete;

  void LoadDisplayModes();
  const std::vector<TVideoMode>& VideoModes();

  // The entry from 1 on that is at least as large as the request in width,
  // height and depth with the smallest excess: an entry wins when none of
  // its three excesses is above the best one's, so ties go to the later
  // entry. 0 when no entry fits.
  int FindDisplayMode(int width, int height, int bitsPerPixel);
  // A positive refresh rate is lowered to the entry's highest. False when
  // the driver refuses the mode; the screen then stays as it was.
  bool SwitchDisplayMode(int index, int refreshRate);
  // Also at destruction and on a fatal signal while a mode is switched.
  void RestoreDisplayMode();
  // The entry switched to; 0 when none.
  int SwitchedMode() const { return switchedMode_; }

  TDisplayMode CurrentMode() { return driver_->CurrentMode(); }

 private:
  void OfferDisplayMode(const TDisplayMode& mode);

  std::unique_ptr<TDisplayModeDriver> driver_;
  std::vector<TVideoMode> modes_;
  int switchedMode_ = 0;
};

#pragma once
#include <memory>
#include <utility>
#include <vector>

#include "scene/DisplayModes.h"

// A screen for the display-mode list, kept by the test: what it shows, what
// it lists, what it refuses, and every change and restore asked of it.
struct TFakeScreen {
  TFakeScreen(const TDisplayMode& desktop, std::vector<TDisplayMode> listed)
      : desktop(desktop), listed(std::move(listed)) {}

  TDisplayMode desktop;
  std::vector<TDisplayMode> listed;
  // Neither tested nor switched to successfully.
  std::vector<TDisplayMode> refused;

  TDisplayMode current;
  std::vector<TDisplayMode> changes;
  int restores = 0;
  // Each restore also says "display mode restored" on the standard error,
  // where a test of a dying process can see it.
  bool reportRestores = false;
};

// `screen` must outlive the driver; its current mode starts as the desktop.
std::unique_ptr<TDisplayModeDriver> FakeDisplayModeDriver(TFakeScreen& screen);

#pragma once
#include "scene/DisplayModes.h"

// The display modes of a screen the program cannot switch (a Wayland
// session, any window system but X11, an X server without RandR): the
// desktop's own mode is the one mode listed, and every change is refused,
// so full-screen viewing shows at the desktop's resolution.
class TDesktopDisplayModes final : public TDisplayModeDriver {
 public:
  TDisplayMode CurrentMode() override;
  std::vector<TDisplayMode> ListModes() override { return {CurrentMode()}; }
  bool TestMode(const TDisplayMode& mode) override;
  bool ChangeMode(const TDisplayMode&) override { return false; }
  void RestoreMode() override {}
};

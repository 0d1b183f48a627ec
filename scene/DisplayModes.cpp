/*
 * Reads a display driver's modes once into a capped list, merging modes of equal size and depth
 * under their highest rate. It then picks the smallest entry that fits a request, and switches to
 * or restores a mode through the driver. Every public method that indexes modes_ calls
 * LoadDisplayModes first.
 */
#include "scene/DisplayModes.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "platform/core/Assertion.h"
#include "scene/SwitchedModeGuard.h"

namespace {

std::string Describe(const TDisplayMode& mode) {
  char text[64];
  // For example "1024 x 768, 32 bpp"; snprintf truncates at 63 characters.
  std::snprintf(text, sizeof text, "%d x %d, %d bpp", mode.width, mode.height, mode.bitsPerPixel);
  return text;
}

}  // namespace

TVideoMode TVideoMode::Of(const TDisplayMode& mode, std::string description) {
  return {mode.width, mode.height, mode.bitsPerPixel, mode.frequency, std::move(description)};
}

TDisplayModeList::TDisplayModeList(std::unique_ptr<TDisplayModeDriver> driver) : driver_(std::move(driver)) {}

TDisplayModeList::~TDisplayModeList() {
  if (switchedMode_ != 0) RestoreDisplayMode();
}

void TDisplayModeList::LoadDisplayModes() {
  if (!modes_.empty()) return;
  modes_.reserve(kMaxModes);
  modes_.push_back(TVideoMode::Of(driver_->CurrentMode(), "default"));
  for (const TDisplayMode& mode : driver_->ListModes()) {
    // The cap counts entry 0, so at most 199 listed modes get in.
    if (modes_.size() >= static_cast<std::size_t>(kMaxModes)) break;
    OfferDisplayMode(mode);
  }
}

const std::vector<TVideoMode>& TDisplayModeList::VideoModes() {
  LoadDisplayModes();
  return modes_;
}

void TDisplayModeList::OfferDisplayMode(const TDisplayMode& mode) {
  // The search starts at 1, so the desktop entry never absorbs a listed mode; a repeated size and
  // depth only raises the rate and is not tested again.
  const auto same = std::find_if(modes_.begin() + 1, modes_.end(),
                                 [&](const TVideoMode& entry) { return entry.SameSizeAndDepth(mode); });
  if (same != modes_.end()) {
    same->maxFrequency = std::max(same->maxFrequency, mode.frequency);
    return;
  }
  if (driver_->TestMode(mode)) modes_.push_back(TVideoMode::Of(mode, Describe(mode)));
}

int TDisplayModeList::FindDisplayMode(int width, int height, int bitsPerPixel) {
  LoadDisplayModes();
  int best = 0;
  // The starting limits let the first fitting entry win. Asking 800x600x16: 1024x768x32 (excess
  // 224,168,16) is taken, then 800x600x32 (0,0,16) replaces it, while a later 1024x600x16
  // (224,0,0) is skipped for its larger width excess.
  int widthLimit = 9999, heightLimit = 9999, depthLimit = 99;
  for (int i = 1; i < static_cast<int>(modes_.size()); ++i) {
    const TVideoMode& entry = modes_[static_cast<std::size_t>(i)];
    const int widthExcess = entry.width - width;
    const int heightExcess = entry.height - height;
    const int depthExcess = entry.colorDepth - bitsPerPixel;
    if (widthExcess < 0 || heightExcess < 0 || depthExcess < 0) continue;
    if (widthExcess > widthLimit || heightExcess > heightLimit || depthExcess > depthLimit) continue;
    best = i;
    widthLimit = widthExcess;
    heightLimit = heightExcess;
    depthLimit = depthExcess;
  }
  return best;
}

bool TDisplayModeList::SwitchDisplayMode(int index, int refreshRate) {
  LoadDisplayModes();
  Assert(index >= 0 && index < static_cast<int>(modes_.size()), "Display mode index out of range");
  const TVideoMode& entry = modes_[static_cast<std::size_t>(index)];
  // Asking 75 of an entry seen at most at 60 asks 60; 0 or less leaves the rate to the driver.
  const int frequency = refreshRate > 0 ? std::min(refreshRate, entry.maxFrequency) : 0;
  if (!driver_->ChangeMode(entry.Mode(frequency))) return false;
  switchedMode_ = index;
  GuardSwitchedMode(this);
  return true;
}

void TDisplayModeList::RestoreDisplayMode() {
  driver_->RestoreMode();
  switchedMode_ = 0;
  ReleaseSwitchedModeGuard(this);
}

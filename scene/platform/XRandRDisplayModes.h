#pragma once
#include <memory>
#include <string>

#include "scene/DisplayModes.h"

// The display modes of an X screen through the RandR extension, on a
// connection of its own (so that a restore can still be made at exit, after
// the application's connection is gone). RandR changes size and rate, not
// depth: every mode has the screen's bits per pixel (32 on a depth-24
// screen). A mode is taken when RandR lists it.
class TXRandRDisplayModes final : public TDisplayModeDriver {
 public:
  // Nothing when the display cannot be opened or has no RandR.
  static std::unique_ptr<TXRandRDisplayModes> Open(const std::string& displayName);
  ~TXRandRDisplayModes() override;

  TDisplayMode CurrentMode() override;
  std::vector<TDisplayMode> ListModes() override;
  bool TestMode(const TDisplayMode& mode) override;
  bool ChangeMode(const TDisplayMode& mode) override;
  void RestoreMode() override;

 private:
  struct TConnection;
  explicit TXRandRDisplayModes(std::unique_ptr<TConnection> connection);

  std::unique_ptr<TConnection> connection_;
};

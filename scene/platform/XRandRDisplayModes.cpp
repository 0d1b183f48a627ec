/*
 * Lists, tests, switches and restores the modes of the default screen of one X display through
 * RandR. Open makes the object's own display connection, which closes with it. Each query reads
 * the screen configuration anew through TScreenConfiguration and frees it on return. The depth is
 * fixed at the default depth, so a mode with any other depth is neither listed nor accepted. The
 * first successful change saves the configuration in force before it, and RestoreMode puts that
 * back and forgets it.
 */
#include "scene/platform/XRandRDisplayModes.h"

#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>

#include <optional>

#include "scene/platform/DeviceCapabilities.h"

namespace {

// The screen's configuration as RandR reports it now; freed with it.
class TScreenConfiguration {
 public:
  // XRRGetScreenInfo may give null, so every user checks Get() before reading the configuration.
  TScreenConfiguration(Display* display, Window root) : config_(XRRGetScreenInfo(display, root)) {}
  ~TScreenConfiguration() {
    if (config_) XRRFreeScreenConfigInfo(config_);
  }
  TScreenConfiguration(const TScreenConfiguration&) = delete;
  TScreenConfiguration& operator=(const TScreenConfiguration&) = delete;

  XRRScreenConfiguration* Get() const { return config_; }

 private:
  XRRScreenConfiguration* config_;
};

}  // namespace

struct TXRandRDisplayModes::TConnection {
  Display* display = nullptr;
  Window root = 0;
  int bitsPerPixel = 0;
  // The configuration before the first change, while one is in force.
  struct TSaved {
    SizeID size;
    Rotation rotation;
    short rate;
  };
  // After several changes this still holds the mode that was in force before the first one.
  std::optional<TSaved> saved;

  ~TConnection() {
    if (display) XCloseDisplay(display);
  }

  // The size index of width × height; -1 when RandR lists no such size.
  int SizeIndex(XRRScreenConfiguration* config, int width, int height) const {
    int count = 0;
    const XRRScreenSize* sizes = XRRConfigSizes(config, &count);
    for (int i = 0; i < count; ++i)
      if (sizes[i].width == width && sizes[i].height == height) return i;
    return -1;
  }

  // A mode matches when its depth is equal and its size is listed. A frequency of 0 matches any
  // rate; otherwise the rate must be listed for that size, so 1920×1080 at 60 matches only if 60
  // is among that size's rates.
  bool Lists(XRRScreenConfiguration* config, const TDisplayMode& mode) const {
    if (mode.bitsPerPixel != bitsPerPixel) return false;
    const int size = SizeIndex(config, mode.width, mode.height);
    if (size < 0) return false;
    if (mode.frequency == 0) return true;
    int count = 0;
    const short* rates = XRRConfigRates(config, size, &count);
    for (int i = 0; i < count; ++i)
      if (rates[i] == mode.frequency) return true;
    return false;
  }

  // A rate above 0 sets the rate as well; 0 sets only the size and rotation. XSync makes the X
  // server process the request before the call returns.
  bool Set(XRRScreenConfiguration* config, int size, Rotation rotation, short rate) const {
    const Status status =
        rate > 0 ? XRRSetScreenConfigAndRate(display, config, root, size, rotation, rate, CurrentTime)
                 : XRRSetScreenConfig(display, config, root, size, rotation, CurrentTime);
    XSync(display, False);
    return status == RRSetConfigSuccess;
  }
};

std::unique_ptr<TXRandRDisplayModes> TXRandRDisplayModes::Open(const std::string& displayName) {
  auto connection = std::make_unique<TConnection>();
  connection->display = XOpenDisplay(displayName.c_str());
  if (!connection->display) return nullptr;
  int eventBase = 0, errorBase = 0;
  // Returning here destroys the connection, and its destructor closes the display that was opened.
  if (!XRRQueryExtension(connection->display, &eventBase, &errorBase)) return nullptr;
  const int screen = DefaultScreen(connection->display);
  connection->root = RootWindow(connection->display, screen);
  connection->bitsPerPixel = BitsPerPixelForDepth(DefaultDepth(connection->display, screen));
  return std::unique_ptr<TXRandRDisplayModes>(new TXRandRDisplayModes(std::move(connection)));
}

TXRandRDisplayModes::TXRandRDisplayModes(std::unique_ptr<TConnection> connection)
    : connection_(std::move(connection)) {}

TXRandRDisplayModes::~TXRandRDisplayModes() = default;

TDisplayMode TXRandRDisplayModes::CurrentMode() {
  const TScreenConfiguration config(connection_->display, connection_->root);
  if (!config.Get()) return {};
  Rotation rotation = 0;
  const SizeID size = XRRConfigCurrentConfiguration(config.Get(), &rotation);
  int count = 0;
  const XRRScreenSize* sizes = XRRConfigSizes(config.Get(), &count);
  // A current size index beyond the listed sizes gives an empty mode.
  if (size >= count) return {};
  return {sizes[size].width, sizes[size].height, connection_->bitsPerPixel, XRRConfigCurrentRate(config.Get())};
}

std::vector<TDisplayMode> TXRandRDisplayModes::ListModes() {
  std::vector<TDisplayMode> modes;
  const TScreenConfiguration config(connection_->display, connection_->root);
  if (!config.Get()) return modes;
  int sizeCount = 0;
  const XRRScreenSize* sizes = XRRConfigSizes(config.Get(), &sizeCount);
  for (int size = 0; size < sizeCount; ++size) {
    int rateCount = 0;
    const short* rates = XRRConfigRates(config.Get(), size, &rateCount);
    // A size with no listed rates still appears once, with frequency 0.
    if (rateCount == 0) modes.push_back({sizes[size].width, sizes[size].height, connection_->bitsPerPixel, 0});
    for (int i = 0; i < rateCount; ++i)
      modes.push_back({sizes[size].width, sizes[size].height, connection_->bitsPerPixel, rates[i]});
  }
  return modes;
}

bool TXRandRDisplayModes::TestMode(const TDisplayMode& mode) {
  const TScreenConfiguration config(connection_->display, connection_->root);
  return config.Get() && connection_->Lists(config.Get(), mode);
}

bool TXRandRDisplayModes::ChangeMode(const TDisplayMode& mode) {
  const TScreenConfiguration config(connection_->display, connection_->root);
  // A mode that is not listed is refused before anything changes.
  if (!config.Get() || !connection_->Lists(config.Get(), mode)) return false;
  Rotation rotation = 0;
  const SizeID current = XRRConfigCurrentConfiguration(config.Get(), &rotation);
  // Saves the configuration before the change; the current rotation is kept for the new size.
  const TConnection::TSaved before{current, rotation, XRRConfigCurrentRate(config.Get())};
  const int size = connection_->SizeIndex(config.Get(), mode.width, mode.height);
  if (!connection_->Set(config.Get(), size, rotation, static_cast<short>(mode.frequency))) return false;
  // Only the first change is saved, so after a series of changes RestoreMode returns to the
  // original configuration.
  if (!connection_->saved) connection_->saved = before;
  return true;
}

void TXRandRDisplayModes::RestoreMode() {
  if (!connection_->saved) return;
  const TScreenConfiguration config(connection_->display, connection_->root);
  if (config.Get())
    connection_->Set(config.Get(), connection_->saved->size, connection_->saved->rotation, connection_->saved->rate);
  // Forgotten even when the configuration can't be read or the set fails, so a later RestoreMode
  // does nothing.
  connection_->saved.reset();
}

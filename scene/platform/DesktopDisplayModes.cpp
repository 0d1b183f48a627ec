/*
 * Describes the primary screen's present mode, which is also the one mode this driver accepts.
 */
#include "scene/platform/DesktopDisplayModes.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

#include "scene/platform/DeviceCapabilities.h"

TDisplayMode TDesktopDisplayModes::CurrentMode() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  // Without a primary screen the mode keeps its default values.
  if (!screen) return {};
  // Qt measures in device-independent units, so the size is scaled to physical pixels: 1280 × 720
  // at ratio 1.5 gives 1920 × 1080.
  const QSize pixels = screen->size() * screen->devicePixelRatio();
  const int rate = static_cast<int>(std::lround(screen->refreshRate()));
  return {pixels.width(), pixels.height(), GetCurrentColorDepth(), rate};
}

bool TDesktopDisplayModes::TestMode(const TDisplayMode& mode) {
  const TDisplayMode desktop = CurrentMode();
  // The refresh rate is not compared, so a mode that differs only in rate still passes.
  return mode.width == desktop.width && mode.height == desktop.height && mode.bitsPerPixel == desktop.bitsPerPixel;
}

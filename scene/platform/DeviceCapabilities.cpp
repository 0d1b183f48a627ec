/*
 * Reads the primary screen's logical resolution and colour depth into the engine's capability
 * record.
 */
#include "scene/platform/DeviceCapabilities.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

int BitsPerPixelForDepth(int depth) {
  // Depths 17 to 32 give 32 and depths 9 to 16 give 16, while 8 or less is kept: 24 gives 32, and
  // 15 gives 16.
  if (depth > 16) return 32;
  if (depth > 8) return 16;
  return depth;
}

TGLDeviceCapabilities GetDeviceCapabilities() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  TGLDeviceCapabilities caps;
  // Without a primary screen every field stays 0.
  if (!screen) return caps;
  caps.Xdpi = static_cast<int>(std::lround(screen->logicalDotsPerInchX()));
  caps.Ydpi = static_cast<int>(std::lround(screen->logicalDotsPerInchY()));
  caps.Depth = BitsPerPixelForDepth(screen->depth());
  // Only depths of 8 or less have a colour table, so 8 bits give 256 colours.
  caps.NumColors = caps.Depth > 8 ? -1 : 1 << caps.Depth;
  return caps;
}

int GetCurrentColorDepth() { return GetDeviceCapabilities().Depth; }

/*
 * Picks the driver for the program's one display-mode list: RandR on the X11 display that Qt is
 * connected to, else the desktop's driver.
 */
#include "scene/platform/ScreenDisplayModes.h"

#include <QGuiApplication>

#include "scene/platform/DesktopDisplayModes.h"
#include "scene/platform/XRandRDisplayModes.h"

// After the Qt headers: Xlib's macros would clash with their names.
#include <X11/Xlib.h>

namespace {

std::unique_ptr<TDisplayModeDriver> ScreenDriver() {
  // Without an application, off X11, or when Open gives nothing for that display (no connection or
  // no RandR), the desktop driver is used.
  if (auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr)
    if (std::unique_ptr<TXRandRDisplayModes> randr = TXRandRDisplayModes::Open(DisplayString(x11->display())))
      return randr;
  return std::make_unique<TDesktopDisplayModes>();
}

}  // namespace

TDisplayModeList& ScreenDisplayModes() {
  // The driver is chosen on the first call only; later calls return the same list.
  static TDisplayModeList list(ScreenDriver());
  return list;
}

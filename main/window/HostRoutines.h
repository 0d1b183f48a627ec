#pragma once
#include <functional>

#include "model/Host.h"

// The Host's routines that belong to the layers above the window: the
// animation playback's Stop, and the scene drawing's lights and frame
// capture. Their wirings (main/commands/window/, main/drawing/window/) hand
// them in, so the window includes neither layer. One not handed does
// nothing; the capture then gives an empty frame.
struct HostRoutines {
  std::function<void()> AnimacioStop;
  std::function<void()> FenyVezerlokFeltoltese;
  std::function<void()> FenyKameraPozicio;
  std::function<FrameImage()> CaptureFrame;
};

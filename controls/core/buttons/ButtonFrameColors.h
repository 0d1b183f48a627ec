#pragma once
#include <algorithm>

#include "platform/core/Colors.h"

// The light and dark lines of a speed button's frame: the face colour
// (as RGB) brightened and darkened by 64 in each channel, within 0..255.
struct ButtonFrameColors {
  TColor Light;
  TColor Dark;
};

constexpr ButtonFrameColors FrameColorsOfFace(TColor faceRGB) {
  const auto shift = [faceRGB](int delta) {
    return RGB(std::clamp(ColorRedByte(faceRGB) + delta, 0, 255), std::clamp(ColorGreenByte(faceRGB) + delta, 0, 255),
               std::clamp(ColorBlueByte(faceRGB) + delta, 0, 255));
  };
  return {shift(64), shift(-64)};
}

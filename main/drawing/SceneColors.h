#pragma once
#include <array>

#include "platform/core/Colors.h"

// A colour's components for OpenGL. Only the low 24 bits count, so a
// button's "Automatic" (0x20000000) is black, as the exports write it.

// Model colours (solids, elements, labels, previews, the dual sphere):
// each channel × 0.004, so 255 gives 1.02 and OpenGL clamps it. The 256
// products are worked out once: a frame converts a colour per face.
inline constexpr std::array<float, 256> kModelChannels = [] {
  std::array<float, 256> channels{};
  for (int v = 0; v < 256; ++v) channels[static_cast<std::size_t>(v)] = static_cast<float>(v * 0.004);
  return channels;
}();
inline std::array<float, 3> ModelColor(TColor c) {
  return {kModelChannels[c & 0xFF], kModelChannels[c >> 8 & 0xFF], kModelChannels[c >> 16 & 0xFF]};
}

// Axis colours: each channel / 255.
inline std::array<float, 3> AxisColor(TColor c) {
  return {static_cast<float>((c & 0xFF) / 255.0), static_cast<float>((c >> 8 & 0xFF) / 255.0),
          static_cast<float>((c >> 16 & 0xFF) / 255.0)};
}

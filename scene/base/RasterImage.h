#pragma once
#include <cstdint>
#include <vector>

// A decoded picture: Width × Height pixels, top row first, each stored as
// blue, green, red, alpha. Pictures without an alpha channel hold 255.
struct TRasterImage {
  int Width = 0;
  int Height = 0;
  bool HasAlpha = false;
  std::vector<std::uint8_t> Bgra;

  bool IsEmpty() const { return Width == 0 || Height == 0; }
  friend bool operator==(const TRasterImage&, const TRasterImage&) = default;
};

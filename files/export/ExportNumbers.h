#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "model/Records.h"

// The number text of every text export: "0.000000" with '.' as the decimal
// point in every locale, no sign on a value that rounds to zero.
std::string NumberText(double value);

// A colour's red, green and blue bytes each divided by 255 as number text,
// separated by `separator`.
std::string ColorFractionsText(TColor color, const char* separator);
// A colour's red, green and blue bytes as decimal numbers separated by blanks.
std::string ColorBytesText(TColor color);

// The number texts of a solid's vertex coordinates, formatted once, and the
// greatest of their lengths: the coordinate width of the solid (0 without
// vertices). Writers right-align every coordinate to this width.
class VertexTexts {
 public:
  explicit VertexTexts(const tAlakzat& solid);

  std::size_t Width() const { return width_; }
  std::size_t Count() const { return texts_.size(); }
  // X, Y and Z of the vertex with the 1-based number; raises
  // std::out_of_range for a number that names no vertex.
  const std::array<std::string, 3>& Of(std::int32_t number) const;

 private:
  std::vector<std::array<std::string, 3>> texts_;
  std::size_t width_ = 0;
};

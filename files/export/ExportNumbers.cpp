/*
 * Formats numbers and colours for the text exports. VertexTexts formats a solid's coordinates
 * once, so writers can look them up by vertex number and pad them to one width.
 */
#include "files/export/ExportNumbers.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/NumberText.h"

std::string NumberText(double value) { return FormatFixed(value, 6, '.'); }

std::string ColorFractionsText(TColor color, const char* separator) {
  // Each byte is scaled to 0..1 with six decimals: 255 gives 1.000000 and 128 gives 0.501961.
  auto fraction = [](int byte) { return NumberText(byte / 255.0); };
  return fraction(ColorRedByte(color)) + separator + fraction(ColorGreenByte(color)) + separator +
         fraction(ColorBlueByte(color));
}

std::string ColorBytesText(TColor color) {
  return std::to_string(ColorRedByte(color)) + " " + std::to_string(ColorGreenByte(color)) + " " +
         std::to_string(ColorBlueByte(color));
}

VertexTexts::VertexTexts(const tAlakzat& solid) {
  texts_.reserve(solid.Csucsok.size());
  for (const tCsucs& v : solid.Csucsok) {
    texts_.push_back({NumberText(v.X), NumberText(v.Y), NumberText(v.Z)});
    // The width grows to the longest of all three coordinates, so the X, Y and Z columns share one
    // width.
    for (const std::string& t : texts_.back()) width_ = std::max(width_, t.size());
  }
}

const std::array<std::string, 3>& VertexTexts::Of(std::int32_t number) const {
  // Numbers are 1-based: 0, negative numbers and numbers past the count all raise.
  if (number < 1 || static_cast<std::size_t>(number) > texts_.size())
    throw std::out_of_range("Vertex number " + std::to_string(number) + " out of range");
  return texts_[static_cast<std::size_t>(number) - 1];
}

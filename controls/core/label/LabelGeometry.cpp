#include "controls/core/label/LabelGeometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/core/TextLayout.h"

unsigned EllipsisTextFlag(TVcTextEllipsis ellipsis) {
  switch (ellipsis) {
    case teWordEllipsis:
      return DT_WORD_ELLIPSIS;
    case tePathEllipsis:
      return DT_PATH_ELLIPSIS;
    case teEndEllipsis:
      return DT_END_ELLIPSIS;
    case teNone:
      break;
  }
  return 0;
}

TPoint ShadowOffset(TShadowPosition position, int size) {
  switch (position) {
    case spLeftTop:
      return {-size, -size};
    case spLeftBottom:
      return {-size, size};
    case spRightTop:
      return {size, -size};
    case spRightBottom:
      break;
  }
  return {size, size};
}

RotatedTextBox PlaceRotatedText(int textWidth, int textHeight, int angleDegrees, bool autoSize, int width, int height) {
  // Tenths of a degree within one turn: a negative angle is the same turn
  // as its positive counterpart and must land in the same box.
  const int tenths = ((angleDegrees * 10) % 3600 + 3600) % 3600;
  const double a = tenths * std::numbers::pi / 1800;
  // Rounded so that right angles give exact 0 and 1: the positions are
  // truncated, and 45 - 1e-15 would lose a pixel.
  const auto exact = [](double v) { return std::round(v * 1e12) / 1e12; };
  const double cos = exact(std::cos(a));
  const double sin = exact(std::sin(a));
  const double tw = textWidth;
  const double th = textHeight;
  if (!autoSize) {
    return {width, height, static_cast<int>(width / 2.0 - tw / 2 * cos - th / 2 * sin),
            static_cast<int>(height / 2.0 - th / 2 * cos + tw / 2 * sin)};
  }
  const double cosine = std::abs(cos);
  const double sine = std::abs(sin);
  RotatedTextBox box{static_cast<int>(tw * cosine + th * sine) + 4, static_cast<int>(th * cosine + tw * sine) + 4, 2,
                     2};
  if (tenths > 900 && tenths < 2700) {
    box.X += static_cast<int>(tw * cosine);
    box.Y += static_cast<int>(th * cosine);
  }
  if (tenths > 1800) box.X += static_cast<int>(th * sine);
  if (tenths < 1800) box.Y += static_cast<int>(tw * sine);
  return box;
}

int LabelImageTop(TTextLayout layout, int labelHeight, int imageHeight, int topMargin, int bottomMargin) {
  int top = topMargin;
  if (layout == tlBottom) top = labelHeight - imageHeight - bottomMargin;
  if (layout == tlCenter) top = (labelHeight - imageHeight) / 2;
  return std::max(top, topMargin);
}

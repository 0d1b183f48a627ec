/*
 * Works out the rectangle a picture takes up inside a cell area: either the whole area, or a copy
 * scaled evenly to fit and centred.
 */
#include "gridview/core/PictureFit.h"

#include <algorithm>

#include "platform/core/Rounding.h"

TRect FitPicture(const TRect& area, int width, int height, bool stretch) {
  if (width <= 0 || height <= 0) return {};
  if (stretch) return area;
  const double scale = std::min(static_cast<double>(area.Width()) / width, static_cast<double>(area.Height()) / height);
  const int w = static_cast<int>(RoundHalfEven(width * scale));
  const int h = static_cast<int>(RoundHalfEven(height * scale));
  // For example, a 100 x 50 area and a 20 x 20 picture give a scale of min(5, 2.5) = 2.5 and w = h
  // = 50, so left is Left + 25 and top is Top.
  const int left = area.Left + (area.Width() - w) / 2;
  const int top = area.Top + (area.Height() - h) / 2;
  return Rect(left, top, left + w, top + h);
}

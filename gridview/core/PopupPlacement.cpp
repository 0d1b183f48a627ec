/*
 * Keeps a popup's left edge on the screen horizontally.
 */
#include "gridview/core/PopupPlacement.h"

#include <algorithm>

int PopupLeft(int x, int width, int screenWidth) {
  if (x + width > screenWidth) x -= x + width - screenWidth + 1;
  return std::max(x, 0);
}

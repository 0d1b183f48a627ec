#pragma once
#include <optional>

#include "platform/core/ButtonLayout.h"
#include "platform/core/Geometry.h"

// Where a tab painter puts a tab's image and caption.

struct TabDivider {
  int Y = 0;
  int Left = 0;
  int Right = 0;  // exclusive
  friend bool operator==(const TabDivider&, const TabDivider&) = default;
};

struct TabParts {
  std::optional<TRect> Image;  // none without an image: the caption takes the tab
  TRect Text;
  // The line between an image above or below and the caption.
  std::optional<TabDivider> Divider;
};

// Beside the caption the image cell is the image's width and 4 pixels, 4
// pixels in from the tab's edge; above or below it takes half the tab.
// With `divider` and a caption, a line parts them, a pixel narrower on
// each side on the active tab.
TabParts LayOutTabParts(const TRect& tab, TButtonLayout layout, bool hasImage, int imageWidth, bool divider,
                        bool hasCaption, bool active);

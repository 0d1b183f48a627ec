#pragma once
#include <functional>
#include <string_view>
#include <vector>

#include "platform/core/Geometry.h"

// The sizes and parts of owner-drawn menu items, computed from text widths
// the caller measures, so that the rules hold without a window.

// Space around the image cell of a popup item.
struct TVcImageMargin {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;
  friend bool operator==(const TVcImageMargin&, const TVcImageMargin&) = default;
};

// The image cell's size where neither an image list nor an item bitmap
// gives one.
struct TVcMenuImageSize {
  int Height = 0;
  int Width = 0;
  friend bool operator==(const TVcMenuImageSize&, const TVcMenuImageSize&) = default;
};

struct MenuItemSize {
  int Width = 0;
  int Height = 0;
  friend bool operator==(const MenuItemSize&, const MenuItemSize&) = default;
};

// What a painter puts left of a popup item's caption.
struct PopupItemMetrics {
  int CheckMarkWidth = 0;
  int CheckMarkHeight = 0;
  TVcImageMargin ImageMargin;
  int ImageWidth = 0;
  int ImageHeight = 0;
  int TextMargin = 0;
  int LeftMargin = 0;
};

// One item of a popup as its shared text column sees it.
struct PopupItemText {
  std::u16string_view Caption;
  std::u16string_view ShortCut;  // empty when the item has none
  bool HasSubItems = false;
};

// The text width every item of one popup gets: the widest caption, then
// the widest shortcut and eight spaces when any item has a shortcut, or
// else two spaces when any item has sub-items.
int PopupTextWidth(const std::vector<PopupItemText>& items, const std::function<int(std::u16string_view)>& captionWidth,
                   const std::function<int(std::u16string_view)>& textWidth);

// A separator is half the height of "-", but at least 9 pixels.
int SeparatorHeight(int dashTextHeight);

// A popup item other than a separator: everything left of the caption
// plus the text width, as high as the tallest of the text, a menu line,
// the check mark and the image with its margins.
MenuItemSize PopupItemSize(const PopupItemMetrics& metrics, int textWidth, int textHeight, int systemMenuHeight);
// A separator: as wide as the other items, SeparatorHeight high.
MenuItemSize PopupSeparatorSize(const PopupItemMetrics& metrics, int textWidth, int dashTextHeight);
// A menu-bar item: its caption after the text margin, at least a menu line high.
MenuItemSize BarItemSize(int textMargin, int textWidth, int textHeight, int systemMenuHeight);

// A popup item's rectangle divided from the left (from the right in
// right-to-left menus), after the left margin, into the check-mark column,
// the image cell (its bottom above the image's bottom margin) and the
// caption after the text margin.
struct PopupItemParts {
  TRect LeftMargin;
  TRect CheckMark;
  TRect Image;
  TRect Text;
};
PopupItemParts DividePopupItem(const TRect& item, const PopupItemMetrics& metrics, bool rightToLeft);

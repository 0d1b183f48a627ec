/*
 * Computes owner-drawn menu item sizes and the rectangles of a popup item's columns from metrics
 * and text widths the caller measures. PopupTextWidth gives one popup's shared text column, which
 * PopupItemSize and PopupSeparatorSize add to the same left-hand columns, so a popup's items come
 * out equally wide. DividePopupItem lays those columns out inside an item's rectangle and mirrors
 * them for right-to-left menus.
 */
#include "controls/core/menus/MenuItemLayout.h"

#include <algorithm>

namespace {

// Both gaps are measured with the caller's textWidth, so their pixel width follows the menu font.
constexpr std::u16string_view kShortCutGap = u"        ";
constexpr std::u16string_view kSubMenuGap = u"  ";

TRect Mirrored(const TRect& part, const TRect& item) {
  // Reflects the part about the item's horizontal centre: with the item spanning 10..110 and the
  // part 10..30, the result spans 90..110, while top and bottom stay.
  return Rect(item.Left + item.Right - part.Right, part.Top, item.Left + item.Right - part.Left, part.Bottom);
}

// The same columns DividePopupItem places left of the caption, plus the text width.
int PopupItemWidth(const PopupItemMetrics& m, int textWidth) {
  return m.CheckMarkWidth + m.ImageMargin.Left + m.ImageWidth + m.ImageMargin.Right + m.TextMargin + textWidth +
         m.LeftMargin;
}

}  // namespace

int PopupTextWidth(const std::vector<PopupItemText>& items, const std::function<int(std::u16string_view)>& captionWidth,
                   const std::function<int(std::u16string_view)>& textWidth) {
  int widestCaption = 0;
  int widestShortCut = 0;
  bool anyShortCut = false;
  bool anySubItems = false;
  for (const PopupItemText& item : items) {
    widestCaption = std::max(widestCaption, captionWidth(item.Caption));
    if (!item.ShortCut.empty()) {
      anyShortCut = true;
      widestShortCut = std::max(widestShortCut, textWidth(item.ShortCut));
    }
    anySubItems = anySubItems || item.HasSubItems;
  }
  // A shortcut column takes the place of the sub-item gap; the two are never added together.
  if (anyShortCut) return widestCaption + widestShortCut + textWidth(kShortCutGap);
  if (anySubItems) return widestCaption + textWidth(kSubMenuGap);
  return widestCaption;
}

// A dash 22 pixels high gives 11; one 14 high gives 7, which is raised to 9.
int SeparatorHeight(int dashTextHeight) { return std::max(dashTextHeight / 2, 9); }

MenuItemSize PopupItemSize(const PopupItemMetrics& metrics, int textWidth, int textHeight, int systemMenuHeight) {
  const int imageHeight = metrics.ImageHeight + metrics.ImageMargin.Top + metrics.ImageMargin.Bottom;
  return {PopupItemWidth(metrics, textWidth),
          std::max({textHeight, systemMenuHeight, metrics.CheckMarkHeight, imageHeight})};
}

MenuItemSize PopupSeparatorSize(const PopupItemMetrics& metrics, int textWidth, int dashTextHeight) {
  return {PopupItemWidth(metrics, textWidth), SeparatorHeight(dashTextHeight)};
}

MenuItemSize BarItemSize(int textMargin, int textWidth, int textHeight, int systemMenuHeight) {
  return {textMargin + textWidth, std::max(textHeight, systemMenuHeight)};
}

PopupItemParts DividePopupItem(const TRect& item, const PopupItemMetrics& metrics, bool rightToLeft) {
  PopupItemParts parts;
  const int checkLeft = item.Left + metrics.LeftMargin;
  parts.LeftMargin = Rect(item.Left, item.Top, checkLeft, item.Bottom);
  parts.CheckMark = Rect(checkLeft, item.Top, checkLeft + metrics.CheckMarkWidth, item.Bottom);
  const int imageRight =
      parts.CheckMark.Right + metrics.ImageMargin.Left + metrics.ImageWidth + metrics.ImageMargin.Right;
  // Only the image cell's bottom is pulled in by its margin; its top stays at the item's top.
  parts.Image = Rect(parts.CheckMark.Right, item.Top, imageRight, item.Bottom - metrics.ImageMargin.Bottom);
  parts.Text = Rect(imageRight + metrics.TextMargin, item.Top, item.Right, item.Bottom);
  if (rightToLeft) {
    parts.LeftMargin = Mirrored(parts.LeftMargin, item);
    parts.CheckMark = Mirrored(parts.CheckMark, item);
    parts.Image = Mirrored(parts.Image, item);
    parts.Text = Mirrored(parts.Text, item);
  }
  return parts;
}

#pragma once
#include "controls/menus/MenuItemPainter.h"

// The look of the newer desktop's menus: popup items on white beside a
// tinted image column, the selected item in a framed light selection with
// its image casting a shadow, thin separators, and a popup border of its
// own joined to the image column and the selection.
class TVcXPMenuItemPainter : public TVcCustomMenuItemPainter {
 public:
  using TVcCustomMenuItemPainter::TVcCustomMenuItemPainter;

  TColor ImageBackgroundColor() const { return imageBackgroundColor_; }
  void SetImageBackgroundColor(TColor color) { imageBackgroundColor_ = color; }
  TBrush SelectionFrameBrush() const { return selectionFrameBrush_; }
  void SetSelectionFrameBrush(const TBrush& brush) { selectionFrameBrush_ = brush; }
  TPen SelectionFramePen() const { return selectionFramePen_; }
  void SetSelectionFramePen(const TPen& pen) { selectionFramePen_ = pen; }
  TColor SeparatorColor() const { return separatorColor_; }
  void SetSeparatorColor(TColor color) { separatorColor_ = color; }
  TColor ShadowColor() const { return shadowColor_; }
  void SetShadowColor(TColor color) { shadowColor_ = color; }
  TColor CheckedImageBackColor() const { return checkedImageBackColor_; }
  void SetCheckedImageBackColor(TColor color) { checkedImageBackColor_ = color; }
  TColor CheckedImageBackColorSelected() const { return checkedImageBackColorSelected_; }
  void SetCheckedImageBackColorSelected(TColor color) { checkedImageBackColorSelected_ = color; }

  MenuItemSize Measure(QAction* item, QWidget* parentMenu, Canvas& canvas) override;
  void DrawPopupBorder(QWidget& popup, Canvas& canvas) override;

 protected:
  void PrepareItem(const TRect* drawRect) override;
  void DrawItemBackground(const TRect& rect) override;
  void DrawSelectedFrame(const TRect& rect) override;
  void DrawItemBitmap(int x, int y, const QImage& bitmap) override;
  void DrawDisabledImage(int x, int y) override;
  void DrawEnabledImage(int x, int y) override;
  void DrawCheckedImageBack(const TRect& rect) override;
  void DrawSeparator(const TRect& rect) override;

 private:
  // Check-mark column, image margins and image: the tinted column.
  int ImageColumnWidth() const;
  // A list image sits this far towards the caption's far side.
  int ListImageShift() const;
  // The picture drawn one pixel up and left over its shadow: its pixels
  // that differ from its bottom-left one, one pixel down and right.
  void DrawWithShadow(int x, int y, const QImage& picture);
  void FrameRectangle(Canvas& canvas, const TRect& rect, TColor fill, TColor frame);
  static TBrush SolidBrush(TColor color) {
    TBrush brush;
    brush.Color = color;
    return brush;
  }
  static TPen SolidPen(TColor color) {
    TPen pen;
    pen.Color = color;
    return pen;
  }

  TColor imageBackgroundColor_ = 0xD1D8D8;
  TBrush selectionFrameBrush_ = SolidBrush(0xD2BDB6);
  TPen selectionFramePen_ = SolidPen(0x6A240A);
  TColor separatorColor_ = 0xA6A6A6;
  TColor shadowColor_ = 0x9D8D88;
  TColor checkedImageBackColor_ = 0xD8D5D4;
  TColor checkedImageBackColorSelected_ = 0xB59285;
};

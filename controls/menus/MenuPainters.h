#pragma once
#include "controls/menus/MenuItemPainter.h"

// The plain members of the painter family.

// The platform's look: two pixels more before the caption, and room for a
// check mark in the image cell while any item of the popup is checked.
class TVcStandardMenuItemPainter : public TVcCustomMenuItemPainter {
 public:
  using TVcCustomMenuItemPainter::TVcCustomMenuItemPainter;

 protected:
  int TextMargin() const override;
  int ImageWidth() const override;
};

// Leaves measuring and drawing to the menu's OnMeasureItem and OnDrawItem.
class TVcOwnerDrawMenuItemPainter : public TVcCustomMenuItemPainter {
 public:
  using TVcCustomMenuItemPainter::TVcCustomMenuItemPainter;

  MenuItemSize Measure(QAction* item, QWidget* parentMenu, Canvas& canvas) override;
  void Paint(QAction* item, QWidget* parentMenu, Canvas& canvas, const TRect& rect, TOwnerDrawState state) override;
};

// The selected item as a button in the menu colours: a one-pixel frame,
// sunken when Lowered, raised otherwise.
class TVcBtnMenuItemPainter : public TVcCustomMenuItemPainter {
 public:
  using TVcCustomMenuItemPainter::TVcCustomMenuItemPainter;

  bool Lowered() const { return lowered_; }
  void SetLowered(bool lowered) { lowered_ = lowered; }

 protected:
  bool UseHighlightForDisabled() const override;
  TColor GrayColor() const override;
  void UpdateFieldsFromMenu() override;
  void DrawSelectedFrame(const TRect& rect) override;

 private:
  bool lowered_ = false;
};

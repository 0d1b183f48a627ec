#pragma once
#include "controls/menus/MenuItemPainter.h"

// The office look: menu-bar items raised while hot and sunken while open
// on the button face, roomier image cells framed as buttons when selected
// or checked, disabled bar captions embossed.
class TVcOfficeMenuItemPainter : public TVcCustomMenuItemPainter {
 public:
  using TVcCustomMenuItemPainter::TVcCustomMenuItemPainter;

 protected:
  bool UseHighlightForDisabled() const override;
  int TextMargin() const override;
  int ImageWidth() const override;
  void UpdateFieldsFromMenu() override;
  void DrawItemBackground(const TRect& rect) override;
  void DrawCheckedImageBack(const TRect& rect) override;
  void DrawNotCheckedImageBack(const TRect& rect) override;
  void DrawItemText(TRect rect, const QString& text, unsigned flags) override;
  PopupItemParts ItemParts(const TRect& rect) const override;
};

/*
 * A few small painters each replace single steps of the base painter. One widens the caption
 * margin and the image cell, one hands measuring and drawing to the menu's OnMeasureItem and
 * OnDrawItem, and one frames the selected item as a button.
 */
#include "controls/menus/MenuPainters.h"

#include <algorithm>

#include "controls/menus/PaintedMenuBase.h"
#include "platform/Edges.h"
#include "platform/core/SystemMetrics.h"

int TVcStandardMenuItemPainter::TextMargin() const { return TVcCustomMenuItemPainter::TextMargin() + 2; }

int TVcStandardMenuItemPainter::ImageWidth() const { return ImageWidthHoldingCheckMarks(); }

MenuItemSize TVcOwnerDrawMenuItemPainter::Measure(QAction* item, QWidget*, Canvas&) {
  MenuItemSize size;
  // Without a menu or an OnMeasureItem handler, the default-constructed MenuItemSize is returned.
  if (Menu() && Menu()->OnMeasureItem) Menu()->OnMeasureItem(&Menu()->MenuWidget(), item, size.Width, size.Height);
  return size;
}

void TVcOwnerDrawMenuItemPainter::Paint(QAction* item, QWidget*, Canvas& canvas, const TRect& rect,
                                        TOwnerDrawState state) {
  // Without a handler nothing is drawn, not even the background.
  if (Menu() && Menu()->OnDrawItem) Menu()->OnDrawItem(&Menu()->MenuWidget(), item, canvas, rect, state);
}

bool TVcBtnMenuItemPainter::UseHighlightForDisabled() const { return NewStyleControls; }

TColor TVcBtnMenuItemPainter::GrayColor() const { return clBtnShadow; }

void TVcBtnMenuItemPainter::UpdateFieldsFromMenu() {
  TVcCustomMenuItemPainter::UpdateFieldsFromMenu();
  // The image cell gets one extra pixel at the top and one at the bottom, beyond the base margins.
  ++imageMargin_.Top;
  ++imageMargin_.Bottom;
}

void TVcBtnMenuItemPainter::DrawSelectedFrame(const TRect& rect) {
  // The frame is drawn on a copy of the rectangle, so the const rectangle stays as given.
  TRect r = rect;
  if (lowered_) {
    Frame3D(ItemCanvas(), r, clBtnShadow, clBtnHighlight, 1);
  } else {
    Frame3D(ItemCanvas(), r, clBtnHighlight, clBtnShadow, 1);
  }
}

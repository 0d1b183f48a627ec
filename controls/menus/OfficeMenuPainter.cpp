/*
 * Gives menus an office look by overriding single steps of the base painter. Hot menu-bar items
 * get a raised button cell on the menu colour, and open ones a sunken cell. In popups the image
 * cell gets wider margins and is filled and framed as a button while selected or checked, and the
 * check-mark column is moved and shortened.
 */
#include "controls/menus/OfficeMenuPainter.h"

#include "platform/Edges.h"

namespace {

// The rectangle filled and framed one pixel raised or sunken.
void DrawButtonCell(Canvas& canvas, const TRect& fill, const TRect& frame, TColor face, bool sunken) {
  // The fill and the frame may differ: bar items fill one pixel wider than they frame.
  canvas.FillRect(fill, face);
  TRect r = frame;
  if (sunken) {
    Frame3D(canvas, r, clBtnShadow, clBtnHighlight, 1);
  } else {
    Frame3D(canvas, r, clBtnHighlight, clBtnShadow, 1);
  }
}

}  // namespace

bool TVcOfficeMenuItemPainter::UseHighlightForDisabled() const {
  // Disabled bar items always get the light copy. Popup items follow the base painter's rule.
  return !IsPopupItem() || TVcCustomMenuItemPainter::UseHighlightForDisabled();
}

int TVcOfficeMenuItemPainter::ImageWidth() const { return ImageWidthHoldingCheckMarks(); }

int TVcOfficeMenuItemPainter::TextMargin() const { return TVcCustomMenuItemPainter::TextMargin() + 3; }

void TVcOfficeMenuItemPainter::UpdateFieldsFromMenu() {
  TVcCustomMenuItemPainter::UpdateFieldsFromMenu();
  // The image cell ends up 5 pixels wider and 4 pixels taller than the base painter's.
  imageMargin_.Left += 2;
  imageMargin_.Top += 2;
  imageMargin_.Right += 3;
  imageMargin_.Bottom += 2;
}

void TVcOfficeMenuItemPainter::DrawItemBackground(const TRect& rect) {
  // Example: a bar item from 10 to 50 is filled from 9 to 51 and framed from 10 to 50.
  if (IsPopupItem() || !(IsHot() || IsSelected())) return;
  DrawButtonCell(ItemCanvas(), InflateRect(rect, 1, 0), rect, Color(), IsSelected());
}

void TVcOfficeMenuItemPainter::DrawCheckedImageBack(const TRect& rect) {
  ItemCanvas().FillRect(rect, Color());
  DrawCheckedImageFrame(rect);
}

void TVcOfficeMenuItemPainter::DrawNotCheckedImageBack(const TRect& rect) {
  if (IsSelected()) DrawButtonCell(ItemCanvas(), rect, rect, Color(), false);
}

void TVcOfficeMenuItemPainter::DrawItemText(TRect rect, const QString& text, unsigned flags) {
  // Bar captions sit on the button face rather than the highlight, so they keep the menu text
  // colour even while hot or open.
  if (!IsPopupItem()) ItemCanvas().Font.Color = clMenuText;
  TVcCustomMenuItemPainter::DrawItemText(rect, text, flags);
}

PopupItemParts TVcOfficeMenuItemPainter::ItemParts(const TRect& rect) const {
  PopupItemParts parts = TVcCustomMenuItemPainter::ItemParts(rect);
  // The check mark moves 2 pixels right, and both the check mark and the caption lose a pixel at
  // the bottom.
  parts.CheckMark.Left += 2;
  parts.CheckMark.Bottom -= 1;
  parts.Text.Bottom -= 1;
  return parts;
}

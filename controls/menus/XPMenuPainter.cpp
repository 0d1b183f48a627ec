/*
 * Paints menu items in the XP manner by overriding hooks of TVcCustomMenuItemPainter. Bar items
 * become framed boxes, and popup items sit on white with a tinted image column on the leading
 * side. Selected enabled images get an offset shadow, and separators start after the image column.
 * DrawPopupBorder paints the popup's frame, then carries the tinted column and the active item's
 * selection frame into the border pixels, mirroring every x for right-to-left popups.
 */
#include "controls/menus/XPMenuPainter.h"

#include <QMenu>

#include <algorithm>

#include "controls/menus/PaintedMenuBase.h"
#include "platform/QtColors.h"

namespace {

constexpr TColor kBorderColor = RGB(102, 102, 102);
constexpr TColor kOpenBarItemColor = 0xC0C0C0;
constexpr TColor kOpenBarItemFrame = 0x808080;

}  // namespace

int TVcXPMenuItemPainter::ImageColumnWidth() const {
  // With a check width of 16, margins of 1 and 2, and images 16 wide, the column is 35.
  return CheckMarkWidth() + imageMargin_.Left + ImageWidth() + imageMargin_.Right;
}

// Images move 3 pixels toward the leading edge: left in left-to-right menus, right in
// right-to-left ones.
int TVcXPMenuItemPainter::ListImageShift() const { return IsRightToLeft() ? 3 : -3; }

MenuItemSize TVcXPMenuItemPainter::Measure(QAction* item, QWidget* parentMenu, Canvas& canvas) {
  MenuItemSize size = TVcCustomMenuItemPainter::Measure(item, parentMenu, canvas);
  // Popup separators are always 3 high; every other item is 2 taller than the base measure.
  size.Height = IsPopupItem() && IsSeparator() ? 3 : size.Height + 2;
  return size;
}

void TVcXPMenuItemPainter::PrepareItem(const TRect*) { TVcCustomMenuItemPainter::PrepareItem(nullptr); }

void TVcXPMenuItemPainter::FrameRectangle(Canvas& canvas, const TRect& rect, TColor fill, TColor frame) {
  canvas.FillRect(rect, fill);
  // A fresh brush in the frame colour draws the outline; callers put their own brush back
  // afterwards.
  canvas.Brush = TBrush{};
  canvas.Brush.Color = frame;
  canvas.FrameRect(rect);
}

void TVcXPMenuItemPainter::DrawItemBackground(const TRect& rect) {
  Canvas& canvas = ItemCanvas();
  const TBrush saved = canvas.Brush;
  // Bar items: an open item gets the fixed colours, a hot one the selection colours, and any other
  // the button face.
  if (!IsPopupItem()) {
    if (IsSelected()) {
      FrameRectangle(canvas, rect, kOpenBarItemColor, kOpenBarItemFrame);
    } else if (IsHot()) {
      FrameRectangle(canvas, rect, selectionFrameBrush_.Color, selectionFramePen_.Color);
    } else {
      canvas.FillRect(rect, clBtnFace);
    }
    canvas.Brush = saved;
    return;
  }
  canvas.FillRect(rect, clWhite);
  // The tinted column covers the left margin plus the image column, on the right-hand side in
  // right-to-left menus.
  const int column = LeftMargin() + ImageColumnWidth();
  const TRect tinted = IsRightToLeft() ? Rect(rect.Right - column, rect.Top, rect.Right, rect.Bottom)
                                       : Rect(rect.Left, rect.Top, rect.Left + column, rect.Bottom);
  canvas.FillRect(tinted, imageBackgroundColor_);
  canvas.Brush = saved;
}

void TVcXPMenuItemPainter::DrawSelectedFrame(const TRect& rect) {
  if (!IsPopupItem()) return;
  Canvas& canvas = ItemCanvas();
  const TBrush saved = canvas.Brush;
  FrameRectangle(canvas, rect, selectionFrameBrush_.Color, selectionFramePen_.Color);
  canvas.Brush = saved;
}

void TVcXPMenuItemPainter::DrawWithShadow(int x, int y, const QImage& picture) {
  Canvas& canvas = ItemCanvas();
  const TColor transparent = TransparentColorOf(picture);
  // The shadow goes 1 pixel down and right, and the picture 1 pixel up and left, so they lie 2
  // pixels apart diagonally.
  canvas.DrawMaskInColor(x + 1, y + 1, MaskOf(picture, transparent), shadowColor_);
  canvas.DrawTransparent(x - 1, y - 1, picture, transparent);
}

void TVcXPMenuItemPainter::DrawItemBitmap(int x, int y, const QImage& bitmap) {
  // Only selected, enabled items get the shadow.
  if (!IsSelected() || IsDisabled()) {
    TVcCustomMenuItemPainter::DrawItemBitmap(x, y, bitmap);
    return;
  }
  DrawWithShadow(x, y, bitmap.convertToFormat(QImage::Format_RGB32));
}

void TVcXPMenuItemPainter::DrawDisabledImage(int x, int y) {
  TVcCustomMenuItemPainter::DrawDisabledImage(x + ListImageShift(), y);
}

void TVcXPMenuItemPainter::DrawEnabledImage(int x, int y) {
  x += ListImageShift();
  if (!IsSelected()) {
    TVcCustomMenuItemPainter::DrawEnabledImage(x, y);
    return;
  }
  const ImageList* hot = Menu()->HotImages();
  // The hot list is used only when it has the index; otherwise Images() must be set, since it is
  // dereferenced.
  const bool fromHot = hot && imageIndex_ >= 0 && imageIndex_ < hot->Count();
  const ImageList& list = fromHot ? *hot : *Menu()->Images();
  QImage picture(list.Width(), list.Height(), QImage::Format_RGB32);
  // Filled with the canvas brush colour, so whatever the list leaves undrawn has the selected
  // item's background.
  picture.fill(ToQColor(ItemCanvas().Brush.Color));
  {
    QPainter painter(&picture);
    Canvas canvas(painter);
    list.Draw(canvas, 0, 0, imageIndex_);
  }
  DrawWithShadow(x, y, picture);
}

void TVcXPMenuItemPainter::DrawCheckedImageBack(const TRect& rect) {
  ItemCanvas().FillRect(rect, IsSelected() ? checkedImageBackColorSelected_ : checkedImageBackColor_);
}

void TVcXPMenuItemPainter::DrawSeparator(const TRect& rect) {
  Canvas& canvas = ItemCanvas();
  const int column = LeftMargin() + ImageColumnWidth();
  // A 1-pixel line at the middle: Top 10 and Bottom 13 give y 11, starting past the image column.
  const int y = (rect.Top + rect.Bottom) / 2;
  const TRect line =
      IsRightToLeft() ? Rect(rect.Left, y, rect.Right - column, y + 1) : Rect(rect.Left + column, y, rect.Right, y + 1);
  canvas.FillRect(line, separatorColor_);
}

void TVcXPMenuItemPainter::DrawPopupBorder(QWidget& popup, Canvas& canvas) {
  auto* menu = qobject_cast<QMenu*>(&popup);
  const int w = popup.width();
  const int h = popup.height();
  const bool rtl = popup.layoutDirection() == Qt::RightToLeft;
  // Drawn for the left-to-right layout; a right-to-left one is its mirror.
  const auto x = [rtl, w](int left) { return rtl ? w - 1 - left : left; };
  const auto column = [&canvas, &x](int left, int top, int bottom, TColor color) {
    canvas.FillRect(Rect(x(left), top, x(left) + 1, bottom), color);
  };
  // Both ends are mapped and then ordered, so a mirrored row still has positive width; to is
  // exclusive.
  const auto row = [&canvas, &x](int y, int from, int to, TColor color) {
    const int a = x(from);
    const int b = x(to - 1);
    canvas.FillRect(Rect(std::min(a, b), y, std::max(a, b) + 1, y + 1), color);
  };

  canvas.Brush = TBrush{};
  canvas.Brush.Color = kBorderColor;
  canvas.FrameRect(Rect(0, 0, w, h));
  // After the outer frame, white rows at 1, 2, h−3 and h−2 clear the inside of the border.
  for (const int y : {h - 2, h - 3, 1, 2}) row(y, 1, w - 1, clWhite);
  // A widget that is not a QMenu gets only the frame.
  if (!menu) return;
  UpdateFieldsFromMenu();
  // The per-item bitmap and glyph count are reset before the column width is taken.
  itemBitmap_ = QImage();
  glyphCount_ = 1;
  const int imageColumn = ImageColumnWidth();
  const int frame = 3;
  for (QAction* action : menu->actions()) {
    const QRect geometry = menu->actionGeometry(action);
    // Items with empty geometry are skipped.
    if (geometry.isEmpty()) continue;
    const int top = geometry.top();
    const int bottom = geometry.bottom() + 1;
    column(w - 2, top, bottom, clWhite);
    column(w - 3, top, bottom, clWhite);
    column(1, top, bottom, imageBackgroundColor_);
    column(2, top, bottom, imageBackgroundColor_);
    // When an item starts more than 3 pixels from the leading edge, the tint also covers column 3
    // and the rows reach one pixel further.
    const bool furtherColumn = (rtl ? w - 1 - geometry.right() : geometry.left()) > frame;
    const int reach = 1 + imageColumn + (furtherColumn ? 1 : 0);
    row(2, 1, reach, imageBackgroundColor_);
    row(h - 3, 1, reach, imageBackgroundColor_);
    if (furtherColumn) column(3, top, bottom, imageBackgroundColor_);
    // Only the active item has its selection frame carried into the border; the single pixels at
    // column 3 close its corners.
    if (action != menu->activeAction()) continue;
    column(2, top, bottom - 1, selectionFramePen_.Color);
    column(w - 3, top, bottom - 1, selectionFramePen_.Color);
    column(3, top, bottom - 2, selectionFrameBrush_.Color);
    canvas.SetPixel(x(3), top, selectionFramePen_.Color);
    canvas.SetPixel(x(3), bottom - 2, selectionFramePen_.Color);
  }
}

/*
 * Measures and paints menu items, on bars and in popups, onto a Canvas: check marks, images from
 * the menu's image lists or from an item's own bitmap strip, separators, captions and shortcuts.
 * Measure and Paint first store the item, its parent menu, the owner-draw state and the canvas in
 * fields, then PrepareItem refreshes the margins and image size from menu_ and lets the menu's
 * callbacks adjust the font, fill colour, bitmap, glyph count and image index. Every helper after
 * that reads those fields, so the painter holds one item at a time and the helpers are only
 * meaningful during a Measure or Paint call. The empty Draw*Background hooks are where derived
 * painters add their own backgrounds; Paint calls them in a fixed order before the foreground.
 */
#include "controls/menus/MenuItemPainter.h"

#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

#include <algorithm>
#include <vector>

#include "controls/drawing/DisabledImages.h"
#include "controls/drawing/GradientFill.h"
#include "controls/menus/MenuItemProperties.h"
#include "controls/menus/PaintedMenu.h"
#include "controls/menus/PaintedMenuBase.h"
#include "controls/system/MessageBoxes.h"
#include "controls/utilities/CaptionText.h"
#include "platform/Edges.h"
#include "platform/FrameControls.h"
#include "platform/QtText.h"
#include "platform/core/SystemMetrics.h"

namespace {

// One-bit images, in either bit order, are drawn as masks of their black pixels rather than copied
// as they are.
bool IsMonochrome(const QImage& image) {
  return image.format() == QImage::Format_Mono || image.format() == QImage::Format_MonoLSB;
}

// The black pixels of a one-bit picture.
QImage BlackPixels(const QImage& bitmap) { return MaskOf(bitmap.convertToFormat(QImage::Format_RGB32), clWhite); }

// The box comes after the paint that found the fault; many paints in a
// row bring one box.
void ReportNilItemLater() {
  // Shared by every painter: it stays set until the queued lambda has shown its box, so any fault
  // reported in the meantime is dropped.
  static bool pending = false;
  if (pending) return;
  pending = true;
  // A zero-delay timer shows the box from the event loop once the current paint has returned, not
  // in the middle of it.
  QTimer::singleShot(0, [] {
    VcMessageBox(QStringLiteral("!!! asked to draw nil item !!!\n"
                                "Please report the conditions under which\n"
                                "this error occurred."),
                 QStringLiteral("error in menu painter"), MB_OK | MB_ICONERROR);
    pending = false;
  });
}

}  // namespace

// Separators are measured as the one-character caption "-".
QString ItemCaption(const QAction* item) { return item->isSeparator() ? QStringLiteral("-") : item->text(); }

// PortableText gives the same shortcut text on every platform; an item without a shortcut gives an
// empty string, which Paint then skips.
QString ShortCutText(const QAction* item) { return item->shortcut().toString(QKeySequence::PortableText); }

TVcCustomMenuItemPainter::TVcCustomMenuItemPainter(QObject* owner) : QObject(owner) {}

TVcCustomMenuItemPainter::~TVcCustomMenuItemPainter() = default;

// Anything other than a menu bar, including no parent at all, counts as a popup.
bool TVcCustomMenuItemPainter::IsPopupItem() const { return qobject_cast<QMenuBar*>(parentMenu_) == nullptr; }

bool TVcCustomMenuItemPainter::IsSeparator() const { return item_ && item_->isSeparator(); }

bool TVcCustomMenuItemPainter::IsRightToLeft() const {
  return parentMenu_ && parentMenu_->layoutDirection() == Qt::RightToLeft;
}

// With no menu there are no check marks, and CheckMarkWidth and CheckMarkHeight then give 0.
bool TVcCustomMenuItemPainter::ShowCheckMarks() const { return menu_ && menu_->ShowCheckMarks(); }

int TVcCustomMenuItemPainter::CheckMarkHeight() const {
  return ShowCheckMarks() ? GetSystemMetrics(SM_CYMENUCHECK) : 0;
}

int TVcCustomMenuItemPainter::CheckMarkWidth() const { return ShowCheckMarks() ? GetSystemMetrics(SM_CXMENUCHECK) : 0; }

// An unselected item always embosses with a highlight; a selected one does so only when the
// system's grey text colour equals the highlight colour, so that the grey still shows against it.
bool TVcCustomMenuItemPainter::UseHighlightForDisabled() const {
  if (!IsSelected()) return true;
  return ColorToRGB(clGrayText) == ColorToRGB(clHighlight);
}

// On a selected item filled with the highlight colour the text turns silver; everywhere else it
// takes the system's grey text colour.
TColor TVcCustomMenuItemPainter::DisabledTextColor() const {
  return IsSelected() && ItemCanvas().Brush.Color == clHighlight ? clSilver : clGrayText;
}

TColor TVcCustomMenuItemPainter::GrayColor() const { return IsSelected() ? clGrayText : clBtnShadow; }

// Sizes come first from the menu's image list, then from the item's own bitmap, then from the
// menu's ImageSize that UpdateFieldsFromMenu copied.
int TVcCustomMenuItemPainter::ImageHeight() const {
  if (menu_ && menu_->Images()) return menu_->Images()->Height();
  if (!itemBitmap_.isNull()) return itemBitmap_.height();
  return imageSize_.Height;
}

int TVcCustomMenuItemPainter::ImageWidth() const {
  if (menu_ && menu_->Images()) return menu_->Images()->Width();
  // The bitmap is a strip of glyphCount_ glyphs side by side: a strip 64 pixels wide holding 4
  // gives 16; a count below 1 is taken as 1.
  if (!itemBitmap_.isNull()) return itemBitmap_.width() / std::max(glyphCount_, 1);
  return imageSize_.Width;
}

int TVcCustomMenuItemPainter::ImageWidthHoldingCheckMarks() const {
  // The qualified call uses this class's ImageWidth, not a derived override.
  const int width = TVcCustomMenuItemPainter::ImageWidth();
  const QList<QAction*> siblings = ParentMenu() ? ParentMenu()->actions() : QList<QAction*>();
  const bool anyChecked =
      std::any_of(siblings.begin(), siblings.end(), [](const QAction* a) { return a->isChecked(); });
  // When any sibling is checked, the column widens to hold a check mark: 16 and 13 give 16, while
  // 10 and 13 give 13.
  return anyChecked ? std::max(width, GetSystemMetrics(SM_CXMENUCHECK)) : width;
}

// The shortcut's box is the text box less the submenu arrow's width, taken from the left in
// right-to-left menus and from the right otherwise.
TRect TVcCustomMenuItemPainter::ShortCutRect(TRect text) const {
  if (IsRightToLeft()) {
    text.Left += SubmenuArrowWidth();
  } else {
    text.Right -= SubmenuArrowWidth();
  }
  return text;
}

int TVcCustomMenuItemPainter::TextMargin() const { return menu_ ? menu_->TextMargin() : 0; }

void TVcCustomMenuItemPainter::UpdateFieldsFromMenu() {
  // Without a menu, the margin and size keep whatever values they had last.
  if (!menu_) return;
  imageMargin_ = menu_->ImageMargin();
  imageSize_ = menu_->ImageSize();
}

// A selected item gets a plain menu-colour fill and an unselected one a two-colour pattern; the
// caller's brush is put back before the 3D frame is drawn one pixel inside rect.
void TVcCustomMenuItemPainter::DrawCheckedImageFrame(const TRect& rect) {
  Canvas& canvas = ItemCanvas();
  TRect r = InflateRect(rect, -1, -1);
  const TBrush saved = canvas.Brush;
  canvas.Brush = TBrush{};
  if (IsSelected()) {
    canvas.Brush.Color = clMenu;
  } else {
    canvas.Brush.Bitmap = TwoColorPattern(clMenu, clBtnHighlight);
  }
  canvas.FillRect(r);
  canvas.Brush = saved;
  Frame3D(canvas, r, GrayColor(), clBtnHighlight, 1);
}

// Runs before every measure and every paint, so the image sizes and index reflect this item before
// any part of it is laid out or drawn.
void TVcCustomMenuItemPainter::PrepareItem(const TRect* drawRect) {
  UpdateFieldsFromMenu();
  Canvas& canvas = ItemCanvas();
  TColor color = canvas.Brush.Color;
  QImage graphic = IsSeparator() ? QImage() : ItemBitmap(item_);
  int glyphs = 1;
  if (menu_ && menu_->OnGetItemParams) {
    menu_->OnGetItemParams(&menu_->MenuWidget(), item_, state_, canvas.Font, color, graphic, glyphs);
  }
  // Separators never keep a bitmap, even one the callback supplied.
  itemBitmap_ = IsSeparator() ? QImage() : graphic;
  glyphCount_ = glyphs;
  // Measure passes no rect, so measuring never paints; clNone from the callback leaves the
  // background as it is.
  if (drawRect && color != clNone) canvas.FillRect(*drawRect, color);
  imageIndex_ = ImageIndex(item_);
  if (menu_ && menu_->Images() && !IsSeparator() && menu_->OnGetImageIndex) {
    menu_->OnGetImageIndex(&menu_->MenuWidget(), item_, state_, imageIndex_);
  }
}

// Empty hooks for derived painters; Paint calls them in its fixed order, before the check mark,
// image and text.
void TVcCustomMenuItemPainter::DrawItemBackground(const TRect&) {}
void TVcCustomMenuItemPainter::DrawCheckMarkBackground(const TRect&) {}
void TVcCustomMenuItemPainter::DrawImageBackground(const TRect&) {}
void TVcCustomMenuItemPainter::DrawTextBackground(const TRect&) {}
void TVcCustomMenuItemPainter::DrawSelectedFrame(const TRect&) {}
void TVcCustomMenuItemPainter::DrawCheckedImageBack(const TRect&) {}
void TVcCustomMenuItemPainter::DrawNotCheckedImageBack(const TRect&) {}

void TVcCustomMenuItemPainter::DrawDisabledBitmap(int x, int y, const QImage& bitmap) {
  Canvas& canvas = ItemCanvas();
  // The mask is the black pixels of a one-bit picture, or for a colour picture every pixel that is
  // not its transparent colour; it is embossed in GrayColor, with clBtnHighlight as the second
  // colour or none.
  const QImage mask = IsMonochrome(bitmap) ? BlackPixels(bitmap) : MaskOf(bitmap, TransparentColorOf(bitmap));
  canvas.DrawEmbossedMask(x, y, mask, GrayColor(), UseHighlightForDisabled() ? clBtnHighlight : clNone);
}

void TVcCustomMenuItemPainter::DrawItemBitmap(int x, int y, const QImage& bitmap) {
  if (IsDisabled()) {
    DrawDisabledBitmap(x, y, bitmap);
    return;
  }
  Canvas& canvas = ItemCanvas();
  // One-bit pictures take the font colour on a filled background, except on a checked item while
  // check marks are off, where they are drawn in black with no fill.
  if (IsMonochrome(bitmap) && (!IsChecked() || ShowCheckMarks())) {
    // A one-bit picture is copied in the text colour on the background.
    canvas.FillRect(Bounds(x, y, bitmap.width(), bitmap.height()), canvas.Brush.Color);
    canvas.DrawMaskInColor(x, y, BlackPixels(bitmap), canvas.Font.Color);
    return;
  }
  if (IsMonochrome(bitmap)) {
    canvas.DrawMaskInColor(x, y, BlackPixels(bitmap), clBlack);
    return;
  }
  // Colour pictures are drawn with their transparent colour left out.
  canvas.DrawTransparent(x, y, bitmap, TransparentColorOf(bitmap));
}

// Needs a menu with Images(): the disabled list is used when the index, after
// OnGetDisabledImageIndex, falls inside it; otherwise the normal image at imageIndex_ is drawn
// greyed.
void TVcCustomMenuItemPainter::DrawDisabledImage(int x, int y) {
  int index = imageIndex_;
  if (menu_->OnGetDisabledImageIndex) {
    menu_->OnGetDisabledImageIndex(&menu_->MenuWidget(), item_, state_, index);
  }
  const ImageList* disabled = menu_->DisabledImages();
  if (disabled && index >= 0 && index < disabled->Count()) {
    disabled->Draw(ItemCanvas(), x, y, index);
    return;
  }
  ::DrawDisabledImage(*menu_->Images(), ItemCanvas(), x, y, imageIndex_, UseHighlightForDisabled(), GrayColor(),
                      clBtnHighlight);
}

void TVcCustomMenuItemPainter::DrawEnabledImage(int x, int y) {
  const ImageList* hot = menu_->HotImages();
  // Hot images are used only for a selected item whose index, after OnGetHotImageIndex, falls
  // inside the hot list; every other case draws from Images().
  if (IsSelected() && hot) {
    int index = imageIndex_;
    if (menu_->OnGetHotImageIndex) menu_->OnGetHotImageIndex(&menu_->MenuWidget(), item_, state_, index);
    if (index >= 0 && index < hot->Count()) {
      hot->Draw(ItemCanvas(), x, y, index);
      return;
    }
  }
  menu_->Images()->Draw(ItemCanvas(), x, y, imageIndex_);
}

// The system glyph, a bullet for items in an exclusive action group and a tick otherwise, is drawn
// black on white into a check-sized image, cut to one bit and passed to DrawItemBitmap, which
// greys it on disabled items and otherwise colours it as it does any one-bit picture.
void TVcCustomMenuItemPainter::DrawCheckMark(const TRect& rect) {
  const int width = GetSystemMetrics(SM_CXMENUCHECK);
  const int height = GetSystemMetrics(SM_CYMENUCHECK);
  const bool radio = item_->actionGroup() && item_->actionGroup()->isExclusive();
  QImage glyph(width, height, QImage::Format_RGB32);
  glyph.fill(Qt::white);
  {
    QPainter painter(&glyph);
    Canvas canvas(painter);
    TRect box = Rect(0, 0, width, height);
    DrawFrameControl(canvas, box, DFC_MENU, radio ? DFCS_MENUBULLET : DFCS_MENUCHECK);
  }
  int y = rect.Top;
  switch (menu_->TextVAlignment()) {
    case vaTop:
      break;
    case vaMiddle:
      // For a 20-pixel row and a 13-pixel glyph this gives Top + 4, the added 1 rounding half
      // pixels down.
      y = rect.Top + (rect.Height() + 1 - height) / 2;
      break;
    case vaBottom:
      y = rect.Bottom - height;
      break;
  }
  // Bullets sit one pixel lower than ticks.
  DrawItemBitmap(rect.Left, y + (radio ? 1 : 0), glyph.convertToFormat(QImage::Format_Mono));
}

void TVcCustomMenuItemPainter::DrawSeparator(const TRect& rect) {
  Canvas& canvas = ItemCanvas();
  // Two one-pixel lines, shadow above highlight, sit just above the middle: a rect from 0 to 10
  // draws at rows 4 and 5, starting one pixel left of rect.
  const int y = (rect.Top + rect.Bottom) / 2 - 1;
  canvas.Pen = TPen{};
  canvas.Pen.Color = clBtnShadow;
  canvas.MoveTo(rect.Left - 1, y);
  canvas.LineTo(rect.Right, y);
  canvas.Pen.Color = clBtnHighlight;
  canvas.MoveTo(rect.Left - 1, y + 1);
  canvas.LineTo(rect.Right, y + 1);
}

// Empty text draws nothing. Right-to-left menus align right and bar items are centred; the text is
// drawn over the background with no fill, and the brush is put back afterwards.
void TVcCustomMenuItemPainter::DrawItemText(TRect rect, const QString& text, unsigned flags) {
  if (text.isEmpty()) return;
  Canvas& canvas = ItemCanvas();
  if (IsRightToLeft()) flags |= DT_RIGHT | DT_RTLREADING;
  const int textHeight = canvas.TextHeight(text);
  switch (menu_->TextVAlignment()) {
    case vaTop:
      break;
    case vaMiddle:
      // A 20-pixel box with 13-pixel text moves Top down by 4.
      rect.Top += (rect.Height() + 1 - textHeight) / 2;
      break;
    case vaBottom:
      rect.Top = rect.Bottom - textHeight;
      break;
  }
  if (!IsPopupItem()) flags |= DT_CENTER;
  const TBrush saved = canvas.Brush;
  canvas.Brush.Style = bsClear;
  // Flat, not embossed: an embossed grey is too faint to read.
  if (IsDisabled()) canvas.Font.Color = DisabledTextColor();
  canvas.DrawText(text, rect, flags);
  canvas.Brush = saved;
}

// OnDrawLeftMargin replaces the default drawing entirely; the default is a 32-step top-to-bottom
// gradient from the fixed colour to a quarter of each of its bytes, with the last three pixels
// given to one-pixel face, shadow and highlight lines.
void TVcCustomMenuItemPainter::DrawLeftMargin(const TRect& rect) {
  Canvas& canvas = ItemCanvas();
  if (OnDrawLeftMargin) {
    OnDrawLeftMargin(this, canvas, rect);
    return;
  }
  const TColor from = 0xFF0000;
  const TColor to = RGB(ColorRedByte(from) / 4, ColorGreenByte(from) / 4, ColorBlueByte(from) / 4);
  GradientFillRect(canvas, Rect(rect.Left, rect.Top, rect.Right - 3, rect.Bottom), from, to, fdTopToBottom, 32);
  const TColor lines[] = {clBtnFace, clBtnShadow, clBtnHighlight};
  for (int i = 0; i < 3; ++i) {
    canvas.FillRect(Rect(rect.Right - 3 + i, rect.Top, rect.Right - 2 + i, rect.Bottom), lines[i]);
  }
}

// These are the sizes the layout and size helpers work from; PrepareItem must already have run for
// the image sizes to reflect this item.
PopupItemMetrics TVcCustomMenuItemPainter::Metrics() const {
  PopupItemMetrics m;
  m.CheckMarkWidth = CheckMarkWidth();
  m.CheckMarkHeight = CheckMarkHeight();
  m.ImageMargin = imageMargin_;
  m.ImageWidth = ImageWidth();
  m.ImageHeight = ImageHeight();
  m.TextMargin = TextMargin();
  m.LeftMargin = leftMargin_;
  return m;
}

PopupItemParts TVcCustomMenuItemPainter::ItemParts(const TRect& rect) const {
  return DividePopupItem(rect, Metrics(), IsRightToLeft());
}

// The image sits inside imageMargin_ from the left edge (the right edge in right-to-left menus)
// and is centred in the space below the top margin, never above it: a rect from 0 to 24 with top
// margin 2 and height 16 gives y = 2 + 3.
TPoint TVcCustomMenuItemPainter::ImageOrigin(const TRect& imageRect, int width, int height) const {
  const int left = IsRightToLeft() ? imageRect.Right - imageMargin_.Left - width : imageRect.Left + imageMargin_.Left;
  const int top = imageRect.Top + imageMargin_.Top;
  return {left, top + std::max(0, (imageRect.Bottom - top - height) / 2)};
}

// Finds the widest caption and shortcut over the popup's visible actions.
int TVcCustomMenuItemPainter::PopupTextWidthOf(QWidget* popup) {
  Canvas& canvas = ItemCanvas();
  const auto measure = [&canvas, popup] {
    std::vector<QString> captions;
    std::vector<QString> shortcuts;
    std::vector<PopupItemText> items;
    const QList<QAction*> actions = popup->actions();
    // Reserved to the action count, so the vectors never reallocate while the items hold views of
    // their strings.
    captions.reserve(static_cast<std::size_t>(actions.size()));
    shortcuts.reserve(static_cast<std::size_t>(actions.size()));
    for (const QAction* action : actions) {
      if (!action->isVisible()) continue;
      captions.push_back(ItemCaption(action));
      shortcuts.push_back(ShortCutText(action));
      items.push_back({ViewOf(captions.back()), ViewOf(shortcuts.back()), action->menu() != nullptr});
    }
    const auto captionWidth = [&canvas](std::u16string_view caption) {
      TRect r;
      canvas.DrawText(ToQString(caption), r, DT_CALCRECT | DT_SINGLELINE | DT_EXPANDTABS);
      return r.Width();
    };
    const auto textWidth = [&canvas](std::u16string_view text) {
      return canvas.TextWidth(ToQString(text));
    };
    return PopupTextWidth(items, captionWidth, textWidth);
  };
  // A PaintedMenu receives the font and the measuring lambda through SharedTextWidth; any other
  // popup is measured on every call.
  if (auto* painted = dynamic_cast<PaintedMenu*>(popup)) return painted->SharedTextWidth(canvas.Font, measure);
  return measure();
}

// Sets the same per-item fields as Paint, but with an empty state and no fill. Bar items are sized
// from the caption without hotkey marks, popup items from the widest text in their menu, and
// separators from the height of "-".
MenuItemSize TVcCustomMenuItemPainter::Measure(QAction* item, QWidget* parentMenu, Canvas& canvas) {
  item_ = item;
  parentMenu_ = parentMenu;
  state_ = 0;
  canvas_ = &canvas;
  PrepareItem(nullptr);
  const QString caption = ItemCaption(item);
  if (!IsPopupItem()) {
    return BarItemSize(TextMargin(), canvas.TextWidth(StripHotkey(caption)), canvas.TextHeight(caption),
                       GetSystemMetrics(SM_CYMENU));
  }
  const int textWidth = PopupTextWidthOf(parentMenu);
  if (IsSeparator()) return PopupSeparatorSize(Metrics(), textWidth, canvas.TextHeight(QStringLiteral("-")));
  return PopupItemSize(Metrics(), textWidth, canvas.TextHeight(caption), GetSystemMetrics(SM_CYMENU));
}

// The image list comes first when the index is in range, then the item's own bitmap, then, for a
// checked item without check marks, a check mark drawn in the image column.
void TVcCustomMenuItemPainter::DrawItemImage(const PopupItemParts& parts) {
  const bool checkedBack = IsChecked() && !ShowCheckMarks();
  const ImageList* images = menu_->Images();
  if (images && imageIndex_ >= 0 && imageIndex_ < images->Count()) {
    checkedBack ? DrawCheckedImageBack(parts.Image) : DrawNotCheckedImageBack(parts.Image);
    const TPoint at = ImageOrigin(parts.Image, images->Width(), images->Height());
    IsDisabled() ? DrawDisabledImage(at.X, at.Y) : DrawEnabledImage(at.X, at.Y);
    return;
  }
  if (!itemBitmap_.isNull()) {
    checkedBack ? DrawCheckedImageBack(parts.Image) : DrawNotCheckedImageBack(parts.Image);
    QImage glyph = itemBitmap_;
    // Strips of 2 to 5 glyphs pick one by state: 0 normal, 1 disabled, 2 selected, 3 checked, with
    // checked winning over selected. An index past the strip falls back to 0, so a strip of 3
    // shows its first glyph when checked; any other count draws the whole bitmap.
    if (glyphCount_ >= 2 && glyphCount_ <= 5) {
      int index = 0;
      if (IsDisabled()) {
        index = 1;
      } else if (IsChecked()) {
        index = 3;
      } else if (IsSelected()) {
        index = 2;
      }
      if (index >= glyphCount_) index = 0;
      glyph = BitmapCell(itemBitmap_, glyphCount_, 1, index);
    }
    const TPoint at = ImageOrigin(parts.Image, glyph.width(), glyph.height());
    DrawItemBitmap(at.X, at.Y, glyph);
    return;
  }
  if (checkedBack) {
    DrawCheckedImageBack(parts.Image);
    DrawCheckMark(parts.Image);
  }
}

void TVcCustomMenuItemPainter::Paint(QAction* item, QWidget* parentMenu, Canvas& canvas, const TRect& rect,
                                     TOwnerDrawState state) {
  // A null item, or a painter with no menu, reports once, later, and draws nothing.
  if (!item || !menu_) {
    ReportNilItemLater();
    return;
  }
  item_ = item;
  parentMenu_ = parentMenu;
  state_ = state;
  canvas_ = &canvas;
  PrepareItem(&rect);
  const bool popup = IsPopupItem();
  // Bar items use the whole rect for every part.
  const PopupItemParts parts = popup ? ItemParts(rect) : PopupItemParts{rect, rect, rect, rect};

  // Backgrounds come first, through the hooks, then the check mark and image, then either the
  // separator or the texts.
  DrawItemBackground(rect);
  if (popup && leftMargin_ != 0) DrawLeftMargin(parts.LeftMargin);
  if (popup) {
    if (ShowCheckMarks()) DrawCheckMarkBackground(parts.CheckMark);
    DrawImageBackground(parts.Image);
  }
  DrawTextBackground(parts.Text);
  if (IsSelected()) DrawSelectedFrame(rect);

  if (popup && IsChecked() && ShowCheckMarks()) DrawCheckMark(parts.CheckMark);
  if (popup) DrawItemImage(parts);

  // Separators end with their lines, with no caption or shortcut.
  if (IsSeparator()) {
    DrawSeparator(rect);
    return;
  }
  const unsigned flags = DT_SINGLELINE | DT_EXPANDTABS;
  DrawItemText(parts.Text, item->text(), flags);
  const QString shortcut = ShortCutText(item);
  // Shortcuts are drawn only in popups and not on submenu items, right-aligned and clear of the
  // arrow's width.
  if (popup && !item->menu() && !shortcut.isEmpty()) DrawItemText(ShortCutRect(parts.Text), shortcut, flags | DT_RIGHT);
}

// A raised edge goes around the whole popup, then one menu-coloured frame inside the area that
// BF_ADJUST leaves.
void TVcCustomMenuItemPainter::DrawPopupBorder(QWidget& popup, Canvas& canvas) {
  TRect r = Rect(0, 0, popup.width(), popup.height());
  DrawEdge(canvas, r, EDGE_RAISED, BF_RECT | BF_ADJUST);
  canvas.Brush = TBrush{};
  canvas.Brush.Color = clMenu;
  canvas.FrameRect(r);
}

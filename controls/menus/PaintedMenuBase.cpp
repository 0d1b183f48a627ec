/*
 * Keeps the settings that a painted menu bar or popup shares, and sends the measuring and drawing
 * of each item to one item painter. That painter is either one this menu owns, made by
 * CreatePainter from the style, or an outside painter given to SetItemPainter. Each setter that
 * changes how items look ends in RefreshMenu. RefreshMenu walks the menu's windows through
 * ForEachMenuWindow, drops the caption widths each PaintedMenu has cached, and sends a StyleChange
 * so Qt measures again. MeasureItem and DrawItem build a Canvas with the item font and hand it to
 * ActivePainter, while ItemSelected and ItemHelpRequested deal with the hint, cursor and help of
 * the highlighted item.
 */
#include "controls/menus/PaintedMenuBase.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QMenu>

#include "controls/menus/MenuItemProperties.h"
#include "controls/menus/MenuPainters.h"
#include "controls/menus/OfficeMenuPainter.h"
#include "controls/menus/PaintedMenu.h"
#include "controls/menus/XPMenuPainter.h"
#include "controls/system/ApplicationHintText.h"
#include "platform/FrameControls.h"
#include "platform/HelpContext.h"
#include "platform/core/SystemMetrics.h"

namespace {

// msStandard, msItemPainter and any unlisted value all get the standard painter, so a menu set to
// msItemPainter with no outside painter still has one to draw with.
std::unique_ptr<TVcCustomMenuItemPainter> CreatePainter(TVcMenuStyle style) {
  switch (style) {
    case msOwnerDraw:
      return std::make_unique<TVcOwnerDrawMenuItemPainter>();
    case msBtnLowered:
    // The two button styles share one painter class, and only SetLowered tells them apart.
    case msBtnRaised: {
      auto painter = std::make_unique<TVcBtnMenuItemPainter>();
      painter->SetLowered(style == msBtnLowered);
      return painter;
    }
    case msOffice:
      return std::make_unique<TVcOfficeMenuItemPainter>();
    case msXP:
      return std::make_unique<TVcXPMenuItemPainter>();
    default:
      return std::make_unique<TVcStandardMenuItemPainter>();
  }
}

}  // namespace

// ownPainter_ starts as the standard painter and is only ever replaced by CreatePainter, which
// never returns null, so ActivePainter always has a painter to return. Each image link is given
// RefreshMenu as its callback.
PaintedMenuBase::PaintedMenuBase(QWidget& widget)
    : widget_(widget),
      ownPainter_(CreatePainter(msStandard)),
      images_([this] { RefreshMenu(); }),
      disabledImages_([this] { RefreshMenu(); }),
      hotImages_([this] { RefreshMenu(); }) {
  // Ties the painter to this menu, so it can read the menu's settings, such as the hot image list
  // the XP painter looks up.
  ownPainter_->SetMenu(this);
}

PaintedMenuBase::~PaintedMenuBase() {
  // An assigned painter is not owned, so it is only told to drop this menu; the owned painter goes
  // with ownPainter_.
  if (assignedPainter_) assignedPainter_->SetMenu(nullptr);
}

void PaintedMenuBase::SetStyle(TVcMenuStyle style) {
  // Setting the style it already has does nothing at all, not even a refresh.
  if (style == style_) return;
  style_ = style;
  // The assigned painter is kept only when the new style is msItemPainter and one is assigned. For
  // example, msOffice with an assigned painter detaches it and makes an Office painter, while
  // msItemPainter with none assigned makes a standard painter but leaves style_ at msItemPainter.
  if (style != msItemPainter || !assignedPainter_) {
    if (assignedPainter_) assignedPainter_->SetMenu(nullptr);
    assignedPainter_ = nullptr;
    ownPainter_ = CreatePainter(style);
    ownPainter_->SetMenu(this);
  }
  RefreshMenu();
}

void PaintedMenuBase::SetItemPainter(TVcCustomMenuItemPainter* painter) {
  if (painter == assignedPainter_) return;
  if (assignedPainter_) assignedPainter_->SetMenu(nullptr);
  assignedPainter_ = painter;
  // style_ is set directly rather than through SetStyle, so the owned painter survives and can
  // draw again once the outside painter is cleared.
  if (painter) {
    style_ = msItemPainter;
    painter->SetMenu(this);
  } else if (IsMainMenu()) {
    SetStyle(msStandard);
  }
  RefreshMenu();
}

// assignedPainter_ is a QPointer, so an outside painter that has been deleted reads as null here,
// and the owned painter draws instead.
TVcCustomMenuItemPainter* PaintedMenuBase::ActivePainter() const {
  if (style_ == msItemPainter && assignedPainter_) return assignedPainter_;
  return ownPainter_.get();
}

void PaintedMenuBase::SetImages(ImageList* images) {
  // Refreshes only when the link reports that the list changed.
  if (images_.SetImages(images)) RefreshMenu();
}
void PaintedMenuBase::SetDisabledImages(ImageList* images) {
  if (disabledImages_.SetImages(images)) RefreshMenu();
}
void PaintedMenuBase::SetHotImages(ImageList* images) {
  if (hotImages_.SetImages(images)) RefreshMenu();
}

void PaintedMenuBase::SetImageMargin(const TVcImageMargin& margin) {
  // Unlike the image setters, this setter and the four after it refresh even when the value is
  // unchanged.
  imageMargin_ = margin;
  RefreshMenu();
}

void PaintedMenuBase::SetImageSize(const TVcMenuImageSize& size) {
  imageSize_ = size;
  RefreshMenu();
}

void PaintedMenuBase::SetShowCheckMarks(bool show) {
  showCheckMarks_ = show;
  RefreshMenu();
}

void PaintedMenuBase::SetTextMargin(int margin) {
  textMargin_ = margin;
  RefreshMenu();
}

void PaintedMenuBase::SetTextVAlignment(TVcVerticalAlignment alignment) {
  textVAlignment_ = alignment;
  RefreshMenu();
}

void PaintedMenuBase::SetAutoLineReduction(bool reduce) {
  autoLineReduction_ = reduce;
  // No RefreshMenu here: the setting only switches Qt's separator collapsing on each window that
  // is a QMenu, and the bar, which is not one, is skipped.
  ForEachMenuWindow([reduce](QWidget* window) {
    if (auto* menu = qobject_cast<QMenu*>(window)) menu->setSeparatorsCollapsible(reduce);
  });
}

void PaintedMenuBase::RefreshMenu() {
  ForEachMenuWindow([](QWidget* window) {
    // The cached widths are dropped before the StyleChange is sent, so the measuring that event
    // brings on computes them again instead of reusing the old ones.
    if (auto* painted = dynamic_cast<PaintedMenu*>(window)) painted->Remeasure();
    // How the windows of Qt's menus learn to measure their items again.
    QEvent changed(QEvent::StyleChange);
    QCoreApplication::sendEvent(window, &changed);
  });
}

void PaintedMenuBase::AssignSettings(const PaintedMenuBase& source) {
  // Plain fields are copied directly so that each one does not trigger its own refresh. The image
  // lists and line reduction go through their setters. The assigned ItemPainter of the source is
  // not copied, so a source with msItemPainter gives this menu its owned painter.
  cursor_ = source.cursor_;
  SetImages(source.Images());
  SetDisabledImages(source.DisabledImages());
  SetHotImages(source.HotImages());
  imageMargin_ = source.imageMargin_;
  imageSize_ = source.imageSize_;
  showCheckMarks_ = source.showCheckMarks_;
  textMargin_ = source.textMargin_;
  textVAlignment_ = source.textVAlignment_;
  SetAutoLineReduction(source.autoLineReduction_);
  widget_.setLayoutDirection(source.widget_.layoutDirection());
  SetStyle(source.style_);
  // Still needed: SetStyle returns early when the style already matches, and the fields copied
  // directly refresh nothing by themselves.
  RefreshMenu();
}

namespace {

// The font an item is measured and drawn in: the menu's, bold for the
// default item.
TFont ItemFont(const QAction* item, const QWidget* parentMenu) {
  TFont font(parentMenu->font(), clMenuText);
  const auto* popup = qobject_cast<const QMenu*>(parentMenu);
  // Bold only when the parent is a QMenu whose default action is this item, so items on the menu
  // bar are never bold.
  if (item && popup && popup->defaultAction() == item) font.setBold(true);
  return font;
}

}  // namespace

MenuItemSize PaintedMenuBase::MeasureItem(QAction* item, QWidget* parentMenu) {
  // A 1×1 image gives the painter a working QPainter whose font it can measure with; the image is
  // dropped on return.
  QImage device(1, 1, QImage::Format_RGB32);
  QPainter painter(&device);
  Canvas canvas(painter);
  canvas.Font = ItemFont(item, parentMenu);
  return ActivePainter()->Measure(item, parentMenu, canvas);
}

void PaintedMenuBase::DrawItem(QAction* item, QWidget* parentMenu, QPainter& painter, const TRect& rect,
                               TOwnerDrawState state) {
  // The Canvas lives in the inner block, so its font, brush and clip changes are undone by restore
  // before the window's own painting goes on.
  painter.save();
  {
    Canvas canvas(painter);
    canvas.Font = ItemFont(item, parentMenu);
    canvas.Brush.Color = clMenu;
    // The two button styles keep the menu colours even when the item is selected.
    if ((state & odSelected) && style_ != msBtnLowered && style_ != msBtnRaised) {
      canvas.Brush.Color = clHighlight;
      canvas.Font.Color = clHighlightText;
    }
    canvas.SetClip(rect);
    ActivePainter()->Paint(item, parentMenu, canvas, rect, state);
    // Only items that have a submenu and sit in a popup get the arrow, never items on the bar. The
    // arrow is grey when the item is disabled, otherwise in the current font colour, which is the
    // highlight text colour when the item is selected.
    if (item && item->menu() && qobject_cast<QMenu*>(parentMenu)) {
      DrawSubmenuArrow(canvas, rect, (state & odDisabled) ? clGrayText : canvas.Font.Color,
                       parentMenu->layoutDirection() == Qt::RightToLeft);
    }
  }
  painter.restore();
}

int SubmenuArrowWidth() { return GetSystemMetrics(SM_CXMENUCHECK) - 1; }

void DrawSubmenuArrow(Canvas& canvas, const TRect& item, TColor color, bool rightToLeft) {
  const int size = GetSystemMetrics(SM_CXMENUCHECK);
  QImage glyph(size, size, QImage::Format_RGB32);
  // The glyph is drawn on white, and white is the colour handed to MaskOf, so DrawMaskInColor
  // paints only the arrow's shape, in the given colour.
  glyph.fill(Qt::white);
  {
    QPainter painter(&glyph);
    Canvas glyphCanvas(painter);
    TRect box = Rect(0, 0, size, size);
    DrawFrameControl(glyphCanvas, box, DFC_MENU, DFCS_MENUARROW);
  }
  if (rightToLeft) glyph = glyph.mirrored(true, false);
  // The arrow goes at the item's leading edge in right-to-left menus and at the trailing edge
  // otherwise, centred vertically: an item 20 high with a size of 15 puts it at Top + 2.
  const int x = rightToLeft ? item.Left : item.Right - size;
  canvas.DrawMaskInColor(x, item.Top + (item.Height() - size) / 2, MaskOf(glyph, clWhite), color);
}

void PaintedMenuBase::DrawMenuBackground(QPainter& painter, const TRect& rect) {
  Canvas canvas(painter);
  // The ground is plain clMenu, filled without any item painter.
  canvas.FillRect(rect, clMenu);
}

void PaintedMenuBase::DrawPopupBorder(QWidget& popup, QPainter& painter) {
  painter.save();
  {
    Canvas canvas(painter);
    // The border is left to the painter, with the same save and restore as in DrawItem.
    ActivePainter()->DrawPopupBorder(popup, canvas);
  }
  painter.restore();
}

void PaintedMenuBase::ItemSelected(QWidget& window, QAction* item) {
  // The hint changes on every highlight and is cleared when nothing is highlighted, even when the
  // cursor is left alone.
  SetApplicationHint(item ? item->statusTip() : QString());
  if (cursor_ == crDefault) return;
  // The cursor of the menu's own window: the application's screen cursor
  // is put back after every event.
  if (item) {
    window.setCursor(Cursors(cursor_));
  } else {
    window.unsetCursor();
  }
}

void PaintedMenuBase::ItemHelpRequested(QAction* item) {
  // Without an item or an active window, F1 shows nothing.
  if (!item || !QApplication::activeWindow()) return;
  ShowHelpContext(ItemHelpContext(item));
}

/*
 * Hands Qt's style calls for menu windows to the painted menu that owns them, on top of the Fusion
 * style. Each call first looks for a painted menu that draws its items itself. If one is found,
 * popup and bar items are measured with its MeasureItem and drawn with its DrawItem, using an
 * owner-draw state built from Qt's option, and backgrounds and the popup frame also go to the
 * menu. Qt's margins round the items are set to zero, and everything else falls through to the
 * base style. The QAction behind an option is reached through the option's styleObject.
 */
#include "controls/menus/MenuItemStyle.h"

#include <QApplication>
#include <QMenu>
#include <QPointer>
#include <QStyleFactory>
#include <QStyleOptionMenuItem>

#include <algorithm>

#include "controls/menus/PaintedMenu.h"
#include "controls/menus/PaintedMenuBase.h"
#include "platform/QtGeometry.h"
#include "platform/core/SystemMetrics.h"

namespace {

// The painted menu that measures and draws the window's items; nullptr
// where the plain style does.
PaintedMenuBase* OwnerDrawingMenu(const QWidget* widget) {
  PaintedMenuBase* menu = widget ? PaintedMenuOf(widget) : nullptr;
  // A painted menu that does not draw its items itself gives nullptr, so its windows keep the
  // plain style throughout.
  return menu && menu->IsOwnerDraw() ? menu : nullptr;
}

bool IsItem(const QStyleOptionMenuItem& option) {
  // Scrollers, tear-offs, margins and empty areas are not items and stay with the base style.
  switch (option.menuItemType) {
    case QStyleOptionMenuItem::Normal:
    case QStyleOptionMenuItem::DefaultItem:
    case QStyleOptionMenuItem::Separator:
    case QStyleOptionMenuItem::SubMenu:
      return true;
    default:
      return false;
  }
}

// Qt adds the widest shortcut of a popup to the width its items are
// measured at; the painter's width already holds it, so it is taken off
// beforehand. The widths are Qt's own: the text after a tab, or else the
// shortcut (always shown in painted popups).
int QtShortCutColumn(const QMenu& menu) {
  const QFontMetrics metrics = menu.fontMetrics();
  int widest = 0;
  for (const QAction* action : menu.actions()) {
    // Hidden actions and separators take no room in Qt's shortcut column, so they are skipped.
    if (!action->isVisible() || action->isSeparator()) continue;
    const QString text = action->text();
    const qsizetype tab = text.indexOf(u'\t');
    // For "Open\tCtrl+O" the text after the tab, "Ctrl+O", is measured. An action without a tab is
    // measured by its shortcut in native text, and with neither it adds nothing.
    if (tab >= 0) {
      widest = std::max(widest, metrics.horizontalAdvance(text.mid(tab + 1)));
    } else if (!action->shortcut().isEmpty()) {
      widest = std::max(widest, metrics.horizontalAdvance(action->shortcut().toString(QKeySequence::NativeText)));
    }
  }
  return widest;
}

TOwnerDrawState PopupItemState(const QStyleOptionMenuItem& option) {
  TOwnerDrawState state = 0;
  if (option.state & QStyle::State_Selected) state |= odSelected;
  if (!(option.state & QStyle::State_Enabled)) state |= odDisabled | odGrayed;
  // A checked flag on an action that is not checkable does not count.
  if (option.checkType != QStyleOptionMenuItem::NotCheckable && option.checked) state |= odChecked;
  if (option.menuItemType == QStyleOptionMenuItem::DefaultItem) state |= odDefault;
  return state;
}

// On the menu bar an item under the pointer is hot, an open one selected.
TOwnerDrawState BarItemState(const QStyleOptionMenuItem& option) {
  TOwnerDrawState state = 0;
  // Qt marks both the hovered and the open bar item as selected; only the open one is sunken. A
  // selected, sunken item gets odSelected, and a selected item that is not sunken gets odHotLight.
  if (option.state & QStyle::State_Selected) state |= (option.state & QStyle::State_Sunken) ? odSelected : odHotLight;
  if (!(option.state & QStyle::State_Enabled)) state |= odDisabled | odGrayed;
  return state;
}

}  // namespace

MenuItemStyle::MenuItemStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

MenuItemStyle* MenuItemStyle::Instance() {
  // QPointer turns null if the style is destroyed, so a later call builds a new style instead of
  // returning a dangling pointer.
  static QPointer<MenuItemStyle> instance;
  if (!instance) {
    instance = new MenuItemStyle;
    // Widgets given this style through setStyle do not own it, so the application owns it and
    // deletes it.
    instance->setParent(qApp);
  }
  return instance;
}

int MenuItemStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const {
  if (OwnerDrawingMenu(widget)) {
    switch (metric) {
      // With no margins or spacing, the painter's rectangles reach the window edges. The popup
      // panel keeps a fixed-frame width for the border the painter draws.
      case PM_MenuHMargin:
      case PM_MenuVMargin:
      case PM_MenuDesktopFrameWidth:
      case PM_MenuBarHMargin:
      case PM_MenuBarVMargin:
      case PM_MenuBarPanelWidth:
      case PM_MenuBarItemSpacing:
        return 0;
      case PM_MenuPanelWidth:
        return GetSystemMetrics(SM_CXFIXEDFRAME);
      default:
        break;
    }
  }
  return QProxyStyle::pixelMetric(metric, option, widget);
}

QSize MenuItemStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contentsSize,
                                      const QWidget* widget) const {
  PaintedMenuBase* menu = OwnerDrawingMenu(widget);
  const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
  if (!menu) return QProxyStyle::sizeFromContents(type, option, contentsSize, widget);
  switch (type) {
    case CT_Menu:
    case CT_MenuBar:
      // Painted windows take exactly the size of their contents, with nothing added round them.
      return contentsSize;
    case CT_MenuItem:
      if (item && IsItem(*item) && MenuItemOf(item)) {
        const MenuItemSize size = menu->MeasureItem(MenuItemOf(item), const_cast<QWidget*>(widget));
        // Example: a painter width of 120, an arrow width of 16 and a widest Qt shortcut of 40
        // give 120 + 16 - 40 = 96. Qt then adds the 40 back.
        return {size.Width + SubmenuArrowWidth() - QtShortCutColumn(*qobject_cast<const QMenu*>(widget)), size.Height};
      }
      break;
    case CT_MenuBarItem:
      if (item && MenuItemOf(item)) {
        const MenuItemSize size = menu->MeasureItem(MenuItemOf(item), const_cast<QWidget*>(widget));
        // Bar items take the painter's size unchanged, because the shortcut column is only
        // subtracted for popup items.
        return {size.Width, size.Height};
      }
      break;
    default:
      break;
  }
  return QProxyStyle::sizeFromContents(type, option, contentsSize, widget);
}

void MenuItemStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                const QWidget* widget) const {
  PaintedMenuBase* menu = OwnerDrawingMenu(widget);
  const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
  if (menu && item) {
    auto* window = const_cast<QWidget*>(widget);
    switch (element) {
      case CE_MenuItem:
        // Non-item kinds break out of the switch and are drawn by the base style.
        if (!IsItem(*item)) break;
        menu->DrawItem(MenuItemOf(item), window, *painter, ToTRect(item->rect), PopupItemState(*item));
        return;
      case CE_MenuBarItem:
        menu->DrawItem(MenuItemOf(item), window, *painter, ToTRect(item->rect), BarItemState(*item));
        return;
      case CE_MenuEmptyArea:
      case CE_MenuBarEmptyArea:
        // Space not covered by items is painted with the menu background, so it matches the items.
        menu->DrawMenuBackground(*painter, ToTRect(item->rect));
        return;
      default:
        break;
    }
  }
  QProxyStyle::drawControl(element, option, painter, widget);
}

void MenuItemStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                  const QWidget* widget) const {
  if (PaintedMenuBase* menu = OwnerDrawingMenu(widget)) {
    switch (element) {
      case PE_PanelMenu:
      case PE_PanelMenuBar:
        menu->DrawMenuBackground(*painter, ToTRect(option->rect));
        return;
      case PE_FrameMenu:
        // The popup frame is the painter's raised border, not the one Fusion draws.
        menu->DrawPopupBorder(*const_cast<QWidget*>(widget), *painter);
        return;
      default:
        break;
    }
  }
  QProxyStyle::drawPrimitive(element, option, painter, widget);
}

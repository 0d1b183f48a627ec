/*
 * Shows, as icons, the images that the ImageIndex of each action picks from the tool bar's image
 * lists, and can mirror the top-level actions of a QMenuBar as drop-down buttons. Icons are set
 * again when a list changes through its link, when an action is added or changed, and when an
 * action's dynamic property changes, which the event filter installed on each added action
 * catches. settingIcon_ stops setIcon's own change event from coming back into UpdateIcon. For a
 * TVcMainMenu, MenuChanged rebuilds the buttons, and AdjustSize then sets the bar's width.
 */
#include "controls/menus/PaintedToolBar.h"

#include <QActionEvent>
#include <QToolButton>

#include "controls/drawing/ImageListIcons.h"
#include "controls/menus/MenuItemProperties.h"
#include "controls/menus/PaintedMenus.h"

TVcToolBar::TVcToolBar(QWidget* parent)
    : TVcExToolBar(parent), images_([this] { UpdateIcons(); }), disabledImages_([this] { UpdateIcons(); }) {
  setMovable(false);
  setFloatable(false);
}

void TVcToolBar::SetImages(ImageList* images) {
  if (!images_.SetImages(images)) return;
  UpdateIcons();
  // The icon size follows the list's image size; clearing the list keeps the old icon size.
  if (images) setIconSize(QSize(images->Width(), images->Height()));
}

void TVcToolBar::SetDisabledImages(ImageList* images) {
  if (disabledImages_.SetImages(images)) UpdateIcons();
}

void TVcToolBar::UpdateIcon(QAction* action) {
  // Without a list, or with a negative index, the action keeps whatever icon it had.
  if (!Images() || ImageIndex(action) < 0) return;
  // Setting the icon changes the action, which comes back here.
  settingIcon_ = true;
  action->setIcon(ImageListIcon(*Images(), DisabledImages(), ImageIndex(action)));
  settingIcon_ = false;
}

void TVcToolBar::UpdateIcons() {
  for (QAction* action : actions()) UpdateIcon(action);
}

void TVcToolBar::actionEvent(QActionEvent* event) {
  TVcExToolBar::actionEvent(event);
  QAction* action = event->action();
  // The filter is installed on add, so later property changes of the action reach eventFilter.
  if (event->type() == QEvent::ActionAdded) action->installEventFilter(this);
  if (event->type() == QEvent::ActionRemoved) {
    action->removeEventFilter(this);
  } else if (!settingIcon_) {
    UpdateIcon(action);
  }
}

bool TVcToolBar::eventFilter(QObject* watched, QEvent* event) {
  // A new image index comes as a property of the action.
  if (event->type() == QEvent::DynamicPropertyChange) {
    // Only actions still on this bar get their icon updated.
    if (auto* action = qobject_cast<QAction*>(watched); action && actions().contains(action)) UpdateIcon(action);
  }
  return TVcExToolBar::eventFilter(watched, event);
}

void TVcToolBar::SetMenu(QMenuBar* menu) {
  if (menu == menu_) return;
  // The old connection goes first, so the old menu's MenuChanged can no longer rebuild buttons.
  disconnect(menuLink_);
  RemoveMenuButtons();
  menu_ = menu;
  if (auto* painted = qobject_cast<TVcMainMenu*>(menu)) {
    // A new or lost item builds the buttons again.
    menuLink_ = connect(painted, &TVcMainMenu::MenuChanged, this, [this] {
      // Only the counts are compared, so a change that keeps the number of items, such as a
      // renamed item, does not rebuild: 5 menu actions and 5 buttons leave everything as it is.
      if (menu_ && menu_->actions().size() != menuButtons_.size()) {
        RemoveMenuButtons();
        BuildMenuButtons();
      }
    });
  }
  BuildMenuButtons();
}

void TVcToolBar::BuildMenuButtons() {
  if (!menu_) return;
  setToolButtonStyle(Qt::ToolButtonTextOnly);
  for (QAction* item : menu_->actions()) {
    // The buttons show the menu's own QAction objects; InstantPopup opens a submenu on press.
    addAction(item);
    menuButtons_ << item;
    if (auto* button = qobject_cast<QToolButton*>(widgetForAction(item))) {
      button->setPopupMode(QToolButton::InstantPopup);
    }
  }
  AdjustSize();
}

void TVcToolBar::RemoveMenuButtons() {
  for (QAction* item : menuButtons_) removeAction(item);
  menuButtons_.clear();
}

void TVcToolBar::SetAutoSize(bool autoSize) {
  autoSize_ = autoSize;
  AdjustSize();
}

void TVcToolBar::AdjustSize() {
  if (autoSize_) {
    // With AutoSize, Qt's adjustSize decides both sides.
    adjustSize();
    return;
  }
  if (!menu_) return;
  // Otherwise only the width changes, to the sum of the button hints: buttons of 40, 52 and 60
  // give 152. Without a menu, the size is left alone.
  int width = 0;
  for (QAction* item : menuButtons_) {
    if (QWidget* button = widgetForAction(item)) width += button->sizeHint().width();
  }
  resize(width, height());
}

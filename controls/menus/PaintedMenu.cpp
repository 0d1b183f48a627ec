/*
 * A QMenu whose items are measured and drawn by an owning PaintedMenuBase through MenuItemStyle.
 * SetOwner installs the style and passes the owner down to painted submenus, and every action
 * added later is adopted the same way. The menu reports hovered items, closing, plain F1 and item
 * changes to the owner. It also caches one shared text width per font, which is cleared whenever
 * actions, the font, the style, the default action or the owner change.
 */
#include "controls/menus/PaintedMenu.h"

#include <QActionEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QStyleOptionMenuItem>

#include "controls/menus/MenuItemStyle.h"
#include "controls/menus/PaintedMenuBase.h"

PaintedMenu::PaintedMenu(const QString& title, QWidget* parent) : QMenu(title, parent) {
  connect(this, &QMenu::hovered, this, [this](QAction* item) {
    if (PaintedMenuBase* owner = Owner()) owner->ItemSelected(*this, item);
  });
  connect(this, &QMenu::aboutToHide, this, [this] {
    // Reporting nullptr when the popup hides tells the owner that no item of this popup is
    // selected any more.
    if (PaintedMenuBase* owner = Owner()) owner->ItemSelected(*this, nullptr);
  });
}

PaintedMenuBase* PaintedMenu::Owner() const { return ownerWidget_ ? owner_ : nullptr; }

void PaintedMenu::SetOwner(PaintedMenuBase* owner) {
  owner_ = owner;
  ownerWidget_ = owner ? &owner->MenuWidget() : nullptr;
  // Widths measured under the previous owner are dropped.
  textWidths_.clear();
  if (owner) {
    setStyle(MenuItemStyle::Instance());
    setSeparatorsCollapsible(owner->AutoLineReduction());
  }
  // Actions already present are adopted too. With a null owner, submenus keep their current owner,
  // because Adopt only passes on a non-null owner.
  for (QAction* action : actions()) Adopt(action);
}

PaintedMenu* PaintedMenu::addMenu(const QString& title) {
  // The submenu is added as an action, so actionEvent adopts it and it receives this menu's owner.
  auto* menu = new PaintedMenu(title, this);
  QMenu::addMenu(menu);
  return menu;
}

void PaintedMenu::setDefaultAction(QAction* action) {
  QMenu::setDefaultAction(action);
  textWidths_.clear();
  // Sending StyleChange also clears the widths in changeEvent and makes Qt lay out the popup
  // again, since the default item may measure differently.
  QEvent changed(QEvent::StyleChange);
  QCoreApplication::sendEvent(this, &changed);
}

int PaintedMenu::SharedTextWidth(const QFont& font, const std::function<int()>& measure) {
  const QString key = font.key();
  const auto found = textWidths_.constFind(key);
  // measure runs only when there is no entry for the font's key. For example, two calls with the
  // same font run it once.
  if (found != textWidths_.constEnd()) return *found;
  const int width = measure();
  textWidths_.insert(key, width);
  return width;
}

void PaintedMenu::Remeasure() { textWidths_.clear(); }

void PaintedMenu::initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const {
  QMenu::initStyleOption(option, action);
  // The action is stored in the option so the style can find it through MenuItemOf.
  if (option) option->styleObject = const_cast<QAction*>(action);
}

void PaintedMenu::Adopt(QAction* action) {
  // Shortcuts show in every painted popup, so the column Qt keeps for them
  // is known (see MenuItemStyle).
  action->setShortcutVisibleInContextMenu(true);
  if (auto* submenu = qobject_cast<PaintedMenu*>(action->menu()); submenu && Owner()) submenu->SetOwner(Owner());
}

void PaintedMenu::actionEvent(QActionEvent* event) {
  textWidths_.clear();
  // Added, changed and removed actions all clear the widths, and only added actions are adopted.
  // The owner hears about the change before Qt handles the event.
  if (event->type() == QEvent::ActionAdded) Adopt(event->action());
  if (PaintedMenuBase* owner = Owner()) owner->ItemsChanged();
  QMenu::actionEvent(event);
}

void PaintedMenu::changeEvent(QEvent* event) {
  if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) textWidths_.clear();
  QMenu::changeEvent(event);
}

void PaintedMenu::keyPressEvent(QKeyEvent* event) {
  PaintedMenuBase* owner = Owner();
  // Only F1 without modifiers asks for help, and activeAction may be nullptr when no item is
  // active. Every other key goes to QMenu.
  if (owner && event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
    owner->ItemHelpRequested(activeAction());
    return;
  }
  QMenu::keyPressEvent(event);
}

QAction* MenuItemOf(const QStyleOption* option) {
  // Options whose styleObject is not a QAction give nullptr.
  return option ? qobject_cast<QAction*>(option->styleObject) : nullptr;
}

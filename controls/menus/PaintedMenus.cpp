/*
 * Ties Qt's menu bar and QMenu to PaintedMenuBase: TVcMainMenu and TVcPopupMenu are each their own
 * PaintedMenuBase. A submenu gets its owner when it is added, and ForEachMenuWindow reaches every
 * PaintedMenu below by walking actions depth first, so RefreshMenu covers the whole tree. The
 * destructors clear the owner of every submenu, so windows that Qt deletes later no longer point
 * at settings that are gone. The bar's initStyleOption puts the action into the option's
 * styleObject, so style code can tell which action an option describes.
 */
#include "controls/menus/PaintedMenus.h"

#include <QActionEvent>
#include <QApplication>
#include <QStyleOptionMenuItem>

#include "controls/menus/MenuItemStyle.h"

namespace {

// The painted submenus below a menu window, depth first.
void VisitSubmenus(QWidget* window, const std::function<void(QWidget*)>& visit) {
  for (QAction* action : window->actions()) {
    // Only PaintedMenu submenus are visited and descended into; a plain QMenu and everything below
    // it is skipped.
    if (auto* submenu = qobject_cast<PaintedMenu*>(action->menu())) {
      visit(submenu);
      VisitSubmenus(submenu, visit);
    }
  }
}

// The menu's windows may outlive its settings by a little (Qt deletes
// child widgets after the menu's own part is gone).
void ReleaseWindows(QWidget* menu) {
  // The static_cast relies on VisitSubmenus handing over only PaintedMenu windows.
  VisitSubmenus(menu, [](QWidget* window) { static_cast<PaintedMenu*>(window)->SetOwner(nullptr); });
}

}  // namespace

PaintedMenuBase* PaintedMenuOf(const QWidget* menuWindow) {
  if (auto* bar = dynamic_cast<const TVcMainMenu*>(menuWindow)) return const_cast<TVcMainMenu*>(bar);
  // A TVcPopupMenu fails the first cast and answers here with Owner(), which is itself because it
  // sets itself as its own owner.
  if (auto* popup = dynamic_cast<const PaintedMenu*>(menuWindow)) return popup->Owner();
  return nullptr;
}

TVcMainMenu::TVcMainMenu(QWidget* parent) : QMenuBar(parent), PaintedMenuBase(static_cast<QWidget&>(*this)) {
  // Keeps the bar a Qt widget, so MenuItemStyle draws its items rather than the platform.
  setNativeMenuBar(false);
  setStyle(MenuItemStyle::Instance());
  connect(this, &QMenuBar::hovered, this, [this](QAction* item) { ItemSelected(*this, item); });
}

TVcMainMenu::~TVcMainMenu() { ReleaseWindows(this); }

PaintedMenu* TVcMainMenu::addMenu(const QString& title) {
  auto* menu = new PaintedMenu(title, this);
  // The submenu gets its owner when QMenuBar::addMenu adds its action and actionEvent runs.
  QMenuBar::addMenu(menu);
  return menu;
}

void TVcMainMenu::ItemsChanged() {
  // No MenuChanged is sent between BeginLoad and Loaded, and Loaded itself sends none.
  if (!loading_) emit MenuChanged();
}

void TVcMainMenu::initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const {
  QMenuBar::initStyleOption(option, action);
  if (option) option->styleObject = const_cast<QAction*>(action);
}

void TVcMainMenu::actionEvent(QActionEvent* event) {
  if (event->type() == QEvent::ActionAdded) {
    // The owner is set before the base class handles the event. ItemsChanged fires for added,
    // removed and changed actions alike.
    if (auto* submenu = qobject_cast<PaintedMenu*>(event->action()->menu())) submenu->SetOwner(this);
  }
  ItemsChanged();
  QMenuBar::actionEvent(event);
}

void TVcMainMenu::ForEachMenuWindow(const std::function<void(QWidget*)>& visit) {
  visit(this);
  VisitSubmenus(this, visit);
}

TVcPopupMenu::TVcPopupMenu(QWidget* parent)
    : PaintedMenu(QString(), parent), PaintedMenuBase(static_cast<QWidget&>(*this)) {
  SetOwner(this);
  connect(this, &QMenu::aboutToShow, this, [this] {
    if (OnPopup) OnPopup(this);
    // OnPopup runs first, so whatever its handler changes is measured. The menu measures again
    // only when its owner-draw state differs from the last show, for example when images were
    // added in between; measuredOwnerDraw_ starts false, so a standard menu without images skips
    // the refresh on its first show.
    if (IsOwnerDraw() != measuredOwnerDraw_) RefreshMenu();
    measuredOwnerDraw_ = IsOwnerDraw();
  });
}

TVcPopupMenu::~TVcPopupMenu() {
  ReleaseWindows(this);
  SetOwner(nullptr);
}

// msStandard with no image list or an empty one gives false, and the menu keeps the platform's
// look.
bool TVcPopupMenu::IsOwnerDraw() const { return Style() != msStandard || (Images() && Images()->Count() > 0); }

QPoint TVcPopupMenu::AlignedTopLeft(QPoint at) const {
  // With paRight, a point at x 500 and a width of 120 give x 380; with paCenter they give x 440.
  const int width = sizeHint().width();
  switch (alignment_) {
    case paLeft:
      return at;
    case paRight:
      return {at.x() - width, at.y()};
    case paCenter:
      return {at.x() - width / 2, at.y()};
  }
  return at;
}

void TVcPopupMenu::Popup(int x, int y) {
  popupPoint_ = QPoint(x, y);
  // The direction is taken again on every Popup: from the component while it still exists,
  // otherwise from the application.
  setLayoutDirection(popupComponent_ ? popupComponent_->layoutDirection() : QApplication::layoutDirection());
  popup(AlignedTopLeft(popupPoint_));
}

void TVcPopupMenu::ForEachMenuWindow(const std::function<void(QWidget*)>& visit) {
  visit(this);
  VisitSubmenus(this, visit);
}

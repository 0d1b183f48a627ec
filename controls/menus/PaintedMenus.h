#pragma once
#include <QMenuBar>
#include <QPoint>
#include <QPointer>

#include "controls/extension/ExControl.h"
#include "controls/menus/PaintedMenu.h"
#include "controls/menus/PaintedMenuBase.h"

// A window's main menu whose items (on the bar and in every painted
// submenu) the item painter of its Style measures and draws.
class TVcMainMenu : public QMenuBar, public PaintedMenuBase {
  Q_OBJECT

 public:
  explicit TVcMainMenu(QWidget* parent = nullptr);
  ~TVcMainMenu() override;

  bool IsMainMenu() const override { return true; }
  bool IsOwnerDraw() const override { return true; }

  using QMenuBar::addMenu;
  PaintedMenu* addMenu(const QString& title);

  // While the menu is being set up, its changes are not announced.
  void BeginLoad() { loading_ = true; }
  void Loaded() { loading_ = false; }

  void ItemsChanged() override;

 signals:
  // An item of the menu or of one of its submenus came, went or changed.
  void MenuChanged();

 protected:
  void initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const override;
  void actionEvent(QActionEvent* event) override;
  void ForEachMenuWindow(const std::function<void(QWidget*)>& visit) override;

 private:
  bool loading_ = false;
};

// Which part of a popup menu sits at the point it opens at: its left edge,
// its right edge or its middle.
enum TPopupAlignment { paLeft, paRight, paCenter };

// A context menu painted by the item painter of its Style; painted only
// with a Style other than msStandard or with images, otherwise in the
// platform's look.
class TVcPopupMenu : public PaintedMenu, public PaintedMenuBase {
 public:
  explicit TVcPopupMenu(QWidget* parent = nullptr);
  ~TVcPopupMenu() override;

  bool IsMainMenu() const override { return false; }
  bool IsOwnerDraw() const override;

  TPopupAlignment Alignment() const { return alignment_; }
  void SetAlignment(TPopupAlignment alignment) { alignment_ = alignment; }
  // The menu's top-left corner when it opens at the screen point `at`.
  QPoint AlignedTopLeft(QPoint at) const;

  // Opens the menu at the screen point as Alignment says, laid out in the
  // direction of the control that asked for it (or the application's).
  void Popup(int x, int y);
  QPoint PopupPoint() const { return popupPoint_; }
  QWidget* PopupComponent() const { return popupComponent_; }
  void SetPopupComponent(QWidget* component) { popupComponent_ = component; }

  // Fires each time the menu opens, before it is measured.
  TNotifyEvent OnPopup;

  // Takes the settings of another painted menu: cursor, images, margins,
  // image size, check marks, style, text margin and alignment, separator
  // reduction and layout direction.
  void Assign(const PaintedMenuBase& source) { AssignSettings(source); }

 protected:
  void ForEachMenuWindow(const std::function<void(QWidget*)>& visit) override;

 private:
  QPoint popupPoint_;
  TPopupAlignment alignment_ = paLeft;
  QPointer<QWidget> popupComponent_;
  bool measuredOwnerDraw_ = false;
};

#pragma once
#include <QHash>
#include <QMenu>
#include <QPointer>
#include <QStyleOption>

#include <functional>

class PaintedMenuBase;

// One popup level of a painted menu: its items are measured and drawn by
// the item painter of the menu it belongs to, it reports the highlighted
// item's hint and cursor, and F1 asks for the item's help topic. Submenus
// made with addMenu are painted menus of the same menu.
class PaintedMenu : public QMenu {
  Q_OBJECT

 public:
  explicit PaintedMenu(const QString& title = QString(), QWidget* parent = nullptr);

  // The menu this level belongs to; nullptr once that menu is gone.
  PaintedMenuBase* Owner() const;
  // Joins this level and its submenus to the menu (nullptr: to none).
  void SetOwner(PaintedMenuBase* owner);

  using QMenu::addMenu;
  PaintedMenu* addMenu(const QString& title);
  // The default item is drawn bold, so the items are measured again.
  void setDefaultAction(QAction* action);

  // The caption width every item of this popup shares, measured once for
  // each font until the items change.
  int SharedTextWidth(const QFont& font, const std::function<int()>& measure);
  // Forgets the measured widths.
  void Remeasure();

 protected:
  void initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const override;
  void actionEvent(QActionEvent* event) override;
  void changeEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void Adopt(QAction* action);

  QPointer<QWidget> ownerWidget_;
  PaintedMenuBase* owner_ = nullptr;
  QHash<QString, int> textWidths_;
};

// The item an option of a painted menu describes (the menus put it there);
// nullptr in any other option.
QAction* MenuItemOf(const QStyleOption* option);

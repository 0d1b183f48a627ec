#pragma once
#include <QObject>
#include <QPointer>
#include <QWidget>

class QMenu;

// Which control a popup menu was last opened on. A right click opens a
// control's popup without telling the menu (only drop-down buttons set
// TVcPopupMenu::PopupComponent), so the context-menu request is watched
// application-wide: the nearest control up from the clicked widget that has
// a popup menu is the opener when that menu is this one.
class PopupOpener : public QObject {
 public:
  // Lives as long as the menu.
  explicit PopupOpener(QMenu& menu);

  QWidget* Opener() const { return opener_; }
  void SetOpener(QWidget* opener) { opener_ = opener; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QMenu& menu_;
  QPointer<QWidget> opener_;
};

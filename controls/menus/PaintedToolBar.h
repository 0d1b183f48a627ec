#pragma once
#include <QMenuBar>
#include <QPointer>

#include "controls/extension/ExControls.h"
#include "platform/ImageList.h"

// A tool bar whose buttons show the images of its image list (ImageIndex
// of their actions), disabled ones those of the disabled list. Given a
// main menu it shows the menu's items as buttons that drop their submenus
// down, painted as the menu paints them.
class TVcToolBar : public TVcExToolBar {
 public:
  explicit TVcToolBar(QWidget* parent = nullptr);

  ImageList* Images() const { return images_.Images(); }
  void SetImages(ImageList* images);
  ImageList* DisabledImages() const { return disabledImages_.Images(); }
  void SetDisabledImages(ImageList* images);

  QMenuBar* Menu() const { return menu_; }
  void SetMenu(QMenuBar* menu);
  // The bar takes the size its buttons ask for; without it, a bar showing
  // a menu is as wide as its buttons together.
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool autoSize);

 protected:
  void actionEvent(QActionEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void UpdateIcon(QAction* action);
  void UpdateIcons();
  void BuildMenuButtons();
  void RemoveMenuButtons();
  void AdjustSize();

  ImageListLink images_;
  ImageListLink disabledImages_;
  QPointer<QMenuBar> menu_;
  QMetaObject::Connection menuLink_;
  QList<QAction*> menuButtons_;
  bool autoSize_ = false;
  bool settingIcon_ = false;
};

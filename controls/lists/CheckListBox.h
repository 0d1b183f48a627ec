#pragma once
#include "controls/extension/ExControls.h"

// A list of items with check boxes, for choosing several things at once:
// each item can be checked and enabled on its own; OnClickCheck tells of
// the user's toggles only. The list scrolls sideways as far as its widest
// item, can light up its border while the pointer is over it, delete or
// select its selected items at once, and reports scrolling.
class TVcCheckListBox : public TVcExCheckListBox {
 public:
  explicit TVcCheckListBox(QWidget* parent = nullptr);
  ~TVcCheckListBox() override;

  bool Checked(int index) const;
  // Checking from the program fires nothing.
  void SetChecked(int index, bool checked);
  bool ItemEnabled(int index) const;
  void SetItemEnabled(int index, bool enabled);

  // How far the list scrolls sideways: the widest item and one space.
  int HorizontalExtent() const { return widestItem_; }
  bool HorScrollbar() const { return horScrollbar_; }
  void SetHorScrollbar(bool show);

  // The sunken three-dimensional border, or a flat one-pixel line.
  bool Ctl3D() const { return ctl3D_; }
  void SetCtl3D(bool ctl3D);
  // Flat, and three-dimensional while the pointer is over the list.
  bool HotTrack() const { return hotTrack_; }
  void SetHotTrack(bool hotTrack);

  bool MultiSelect() const { return multiSelect_; }
  void SetMultiSelect(bool multiSelect);
  // With MultiSelect every selected item; otherwise the current one, the
  // item before it (or the first) becoming current.
  void DeleteSelected();
  // With MultiSelect every item becomes selected.
  void SelectAll();

  TNotifyEvent OnClickCheck;
  TNotifyEvent OnVerticalScroll;
  TNotifyEvent OnHorizontalScroll;

 protected:
  void updateGeometries() override;
  void FontChanged() override;
  void MouseEnter(QWidget* control) override;
  void MouseLeave(QWidget* control) override;

 private:
  int ItemWidth(int row) const;
  void MeasureAll();
  void ApplyExtent();
  void WatchScrolling();

  int widestItem_ = 0;
  bool widestGoes_ = false;
  bool horScrollbar_ = true;
  bool ctl3D_ = true;
  bool hotTrack_ = false;
  bool multiSelect_ = false;
};

#pragma once
#include <QString>

#include <functional>
#include <map>

#include "controls/extension/ExControls.h"
#include "controls/lists/CheckListModel.h"

// A list of items with check boxes, for choosing several things at once:
// each item can be checked and enabled on its own; OnClickCheck tells of
// the user's toggles only. The list scrolls sideways as far as its widest
// item, can light up its border while the pointer is over it, delete or
// select its selected items at once, and reports scrolling.
//
// A long list takes its items from a text source (SetItemSource): it keeps
// one byte of state per item and asks for the texts it shows; it then
// scrolls sideways as far as the widest item shown so far or given its own
// text. Item operations outside the list raise std::out_of_range
// "List index out of bounds (<index>)".
class TVcCheckListBox : public TVcExCheckListBox {
 public:
  explicit TVcCheckListBox(QWidget* parent = nullptr);
  ~TVcCheckListBox() override;

  int Count() const { return items_->Count(); }
  // A new item at the end, unticked and enabled; its index.
  int Add(const QString& text);
  void Insert(int index, const QString& text);
  void Delete(int index);
  // Every item goes; no item is current.
  void Clear();
  // `count` items (none below 1), unticked and enabled, whose texts `text`
  // gives when shown or asked for; no item is current.
  void SetItemSource(int count, TCheckListModel::TextSource text);
  QString Text(int index) const { return items_->Text(index); }
  // The item keeps the text over its source's; the source's own text for it
  // hands it back to the source.
  void SetText(int index, const QString& text);

  bool Checked(int index) const { return items_->Checked(index); }
  // Checking from the program fires nothing.
  void SetChecked(int index, bool checked) { items_->SetChecked(index, checked); }
  bool ItemEnabled(int index) const { return items_->Enabled(index); }
  void SetItemEnabled(int index, bool enabled) { items_->SetEnabled(index, enabled); }
  // The first `count` items (as many as there are) unticked and enabled.
  void UntickAndEnable(int count) { items_->UntickAndEnable(count); }
  // Changes of checks, enabling and texts inside the bracket repaint once,
  // and items added, deleted or given texts are laid out once, at its
  // outermost end.
  void BeginUpdate() { items_->BeginUpdate(); }
  void EndUpdate();

  // The current item; -1 for none. Setting an index outside the list makes
  // none current.
  int ItemIndex() const;
  void SetItemIndex(int index);
  bool Selected(int index) const;
  void SetSelected(int index, bool selected);
  int SelectedCount() const;
  // Where the item lies in the viewport.
  QRect ItemRect(int index) const;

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
  // An item's width: its text and one space, in the list's font.
  virtual int TextWidth(const QString& text) const;

 private:
  class ItemDelegate;

  // The widest of the items with texts of their own, all measured again.
  void MeasureAll();
  // `by` texts of their own more of this width (negative: fewer).
  void CountWidth(int width, int by);
  int WidestOwnText() const;
  void ExtentChanged();
  // An item of a text source was painted this wide.
  void ItemShown(int width);
  void ApplyExtent();
  void WatchItems();
  void WatchScrolling();

  TCheckListModel* items_;  // owned as a child object
  int widestItem_ = 0;
  // How many texts of their own have each width: the widest of them without
  // measuring every item again as one changes.
  std::map<int, int> ownWidths_;
  bool widestGoes_ = false;
  bool extentPending_ = false;
  bool extentAfterUpdate_ = false;
  bool horScrollbar_ = true;
  bool ctl3D_ = true;
  bool hotTrack_ = false;
  bool multiSelect_ = false;
};

/*
 * Passes each item-list call the model makes straight to a TVcCheckListBox, turning std::string
 * into QString as UTF-8 on the way in and back on the way out. Indices, update brackets and any
 * std::out_of_range the box raises pass through unchanged, so the box's rules for each call hold
 * here as stated there.
 */
#pragma once
#include "controls/lists/CheckListBox.h"
#include "model/Host.h"

// A check-list box as one of the item lists the model fills: texts in
// UTF-8, a text source handed to the list as it is.
class CheckListItems final : public IItemList {
 public:
  explicit CheckListItems(TVcCheckListBox& list) : list_(list) {}

  void Clear() override { list_.Clear(); }
  int Add(const std::string& text) override { return list_.Add(QString::fromStdString(text)); }
  void SetItemSource(int count, ItemTextSource text) override;
  void Delete(int index) override { list_.Delete(index); }
  int Count() const override { return list_.Count(); }
  std::string Text(int index) const override { return list_.Text(index).toStdString(); }
  void SetText(int index, const std::string& text) override { list_.SetText(index, QString::fromStdString(text)); }
  bool Checked(int index) const override { return list_.Checked(index); }
  void SetChecked(int index, bool checked) override { list_.SetChecked(index, checked); }
  bool ItemEnabled(int index) const override { return list_.ItemEnabled(index); }
  void SetItemEnabled(int index, bool enabled) override { list_.SetItemEnabled(index, enabled); }
  // The count goes through as given; the box itself keeps it to the items there are.
  void UntickAndEnable(int count) override { list_.UntickAndEnable(count); }
  int ItemIndex() const override { return list_.ItemIndex(); }
  void SetItemIndex(int index) override { list_.SetItemIndex(index); }
  void BeginUpdate() override { list_.BeginUpdate(); }
  void EndUpdate() override { list_.EndUpdate(); }
  void SetItalic(bool italic) override;

 private:
  // Held by reference: the box must outlive this adapter, which neither creates nor deletes it.
  TVcCheckListBox& list_;
};

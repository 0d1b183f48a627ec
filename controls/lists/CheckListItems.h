#pragma once
#include <string>

#include "controls/lists/CheckListBox.h"
#include "model/Host.h"

// A check-list box as the core sees a list: items, ticks and enabling by
// index, the current item and an update bracket. A tick set here fires
// nothing, as a program's tick never does.
class CheckListItems final : public IItemList {
 public:
  explicit CheckListItems(TVcCheckListBox& box) : box_(box) {}

  void Clear() override;
  int Add(const std::string& text) override;
  void Delete(int index) override;
  int Count() const override;
  std::string Text(int index) const override;
  void SetText(int index, const std::string& text) override;
  bool Checked(int index) const override;
  void SetChecked(int index, bool checked) override;
  bool ItemEnabled(int index) const override;
  void SetItemEnabled(int index, bool enabled) override;
  int ItemIndex() const override;
  void SetItemIndex(int index) override;
  void BeginUpdate() override;
  void EndUpdate() override;
  void SetItalic(bool italic) override;

 private:
  // Raises "List index out of bounds (<index>)" outside the list.
  void Check(int index) const;

  TVcCheckListBox& box_;
  int updates_ = 0;
};

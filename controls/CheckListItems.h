#pragma once
#include <string>

#include "controls/CheckListBox.h"
#include "model/Host.h"

// A check-list box as one of the item lists the model fills: a thin
// forwarder to the box, so the box decides how it keeps its items.
class TCheckListItems : public IItemList {
 public:
  explicit TCheckListItems(TVcCheckListBox& box) : box_(box) {}

  void Clear() override;
  int Add(const std::string& text) override;
  void Delete(int index) override;
  int Count() const override { return box_.count(); }
  std::string Text(int index) const override;
  void SetText(int index, const std::string& text) override;
  bool Checked(int index) const override;
  void SetChecked(int index, bool checked) override;
  bool ItemEnabled(int index) const override;
  void SetItemEnabled(int index, bool enabled) override;
  int ItemIndex() const override { return box_.currentRow(); }
  void SetItemIndex(int index) override;
  void BeginUpdate() override;
  void EndUpdate() override;
  void SetItalic(bool italic) override;

 private:
  // Raises std::out_of_range "List index out of bounds (<index>)" outside.
  int InRange(int index) const;

  TVcCheckListBox& box_;
  int updateCount_ = 0;
};

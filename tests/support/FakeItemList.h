#pragma once
#include <string>
#include <vector>

#include "model/Host.h"

// An in-memory check-list box for tests.
class FakeItemList : public IItemList {
 public:
  struct Item {
    std::string Text;
    bool Checked = false;
    bool Enabled = true;
  };

  void Clear() override;
  int Add(const std::string& text) override;
  void Delete(int index) override;
  int Count() const override { return static_cast<int>(items_.size()); }
  std::string Text(int index) const override { return ItemAt(index).Text; }
  void SetText(int index, const std::string& text) override { ItemAt(index).Text = text; }
  bool Checked(int index) const override { return ItemAt(index).Checked; }
  void SetChecked(int index, bool checked) override { ItemAt(index).Checked = checked; }
  bool ItemEnabled(int index) const override { return ItemAt(index).Enabled; }
  void SetItemEnabled(int index, bool enabled) override { ItemAt(index).Enabled = enabled; }
  int ItemIndex() const override { return itemIndex_; }
  void SetItemIndex(int index) override { itemIndex_ = index; }
  void BeginUpdate() override { ++updateCount_; }
  void EndUpdate() override { if (updateCount_ > 0) --updateCount_; }
  void SetItalic(bool italic) override { italic_ = italic; }

  const std::vector<Item>& Items() const { return items_; }
  std::vector<std::string> Texts() const;
  int UpdateCount() const { return updateCount_; }
  bool Italic() const { return italic_; }
  // Clear is appended to `trace` as "<name>.Clear".
  void SetTrace(std::vector<std::string>* trace, std::string name);

 private:
  Item& ItemAt(int index);
  const Item& ItemAt(int index) const { return const_cast<FakeItemList*>(this)->ItemAt(index); }
  std::vector<Item> items_;
  int itemIndex_ = -1;
  int updateCount_ = 0;
  bool italic_ = false;
  std::vector<std::string>* trace_ = nullptr;
  std::string name_;
};

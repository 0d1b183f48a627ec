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

  void Clear() override { items_.clear(); itemIndex_ = -1; }
  int Add(const std::string& text) override;
  void Delete(int index) override;
  int Count() const override { return static_cast<int>(items_.size()); }
  std::string Text(int index) const override { return items_.at(Index(index)).Text; }
  void SetText(int index, const std::string& text) override { items_.at(Index(index)).Text = text; }
  bool Checked(int index) const override { return items_.at(Index(index)).Checked; }
  void SetChecked(int index, bool checked) override { items_.at(Index(index)).Checked = checked; }
  bool ItemEnabled(int index) const override { return items_.at(Index(index)).Enabled; }
  void SetItemEnabled(int index, bool enabled) override { items_.at(Index(index)).Enabled = enabled; }
  int ItemIndex() const override { return itemIndex_; }
  void SetItemIndex(int index) override { itemIndex_ = index; }
  void BeginUpdate() override { ++updateCount_; }
  void EndUpdate() override { if (updateCount_ > 0) --updateCount_; }

  const std::vector<Item>& Items() const { return items_; }
  int UpdateCount() const { return updateCount_; }

 private:
  static std::size_t Index(int index) { return static_cast<std::size_t>(index < 0 ? -1 : index); }
  std::vector<Item> items_;
  int itemIndex_ = -1;
  int updateCount_ = 0;
};

#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "model/Host.h"

// An in-memory check-list box for tests: a byte of state per item, texts
// from the item source with those given by Add and SetText over them (the
// source's own text hands the item back to the source).
class FakeItemList : public IItemList {
 public:
  struct Item {
    std::string Text;
    bool Checked = false;
    bool Enabled = true;
  };

  void Clear() override;
  int Add(const std::string& text) override;
  void SetItemSource(int count, ItemTextSource text) override;
  void Delete(int index) override;
  int Count() const override { return static_cast<int>(states_.size()); }
  std::string Text(int index) const override;
  void SetText(int index, const std::string& text) override;
  bool Checked(int index) const override { return (StateAt(index) & kChecked) != 0; }
  void SetChecked(int index, bool checked) override { SetFlag(index, kChecked, checked); }
  bool ItemEnabled(int index) const override { return (StateAt(index) & kEnabled) != 0; }
  void SetItemEnabled(int index, bool enabled) override { SetFlag(index, kEnabled, enabled); }
  void UntickAndEnable(int count) override;
  int ItemIndex() const override { return itemIndex_; }
  void SetItemIndex(int index) override { itemIndex_ = index; }
  void BeginUpdate() override { ++updateCount_; }
  void EndUpdate() override;
  void SetItalic(bool italic) override { italic_ = italic; }

  // Every item as it shows.
  std::vector<Item> Items() const;
  std::vector<std::string> Texts() const;
  // Items holding a text of their own.
  int OwnTextCount() const { return static_cast<int>(texts_.size()); }
  int UpdateCount() const { return updateCount_; }
  // Lay-outs of the whole list, as the check-list box makes them: each
  // Clear, Add, Delete, SetItemSource and SetText outside an update
  // bracket, and the end of an outermost bracket inside which one came.
  int Layouts() const { return layouts_; }
  bool Italic() const { return italic_; }
  // Clear is appended to `trace` as "<name>.Clear".
  void SetTrace(std::vector<std::string>* trace, std::string name);

 private:
  static constexpr std::uint8_t kChecked = 1, kEnabled = 2;
  void Check(int index) const;
  std::uint8_t StateAt(int index) const;
  void SetFlag(int index, std::uint8_t flag, bool on);
  void ItemsChanged();

  std::vector<std::uint8_t> states_;
  ItemTextSource source_;
  std::map<int, std::string> texts_;
  int itemIndex_ = -1;
  int updateCount_ = 0;
  int layouts_ = 0;
  bool changedInUpdate_ = false;
  bool italic_ = false;
  std::vector<std::string>* trace_ = nullptr;
  std::string name_;
};

#pragma once
#include <algorithm>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "bench/support/WindowLookup.h"
#include "tests/support/FakeHost.h"

// The window of the size benchmarks: the test host, but its tables and check
// lists keep rows, items, selection and current row without storing what is
// written into them nor asking a row source for anything. Every text written
// is still formatted and handed over, so the model's work is measured in
// full, while the storage and the showing, which belong to the window, are
// not. Every control, table and list named is found as the program's window
// finds it, at that cost.

class TextlessTable final : public ITable {
 public:
  void Clear() override { selected_.clear(); }
  void AddRows(int n) override { selected_.resize(selected_.size() + static_cast<std::size_t>(std::max(n, 0)), 0); }
  void SetRowSource(int rows, RowSource) override { selected_.assign(static_cast<std::size_t>(std::max(rows, 0)), 0); }
  int RowCount() const override { return static_cast<int>(selected_.size()); }
  int ColumnCount() const override { return kColumns; }
  void SetCellText(int column, int row, const std::string&) override { Check(column, row); }
  // The first cell outside the grid is the one named, as cell by cell.
  void SetRowTexts(int row, int firstColumn, std::span<const std::string_view> texts) override {
    if (texts.empty()) return;
    Check(firstColumn, row);
    Check(std::min(firstColumn + static_cast<int>(texts.size()) - 1, kColumns), row);
  }
  std::string CellText(int column, int row) const override {
    Check(column, row);
    return {};
  }
  void SetCellColor(int column, int row, TColor) override { Check(column, row); }
  void SetCellBold(int column, int row) override { Check(column, row); }
  void SetCellChecked(int column, int row, bool) override { Check(column, row); }
  void DeleteRow(int row) override {
    Check(0, row);
    selected_.erase(selected_.begin() + row);
  }
  bool RowSelected(int row) const override { return row >= 0 && row < RowCount() && selected_[static_cast<std::size_t>(row)]; }
  void SetRowSelected(int row, bool selected) override {
    if (row >= 0 && row < RowCount()) selected_[static_cast<std::size_t>(row)] = selected;
  }
  void BeginUpdate() override {}
  void EndUpdate() override {}
  int CurrentRow() const override { return current_; }
  void SetCurrentRow(int row) override {
    if (row >= 0 && row < RowCount()) current_ = row;
  }

 private:
  static constexpr int kColumns = 16;
  // Inline and without a virtual call: the benchmarks make millions.
  void Check(int column, int row) const {
    if (column < 0 || column >= kColumns || row < 0 || row >= RowCount()) [[unlikely]]
      OutOfBounds(column, row);
  }
  [[noreturn]] static void OutOfBounds(int column, int row) {
    throw std::out_of_range("Cell out of bounds (" + std::to_string(column) + ", " + std::to_string(row) + ")");
  }
  std::vector<char> selected_;
  int current_ = 0;
};

class TextlessList final : public IItemList {
 public:
  void Clear() override {
    count_ = 0;
    index_ = -1;
  }
  int Add(const std::string&) override { return count_++; }
  void SetItemSource(int count, ItemTextSource) override {
    count_ = std::max(count, 0);
    index_ = -1;
  }
  void Delete(int index) override {
    Check(index);
    --count_;
    if (index_ >= count_) index_ = count_ - 1;
  }
  int Count() const override { return count_; }
  std::string Text(int index) const override {
    Check(index);
    return {};
  }
  void SetText(int index, const std::string&) override { Check(index); }
  bool Checked(int index) const override {
    Check(index);
    return false;
  }
  void SetChecked(int index, bool) override { Check(index); }
  bool ItemEnabled(int index) const override {
    Check(index);
    return true;
  }
  void SetItemEnabled(int index, bool) override { Check(index); }
  void UntickAndEnable(int) override {}
  int ItemIndex() const override { return index_; }
  void SetItemIndex(int index) override { index_ = index; }
  void BeginUpdate() override {}
  void EndUpdate() override {}
  void SetItalic(bool) override {}

 private:
  void Check(int index) const {
    if (index < 0 || index >= count_) throw std::out_of_range("List index out of bounds (" + std::to_string(index) + ")");
  }
  int count_ = 0;
  int index_ = -1;
};

class TextlessHost : public FakeHost {
 public:
  ITable& Table(std::string_view control) override { return FindControl(control), Named(tables_, control); }
  IItemList& ItemList(std::string_view control) override { return FindControl(control), Named(lists_, control); }

 protected:
  // Finds the control as the program's window does (WindowLookup.h).
  void FindControl(std::string_view control) const override { lookup_.Find(control); }

 private:
  template <class T>
  static T& Named(std::map<std::string, std::unique_ptr<T>, std::less<>>& all, std::string_view name) {
    auto it = all.find(name);
    if (it == all.end()) it = all.emplace(std::string(name), std::make_unique<T>()).first;
    return *it->second;
  }
  mutable WindowLookup lookup_;
  std::map<std::string, std::unique_ptr<TextlessTable>, std::less<>> tables_;
  std::map<std::string, std::unique_ptr<TextlessList>, std::less<>> lists_;
};

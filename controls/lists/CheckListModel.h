#pragma once
#include <QAbstractListModel>
#include <QString>

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

// The items of a check-list box: one byte of state per item (checked,
// enabled) and texts that are either the item's own (given when added or
// set) or produced on demand by a text source. Rows outside the list raise
// std::out_of_range "List index out of bounds (<index>)". Inside an update
// bracket changes of state and text are told once, at its outermost end.
class TCheckListModel : public QAbstractListModel {
 public:
  using TextSource = std::function<QString(int index)>;

  explicit TCheckListModel(QObject* parent = nullptr) : QAbstractListModel(parent) {}

  int Count() const { return static_cast<int>(states_.size()); }
  // A new item, unticked and enabled, with its own text.
  void Insert(int index, const QString& text);
  void Delete(int index);
  void Clear();
  // `count` items (none below 1), unticked and enabled, whose texts `text`
  // gives; no item has a text of its own.
  void SetSource(int count, TextSource text);
  bool HasSource() const { return static_cast<bool>(source_); }

  QString Text(int index) const;
  bool HasOwnText(int index) const { return OwnText(index) != nullptr; }
  // The item's own text; null when it has none.
  const QString* OwnText(int index) const {
    const auto own = texts_.find(index);
    return own == texts_.end() ? nullptr : &own->second;
  }
  // The source's text for the item stores nothing and takes back an
  // earlier text of its own.
  void SetText(int index, const QString& text);
  bool Checked(int index) const { return (StateAt(index) & kChecked) != 0; }
  void SetChecked(int index, bool checked) { SetFlag(index, kChecked, checked, Qt::CheckStateRole); }
  bool Enabled(int index) const { return (StateAt(index) & kEnabled) != 0; }
  void SetEnabled(int index, bool enabled) { SetFlag(index, kEnabled, enabled, Qt::UserRole); }
  // The first `count` items (as many as there are) unticked and enabled;
  // the items that changed are told as one change.
  void UntickAndEnable(int count);
  // The items with a text of their own, by index.
  const std::map<int, QString>& OwnTexts() const { return texts_; }

  void BeginUpdate() { ++updating_; }
  bool Updating() const { return updating_ > 0; }
  void EndUpdate();

  int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : Count(); }
  QVariant data(const QModelIndex& index, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  // Only the check state: the user's clicks and keys.
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;

 private:
  static constexpr std::uint8_t kChecked = 1, kEnabled = 2;
  void Check(int index) const;
  std::uint8_t StateAt(int index) const {
    Check(index);
    return states_[static_cast<std::size_t>(index)];
  }
  void SetFlag(int index, std::uint8_t flag, bool on, int role);
  std::map<int, QString>::iterator MakeRoomAt(int index);
  void CloseGapAt(int index);
  void Changed(int first, int last, const QList<int>& roles);

  std::vector<std::uint8_t> states_;
  TextSource source_;
  std::map<int, QString> texts_;
  int updating_ = 0;
  // Changed while updating: the range and whether texts changed.
  int firstChanged_ = -1, lastChanged_ = -1;
  bool textsChanged_ = false;
};

#include "controls/lists/CheckListModel.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <string>

void TCheckListModel::Check(int index) const {
  if (index < 0 || index >= Count())
    throw std::out_of_range("List index out of bounds (" + std::to_string(index) + ")");
}

void TCheckListModel::Insert(int index, const QString& text) {
  if (index < 0 || index > Count()) throw std::out_of_range("List index out of bounds (" + std::to_string(index) + ")");
  beginInsertRows({}, index, index);
  states_.insert(states_.begin() + index, kEnabled);
  std::map<int, QString> moved;
  for (auto& [at, own] : texts_) moved.emplace(at < index ? at : at + 1, std::move(own));
  texts_ = std::move(moved);
  texts_[index] = text;
  endInsertRows();
}

void TCheckListModel::Delete(int index) {
  Check(index);
  beginRemoveRows({}, index, index);
  states_.erase(states_.begin() + index);
  std::map<int, QString> moved;
  for (auto& [at, own] : texts_)
    if (at != index) moved.emplace(at < index ? at : at - 1, std::move(own));
  texts_ = std::move(moved);
  endRemoveRows();
}

void TCheckListModel::Clear() { SetSource(0, nullptr); }

void TCheckListModel::SetSource(int count, TextSource text) {
  beginResetModel();
  states_.assign(static_cast<std::size_t>(std::max(count, 0)), kEnabled);
  source_ = std::move(text);
  texts_.clear();
  firstChanged_ = lastChanged_ = -1;
  endResetModel();
}

QString TCheckListModel::Text(int index) const {
  Check(index);
  const auto own = texts_.find(index);
  if (own != texts_.end()) return own->second;
  return source_ ? source_(index) : QString();
}

void TCheckListModel::SetText(int index, const QString& text) {
  Check(index);
  texts_[index] = text;
  Changed(index, index, {Qt::DisplayRole});
}

void TCheckListModel::SetFlag(int index, std::uint8_t flag, bool on, int role) {
  Check(index);
  std::uint8_t& state = states_[static_cast<std::size_t>(index)];
  const auto now = static_cast<std::uint8_t>(on ? state | flag : state & ~flag);
  if (now == state) return;
  state = now;
  Changed(index, index, {role});
}

void TCheckListModel::UntickAndEnable(int count) {
  const auto begin = states_.begin(), end = begin + std::clamp(count, 0, Count());
  // One pass that takes many items a step, before a search that takes one:
  // a list just filled has nothing to change.
  std::uint8_t differences = 0;
  for (auto state = begin; state != end; ++state) differences |= static_cast<std::uint8_t>(*state ^ kEnabled);
  if (differences == 0) return;
  const auto differs = [](std::uint8_t state) { return state != kEnabled; };
  const auto first = std::find_if(begin, end, differs);
  const auto last = std::find_if(std::make_reverse_iterator(end), std::make_reverse_iterator(first), differs).base();
  std::fill(first, last, kEnabled);
  Changed(static_cast<int>(first - begin), static_cast<int>(last - begin) - 1, {Qt::CheckStateRole, Qt::UserRole});
}

void TCheckListModel::Changed(int first, int last, const QList<int>& roles) {
  if (updating_ > 0) {
    firstChanged_ = firstChanged_ < 0 ? first : std::min(firstChanged_, first);
    lastChanged_ = std::max(lastChanged_, last);
    textsChanged_ = textsChanged_ || roles.contains(Qt::DisplayRole);
    return;
  }
  emit dataChanged(index(first), index(last), roles);
}

void TCheckListModel::EndUpdate() {
  if (updating_ == 0 || --updating_ > 0 || firstChanged_ < 0) return;
  const int first = std::min(firstChanged_, Count() - 1), last = std::min(lastChanged_, Count() - 1);
  const bool texts = textsChanged_;
  firstChanged_ = lastChanged_ = -1;
  textsChanged_ = false;
  if (first <= last) {
    emit dataChanged(index(first), index(last),
                     texts ? QList<int>{Qt::DisplayRole, Qt::CheckStateRole, Qt::UserRole}
                           : QList<int>{Qt::CheckStateRole, Qt::UserRole});
  }
}

QVariant TCheckListModel::data(const QModelIndex& at, int role) const {
  if (!at.isValid() || at.row() >= Count()) return {};
  switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole: return Text(at.row());
    case Qt::CheckStateRole: return Checked(at.row()) ? Qt::Checked : Qt::Unchecked;
    default: return {};
  }
}

Qt::ItemFlags TCheckListModel::flags(const QModelIndex& at) const {
  if (!at.isValid() || at.row() >= Count()) return Qt::NoItemFlags;
  Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsUserCheckable;
  if (Enabled(at.row())) flags |= Qt::ItemIsEnabled;
  return flags;
}

bool TCheckListModel::setData(const QModelIndex& at, const QVariant& value, int role) {
  if (!at.isValid() || at.row() >= Count() || role != Qt::CheckStateRole) return false;
  SetChecked(at.row(), static_cast<Qt::CheckState>(value.toInt()) == Qt::Checked);
  return true;
}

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
  texts_.emplace_hint(MakeRoomAt(index), index, text);
  endInsertRows();
}

void TCheckListModel::Delete(int index) {
  Check(index);
  beginRemoveRows({}, index, index);
  states_.erase(states_.begin() + index);
  texts_.erase(index);
  CloseGapAt(index);
  endRemoveRows();
}

// The own texts from `index` on move one place down, each node re-keyed and
// put back before the one moved before it, in constant time; where a text
// at `index` goes. An item added at the end moves none.
std::map<int, QString>::iterator TCheckListModel::MakeRoomAt(int index) {
  auto moved = texts_.end();
  while (moved != texts_.begin()) {
    const auto last = std::prev(moved);
    if (last->first < index) break;
    auto node = texts_.extract(last);
    node.key() += 1;
    moved = texts_.insert(moved, std::move(node));
  }
  return moved;
}

// The own texts after `index` move one place up, as above; the last item
// deleted moves none.
void TCheckListModel::CloseGapAt(int index) {
  for (auto next = texts_.upper_bound(index); next != texts_.end();) {
    auto node = texts_.extract(next++);
    node.key() -= 1;
    texts_.insert(next, std::move(node));
  }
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
  if (const QString* own = OwnText(index)) return *own;
  return source_ ? source_(index) : QString();
}

void TCheckListModel::SetText(int index, const QString& text) {
  Check(index);
  // Own texts are few beside a source's many items: a command that writes
  // every item back to what its source shows keeps (and measures) none.
  if (source_ && source_(index) == text)
    texts_.erase(index);
  else
    texts_.insert_or_assign(index, text);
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

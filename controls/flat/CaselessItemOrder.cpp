#include "controls/flat/CaselessItemOrder.h"

#include <QStandardItemModel>

#include <algorithm>

namespace {

// The role holding the text the items sort by; away from Qt::UserRole,
// where items keep the data they were added with.
constexpr int kSortKeyRole = Qt::UserRole + 0x5A;

}  // namespace

CaselessItemOrder::CaselessItemOrder(QComboBox& box) : QObject(&box), box_(box) {
  connect(box.model(), &QAbstractItemModel::rowsInserted, this,
          [this](const QModelIndex&, int first, int last) {
            // Items appended in order, as a filled list mostly is, need no sorting.
            if (on_ && !InOrder(first, std::min(last + 1, box_.count() - 1))) Sort();
          });
}

void CaselessItemOrder::SetOn(bool on) {
  on_ = on;
  if (on_ && !InOrder(0, box_.count() - 1)) Sort();
}

bool CaselessItemOrder::InOrder(int first, int last) const {
  for (int row = std::max(first, 1); row <= last; ++row) {
    if (QString::compare(box_.itemText(row - 1), box_.itemText(row), Qt::CaseInsensitive) > 0) return false;
  }
  return true;
}

void CaselessItemOrder::Sort() {
  auto* items = qobject_cast<QStandardItemModel*>(box_.model());
  if (!items) return;
  const int column = box_.modelColumn();
  for (int row = 0; row < items->rowCount(); ++row) {
    if (QStandardItem* item = items->item(row, column))
      item->setData(item->text().toCaseFolded(), kSortKeyRole);
  }
  items->setSortRole(kSortKeyRole);
  items->sort(column);
}

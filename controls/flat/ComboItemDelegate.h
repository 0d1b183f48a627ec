#pragma once
#include <QStyledItemDelegate>

class TflCustomFlatComboBox;

// The rows of a flat combo box's drop-down list: in the owner-drawn styles
// drawn by the box's PaintItem and as high as its RowHeight says; in the
// other styles Qt's own rows.
class ComboItemDelegate : public QStyledItemDelegate {
 public:
  explicit ComboItemDelegate(TflCustomFlatComboBox& box);

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

 private:
  TflCustomFlatComboBox& box_;
};

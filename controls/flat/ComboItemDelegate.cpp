/*
 * Paints and sizes the drop-down rows of TflCustomFlatComboBox. In the owner-drawn styles each row
 * is drawn by the box's PaintItem at the height its RowHeight gives; the other styles use Qt's
 * standard row painting and sizes.
 */
#include "controls/flat/ComboItemDelegate.h"

#include "controls/flat/FlatComboBox.h"
#include "platform/QtGeometry.h"

ComboItemDelegate::ComboItemDelegate(TflCustomFlatComboBox& box) : QStyledItemDelegate(&box), box_(box) {}

void ComboItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const {
  if (!box_.OwnerDrawn()) {
    QStyledItemDelegate::paint(painter, option, index);
    return;
  }
  // Qt's option flags become owner-draw flags: selected and focused as they are, and disabled when
  // State_Enabled is absent.
  TOwnerDrawState state = 0;
  if (option.state & QStyle::State_Selected) state |= odSelected;
  if (option.state & QStyle::State_HasFocus) state |= odFocused;
  if (!(option.state & QStyle::State_Enabled)) state |= odDisabled;
  Canvas canvas(*painter);
  box_.PaintItem(canvas, index.row(), ToTRect(option.rect), state);
}

QSize ComboItemDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
  // The rows span the list, which is as wide as the box.
  if (box_.OwnerDrawn()) return {box_.width(), box_.RowHeight(index.row())};
  return QStyledItemDelegate::sizeHint(option, index);
}

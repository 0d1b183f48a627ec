/*
 * A list view that shares the box's model and column, so it shows the box's items without a copy.
 * Both the box's index changes and FollowText move the mark through Mark. A press only reports the
 * row through OnPick.
 */
#include "controls/flat/SimpleComboList.h"

SimpleComboList::SimpleComboList(QComboBox& box) : QListView(&box), box_(box) {
  setModel(box.model());
  setModelColumn(box.modelColumn());
  setFrameShape(QFrame::NoFrame);
  // The focus stays in the box's edit, which types and steps through the list.
  setFocusPolicy(Qt::NoFocus);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::SingleSelection);
  connect(&box, &QComboBox::currentIndexChanged, this, [this](int index) { Mark(index); });
  connect(this, &QAbstractItemView::pressed, this, [this](const QModelIndex& index) {
    if (OnPick) OnPick(index.row());
  });
  Mark(box.currentIndex());
}

void SimpleComboList::FollowText(const QString& text) {
  for (int i = 0; i < box_.count() && !text.isEmpty(); ++i) {
    if (box_.itemText(i).startsWith(text, Qt::CaseInsensitive)) {
      Mark(i);
      return;
    }
  }
  // Reached for an empty text or when nothing matches; an invalid index clears the mark.
  Mark(-1);
}

void SimpleComboList::Mark(int index) {
  const QModelIndex item = model()->index(index, modelColumn());
  selectionModel()->setCurrentIndex(item, QItemSelectionModel::ClearAndSelect);
  // Scrolls only for a real item.
  if (item.isValid()) scrollTo(item);
}

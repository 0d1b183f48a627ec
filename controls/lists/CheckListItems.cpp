/*
 * Hands the model's UTF-8 text source and italic setting on to the wrapped check-list box.
 */
#include "controls/lists/CheckListItems.h"

void CheckListItems::SetItemSource(int count, ItemTextSource text) {
  list_.SetItemSource(count, [text = std::move(text)](int index) { return QString::fromStdString(text(index)); });
}

void CheckListItems::SetItalic(bool italic) {
  QFont font = list_.font();
  font.setItalic(italic);
  list_.setFont(font);
}

/*
 * Adapts a TVcCheckListBox to the IItemList interface by forwarding each call to the box. Every
 * indexed call passes through InRange first, which throws std::out_of_range for an index outside 0
 * to count-1. BeginUpdate and EndUpdate nest through a counter, so painting stops at the first
 * Begin and resumes only at the matching outermost End.
 */
#include "controls/CheckListItems.h"

#include <stdexcept>

int TCheckListItems::InRange(int index) const {
  if (index < 0 || index >= box_.count())
    throw std::out_of_range("List index out of bounds (" + std::to_string(index) + ")");
  return index;
}

void TCheckListItems::Clear() { box_.clear(); }

int TCheckListItems::Add(const std::string& text) {
  box_.addItem(QString::fromStdString(text));
  // The new item is the last row. A list of 2 items becomes 3 and returns index 2.
  return box_.count() - 1;
}

// takeItem hands the item over to the caller, so it is deleted here.
void TCheckListItems::Delete(int index) { delete box_.takeItem(InRange(index)); }

std::string TCheckListItems::Text(int index) const { return box_.item(InRange(index))->text().toStdString(); }

void TCheckListItems::SetText(int index, const std::string& text) {
  box_.item(InRange(index))->setText(QString::fromStdString(text));
}

bool TCheckListItems::Checked(int index) const { return box_.Checked(InRange(index)); }

void TCheckListItems::SetChecked(int index, bool checked) { box_.SetChecked(InRange(index), checked); }

bool TCheckListItems::ItemEnabled(int index) const { return box_.ItemEnabled(InRange(index)); }

void TCheckListItems::SetItemEnabled(int index, bool enabled) { box_.SetItemEnabled(InRange(index), enabled); }

void TCheckListItems::SetItemIndex(int index) {
  // An index outside the list leaves no item current, as the box itself does.
  box_.setCurrentRow(index >= 0 && index < box_.count() ? index : -1);
}

void TCheckListItems::BeginUpdate() {
  // Only the outermost call switches updates off. After two Begins and one End, updates are still
  // off.
  if (updateCount_++ == 0) box_.setUpdatesEnabled(false);
}

void TCheckListItems::EndUpdate() {
  // An End without a matching Begin leaves the count at 0 instead of driving it negative.
  if (updateCount_ > 0 && --updateCount_ == 0) box_.setUpdatesEnabled(true);
}

void TCheckListItems::SetItalic(bool italic) {
  QFont font = box_.font();
  font.setItalic(italic);
  box_.setFont(font);
}

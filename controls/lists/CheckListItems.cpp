#include "controls/lists/CheckListItems.h"

#include <QString>

#include <stdexcept>

void CheckListItems::Check(int index) const {
  if (index < 0 || index >= box_.count())
    throw std::out_of_range("List index out of bounds (" + std::to_string(index) + ")");
}

void CheckListItems::Clear() { box_.clear(); }

int CheckListItems::Add(const std::string& text) {
  box_.addItem(QString::fromStdString(text));
  return box_.count() - 1;
}

void CheckListItems::Delete(int index) {
  Check(index);
  delete box_.takeItem(index);
}

int CheckListItems::Count() const { return box_.count(); }

std::string CheckListItems::Text(int index) const {
  Check(index);
  return box_.item(index)->text().toStdString();
}

void CheckListItems::SetText(int index, const std::string& text) {
  Check(index);
  box_.item(index)->setText(QString::fromStdString(text));
}

bool CheckListItems::Checked(int index) const {
  Check(index);
  return box_.Checked(index);
}

void CheckListItems::SetChecked(int index, bool checked) {
  Check(index);
  box_.SetChecked(index, checked);
}

bool CheckListItems::ItemEnabled(int index) const {
  Check(index);
  return box_.ItemEnabled(index);
}

void CheckListItems::SetItemEnabled(int index, bool enabled) {
  Check(index);
  box_.SetItemEnabled(index, enabled);
}

int CheckListItems::ItemIndex() const { return box_.currentRow(); }

void CheckListItems::SetItemIndex(int index) { box_.setCurrentRow(index); }

void CheckListItems::BeginUpdate() {
  if (updates_++ == 0) box_.setUpdatesEnabled(false);
}

void CheckListItems::EndUpdate() {
  if (updates_ > 0 && --updates_ == 0) box_.setUpdatesEnabled(true);
}

void CheckListItems::SetItalic(bool italic) {
  QFont font = box_.font();
  font.setItalic(italic);
  box_.setFont(font);
}

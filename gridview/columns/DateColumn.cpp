/*
 * Sets the column up for date-time cells sorted by date, with today's date as text for the default
 * value. Editing starts on a digit or the date separator, and each cell is drawn as its date text
 * or the column's empty caption.
 */
#include "gridview/columns/DateColumn.h"

#include "gridview/editors/DatePickerEditor.h"

TDateColumn::TDateColumn() {
  SetCellKind(TCellKind::DateTime);
  SetSortType(stDate);
  SetDefaultValue(QString::fromStdString(DateTimeToText(Today())));
}

void TDateColumn::SetHideWhenEmpty(bool hide) {
  if (hide == hideWhenEmpty_) return;
  hideWhenEmpty_ = hide;
  RepaintCells();
}

bool TDateColumn::AcceptsKey(char16_t key) const {
  // The separator is widened through unsigned char before the compare, so a '/' separator matches
  // u'/'.
  return (key >= u'0' && key <= u'9') || key == static_cast<unsigned char>(DateFormat().Separator);
}

void TDateColumn::PrepareEditor() { static_cast<TDatePickerEditor*>(Editor())->SetStyle(dsDropDown); }

std::unique_ptr<TColumnDisplay> TDateColumn::CreateDisplay() { return std::make_unique<TDateColumnDisplay>(*this); }

std::unique_ptr<TCellEditor> TDateColumn::CreateEditor() { return std::make_unique<TDatePickerEditor>(); }

void TDateColumnDisplay::Draw() {
  const auto& column = static_cast<const TDateColumn&>(Column());
  // Only a value of exactly 0 counts as empty, and only with HideWhenEmpty set; otherwise 0 is
  // drawn as a date.
  const bool empty = DateTimeValue == 0 && column.HideWhenEmpty();
  DrawCellText(empty ? column.EmptyCaption() : QString::fromStdString(DateTimeToText(DateTimeValue)),
               ContentRect());
}

#include "gridview/editors/DatePickerEditor.h"

#include <cmath>

TDatePickerEditor::TDatePickerEditor(QWidget* parent)
    : TPopupEditor(std::make_unique<TDatePopup>(nullptr), parent) {}

TDateTime TDatePickerEditor::GetAsDateTime() const {
  const QString value = text();
  if (value.isEmpty() || value == u"0") return Today();
  return ParseDateTime(value.toStdString());
}

void TDatePickerEditor::SetAsDateTime(TDateTime value) {
  SetAsText(QString::fromStdString(DateTimeToText(std::trunc(value))));
}

// The calendar opens on the editor's date; on today for "" and "0", and
// also while the text is no date, rather than failing to open.
void TDatePickerEditor::PreparePopup() {
  TDatePopup& calendar = Calendar();
  const TDateTime day = TryParseDateTime(text().toStdString()).value_or(Today());
  const CalendarDate parts = DecodeDate(day);
  calendar.SetYear(parts.Year);
  calendar.SetMonth(parts.Month);
  calendar.SetDay(parts.Day);
  calendar.SetHotDate(day);
  calendar.SetClientSize(TDatePopup::kWidth, TDatePopup::kHeight);
  calendar.SetMonthNames(monthNames_);
}

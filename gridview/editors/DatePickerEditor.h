#pragma once
#include <QStringList>

#include "gridview/editors/PopupEditor.h"
#include "gridview/popups/DatePopup.h"

// A drop-down editor of a date, picked from a calendar. An empty text, or
// "0", stands for today.
class TDatePickerEditor : public TPopupEditor {
 public:
  explicit TDatePickerEditor(QWidget* parent = nullptr);

  TDateTime Date() const { return GetAsDateTime(); }
  void SetDate(TDateTime date) { SetAsDateTime(date); }
  // Kept; an empty date shows as nothing.
  const QString& EmptyText() const { return emptyText_; }
  void SetEmptyText(const QString& text) { emptyText_ = text; }
  // Handed to the calendar; used when it holds exactly twelve names.
  const QStringList& MonthNames() const { return monthNames_; }
  void SetMonthNames(const QStringList& names) { monthNames_ = names; }

  // Today for "" and "0", else the text read as a date; text that is no
  // date raises ConvertError.
  TDateTime GetAsDateTime() const override;
  // The day alone, without its time.
  void SetAsDateTime(TDateTime value) override;

  TDatePopup& Calendar() const { return static_cast<TDatePopup&>(Popup()); }

 protected:
  void PreparePopup() override;

 private:
  QString emptyText_;
  QStringList monthNames_;
};

#pragma once
#include <QStringList>

#include "gridview/popups/CaptionButton.h"
#include "gridview/popups/PopupView.h"
#include "platform/core/DateText.h"

// The drop-down calendar of a date editor: the shown month's name and year
// between two arrows that turn the month, the weekday letters, six weeks of
// days from Sunday, and the buttons "Today" and "None". The day under the
// mouse while a button is held is the hot day, drawn filled; today is
// framed. A click on a day hands on its date as text, "None" the empty
// text.
class TDatePopup : public TPopupView {
 public:
  static constexpr int kWidth = 151;
  static constexpr int kHeight = 163;

  explicit TDatePopup(QWidget* owner);

  // Setting it selects the date, makes it the hot day and shows its month.
  TDateTime Date() const { return selectedDate_; }
  void SetDate(TDateTime date);
  TDateTime SelectedDate() const { return selectedDate_; }
  TDateTime HotDate() const { return hotDate_; }
  void SetHotDate(TDateTime date);
  // The shown month; Day is kept with them.
  int Day() const { return day_; }
  void SetDay(int day) { day_ = day; }
  int Month() const { return month_; }
  void SetMonth(int month);
  int Year() const { return year_; }
  void SetYear(int year);
  // The months' names when it holds exactly twelve lines; otherwise the
  // English names.
  const QStringList& MonthNames() const { return monthNames_; }
  void SetMonthNames(const QStringList& names);

  TCaptionButton& TodayButton() const { return *todayButton_; }
  TCaptionButton& NoneButton() const { return *noneButton_; }

 protected:
  // Asks for part of the client to be painted again.
  virtual void InvalidateRect(const TRect& r);

  void SelectAtPoint(TPoint point) override;
  void Paint(Canvas& canvas) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QString Caption() const;
  // The day of a cell of the shown page.
  TDateTime CellDate(int cell) const;
  void TrackTo(TPoint point);
  void PaintCell(Canvas& canvas, int cell, bool themed);
  void Select(const QString& text);

  TCaptionButton* todayButton_;  // child widgets
  TCaptionButton* noneButton_;
  QStringList monthNames_;
  TDateTime selectedDate_ = 0;
  TDateTime hotDate_ = 0;
  TRect hotRect_;
  int day_ = 1;
  int month_ = 1;
  int year_ = 1;
  bool tracking_ = false;
};

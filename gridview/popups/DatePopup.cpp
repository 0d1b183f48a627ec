/*
 * The calendar popup keeps the shown year and month, the selected date and the hot date; each
 * setter stores its value and repaints the viewport. A press on an arrow turns the month, and a
 * press on the day grid starts tracking. While tracking, mouse moves shift the hot day and repaint
 * only the two cells involved. A selection goes out as date text through OnSelect, from the Today
 * and None buttons or from SelectAtPoint. Cell geometry and the first shown day come from
 * month_page.
 */
#include "gridview/popups/DatePopup.h"

#include <QMouseEvent>

#include <cmath>

#include "gridview/core/MonthPage.h"
#include "gridview/painting/GraphicsProvider.h"
#include "gridview/painting/ThemesSupport.h"

using namespace month_page;

namespace {

constexpr TColor kThemedHotFill = 0x94E6FB;   // RGB(251, 230, 148)
constexpr TColor kClassicHotFill = 0xC0C0C0;  // RGB(192, 192, 192)
constexpr TColor kThemedTodayFrame = 0x000080;  // RGB(128, 0, 0)
// Side of the square hit area for each month arrow in the top corners.
constexpr int kArrowBox = 18;
// Top and bottom of the weekday letter row; kHeaderBottom is also the y of the line beneath it.
constexpr int kHeaderTop = 20, kHeaderBottom = 34;
// y of the separator line above the Today and None buttons.
constexpr int kButtonsLine = 126;
constexpr int kButtonTop = 131, kButtonWidth = 48, kButtonHeight = 20;

const char* const kEnglishMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                                      "July",    "August",   "September", "October", "November", "December"};
const char16_t kWeekdayLetters[] = u"SMTWTFS";

// Whole days only: the time fraction of each TDateTime is cut off before comparing.
bool SameDay(TDateTime a, TDateTime b) { return std::trunc(a) == std::trunc(b); }

// Days that have a text: the years 1 to 9999.
bool Writable(TDateTime day) { return day >= *TryEncodeDate(1, 1, 1) && day <= *TryEncodeDate(9999, 12, 31); }

QString DateText(TDateTime day) { return QString::fromStdString(DateTimeToText(day)); }

}  // namespace

// The buttons are children of the viewport, placed below the kButtonsLine separator. Today selects
// today's date as text, and None selects the empty string.
TDatePopup::TDatePopup(QWidget* owner)
    : TPopupView(owner),
      todayButton_(new TCaptionButton(QStringLiteral("Today"), viewport())),
      noneButton_(new TCaptionButton(QStringLiteral("None"), viewport())) {
  todayButton_->setGeometry(18, kButtonTop, kButtonWidth, kButtonHeight);
  noneButton_->setGeometry(79, kButtonTop, kButtonWidth, kButtonHeight);
  todayButton_->OnClick = [this](TSmallButton&) { Select(DateText(Today())); };
  noneButton_->OnClick = [this](TSmallButton&) { Select(QString()); };
}

void TDatePopup::SetDate(TDateTime date) {
  selectedDate_ = date;
  hotDate_ = date;
  // The date is split so that the shown page becomes the date's own month.
  const CalendarDate parts = DecodeDate(date);
  year_ = parts.Year;
  month_ = parts.Month;
  day_ = parts.Day;
  viewport()->update();
}

void TDatePopup::SetHotDate(TDateTime date) {
  hotDate_ = date;
  viewport()->update();
}

void TDatePopup::SetMonth(int month) {
  month_ = month;
  viewport()->update();
}

void TDatePopup::SetYear(int year) {
  year_ = year;
  viewport()->update();
}

void TDatePopup::SetMonthNames(const QStringList& names) {
  monthNames_ = names;
  viewport()->update();
}

QString TDatePopup::Caption() const {
  // month_ must be 1 to 12, because it indexes both lists. Example: a list of 11 names falls back
  // to English, so month_ 3 gives "March" followed by the year.
  const QString name =
      monthNames_.size() == 12 ? monthNames_[month_ - 1] : QString::fromLatin1(kEnglishMonths[month_ - 1]);
  return name + u' ' + QString::number(year_);
}

// Cell 0 is the page's first shown day, and the cells count on one day each, so cell 7 is one week
// later.
TDateTime TDatePopup::CellDate(int cell) const { return FirstShownDay(year_, month_) + cell; }

void TDatePopup::InvalidateRect(const TRect& r) { viewport()->update(r.Left, r.Top, r.Width(), r.Height()); }

// With no OnSelect handler, a selection does nothing.
void TDatePopup::Select(const QString& text) {
  if (OnSelect) OnSelect(*this, text);
}

void TDatePopup::SelectAtPoint(TPoint point) {
  const auto cell = CellAt(point, viewport()->width(), viewport()->height());
  // A point outside the grid, or a day outside the years 1 to 9999, selects nothing.
  if (cell && Writable(CellDate(*cell))) Select(DateText(CellDate(*cell)));
}

// The day under the mouse becomes the hot one; only its cell and the one
// that was hot are painted again.
void TDatePopup::TrackTo(TPoint point) {
  const auto cell = CellAt(point, viewport()->width(), viewport()->height());
  // Staying on the same hot day repaints nothing.
  if (!cell || SameDay(CellDate(*cell), hotDate_)) return;
  hotDate_ = CellDate(*cell);
  // hotRect_ is the cell that PaintCell last filled as hot, so the old highlight is repainted
  // without looking up the old date's cell.
  InvalidateRect(hotRect_);
  InvalidateRect(CellRect(*cell));
}

void TDatePopup::mousePressEvent(QMouseEvent* event) {
  // The base handler runs first; then the press is tested against the left arrow, the right arrow
  // and the day area, in that order.
  TPopupView::mousePressEvent(event);
  const QPoint at = event->position().toPoint();
  const TPoint p{at.x(), at.y()};
  const int w = viewport()->width();
  if (PtInRect(Rect(0, 0, kArrowBox, kArrowBox), p)) {
    // The whole page is repainted after the month turns.
    PreviousMonth(year_, month_);
    viewport()->update();
  } else if (PtInRect(Rect(w - kArrowBox, 0, w, kArrowBox), p)) {
    NextMonth(year_, month_);
    viewport()->update();
  } else if (PtInRect(DayArea(w, viewport()->height()), p)) {
    tracking_ = true;
    TrackTo(p);
  }
}

void TDatePopup::mouseMoveEvent(QMouseEvent* event) {
  TPopupView::mouseMoveEvent(event);
  const QPoint at = event->position().toPoint();
  if (tracking_) TrackTo({at.x(), at.y()});
}

void TDatePopup::mouseReleaseEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  // Tracking stops on any release. A release in the caption strip never reaches the base handler.
  tracking_ = false;
  if (PtInRect(Rect(0, 0, viewport()->width(), kCaptionHeight), {at.x(), at.y()})) return;
  TPopupView::mouseReleaseEvent(event);
}

void TDatePopup::Paint(Canvas& canvas) {
  const int w = viewport()->width(), h = viewport()->height();
  // Themes are checked once per paint, and the result is passed to every cell.
  const bool themed = ThemesAvailable();
  canvas.Font.Color = clWindowText;
  canvas.FillRect(Rect(0, 0, w, h), Color());
  for (int c = 0; c < kColumns; ++c) {
    const int x = kLeft + kCellWidth * c;
    TGraphicsProvider::DrawSingleLine(canvas, Rect(x, kHeaderTop, x + 15, kHeaderBottom),
                                      QString(QChar(kWeekdayLetters[c])), false, taRightJustify);
  }
  canvas.Pen = TPen{clGrayText};
  for (int y : {kHeaderBottom, kButtonsLine}) {
    canvas.MoveTo(kLeft, y);
    canvas.LineTo(w - 15, y);
  }
  const TRect strip = Rect(2, 2, w - 2, 18);
  // When themed, the caption strip is a blend of clGradientInactiveCaption and clWindow; otherwise
  // it is the button face colour.
  canvas.FillRect(strip, themed ? TGraphicsProvider::BlendColors(clGradientInactiveCaption, clWindow, 249) : clBtnFace);
  canvas.Font.Color = clWindowText;
  TGraphicsProvider::DrawSingleLine(canvas, Rect(0, 0, w, kCaptionHeight), Caption(), false, taCenter);
  canvas.Pen = TPen{clWindowText};
  canvas.Brush.Color = clWindowText;
  canvas.Brush.Style = bsSolid;
  // The month arrows are filled triangles that lie inside the kArrowBox hit squares.
  canvas.Polygon({{12, 5}, {12, 13}, {8, 9}});
  canvas.Polygon({{w - 13, 5}, {w - 13, 13}, {w - 9, 9}});
  // Painting every cell also renews hotRect_.
  for (int cell = 0; cell < kCells; ++cell) PaintCell(canvas, cell, themed);
}

void TDatePopup::PaintCell(Canvas& canvas, int cell, bool themed) {
  const TDateTime day = CellDate(cell);
  const TRect r = CellRect(cell);
  // Days from the neighbouring months on the page are shown in grey.
  canvas.Font.Color = DecodeDate(day).Month == month_ ? clWindowText : clGrayText;
  // The hot fill comes first, then the today frame, then the number, so a hot today keeps its
  // frame.
  if (SameDay(day, hotDate_)) {
    canvas.FillRect(r, themed ? kThemedHotFill : kClassicHotFill);
    hotRect_ = r;
  }
  if (SameDay(day, Today())) {
    // FrameRect draws in the brush colour, so the frame colour is set on the brush.
    canvas.Brush.Color = themed ? kThemedTodayFrame : clHighlight;
    canvas.FrameRect(r);
  }
  // The number is right-aligned in the cell's first 15 pixels, like the weekday letters above it.
  TGraphicsProvider::DrawSingleLine(canvas, Rect(r.Left, r.Top, r.Left + 15, r.Bottom),
                                    QString::number(DecodeDate(day).Day), false, taRightJustify);
}

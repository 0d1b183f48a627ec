// The calendar's picture and hot tracking, the list's highlight, the
// editors' buttons and the date editor's reading of its text, with events
// sent straight to the widgets.
#include <QApplication>
#include <QMouseEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

#include "gridview/core/MonthPage.h"
#include "gridview/editors/ButtonCellEditor.h"
#include "gridview/editors/DatePickerEditor.h"
#include "gridview/painting/GraphicsProvider.h"
#include "gridview/popups/DatePopup.h"
#include "gridview/popups/PopupList.h"
#include "platform/ThemeServices.h"
#include "platform/core/DateText.h"
#include "platform/core/NumberText.h"
#include "tests/platform/CanvasTestSupport.h"

namespace {

using namespace month_page;

TDateTime Day(int year, int month, int day) { return *TryEncodeDate(year, month, day); }

// A calendar that records the rectangles it asks to paint again.
class RecordingCalendar : public TDatePopup {
 public:
  RecordingCalendar() : TDatePopup(nullptr) { SetClientSize(kWidth, kHeight); }

  QImage Picture() {
    grab();  // lays the client out and paints it, as showing would
    return viewport()->grab().toImage();
  }

  std::vector<TRect> invalidated;

 protected:
  void InvalidateRect(const TRect& r) override {
    invalidated.push_back(r);
    TDatePopup::InvalidateRect(r);
  }
};

class PopupViewsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetDateFormat({DateOrder::YearMonthDay, '-'});
    TodayIs(Day(2024, 3, 14));
  }
  void TearDown() override {
    SetClock(nullptr);
    SetDateFormat({});
    ThemeServices::SetThemesEnabled(true);
  }
  static void TodayIs(TDateTime day) {
    SetClock([day] { return day + 0.5; });
  }
  // Right of the day number, inside the frame today gets.
  static TColor CellBackground(const QImage& image, int cell) {
    const TRect r = CellRect(cell);
    return PixelAt(image, r.Right - 2, r.Top + 7);
  }
  static TColor CellFrame(const QImage& image, int cell) {
    const TRect r = CellRect(cell);
    return PixelAt(image, r.Left, r.Top + 7);
  }
  static bool CellHasInk(const QImage& image, int cell, TColor color) {
    const TRect r = CellRect(cell);
    for (int y = r.Top + 1; y < r.Bottom - 1; ++y) {
      for (int x = r.Left + 1; x < r.Right - 1; ++x) {
        if (PixelAt(image, x, y) == ColorToRGB(color)) return true;
      }
    }
    return false;
  }
  static QPoint Centre(int cell) {
    const TRect r = CellRect(cell);
    return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
  }
};

// March 2024 begins on a Friday: cell 0 is 25 February, cell 6 the 2nd,
// cell 18 the 14th, cells 36 to 41 the 1st to the 6th of April.
TEST_F(PopupViewsTest, TheCalendarFillsTheHotDayFramesTodayAndGreysOtherMonths) {
  struct Case {
    bool themed;
    TColor hotFill, todayFrame, strip;
  };
  const Case cases[] = {
      {true, 0x94E6FB, 0x000080, TGraphicsProvider::BlendColors(clGradientInactiveCaption, clWindow, 249)},
      {false, 0xC0C0C0, ColorToRGB(clHighlight), ColorToRGB(clBtnFace)},
  };
  for (const Case& c : cases) {
    ThemeServices::SetThemesEnabled(c.themed);
    RecordingCalendar calendar;
    calendar.SetDate(Day(2024, 3, 2));
    const QImage image = calendar.Picture();
    const TColor background = ColorToRGB(calendar.Color());
    EXPECT_EQ(CellBackground(image, 6), c.hotFill) << c.themed;
    EXPECT_EQ(CellFrame(image, 18), c.todayFrame) << c.themed;
    EXPECT_EQ(CellBackground(image, 18), background) << c.themed;
    EXPECT_EQ(CellBackground(image, 7), background) << c.themed;
    EXPECT_EQ(CellFrame(image, 7), background) << c.themed;
    EXPECT_EQ(PixelAt(image, 3, 3), ColorToRGB(c.strip)) << c.themed;
    // Days of the months around are grey, the shown month's in the text colour.
    EXPECT_TRUE(CellHasInk(image, 0, clGrayText)) << c.themed;
    EXPECT_FALSE(CellHasInk(image, 0, clWindowText)) << c.themed;
    EXPECT_TRUE(CellHasInk(image, 10, clWindowText)) << c.themed;
    EXPECT_TRUE(CellHasInk(image, 41, clGrayText)) << c.themed;
    // The line under the weekday letters, its end point left out.
    EXPECT_EQ(PixelAt(image, 14, 34), ColorToRGB(clGrayText)) << c.themed;
    EXPECT_EQ(PixelAt(image, TDatePopup::kWidth - 16, 126), ColorToRGB(clGrayText)) << c.themed;
    EXPECT_EQ(PixelAt(image, TDatePopup::kWidth - 15, 34), background) << c.themed;
  }
}

TEST_F(PopupViewsTest, TodayIsFramedAlsoAmongTheNextMonthsDays) {
  TodayIs(Day(2024, 4, 3));
  RecordingCalendar calendar;
  calendar.SetDate(Day(2024, 3, 2));
  const QImage image = calendar.Picture();
  EXPECT_EQ(CellFrame(image, 38), 0x000080);  // 3 April
  EXPECT_EQ(CellFrame(image, 39), ColorToRGB(calendar.Color()));
}

// The names given are used only when there are exactly twelve of them.
TEST_F(PopupViewsTest, TheMonthsNamesComeFromMonthNamesOnlyWhenItHoldsTwelve) {
  const auto picture = [](const QStringList& names) {
    RecordingCalendar calendar;
    calendar.SetDate(Day(2024, 3, 2));
    calendar.SetMonthNames(names);
    return calendar.Picture();
  };
  const QImage english = picture({});
  QStringList twelve{"Jan", "Feb", "March", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  EXPECT_EQ(picture(twelve), english);
  twelve[2] = QStringLiteral("Mars");
  const QImage mars = picture(twelve);
  EXPECT_NE(mars, english);
  QStringList eleven = twelve;
  eleven.removeLast();
  EXPECT_EQ(picture(eleven), english);
  QStringList thirteen = twelve;
  thirteen << QStringLiteral("Extra");
  EXPECT_EQ(picture(thirteen), english);
  // Only the caption differs.
  EXPECT_EQ(mars.copy(0, kCaptionHeight, mars.width(), mars.height() - kCaptionHeight),
            english.copy(0, kCaptionHeight, english.width(), english.height() - kCaptionHeight));
}

TEST_F(PopupViewsTest, HotTrackingRepaintsOnlyTheOldAndTheNewHotCell) {
  RecordingCalendar calendar;
  calendar.SetDate(Day(2024, 3, 2));  // cell 6 hot
  calendar.Picture();
  QWidget& days = *calendar.viewport();
  calendar.invalidated.clear();
  QTest::mousePress(&days, Qt::LeftButton, {}, Centre(10));
  EXPECT_EQ(calendar.HotDate(), Day(2024, 3, 6));
  EXPECT_EQ(calendar.invalidated, (std::vector<TRect>{CellRect(6), CellRect(10)}));
  calendar.Picture();

  calendar.invalidated.clear();
  QTest::mouseMove(&days, Centre(10) + QPoint(3, 2));  // the same cell
  // Right of the last column and below the last row no day is shown.
  QTest::mouseMove(&days, {134, 60});
  QTest::mouseMove(&days, {60, 130});
  EXPECT_TRUE(calendar.invalidated.empty());
  EXPECT_EQ(calendar.HotDate(), Day(2024, 3, 6));
  QTest::mouseMove(&days, Centre(41));
  EXPECT_EQ(calendar.HotDate(), Day(2024, 4, 6));
  EXPECT_EQ(calendar.invalidated, (std::vector<TRect>{CellRect(10), CellRect(41)}));
  QTest::mouseRelease(&days, Qt::LeftButton, {}, Centre(41));

  // Without a button held the mouse tracks nothing.
  calendar.invalidated.clear();
  QTest::mouseMove(&days, Centre(20));
  EXPECT_TRUE(calendar.invalidated.empty());
}

// Whichever column the filled day lies in, a click on it picks that day.
TEST_F(PopupViewsTest, AClickOnTheFilledDayPicksThatDayInEveryColumn) {
  RecordingCalendar calendar;
  QString picked;
  int picks = 0;
  calendar.OnSelect = [&](TPopupView&, const QString& text) {
    picked = text;
    ++picks;
  };
  QWidget& days = *calendar.viewport();
  QTest::mouseClick(&days, Qt::LeftButton, {}, {60, 60});  // the release that arms it
  ASSERT_EQ(picks, 0);
  for (int column = 0; column < kColumns; ++column) {
    const int cell = 2 * kColumns + column;
    calendar.SetDate(Day(2024, 3, 10 + column));
    QTest::mouseClick(&days, Qt::LeftButton, {}, Centre(cell) + QPoint(kCellWidth / 2 - 1, 0));
    EXPECT_EQ(picked, QString::fromStdString(DateTimeToText(Day(2024, 3, 10 + column)))) << column;
  }
  EXPECT_EQ(picks, kColumns);
}

TEST_F(PopupViewsTest, TheListHighlightsTheItemUnderTheMouse) {
  TPopupList list(nullptr);
  list.SetItems({"one", "two", "three"});
  list.SetListSize(80, 3 * 16);
  list.grab();
  QMouseEvent move(QEvent::MouseMove, QPointF(40, 20), list.viewport()->mapToGlobal(QPointF(40, 20)), Qt::NoButton,
                   Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(list.viewport(), &move);
  EXPECT_EQ(list.HotIndex(), 1);
  const QImage image = list.viewport()->grab().toImage();
  EXPECT_EQ(PixelAt(image, 70, 8), ColorToRGB(clWindow));
  EXPECT_EQ(PixelAt(image, 70, 24), ColorToRGB(clHighlight));
  EXPECT_EQ(PixelAt(image, 70, 40), ColorToRGB(clWindow));
}

TEST_F(PopupViewsTest, AnEditorsButtonIsHotWithTheMouseOverTheEditorAndItsClickIsTheEditors) {
  ThemeServices::SetThemesEnabled(false);
  TCustomButtonCellEditor editor;
  editor.setGeometry(0, 0, 121, 20);
  TSmallButton& button = editor.Button();
  EXPECT_EQ(button.geometry(), QRect(121 - 2 - TExecuteButton::kWidth, 2, TExecuteButton::kWidth, 16));
  EXPECT_EQ(editor.GetEditRect().Right, 121 - 4 - 1 - TExecuteButton::kWidth);

  QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), editor.mapToGlobal(QPointF(5, 5)));
  QApplication::sendEvent(&editor, &enter);
  EXPECT_TRUE(button.Hot());
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(&editor, &leave);
  EXPECT_FALSE(button.Hot());

  int clicks = 0;
  editor.OnButtonClick = [&](TCellEditor& sender) {
    EXPECT_EQ(&sender, &editor);
    ++clicks;
  };
  QTest::mousePress(&button, Qt::LeftButton, {}, {5, 5});
  EXPECT_TRUE(button.Pressed());
  EXPECT_EQ(clicks, 0);
  // Pressed without themes: a flat face in the shadow colour's outline.
  const QImage pressed = button.grab().toImage();
  EXPECT_EQ(PixelAt(pressed, 0, 0), ColorToRGB(clBtnShadow));
  EXPECT_EQ(PixelAt(pressed, 5, 5), ColorToRGB(clBtnFace));
  QTest::mouseRelease(&button, Qt::LeftButton, {}, {5, 5});
  EXPECT_FALSE(button.Pressed());
  EXPECT_EQ(clicks, 1);
  // A release without a press before it is no click.
  QTest::mouseRelease(&button, Qt::LeftButton, {}, {5, 5});
  EXPECT_EQ(clicks, 1);
  EXPECT_NE(button.grab().toImage(), pressed);
}

TEST_F(PopupViewsTest, ADateEditorReadsTodayForNothingOrZeroAndWritesTheDayAlone) {
  TDatePickerEditor editor;
  struct Case {
    const char* text;
    TDateTime value;
  };
  const Case cases[] = {
      {"", Day(2024, 3, 14)},
      {"0", Day(2024, 3, 14)},
      {"2024-01-02", Day(2024, 1, 2)},
      {"2024-01-02 06:00", Day(2024, 1, 2) + 0.25},
  };
  for (const Case& c : cases) {
    editor.setText(QString::fromLatin1(c.text));
    EXPECT_DOUBLE_EQ(editor.GetAsDateTime(), c.value) << c.text;
  }
  editor.setText(QStringLiteral("00"));
  EXPECT_THROW(editor.GetAsDateTime(), ConvertError);
  editor.SetAsDateTime(Day(2024, 1, 2) + 0.75);
  EXPECT_EQ(editor.text(), QStringLiteral("2024-01-02"));
}

}  // namespace

/*
 * Checks how grid cells of each kind convert typed values: what a write stores, when it raises
 * ConvertError and keeps the old value, and what each getter returns for a stored value. The
 * CellConversion fixture pins the decimal separator, date format and clock, and builds a fresh
 * one-column, five-row grid per cell, so dates, "today" and numbers come out the same every run.
 * Write records one typed write so a table of cases can apply it later, and Answer turns each
 * getter's result or error into text for comparison. Further tests cover the separator,
 * running-number cells, virtual cells that pass text through callbacks, display colours, and hint
 * and data.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "fixtures/gridview/CellsFixture.h"
#include "gridview/core/CellClasses.h"
#include "platform/core/NumberText.h"

namespace {

const double kNaN = std::numeric_limits<double>::quiet_NaN();
// kDay is a date with no time part; the tests add fractions of a day to it, e.g. kDay + 0.5 shows
// as 12:00:00.
const double kDay = *TryEncodeDate(2024, 3, 5);  // a Tuesday
// The date the pinned clock reports; writes that take "today" show it.
const double kToday = *TryEncodeDate(2031, 7, 1);

// One typed write.
struct Write {
  // Only the field that matches `op` is used: `number` for the four numeric kinds, `text` for
  // Text.
  enum Op { Boolean, DateTime, Float, Integer, Text } op;
  double number = 0;
  std::string text;

  void To(TCell& cell) const {
    switch (op) {
      // Any non-zero number writes true; AsBoolean stores 1 or 0.
      case Boolean: cell.SetAsBoolean(number != 0); break;
      case DateTime: cell.SetAsDateTime(number); break;
      case Float: cell.SetAsFloat(number); break;
      // The integer was stored as a double by AsInteger and converts back exactly.
      case Integer: cell.SetAsInteger(static_cast<std::int32_t>(number)); break;
      case Text: cell.SetAsText(text); break;
    }
  }
};
Write AsBoolean(bool b) { return {Write::Boolean, b ? 1.0 : 0.0, {}}; }
Write AsDateTime(double d) { return {Write::DateTime, d, {}}; }
Write AsFloat(double f) { return {Write::Float, f, {}}; }
Write AsInteger(std::int32_t i) { return {Write::Integer, static_cast<double>(i), {}}; }
Write AsText(std::string s) { return {Write::Text, 0, std::move(s)}; }

// A grid of one column of the kind, five rows, pinned clock, separator and
// date format; the cell under test is the one at row 4.
class CellConversion : public ::testing::Test {
 protected:
  // SetUp pins '.' as separator, year-month-day dates with '-', and a clock at 0.6 of a day into
  // kToday, so expected texts such as "2024-03-05 12:00:00" and today's date are fixed.
  void SetUp() override {
    SetDecimalSeparator('.');
    SetDateFormat({DateOrder::YearMonthDay, '-'});
    SetClock([] { return kToday + 0.6; });
  }
  // Unpins the clock so later tests read the real time.
  void TearDown() override { SetClock(nullptr); }

  TCell& MakeCell(TCellKind kind) {
    // Each call replaces the previous fixture, so a cell reference from an earlier call must not
    // be used after the next call.
    fixture_.emplace();
    fixture_->AddColumn(kind);
    fixture_->cells.AddRows(5);
    // Column 0, row 4 is the fifth and last row; running-number cells show 5 there.
    return fixture_->cells.GetCell(0, 4);
  }

  std::optional<CellsFixture> fixture_;
};

// Each getter's answer as text; "!" for a conversion error.
template <class F>
std::string Answer(F read) {
  // Runs one getter and turns its result into text, so all five getters of a case compare as
  // strings.
  try {
    const auto value = read();
    // decltype of the const local gives const bool or const std::string, which picks true/false or
    // the text itself; other results go through FormatGeneral.
    if constexpr (std::is_same_v<decltype(value), const bool>) return value ? "true" : "false";
    else if constexpr (std::is_same_v<decltype(value), const std::string>) return value;
    else return FormatGeneral(value);
  } catch (const ConvertError&) {
    // A ConvertError becomes "!"; any other exception still propagates and fails the test.
    return "!";
  }
}

TEST_F(CellConversion, WritesStoreTheConvertedValueOrRaiseAndKeepIt) {
  struct Case {
    TCellKind kind;
    Write before;  // sets a known stored value first
    Write write;
    const char* text;  // GetAsText afterwards
    bool raises = false;
  };
  // Each case first writes `before` so that a raising write can be shown to keep that earlier
  // value; integer cells round half to even (2.5 gives 2, 3.5 gives 4, -2.5 gives -2), boolean
  // cells take only "true" in any letter case and numbers above zero as true, and date-time cells
  // store today's date from the pinned clock for either boolean.
  const Case cases[] = {
      // text cells store the text of every value
      {TCellKind::Text, AsText("x"), AsBoolean(true), "True"},
      {TCellKind::Text, AsText("x"), AsBoolean(false), "False"},
      {TCellKind::Text, AsText("x"), AsDateTime(kDay + 0.5), "2024-03-05 12:00:00"},
      {TCellKind::Text, AsText("x"), AsFloat(1.5), "1.5"},
      {TCellKind::Text, AsText("x"), AsFloat(1.0 / 3), "0.333333333333333"},
      {TCellKind::Text, AsText("x"), AsInteger(-7), "-7"},
      {TCellKind::Text, AsText("x"), AsText("any text"), "any text"},
      {TCellKind::Text, AsText("x"), AsDateTime(1e300), "x", true},
      // Boolean cells
      {TCellKind::Boolean, AsBoolean(false), AsBoolean(true), "True"},
      {TCellKind::Boolean, AsBoolean(true), AsDateTime(kDay), "False"},
      {TCellKind::Boolean, AsBoolean(false), AsFloat(0.5), "True"},
      {TCellKind::Boolean, AsBoolean(true), AsFloat(-3), "False"},
      {TCellKind::Boolean, AsBoolean(true), AsFloat(0), "False"},
      {TCellKind::Boolean, AsBoolean(true), AsFloat(kNaN), "False"},
      {TCellKind::Boolean, AsBoolean(false), AsInteger(1), "True"},
      {TCellKind::Boolean, AsBoolean(true), AsInteger(0), "False"},
      {TCellKind::Boolean, AsBoolean(true), AsInteger(-1), "False"},
      {TCellKind::Boolean, AsBoolean(false), AsText("TRUE"), "True"},
      {TCellKind::Boolean, AsBoolean(false), AsText("tRuE"), "True"},
      {TCellKind::Boolean, AsBoolean(true), AsText("yes"), "False"},
      {TCellKind::Boolean, AsBoolean(true), AsText("1"), "False"},
      {TCellKind::Boolean, AsBoolean(true), AsText(""), "False"},
      // integer cells
      {TCellKind::Integer, AsInteger(9), AsBoolean(true), "0"},
      {TCellKind::Integer, AsInteger(9), AsDateTime(kDay), "0"},
      {TCellKind::Integer, AsInteger(9), AsFloat(2.5), "2"},
      {TCellKind::Integer, AsInteger(9), AsFloat(3.5), "4"},
      {TCellKind::Integer, AsInteger(9), AsFloat(-2.5), "-2"},
      {TCellKind::Integer, AsInteger(9), AsFloat(3e9), "9", true},
      {TCellKind::Integer, AsInteger(9), AsFloat(kNaN), "9", true},
      {TCellKind::Integer, AsInteger(9), AsInteger(-12), "-12"},
      {TCellKind::Integer, AsInteger(9), AsText(""), "0"},
      {TCellKind::Integer, AsInteger(9), AsText(" 12"), "12"},
      {TCellKind::Integer, AsInteger(9), AsText("1.5"), "9", true},
      {TCellKind::Integer, AsInteger(9), AsText("3000000000"), "9", true},
      // float cells
      {TCellKind::Float, AsFloat(9), AsBoolean(true), "0"},
      {TCellKind::Float, AsFloat(9), AsDateTime(2.25), "2.25"},
      {TCellKind::Float, AsFloat(9), AsFloat(-1e20), "-1E20"},
      {TCellKind::Float, AsFloat(9), AsInteger(7), "7"},
      {TCellKind::Float, AsFloat(9), AsText("2,5"), "2.5"},
      {TCellKind::Float, AsFloat(9), AsText(""), "9", true},
      {TCellKind::Float, AsFloat(9), AsText("x"), "9", true},
      // date-time cells
      {TCellKind::DateTime, AsFloat(kDay), AsBoolean(false), "2031-07-01"},
      {TCellKind::DateTime, AsFloat(kDay), AsBoolean(true), "2031-07-01"},
      {TCellKind::DateTime, AsFloat(0), AsDateTime(kDay + 0.25), "2024-03-05 06:00:00"},
      {TCellKind::DateTime, AsFloat(0), AsFloat(kDay + 0.75), "2024-03-05 18:00:00"},
      {TCellKind::DateTime, AsFloat(0), AsInteger(45000), "2023-03-15"},
      {TCellKind::DateTime, AsFloat(kDay), AsText(""), "1899-12-30"},
      {TCellKind::DateTime, AsFloat(kDay), AsText("no date"), "1899-12-30"},
      {TCellKind::DateTime, AsFloat(0), AsText("2024-03-05 12:00"), "2024-03-05 12:00:00"},
      // running numbers keep showing the row whatever is written
      {TCellKind::Increment, AsText("9"), AsBoolean(true), "5"},
      {TCellKind::Increment, AsText("9"), AsFloat(2), "5"},
      {TCellKind::Increment, AsText("9"), AsText("x"), "5"},
  };
  for (const Case& c : cases) {
    TCell& cell = MakeCell(c.kind);
    // The earlier value is written with the cell's own kind, so its text is known if the next
    // write raises.
    c.before.To(cell);
    // Label naming the kind, operation, number and text, printed with any failure.
    const std::string label = std::to_string(static_cast<int>(c.kind)) + " op " + std::to_string(c.write.op) + " " +
                              FormatGeneral(c.write.number) + " '" + c.write.text + "'";
    // Whether the write raises or not, the text afterwards must match: the new value, or the old
    // one kept.
    if (c.raises) EXPECT_THROW(c.write.To(cell), ConvertError) << label;
    else EXPECT_NO_THROW(c.write.To(cell)) << label;
    EXPECT_EQ(cell.GetAsText(), c.text) << label;
  }
}

TEST_F(CellConversion, ReadsConvertTheStoredValue) {
  struct Case {
    TCellKind kind;
    Write value;
    // GetAsBoolean, GetAsDateTime, GetAsFloat, GetAsInteger, GetAsText
    const char* answers[5];
  };
  // For each stored value the five expected getter answers, in the order of the array below; for
  // example, a float cell holding -3e9 reads as a float but raises on GetAsInteger, since the
  // value is outside the 32-bit range.
  const Case cases[] = {
      {TCellKind::Text, AsText("TRUE"), {"true", "!", "!", "!", "TRUE"}},
      {TCellKind::Text, AsText("false"), {"false", "!", "!", "!", "false"}},
      {TCellKind::Text, AsText("12"), {"!", "!", "12", "12", "12"}},
      {TCellKind::Text, AsText("1,5"), {"!", "!", "1.5", "!", "1,5"}},
      {TCellKind::Text, AsText("2024-03-05 12:00:00"), {"!", "45356.5", "!", "!", "2024-03-05 12:00:00"}},
      {TCellKind::Text, AsText(""), {"!", "!", "!", "!", ""}},
      {TCellKind::Boolean, AsBoolean(true), {"true", "0", "0", "0", "True"}},
      {TCellKind::Integer, AsInteger(7), {"false", "0", "7", "7", "7"}},
      {TCellKind::Float, AsFloat(2.5), {"false", "2.5", "2.5", "2", "2.5"}},
      {TCellKind::Float, AsFloat(3.5), {"false", "3.5", "3.5", "4", "3.5"}},
      {TCellKind::Float, AsFloat(-3e9), {"false", "-3000000000", "-3000000000", "!", "-3000000000"}},
      {TCellKind::Float, AsFloat(kNaN), {"false", "NAN", "NAN", "!", "NAN"}},
      {TCellKind::DateTime, AsFloat(kDay + 0.5), {"false", "45356.5", "45356.5", "45356", "2024-03-05 12:00:00"}},
      {TCellKind::DateTime, AsFloat(1e300), {"false", "1E300", "1E300", "!", "!"}},
      {TCellKind::Increment, AsInteger(0), {"false", "0", "5", "5", "5"}},
  };
  for (const Case& c : cases) {
    TCell& cell = MakeCell(c.kind);
    c.value.To(cell);
    // The getters run in the same order as the expected answers: boolean, date-time, float,
    // integer, text.
    const std::string answers[5] = {
        Answer([&] { return cell.GetAsBoolean(); }), Answer([&] { return cell.GetAsDateTime(); }),
        Answer([&] { return cell.GetAsFloat(); }),   Answer([&] { return cell.GetAsInteger(); }),
        Answer([&] { return cell.GetAsText(); }),
    };
    for (int i = 0; i < 5; ++i) EXPECT_EQ(answers[i], c.answers[i]) << c.value.text << c.value.number << " read " << i;
  }
}

TEST_F(CellConversion, FloatTextFollowsTheDecimalSeparator) {
  // Both separators are tried; each pass builds fresh cells, so the new setting applies from the
  // start.
  for (const char separator : {',', '.'}) {
    SetDecimalSeparator(separator);
    const std::string oneAndAHalf = std::string("1") + separator + "5";
    TCell& text = MakeCell(TCellKind::Text);
    text.SetAsFloat(1.5);
    EXPECT_EQ(text.GetAsText(), oneAndAHalf);
    // The text written with the current separator reads back as the same float.
    EXPECT_EQ(text.GetAsFloat(), 1.5);
    TCell& number = MakeCell(TCellKind::Float);
    number.SetAsText(oneAndAHalf);
    EXPECT_EQ(number.GetAsText(), oneAndAHalf);
    number.SetAsText("2,25");  // a comma is always taken
    EXPECT_EQ(number.GetAsFloat(), 2.25);
  }
  // Back to the '.' that the other tests here expect.
  SetDecimalSeparator('.');
}

TEST_F(CellConversion, TextCellBooleanRoundTrip) {
  TCell& cell = MakeCell(TCellKind::Text);
  cell.SetAsBoolean(false);
  EXPECT_EQ(cell.GetAsText(), "False");
  EXPECT_FALSE(cell.GetAsBoolean());
}

TEST_F(CellConversion, IncrementCellShowsWhereItWasLastFetched) {
  // Only the grid is needed; the cell is fetched separately below.
  MakeCell(TCellKind::Increment);
  TCells& cells = fixture_->cells;
  TCell& cell = cells.GetCell(0, 4);
  // At row 4 the running number is 5.
  EXPECT_EQ(cell.GetAsInteger(), 5);
  // Row 4 moves to row 1; the cell keeps its old position until it is fetched again.
  cells.MoveRow(4, 1);  // not fetched yet: still the old position
  EXPECT_EQ(cell.GetAsText(), "5");
  EXPECT_EQ(&cells.GetCell(0, 1), &cell);
  // Fetching at row 1 gives the same cell object, which now shows 2.
  EXPECT_EQ(cell.GetAsText(), "2");
}

TEST_F(CellConversion, VirtualCellsTravelAsTextThroughTheirEvents) {
  // With no callbacks assigned, reading gives empty text, writing is dropped without error, and a
  // typed read raises because empty text is not an integer.
  auto& cell = dynamic_cast<TVirtualCell&>(MakeCell(TCellKind::Virtual));
  EXPECT_EQ(cell.GetAsText(), "");  // no events assigned
  EXPECT_NO_THROW(cell.SetAsText("lost"));
  EXPECT_THROW(cell.GetAsInteger(), ConvertError);

  std::string store = "41";
  std::vector<std::string> written;
  // The callbacks get UserValue1 and UserValue2 as their second and fourth arguments, checked
  // below as 3 * 10 + 8 = 38.
  cell.UserValue1 = 3;
  cell.UserValue2 = 8;
  cell.OnGetText = [&](const TVirtualCell& sender, std::int32_t u1, std::string& text, std::int32_t u2) {
    EXPECT_EQ(&sender, &cell);
    EXPECT_TRUE(text.empty());
    // The text passed in starts empty on every read.
    EXPECT_EQ(u1 * 10 + u2, 38);
    text = store;
  };
  cell.OnSetText = [&](TVirtualCell&, std::int32_t, const std::string& text, std::int32_t) {
    written.push_back(text);
    store = text;
  };
  // A typed read asks OnGetText for text and converts it, so "41" reads as 41.
  EXPECT_EQ(cell.GetAsInteger(), 41);
  cell.SetAsBoolean(true);
  cell.SetAsFloat(2.5);
  cell.SetAsInteger(-4);
  cell.SetAsDateTime(kDay);
  cell.SetAsText("free");
  // Every typed write arrives as text in the pinned formats; kDay has no time part, so it is
  // written as a date alone.
  EXPECT_EQ(written, (std::vector<std::string>{"True", "2.5", "-4", "2024-03-05", "free"}));
  store = "2024-03-05";
  // The date text read back converts to the same kDay value.
  EXPECT_EQ(cell.GetAsDateTime(), kDay);
}

TEST_F(CellConversion, DisplayColoursComeFromTheGridAtTheFetchedPosition) {
  MakeCell(TCellKind::Text);
  const TCell& cell = fixture_->cells.GetCell(0, 3);
  // The fixture's colours depend on the position; the cell is fetched at column 0, row 3, and the
  // expected colours are the ones for that position.
  EXPECT_EQ(cell.GetDisplayColor(), RGB(0, 3, 1));
  EXPECT_EQ(cell.GetDisplayFontColor(), RGB(0, 3, 2));
}

TEST_F(CellConversion, HintAndDataStartEmptyAndAreKept) {
  TCell& cell = MakeCell(TCellKind::Text);
  EXPECT_EQ(cell.Hint(), "");
  EXPECT_EQ(cell.Data(), nullptr);
  int picture = 0;
  cell.SetHint("note");
  cell.SetData(&picture);
  EXPECT_EQ(cell.Hint(), "note");
  EXPECT_EQ(cell.Data(), &picture);
  // Setting hint and data records nothing in the fixture's change list.
  EXPECT_TRUE(fixture_->changes.empty());  // neither is a change of the cell
}

}  // namespace

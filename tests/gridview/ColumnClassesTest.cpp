/*
 * Checks the grid's column classes: what each reports for cell kind, sort type, default value,
 * editor, play and display objects, editability and starting keys. It covers how each copies its
 * settings into its editor and through Assign, how numeric and date columns format values, how
 * each display draws a cell, check-box hits and keys, and behaviour inside a RecordingGrid.
 * Drawings are checked by single pixels, by Ink bounding boxes, or by painting an equivalent plain
 * textual cell and comparing the two images. Tests that change the date format, clock, thousand
 * separator or themes set them back at their end, so later tests start from defaults.
 */
#include <QApplication>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "gridview/editors/CellEditor.h"
#include "gridview/columns/CheckBoxColumn.h"
#include "gridview/columns/ComboBoxColumn.h"
#include "gridview/editors/ComboBoxEditor.h"
#include "gridview/columns/DateColumn.h"
#include "gridview/editors/DatePickerEditor.h"
#include "gridview/columns/GraphicColumn.h"
#include "gridview/columns/HtmlColumn.h"
#include "gridview/columns/ImageColumn.h"
#include "gridview/columns/IncrementColumn.h"
#include "gridview/columns/NumericColumn.h"
#include "gridview/columns/ProgressColumn.h"
#include "gridview/columns/RateColumn.h"
#include "gridview/editors/SpinEditor.h"
#include "gridview/columns/TextualColumn.h"
#include "gridview/editors/TextualEditor.h"
#include "platform/ThemeServices.h"
#include "platform/core/NumberText.h"
#include "gridview/core/TagMarkup.h"
#include "tests/gridview/RecordingGrid.h"
#include "tests/platform/CanvasTestSupport.h"

namespace {

// One expected row per column class. startingKeys lists, in probe order, which of " a5+-,/"
// AcceptsKey lets start an edit; editable is what CanEdit reports once coEditing is on.
struct ClassCase {
  const char* name;
  std::function<std::unique_ptr<TCustomColumn>()> make;
  TCellKind kind;
  TSortType sort;
  const char* defaultValue;
  std::function<bool(TCellEditor*)> editor;
  bool play;
  bool editable;  // with coEditing
  const char* startingKeys;  // of " a5+-,/"
};

template <class Editor>
std::function<bool(TCellEditor*)> EditorIs() {
  // Compares the exact dynamic type, so an editor of a derived class does not match, and a null
  // editor fails.
  return [](TCellEditor* editor) { return editor && typeid(*editor) == typeid(Editor); };
}

bool NoEditor(TCellEditor* editor) { return editor == nullptr; }

// A factory, so each case builds a fresh column inside the loop and nothing one case changes
// carries over to the next.
template <class Column>
std::function<std::unique_ptr<TCustomColumn>()> Make() {
  return [] { return std::make_unique<Column>(); };
}

// The decimal separator is ',' and the date separator '/' here.
TEST(ColumnClasses, WhatEachClassHoldsSortsEditsAndAccepts) {
  // Year-month-day with '/' fixes how the date column's default value is written.
  SetDateFormat({DateOrder::YearMonthDay, '/'});
  // A fixed clock; the fraction 0.75 is a time of day, which the date column's default value
  // leaves out.
  SetClock([] { return *TryEncodeDate(2024, 3, 14) + 0.75; });
  const ClassCase cases[] = {
      {"textual", Make<TTextualColumn>(), TCellKind::Text, stAlphabetic, "", EditorIs<TTextualEditor>(), false, true,
       "a5+-,/"},
      {"combo box", Make<TComboBoxColumn>(), TCellKind::Text, stAlphabetic, "", EditorIs<TComboBoxEditor>(), false,
       true, "a5+-,/"},
      {"increment", Make<TIncrementColumn>(), TCellKind::Increment, stAlphabetic, "", NoEditor, false, false, ""},
      {"check box", Make<TCheckBoxColumn>(), TCellKind::Boolean, stBoolean, "", NoEditor, true, true, ""},
      {"numeric", Make<TNumericColumn>(), TCellKind::Float, stNumeric, "0", EditorIs<TSpinEditor>(), false, true,
       "5+-,"},
      // Today's date, taken when the column is made.
      {"date", Make<TDateColumn>(), TCellKind::DateTime, stDate, "2024/03/14", EditorIs<TDatePickerEditor>(), false,
       true, "5/"},
      {"progress", Make<TProgressColumn>(), TCellKind::Float, stNumeric, "0", NoEditor, false, false, ""},
      {"rate", Make<TRateColumn>(), TCellKind::Integer, stNumeric, "0", NoEditor, false, false, ""},
      {"image", Make<TImageColumn>(), TCellKind::Integer, stNumeric, "0", NoEditor, false, false, ""},
      {"html", Make<THtmlColumn>(), TCellKind::Text, stAlphabetic, "", NoEditor, false, false, ""},
      {"graphic", Make<TGraphicColumn>(), TCellKind::Graphic, stAlphabetic, "", NoEditor, false, false, ""},
      {"plain", Make<TCustomColumn>(), TCellKind::Text, stAlphabetic, "", NoEditor, false, false, ""},
  };
  for (const ClassCase& c : cases) {
    const std::unique_ptr<TCustomColumn> column = c.make();
    EXPECT_EQ(column->CellKind(), c.kind) << c.name;
    EXPECT_EQ(column->SortType(), c.sort) << c.name;
    EXPECT_EQ(column->DefaultValue().toStdString(), c.defaultValue) << c.name;
    EXPECT_TRUE(c.editor(column->Editor())) << c.name;
    if (column->Editor()) {
      EXPECT_FALSE(column->Editor()->isVisible()) << c.name;
    }
    EXPECT_EQ(column->Play() != nullptr, c.play) << c.name;
    // Every class except the bare TCustomColumn has a display.
    EXPECT_EQ(column->Display() != nullptr, std::string(c.name) != "plain") << c.name;
    // No class can be edited until coEditing is among its options.
    EXPECT_FALSE(column->CanEdit()) << c.name << " without coEditing";
    column->SetOptions(column->Options() | coEditing);
    EXPECT_EQ(column->CanEdit(), c.editable) << c.name;
    std::string starting;
    // Probes a space, a letter, a digit, both signs and both separators. The numeric column takes
    // the digit, the signs and the decimal separator ','; the date column takes only the digit and
    // '/'.
    for (char key : std::string(" a5+-,/")) {
      if (column->AcceptsKey(static_cast<char16_t>(key))) starting += key;
    }
    EXPECT_EQ(starting, c.startingKeys) << c.name;
    const bool textual = std::string(c.name) == "textual" || std::string(c.name) == "combo box";
    // Only the textual and combo box columns turn on coShowTextFitHint by themselves.
    EXPECT_EQ((column->Options() & coShowTextFitHint) != 0, textual) << c.name;
  }
  // Restores the global clock and date format for the tests that follow.
  SetClock(nullptr);
  SetDateFormat({});
}

// PrepareEditor copies the column's settings into its editor, overwriting anything set on the
// editor directly.
TEST(ColumnClasses, EachColumnSetsItsEditorUpBeforeItOpens) {
  ImageList images(16, 16);
  TComboBoxColumn combo;
  combo.SetItems({"one", "two"});
  combo.SetImages(&images);
  combo.SetDropDownCount(3);
  // Set on the editor beforehand so the test can show that the combo's PrepareEditor clears it.
  combo.Editor()->SetKeepArrowKeys(true);
  combo.PrepareEditor();
  auto& comboEditor = static_cast<TComboBoxEditor&>(*combo.Editor());
  EXPECT_EQ(comboEditor.Items(), (QStringList{"one", "two"}));
  EXPECT_EQ(comboEditor.Images(), &images);
  EXPECT_EQ(comboEditor.DropDownCount(), 3);
  EXPECT_EQ(comboEditor.Style(), dsDropDown);
  // Unlike the textual column's, the combo keeps the arrows for its items.
  EXPECT_FALSE(comboEditor.KeepArrowKeys());
  // cbsDropDownList maps to dsDropDownList, while the default style gave dsDropDown.
  combo.SetStyle(cbsDropDownList);
  combo.PrepareEditor();
  EXPECT_EQ(comboEditor.Style(), dsDropDownList);

  TNumericColumn numeric;
  numeric.SetIncrement(0.5);
  numeric.SetMax(10);
  numeric.SetMin(-2);
  numeric.PrepareEditor();
  auto& spin = static_cast<TSpinEditor&>(*numeric.Editor());
  EXPECT_EQ(spin.Increment(), 0.5);
  EXPECT_EQ(spin.Max(), 10);
  EXPECT_EQ(spin.Min(), -2);
  EXPECT_FALSE(spin.KeepArrowKeys());

  TDateColumn date;
  auto& picker = static_cast<TDatePickerEditor&>(*date.Editor());
  // The date column puts dsDropDown back, whatever style the picker had.
  picker.SetStyle(dsDropDownList);
  date.PrepareEditor();
  EXPECT_EQ(picker.Style(), dsDropDown);
}

TEST(ColumnClasses, ANumericColumnFormatsByItsMaskAndRefusesTextThatIsNoNumber) {
  // Saved for restoring at the end. Setting '.' makes the mask's thousands group visible beside
  // the ',' decimal separator.
  const char thousands = ThousandSeparator();
  SetThousandSeparator('.');
  TNumericColumn column;
  column.SetTextBefore(QStringLiteral("$"));
  column.SetTextAfter(QStringLiteral(" kg"));
  // Without a mask the text is not parsed as a number, so any text passes; only TextAfter is added
  // here.
  EXPECT_EQ(column.FormatText(QStringLiteral("abc")), QStringLiteral("abc kg"));
  column.SetFormatMask("#,##0.00");
  // "1234,5" parses with ',' as the decimal separator, and "#,##0.00" adds a thousands group and
  // two decimals: 1.234,50.
  EXPECT_EQ(column.FormatText(QStringLiteral("1234,5")), QStringLiteral("1.234,50 kg"));
  // Once a mask is set, text that is no number raises ConvertError.
  EXPECT_THROW(column.FormatText(QStringLiteral("abc")), ConvertError);

  // The cell shows TextBefore, the masked number and TextAfter.
  TTextualColumn plain;
  // Paints one cell through the column's display into a 90 x 16 image, so two columns can be
  // compared pixel by pixel.
  const auto draw = [](TCustomColumn& col, const std::function<void(TColumnDisplay&)>& load) {
    return Paint(90, 16, [&](Canvas& canvas) {
      TColumnDisplay& display = *col.Display();
      display.SetCanvas(canvas);
      display.CellRect = Rect(0, 0, 90, 16);
      load(display);
      display.Draw();
    });
  };
  const QImage shown = draw(column, [](TColumnDisplay& d) { d.FloatValue = 1234.5; });
  // The display also adds TextBefore, so the numeric cell looks like a plain cell holding
  // "$1.234,50 kg".
  EXPECT_EQ(shown, draw(plain, [](TColumnDisplay& d) { d.TextValue = QStringLiteral("$1.234,50 kg"); }));
  column.SetFormatMask("");
  // An empty mask shows the number with the decimal separator and no fixed decimals, so 2.5 reads
  // 2,5.
  EXPECT_EQ(draw(column, [](TColumnDisplay& d) { d.FloatValue = 2.5; }),
            draw(plain, [](TColumnDisplay& d) { d.TextValue = QStringLiteral("$2,5 kg"); }));
  // Restores the saved separator.
  SetThousandSeparator(thousands);
}

// Day-month-year with '.' for this test only. A value with a time part shows date and time, while
// a whole day shows only the date. A value of 0 is drawn like any date until HideWhenEmpty is set;
// after that, EmptyCaption is shown instead.
TEST(ColumnClasses, ADateCellShowsItsDateOrTheEmptyCaption) {
  SetDateFormat({DateOrder::DayMonthYear, '.'});
  TDateColumn column;
  column.SetEmptyCaption(QStringLiteral("none"));
  TTextualColumn plain;
  const auto draw = [](TCustomColumn& col, TDateTime value, const QString& text) {
    return Paint(90, 16, [&](Canvas& canvas) {
      TColumnDisplay& display = *col.Display();
      display.SetCanvas(canvas);
      display.CellRect = Rect(0, 0, 90, 16);
      display.DateTimeValue = value;
      display.TextValue = text;
      display.Draw();
    });
  };
  const TDateTime day = *TryEncodeDate(2024, 3, 5);
  // Half a day adds 12:00:00 after the date.
  EXPECT_EQ(draw(column, day + 0.5, {}), draw(plain, 0, QStringLiteral("05.03.2024 12:00:00")));
  EXPECT_EQ(draw(column, 0, {}), draw(plain, 0, QStringLiteral("30.12.1899")));
  column.SetHideWhenEmpty(true);
  EXPECT_EQ(draw(column, 0, {}), draw(plain, 0, QStringLiteral("none")));
  EXPECT_EQ(draw(column, day, {}), draw(plain, 0, QStringLiteral("05.03.2024")));
  SetDateFormat({});
}

TEST(ColumnClasses, ATextualColumnKeepsTheArrowKeysForTheGrid) {
  TTextualColumn column;
  ASSERT_FALSE(column.Editor()->KeepArrowKeys());
  column.PrepareEditor();
  // Only PrepareEditor sets KeepArrowKeys, and the editor stays hidden until the grid shows it.
  EXPECT_TRUE(column.Editor()->KeepArrowKeys());
  EXPECT_FALSE(column.Editor()->isVisible());
}

// FormatText puts TextBefore and TextAfter around the value; the base column, with neither set,
// returns the value unchanged.
TEST(ColumnClasses, TextBeforeAndAfterFrameTheFormattedValue) {
  TTextualColumn column;
  column.SetTextBefore(QStringLiteral("("));
  column.SetTextAfter(QStringLiteral(")"));
  EXPECT_EQ(column.FormatText(QStringLiteral("5")), QStringLiteral("(5)"));
  EXPECT_EQ(TCustomColumn().FormatText(QStringLiteral("5")), QStringLiteral("5"));

  // The cell shows what a plain cell holding "(5)" would show.
  TTextualColumn plain;
  const auto draw = [](TTextualColumn& col, const QString& value) {
    return Paint(60, 16, [&](Canvas& canvas) {
      TColumnDisplay& display = *col.Display();
      display.SetCanvas(canvas);
      display.CellRect = Rect(0, 0, 60, 16);
      display.TextValue = value;
      display.Draw();
    });
  };
  const QImage framed = draw(column, QStringLiteral("5"));
  EXPECT_EQ(framed, draw(plain, QStringLiteral("(5)")));
  // The drawing differs from the bare value, so the framing texts really reach the cell.
  EXPECT_NE(framed, draw(plain, QStringLiteral("5")));
}

// Copies between columns of one class take the class's settings too.
TEST(ColumnClasses, AssignTakesTheSettingsOfTheSameClass) {
  TTextualColumn source;
  source.SetWidth(120);
  source.Header().SetCaption(QStringLiteral("Name"));
  source.SetTextBefore(QStringLiteral("<"));
  source.SetAutoExecute(true);
  TTextualColumn textual;
  textual.Assign(source);
  EXPECT_EQ(textual.Width(), 120);
  EXPECT_EQ(textual.Header().Caption(), QStringLiteral("Name"));
  EXPECT_EQ(textual.TextBefore(), QStringLiteral("<"));
  EXPECT_TRUE(textual.AutoExecute());

  // Settings every column has, such as width, are copied across classes, but the progress column
  // keeps its own cell kind.
  TProgressColumn progress;
  progress.Assign(source);
  EXPECT_EQ(progress.Width(), 120);
  EXPECT_EQ(progress.CellKind(), TCellKind::Float) << "the class decides the cells";

  TProgressColumn bars;
  bars.SetMax(7);
  bars.SetProgressStyle(TProgressStyle::psCylinder);
  bars.SetShowText(true);
  // Between two progress columns, the class's own settings are copied too.
  progress.Assign(bars);
  EXPECT_EQ(progress.Max(), 7);
  EXPECT_EQ(progress.ProgressStyle(), TProgressStyle::psCylinder);
  EXPECT_TRUE(progress.ShowText());

  TRateColumn stars;
  stars.SetMax(3);
  stars.SetTransparent(true);
  TRateColumn rate;
  rate.Assign(stars);
  EXPECT_EQ(rate.Max(), 3);
  EXPECT_TRUE(rate.Transparent());

  TComboBoxColumn fruits;
  fruits.SetItems({"Apple"});
  fruits.SetDropDownCount(4);
  fruits.SetStyle(cbsDropDownList);
  fruits.SetTextAfter(QStringLiteral("!"));
  TComboBoxColumn combo;
  combo.Assign(fruits);
  EXPECT_EQ(combo.Items(), QStringList{"Apple"});
  EXPECT_EQ(combo.DropDownCount(), 4);
  EXPECT_EQ(combo.Style(), cbsDropDownList);
  EXPECT_EQ(combo.TextAfter(), QStringLiteral("!"));

  TNumericColumn weights;
  weights.SetFormatMask("0.0");
  weights.SetIncrement(0.1);
  weights.SetMax(9);
  weights.SetMin(1);
  weights.SetTextAfter(QStringLiteral(" kg"));
  weights.SetTextBefore(QStringLiteral("~"));
  TNumericColumn numeric;
  numeric.Assign(weights);
  EXPECT_EQ(numeric.FormatMask(), "0.0");
  EXPECT_EQ(numeric.Increment(), 0.1);
  EXPECT_EQ(numeric.Max(), 9);
  EXPECT_EQ(numeric.Min(), 1);
  EXPECT_EQ(numeric.TextAfter(), QStringLiteral(" kg"));
  EXPECT_EQ(numeric.TextBefore(), QStringLiteral("~"));
}

// --- The check box -----------------------------------------------------------

class CheckBoxTest : public ::testing::Test {
 protected:
  // Some cases switch themes off; turning them back on keeps later tests unaffected.
  void TearDown() override { ThemeServices::SetThemesEnabled(true); }

  // Clicks at a point relative to a 50 x 16 cell; the values it reported.
  std::vector<std::string> ClickAt(TCheckBoxColumn& column, TPoint point) {
    TColumnPlay& play = *column.Play();
    std::vector<std::string> reported;
    play.OnChange = [&](TColumnPlay& sender) {
      reported.push_back(std::string(sender.Value ? "on " : "off ") + sender.Text.toStdString());
    };
    play.CellRect = Rect(100, 40, 150, 56);
    play.Value = false;
    play.Click(point);
    return reported;
  }
};

// Box rectangles exclude their right and bottom edges, so the last pixel inside is Right - 1,
// Bottom - 1. Centred, the themed box is 13 pixels and the plain one 11. In the 50 x 16 cell they
// start at 19 and 20 across and at 2 and 3 down, with half-pixel remainders going right and down.
TEST_F(CheckBoxTest, AClickOnePixelInsideTheBoxTogglesItOnePixelOutsideDoesNot) {
  struct Case {
    bool themed;
    TAlignment alignment;
    TRect box;  // as hit, relative to the cell
  };
  const Case cases[] = {
      {true, taCenter, {19, 2, 32, 15}},
      {false, taCenter, {20, 3, 31, 14}},
      // Left-aligned, the box is placed in the cell grown by one pixel.
      {true, taLeftJustify, {-1, 2, 12, 15}},
      {false, taLeftJustify, {-1, 3, 10, 14}},
  };
  for (const Case& c : cases) {
    ThemeServices::SetThemesEnabled(c.themed);
    TCheckBoxColumn column;
    column.SetAlignment(c.alignment);
    const TRect& b = c.box;
    for (const TPoint inside : {TPoint{b.Left, b.Top}, TPoint{b.Right - 1, b.Bottom - 1}}) {
      EXPECT_EQ(ClickAt(column, inside), std::vector<std::string>{"on True"}) << c.themed << " " << inside.X;
    }
    for (const TPoint outside : {TPoint{b.Left - 1, b.Top}, TPoint{b.Right, b.Top}, TPoint{b.Left, b.Top - 1},
                                 TPoint{b.Left, b.Bottom}}) {
      EXPECT_TRUE(ClickAt(column, outside).empty()) << c.themed << " " << outside.X << ", " << outside.Y;
    }
  }
}

// Keys other than space are ignored. Each space flips the value and Text names the new one: True
// flips to False, then back.
TEST_F(CheckBoxTest, TheSpaceKeyTogglesAndNamesTheNewValue) {
  TCheckBoxColumn column;
  TColumnPlay& play = *column.Play();
  std::vector<std::string> reported;
  play.OnChange = [&](TColumnPlay& sender) { reported.push_back(sender.Text.toStdString()); };
  play.Value = true;
  play.KeyPress(u'x');
  play.KeyPress(u' ');
  play.KeyPress(u' ');
  EXPECT_EQ(reported, (std::vector<std::string>{"False", "True"}));
}

// --- Displays -------------------------------------------------------------------

// Draws one cell of the column at (10, 5), 80 x 20, on white.
QImage DrawCell(TCustomColumn& column, const std::function<void(TColumnDisplay&)>& load, bool selected = false) {
  // HighlightTextColor is set so selected cells can be checked against clHighlightText. load fills
  // in the value last, just before Draw.
  return Paint(100, 30, [&](Canvas& canvas) {
    TColumnDisplay& display = *column.Display();
    display.SetCanvas(canvas);
    display.CellRect = Rect(10, 5, 90, 25);
    display.Selected = selected;
    display.HighlightTextColor = clHighlightText;
    load(display);
    display.Draw();
  });
}

// The frame is the cell inset by 2, (12, 7)-(88, 23). The bar area starts 2 pixels inside it at x
// 14 and is 72 wide, so a value of 100 out of 200 fills 36 pixels, x 14 to 49.
TEST(ColumnDisplays, AProgressBarFillsItsShareOfTheFrame) {
  TProgressColumn column;
  column.SetColor(clWhite);
  column.SetProgressColor(clBlue);
  column.SetMax(200);
  const QImage half = DrawCell(column, [](TColumnDisplay& d) { d.FloatValue = 100; });
  // Frame (12, 7)-(88, 23) in grey; the bar inside it, 2 pixels in.
  EXPECT_EQ(PixelAt(half, 12, 15), clGray);
  EXPECT_EQ(PixelAt(half, 87, 22), clGray);
  EXPECT_EQ(PixelAt(half, 13, 15), clWhite);
  EXPECT_EQ(PixelAt(half, 14, 15), clBlue);
  EXPECT_EQ(PixelAt(half, 49, 15), clBlue);  // 14 + 72 / 2 = 50 is the bar's end
  EXPECT_EQ(PixelAt(half, 50, 15), clWhite);

  // ShowText makes room for the percentage on the left by shifting the frame right.
  column.SetShowText(true);
  const QImage text = DrawCell(column, [](TColumnDisplay& d) { d.FloatValue = 100; });
  EXPECT_EQ(PixelAt(text, 42, 15), clGray) << "the frame moved 30 pixels right";
  EXPECT_TRUE(Ink(text.copy(12, 7, 30, 16)).isValid()) << "the percentage left of it";

  column.SetHideWhenEmpty(true);
  // With HideWhenEmpty, a value of 0 leaves the cell blank.
  EXPECT_FALSE(Ink(DrawCell(column, [](TColumnDisplay& d) { d.FloatValue = 0; })).isValid());
  column.SetMax(0);
  EXPECT_EQ(PixelAt(DrawCell(column, [](TColumnDisplay& d) { d.FloatValue = 5; }), 44, 15), clWhite)
      << "a maximum of 0 shows an empty bar";
}

// psGradient runs left to right from the column colour to the bar colour; psCylinder shades top to
// bottom, light at the top and darker lower down.
TEST(ColumnDisplays, GradientBarsRunFromTheColumnColourToTheBarColour) {
  TProgressColumn column;
  column.SetColor(clWhite);
  column.SetProgressColor(clBlack);
  column.SetProgressStyle(TProgressStyle::psGradient);
  const QImage across = DrawCell(column, [](TColumnDisplay& d) { d.FloatValue = 100; });
  EXPECT_EQ(PixelAt(across, 14, 15), clWhite);
  EXPECT_LT(ColorRedByte(PixelAt(across, 85, 15)), 10);
  column.SetProgressStyle(TProgressStyle::psCylinder);
  const QImage down = DrawCell(column, [](TColumnDisplay& d) { d.FloatValue = 100; });
  EXPECT_EQ(PixelAt(down, 50, 9), clWhite);
  EXPECT_LT(ColorRedByte(PixelAt(down, 50, 20)), 100);
}

// A solid 8 x 8 glyph in one colour, so ink positions and colours are easy to read.
QImage Glyph(QRgb color) {
  QImage glyph(8, 8, QImage::Format_RGB32);
  glyph.fill(color);
  return glyph;
}

// Vertically, the 8-pixel glyphs sit centred in the 20-pixel cell at y 11. A value of 2 fills the
// first two glyphs, x 30 to 45, and the rest show the empty glyph.
TEST(ColumnDisplays, ARatingShowsMaxGlyphsTheFirstOnesFull) {
  TRateColumn column;
  column.SetGlyph(Glyph(qRgb(255, 0, 0)));
  column.SetEmptyGlyph(Glyph(qRgb(0, 0, 255)));
  column.SetAlignment(taCenter);
  const QImage image = DrawCell(column, [](TColumnDisplay& d) { d.IntegerValue = 2; });
  // Five glyphs, 40 pixels, centred in the cell: from x 30.
  EXPECT_EQ(Ink(image), QRect(30, 11, 40, 8));
  EXPECT_EQ(PixelAt(image, 45, 15), clRed);
  EXPECT_EQ(PixelAt(image, 46, 15), clBlue);
  column.SetHideWhenEmpty(true);
  EXPECT_FALSE(Ink(DrawCell(column, [](TColumnDisplay& d) { d.IntegerValue = 0; })).isValid());
}

// IntegerValue picks an image from the list: index 1 draws the second, green image at the cell's
// left edge, centred vertically at y 11. An index outside the list draws nothing.
TEST(ColumnDisplays, AnImageOfTheListByIndex) {
  ImageList images(8, 8);
  images.Add(Glyph(qRgb(255, 0, 0)));
  images.Add(Glyph(qRgb(0, 255, 0)));
  TImageColumn column;
  column.SetImages(&images);
  const auto drawn = [&](int index) { return Ink(DrawCell(column, [&](TColumnDisplay& d) { d.IntegerValue = index; })); };
  EXPECT_EQ(drawn(1), QRect(10, 11, 8, 8));
  EXPECT_EQ(PixelAt(DrawCell(column, [](TColumnDisplay& d) { d.IntegerValue = 1; }), 12, 15), clLime);
  EXPECT_FALSE(drawn(2).isValid());
  EXPECT_FALSE(drawn(-1).isValid());
}

// Cells of one HTML column drawn one after another on one canvas, as the
// grid draws them; each cell's picture apart.
struct HtmlCells {
  THtmlColumn column;
  // All cells go into 16-pixel rows of one image through one canvas and one display, so whatever
  // the display keeps between cells carries over as it does in the grid. After every cell, the
  // canvas must be back to the test font in black with a solid brush.
  std::vector<QImage> Draw(const std::vector<QString>& texts, bool selected = false) {
    std::vector<QImage> pictures;
    QImage image(80, 16 * static_cast<int>(texts.size()), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    Canvas canvas(painter);
    canvas.Font = TFont(TestFont(), clBlack);
    auto& display = static_cast<THtmlColumnDisplay&>(*column.Display());
    display.SetCanvas(canvas);
    display.Selected = selected;
    for (std::size_t i = 0; i < texts.size(); ++i) {
      display.CellRect = Rect(0, 16 * static_cast<int>(i), 80, 16 * static_cast<int>(i) + 16);
      display.TextValue = texts[i];
      display.Draw();
      EXPECT_EQ(canvas.Font, TFont(TestFont())) << "the font after " << texts[i].toStdString();
      EXPECT_EQ(canvas.Font.Color, clBlack);
      EXPECT_EQ(canvas.Brush.Style, bsSolid);
    }
    painter.end();
    for (std::size_t i = 0; i < texts.size(); ++i) pictures.push_back(image.copy(0, 16 * static_cast<int>(i), 80, 16));
    return pictures;
  }
};

// A tag left open keeps counting into the next cell, but that cell starts
// in the grid's font again.
TEST(ColumnDisplays, AnHtmlCellStartsInTheCellsFontWhileTheTagCountsGoOn) {
  HtmlCells html;
  // "<b>open" leaves one bold tag open. The next cell starts unbold, but the count goes on: in
  // "<b>x</b>y</b>z" it reaches 2, the first </b> leaves y bold, the second ends it, and the count
  // finishes at 0.
  const std::vector<QImage> cells = html.Draw({"<b>open", "plain", "<b>x</b>y</b>z"});
  const auto& counters = static_cast<THtmlColumnDisplay&>(*html.column.Display()).Counters();
  EXPECT_EQ(counters[MarkupTag::B], 0);
  HtmlCells fresh;
  EXPECT_EQ(cells[1], fresh.Draw({"plain"})[0]);
  // The first cell draws bold even without its closing tag, exactly like a closed "<b>open</b>".
  EXPECT_NE(cells[0], fresh.Draw({"open"})[0]);
  EXPECT_EQ(cells[0], fresh.Draw({"<b>open</b>"})[0]);
  // Still counted open from the first cell, one closing tag keeps y bold.
  HtmlCells bold;
  EXPECT_EQ(cells[2], bold.Draw({"<b><b>x</b>y</b>z"})[0]);
}

// A size attribute that is no number raises ConvertError partway through the cell. The bold
// already applied must still be undone, leaving the canvas font as it was.
TEST(ColumnDisplays, AnHtmlCellWithASizeThatIsNoNumberRaisesAndLeavesTheFontAsItWas) {
  THtmlColumn column;
  Paint(80, 16, [&](Canvas& canvas) {
    const TFont before = canvas.Font;
    TColumnDisplay& display = *column.Display();
    display.SetCanvas(canvas);
    display.CellRect = Rect(0, 0, 80, 16);
    display.TextValue = QStringLiteral("<b><font size=big>x");
    EXPECT_THROW(display.Draw(), ConvertError);
    EXPECT_EQ(canvas.Font, before);
  });
}

TEST(ColumnDisplays, ASelectedHtmlCellKeepsItsTextColour) {
  // Looks for any exact pure-red pixel. The unselected cell has some and the selected one none, so
  // a selected cell is drawn without the tag's colour.
  const auto hasRed = [](const QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        if (image.pixel(x, y) == qRgb(255, 0, 0)) return true;
      }
    }
    return false;
  };
  HtmlCells html;
  EXPECT_TRUE(hasRed(html.Draw({"<font color=red>red"})[0]));
  HtmlCells selected;
  EXPECT_FALSE(hasRed(selected.Draw({"<font color=red>red"}, true)[0]));
}

// The frame one pixel outside the area is drawn in clBtnFace, or clHighlightText when selected.
// Stretching with border width 0 fills the whole area, and a null DataValue draws nothing.
TEST(ColumnDisplays, APictureWithinItsFramesScaledOrStretched) {
  TGraphicColumn column;
  QImage picture(10, 5, QImage::Format_RGB32);
  picture.fill(qRgb(255, 0, 0));
  const auto load = [&](TColumnDisplay& d) { d.DataValue = &picture; };
  // Inside the cell by the margin 4: (14, 9)-(86, 21), a 72 x 12 area, the
  // frame one pixel out; the picture scaled 2.4 times to 24 x 12, centred.
  const QImage scaled = DrawCell(column, load);
  EXPECT_EQ(PixelAt(scaled, 13, 15), ColorToRGB(clBtnFace));
  EXPECT_EQ(PixelAt(scaled, 14, 15), clWhite);
  EXPECT_EQ(Ink(scaled.copy(14, 9, 72, 12)), QRect(24, 0, 24, 12));
  EXPECT_EQ(PixelAt(DrawCell(column, load, true), 13, 15), ColorToRGB(clHighlightText));
  column.SetStretch(true);
  column.SetBorderWidth(0);
  EXPECT_EQ(Ink(DrawCell(column, load)), QRect(14, 9, 72, 12));
  EXPECT_FALSE(Ink(DrawCell(column, [](TColumnDisplay& d) { d.DataValue = nullptr; })).isValid());
}

// --- In a grid ----------------------------------------------------------------------

// A grid whose cell preparation can be run from the test.
class PreparingGrid : public RecordingGrid {
 public:
  using RecordingGrid::PrepareCellFont;
};

// PreparingGrid only makes PrepareCellFont callable from here. Sorting by the textual column
// reorders the rows, yet the increment column's value follows the row's position: rows 0 to 2 read
// 1 to 3.
TEST(ColumnClassesInAGrid, RunningNumbersReadOneToNAfterASort) {
  PreparingGrid grid;
  TCustomColumn& number = grid.Columns().Add(std::make_unique<TIncrementColumn>());
  grid.Columns().Add(std::make_unique<TTextualColumn>());
  grid.AddRows(3);
  grid.SetCellText(1, 0, "c");
  grid.SetCellText(1, 1, "a");
  grid.SetCellText(1, 2, "b");
  grid.Columns().Items(1).SetSorted(true);
  ASSERT_EQ(grid.GetCellText(1, 0), "a");
  QImage image(10, 10, QImage::Format_RGB32);
  QPainter painter(&image);
  Canvas canvas(painter);
  for (int row = 0; row < 3; ++row) {
    grid.PrepareCellFont(canvas, 0, row, 0);
    EXPECT_EQ(number.Display()->IntegerValue, row + 1);
  }
}

// Each case changes one setting and records whether the grid invalidated anything. The cases share
// the columns and run in order, so "rate maximum unchanged" sets the same 7 again and must not
// repaint.
TEST(ColumnClassesInAGrid, LookSettingsRepaintTheColumnOthersOnlyStore) {
  RecordingGrid grid;
  grid.resize(300, 200);
  grid.show();
  auto& progress = static_cast<TProgressColumn&>(grid.Columns().Add(std::make_unique<TProgressColumn>()));
  auto& rate = static_cast<TRateColumn&>(grid.Columns().Add(std::make_unique<TRateColumn>()));
  auto& graphic = static_cast<TGraphicColumn&>(grid.Columns().Add(std::make_unique<TGraphicColumn>()));
  auto& numeric = static_cast<TNumericColumn&>(grid.Columns().Add(std::make_unique<TNumericColumn>()));
  auto& date = static_cast<TDateColumn&>(grid.Columns().Add(std::make_unique<TDateColumn>()));
  struct Case {
    const char* setting;
    std::function<void()> change;
    bool repaints;
  };
  const Case cases[] = {
      {"progress colour", [&] { progress.SetProgressColor(clRed); }, true},
      {"progress height", [&] { progress.SetProgressHeight(4); }, true},
      {"progress style", [&] { progress.SetProgressStyle(TProgressStyle::psGradient); }, true},
      {"progress hides 0", [&] { progress.SetHideWhenEmpty(true); }, true},
      {"progress border", [&] { progress.SetBorderColor(clRed); }, false},
      {"progress maximum", [&] { progress.SetMax(10); }, false},
      {"rate maximum", [&] { rate.SetMax(7); }, true},
      {"rate maximum unchanged", [&] { rate.SetMax(7); }, false},
      {"rate transparent", [&] { rate.SetTransparent(true); }, true},
      {"graphic border", [&] { graphic.SetBorderWidth(3); }, true},
      {"graphic stretch", [&] { graphic.SetStretch(true); }, true},
      {"numeric text before", [&] { numeric.SetTextBefore(QStringLiteral("$")); }, true},
      {"numeric text after", [&] { numeric.SetTextAfter(QStringLiteral("%")); }, true},
      {"numeric mask", [&] { numeric.SetFormatMask("0.0"); }, false},
      {"numeric maximum", [&] { numeric.SetMax(5); }, false},
      {"date hides 0", [&] { date.SetHideWhenEmpty(true); }, true},
      {"date empty caption", [&] { date.SetEmptyCaption(QStringLiteral("-")); }, false},
  };
  for (const Case& c : cases) {
    // Pending events are handled first and the record is cleared, so invalidations from earlier
    // steps are not counted against this one.
    QApplication::processEvents();
    grid.invalidated.clear();
    c.change();
    EXPECT_EQ(!grid.invalidated.empty(), c.repaints) << c.setting;
  }
}

}  // namespace

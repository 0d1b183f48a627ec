#include <QApplication>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "gridview/CellEditor.h"
#include "gridview/CheckBoxColumn.h"
#include "gridview/GraphicColumn.h"
#include "gridview/ImageColumn.h"
#include "gridview/IncrementColumn.h"
#include "gridview/ProgressColumn.h"
#include "gridview/RateColumn.h"
#include "gridview/TextualColumn.h"
#include "gridview/TextualEditor.h"
#include "platform/ThemeServices.h"
#include "tests/gridview/RecordingGrid.h"
#include "tests/platform/CanvasTestSupport.h"

namespace {

struct ClassCase {
  const char* name;
  std::function<std::unique_ptr<TCustomColumn>()> make;
  TCellKind kind;
  TSortType sort;
  const char* defaultValue;
  bool editor;  // a textual editor
  bool play;
  bool editable;  // with coEditing
  bool startsOnLetterAndDigit;
};

template <class Column>
std::function<std::unique_ptr<TCustomColumn>()> Make() {
  return [] { return std::make_unique<Column>(); };
}

TEST(ColumnClasses, WhatEachClassHoldsSortsEditsAndAccepts) {
  const ClassCase cases[] = {
      {"textual", Make<TTextualColumn>(), TCellKind::Text, stAlphabetic, "", true, false, true, true},
      {"increment", Make<TIncrementColumn>(), TCellKind::Increment, stAlphabetic, "", false, false, false, false},
      {"check box", Make<TCheckBoxColumn>(), TCellKind::Boolean, stBoolean, "", false, true, true, false},
      {"progress", Make<TProgressColumn>(), TCellKind::Float, stNumeric, "0", false, false, false, false},
      {"rate", Make<TRateColumn>(), TCellKind::Integer, stNumeric, "0", false, false, false, false},
      {"image", Make<TImageColumn>(), TCellKind::Integer, stNumeric, "0", false, false, false, false},
      {"graphic", Make<TGraphicColumn>(), TCellKind::Graphic, stAlphabetic, "", false, false, false, false},
      {"plain", Make<TCustomColumn>(), TCellKind::Text, stAlphabetic, "", false, false, false, false},
  };
  for (const ClassCase& c : cases) {
    const std::unique_ptr<TCustomColumn> column = c.make();
    EXPECT_EQ(column->CellKind(), c.kind) << c.name;
    EXPECT_EQ(column->SortType(), c.sort) << c.name;
    EXPECT_EQ(column->DefaultValue().toStdString(), c.defaultValue) << c.name;
    EXPECT_EQ(dynamic_cast<TTextualEditor*>(column->Editor()) != nullptr, c.editor) << c.name;
    EXPECT_EQ(column->Editor() != nullptr, c.editor) << c.name;
    EXPECT_EQ(column->Play() != nullptr, c.play) << c.name;
    EXPECT_EQ(column->Display() != nullptr, std::string(c.name) != "plain") << c.name;
    EXPECT_FALSE(column->CanEdit()) << c.name << " without coEditing";
    column->SetOptions(column->Options() | coEditing);
    EXPECT_EQ(column->CanEdit(), c.editable) << c.name;
    EXPECT_FALSE(column->AcceptsKey(u' ')) << c.name;
    EXPECT_EQ(column->AcceptsKey(u'a'), c.startsOnLetterAndDigit) << c.name;
    EXPECT_EQ(column->AcceptsKey(u'5'), c.startsOnLetterAndDigit) << c.name;
    EXPECT_EQ((column->Options() & coShowTextFitHint) != 0, std::string(c.name) == "textual") << c.name;
  }
}

TEST(ColumnClasses, ATextualColumnKeepsTheArrowKeysForTheGrid) {
  TTextualColumn column;
  ASSERT_FALSE(column.Editor()->KeepArrowKeys());
  column.PrepareEditor();
  EXPECT_TRUE(column.Editor()->KeepArrowKeys());
  EXPECT_FALSE(column.Editor()->isVisible());
}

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

  TProgressColumn progress;
  progress.Assign(source);
  EXPECT_EQ(progress.Width(), 120);
  EXPECT_EQ(progress.CellKind(), TCellKind::Float) << "the class decides the cells";

  TProgressColumn bars;
  bars.SetMax(7);
  bars.SetProgressStyle(TProgressStyle::psCylinder);
  bars.SetShowText(true);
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
}

// --- The check box -----------------------------------------------------------

class CheckBoxTest : public ::testing::Test {
 protected:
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

  column.SetShowText(true);
  const QImage text = DrawCell(column, [](TColumnDisplay& d) { d.FloatValue = 100; });
  EXPECT_EQ(PixelAt(text, 42, 15), clGray) << "the frame moved 30 pixels right";
  EXPECT_TRUE(Ink(text.copy(12, 7, 30, 16)).isValid()) << "the percentage left of it";

  column.SetHideWhenEmpty(true);
  EXPECT_FALSE(Ink(DrawCell(column, [](TColumnDisplay& d) { d.FloatValue = 0; })).isValid());
  column.SetMax(0);
  EXPECT_EQ(PixelAt(DrawCell(column, [](TColumnDisplay& d) { d.FloatValue = 5; }), 44, 15), clWhite)
      << "a maximum of 0 shows an empty bar";
}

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

QImage Glyph(QRgb color) {
  QImage glyph(8, 8, QImage::Format_RGB32);
  glyph.fill(color);
  return glyph;
}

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
  column.SetStrecht(true);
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

TEST(ColumnClassesInAGrid, LookSettingsRepaintTheColumnOthersOnlyStore) {
  RecordingGrid grid;
  grid.resize(300, 200);
  grid.show();
  auto& progress = static_cast<TProgressColumn&>(grid.Columns().Add(std::make_unique<TProgressColumn>()));
  auto& rate = static_cast<TRateColumn&>(grid.Columns().Add(std::make_unique<TRateColumn>()));
  auto& graphic = static_cast<TGraphicColumn&>(grid.Columns().Add(std::make_unique<TGraphicColumn>()));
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
      {"graphic stretch", [&] { graphic.SetStrecht(true); }, true},
  };
  for (const Case& c : cases) {
    QApplication::processEvents();
    grid.invalidated.clear();
    c.change();
    EXPECT_EQ(!grid.invalidated.empty(), c.repaints) << c.setting;
  }
}

}  // namespace

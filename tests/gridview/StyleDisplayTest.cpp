/*
 * Draws grid header, footer, input, corner and filler cells through the three style displays and
 * checks the pixels, both with themes on and off. Each drawing builds a FakeColumn and FakeGrid,
 * applies one case's settings to them, creates a display for a style with MakeDisplay, hands it a
 * canvas and calls one Draw method. Two tests compare a whole sheet of cases with stored reference
 * pictures. The remaining tests check single behaviours: which styles invert a pressed header,
 * which track hot headers, when the sort arrow fits, the edges of corner and filler cells, and the
 * error a themed drawing raises while themes are off.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

#include "gridview/headers/StyleDisplays.h"
#include "gridview/painting/ThemesSupport.h"
#include "tests/platform/CanvasTestSupport.h"
#include "tests/support/gui/ReferencePicture.h"

namespace {

// Column double whose every getter returns its public field, so a case changes the drawing by
// assigning a field before the draw call; the defaults give an unsorted, left-justified "Name"
// header, a "Sum 12" footer and an empty input cell that accepts input.
struct FakeColumn : IStyledColumn {
  TColumnPartLook header{QStringLiteral("Name"), clBtnFace, QImage(), dmTextOnly};
  TColumnPartLook footer{QStringLiteral("Sum 12"), clWindow, QImage(), dmTextOnly};
  TFont font = TFont(TestFont(), clWindowText);
  TColor color = clWindow;
  TAlignment alignment = taLeftJustify;
  bool sorted = false;
  TSortKind sortKind = skAscending;
  QString inputText;
  QString inputCaption = QStringLiteral("(new)");
  bool canInput = true;

  TColumnPartLook HeaderLook() const override { return header; }
  TColumnPartLook FooterLook() const override { return footer; }
  TFont Font() const override { return font; }
  TColor Color() const override { return color; }
  TAlignment Alignment() const override { return alignment; }
  bool Sorted() const override { return sorted; }
  TSortKind SortKind() const override { return sortKind; }
  QString InputText() const override { return inputText; }
  QString InputCaption() const override { return inputCaption; }
  bool CanInput() const override { return canInput; }
};

// Grid double that marks a column pressed or hot by pointer identity, so only the exact FakeColumn
// object stored in `pressed` or `hot` counts.
struct FakeGrid : IStyledGrid {
  TColor color = RGB(245, 245, 245);
  const IStyledColumn* pressed = nullptr;
  const IStyledColumn* hot = nullptr;

  TColor Color() const override { return color; }
  // The address comparison means a copy of the column is never pressed, even with equal fields.
  bool HeaderPressed(const IStyledColumn& column) const override { return pressed == &column; }
  bool HeaderHot(const IStyledColumn& column) const override { return hot == &column; }
};

// Restores the switch the test main pinned.
class StyleDisplayTest : public ::testing::Test {
 protected:
  void TearDown() override { ThemeServices::SetThemesEnabled(true); }
};

enum class Style { Default, Flat, Old };

// Builds the display for one style over `grid`, which the display keeps for its queries; `Themed`
// is set after construction, so it must be set before any Draw call.
std::unique_ptr<TStyleDisplay> MakeDisplay(Style style, const IStyledGrid& grid, bool themed) {
  std::unique_ptr<TStyleDisplay> display;
  switch (style) {
    case Style::Default:
      display = std::make_unique<TDefaultStyleDisplay>(grid);
      break;
    case Style::Flat:
      display = std::make_unique<TFlatStyleDisplay>(grid);
      break;
    case Style::Old:
      display = std::make_unique<TOldStyleDisplay>(grid);
      break;
  }
  display->Themed = themed;
  return display;
}

// A glyph on a lime field, which its bottom-left pixel makes transparent.
QImage KeyedGlyph() {
  QImage glyph(10, 10, QImage::Format_RGB32);
  // The whole field is lime and only the 6 x 6 block from 2 to 7 is navy, so the bottom-left pixel
  // (0, 9) stays lime and lime becomes the transparent colour.
  glyph.fill(qRgb(0, 255, 0));
  for (int y = 2; y < 8; ++y) {
    for (int x = 2; x < 8; ++x) glyph.setPixel(x, y, qRgb(0, 0, 128));
  }
  return glyph;
}

// A red dot whose edge fades out.
QImage AlphaGlyph() {
  // ARGB32 so the per-pixel alpha survives, unlike the RGB32 keyed glyph.
  QImage glyph(12, 12, QImage::Format_ARGB32);
  for (int y = 0; y < 12; ++y) {
    for (int x = 0; x < 12; ++x) {
      // Distance from the centre (5.5, 5.5): pixel (5, 5) is about 0.71 away and opaque, (1, 5)
      // about 4.53 away and gets alpha 128, and corner (0, 0) about 7.78 away and fully
      // transparent.
      const double d = std::hypot(x - 5.5, y - 5.5);
      glyph.setPixel(x, y, qRgba(200, 0, 0, d < 4 ? 255 : d < 6 ? 128 : 0));
    }
  }
  return glyph;
}

// Every sheet cell is 84 x 18, with a 4-pixel gap between cells and around the sheet.
constexpr int kCellWidth = 84;
constexpr int kCellHeight = 18;
constexpr int kGap = 4;

// One cell of the sheet: how the column and grid are set before drawing.
using HeaderCase = std::function<void(FakeColumn&, FakeGrid&)>;
using CellCase = std::function<void(TStyleDisplay&, FakeColumn&, const TRect&)>;

// Per style a row of headers (normal, hot, pressed, sorted up and down,
// glyph and caption, glyph only, a caption too long for its arrow, the
// corner and the filler) and a row of footers and input cells.
QImage HeaderSheet(bool themed) {
  // Eight header cases, drawn left to right; each starts from a fresh default column and grid.
  const HeaderCase headers[] = {
      [](FakeColumn&, FakeGrid&) {},
      [](FakeColumn& c, FakeGrid& g) { g.hot = &c; },
      [](FakeColumn& c, FakeGrid& g) { g.pressed = &c; },
      [](FakeColumn& c, FakeGrid&) { c.sorted = true; },
      [](FakeColumn& c, FakeGrid&) {
        c.sorted = true;
        c.sortKind = skDescending;
      },
      [](FakeColumn& c, FakeGrid& g) {
        c.header = {QStringLiteral("Key"), clBtnFace, KeyedGlyph(), dmTextAndImage};
        c.sorted = true;
        g.pressed = &c;
      },
      [](FakeColumn& c, FakeGrid&) {
        c.header = {QStringLiteral("Key"), clBtnFace, AlphaGlyph(), dmImageOnly};
        c.sorted = true;
        c.sortKind = skDescending;
      },
      [](FakeColumn& c, FakeGrid&) {
        c.header.Caption = QStringLiteral("Far too long a caption");
        c.header.Color = clInfoBk;
        c.sorted = true;
      },
  };
  // Eight footer and input-cell cases for the second row of each style; DrawInputCell's two flags
  // vary between cases, and the last case turns input off.
  const CellCase cells[] = {
      [](TStyleDisplay& d, FakeColumn& c, const TRect& r) { d.DrawFooterContent(c, r, false); },
      [](TStyleDisplay& d, FakeColumn& c, const TRect& r) { d.DrawFooterContent(c, r, true); },
      [](TStyleDisplay& d, FakeColumn& c, const TRect& r) {
        c.footer = {QStringLiteral("Avg"), clInfoBk, KeyedGlyph(), dmTextAndImage};
        d.DrawFooterContent(c, r, false);
      },
      [](TStyleDisplay& d, FakeColumn& c, const TRect& r) { d.DrawInputCell(c, r, false, true); },
      [](TStyleDisplay& d, FakeColumn& c, const TRect& r) {
        c.inputText = QStringLiteral("typed");
        c.alignment = taRightJustify;
        d.DrawInputCell(c, r, true, true);
      },
      [](TStyleDisplay& d, FakeColumn& c, const TRect& r) {
        c.inputText = QStringLiteral("typed");
        d.DrawInputCell(c, r, false, true);
      },
      [](TStyleDisplay& d, FakeColumn& c, const TRect& r) {
        c.inputText = QStringLiteral("typed");
        d.DrawInputCell(c, r, true, false);
      },
      [](TStyleDisplay& d, FakeColumn& c, const TRect& r) {
        c.canInput = false;
        d.DrawInputCell(c, r, true, true);
      },
  };
  // Eight header cases plus two columns for the corner with filler and the filler alone.
  constexpr int columns = 10;
  // 4 + 10 * (84 + 4) = 884 pixels wide; two rows per style for three styles give 4 + 6 * 22 = 136
  // pixels high.
  const int width = kGap + columns * (kCellWidth + kGap);
  const int height = kGap + 6 * (kCellHeight + kGap);
  return Paint(width, height, [&](Canvas& canvas) {
    int y = kGap;
    for (const Style style : {Style::Default, Style::Flat, Style::Old}) {
      int x = kGap;
      for (const HeaderCase& setUp : headers) {
        FakeColumn column;
        FakeGrid grid;
        setUp(column, grid);
        // A new display per case, because the display is built over the case's own grid and the
        // pressed or hot state lives there.
        const auto display = MakeDisplay(style, grid, themed);
        display->SetCanvas(canvas);
        display->DrawHeader(column, Bounds(x, y, kCellWidth, kCellHeight));
        x += kCellWidth + kGap;
      }
      FakeGrid grid;
      const auto display = MakeDisplay(style, grid, themed);
      display->SetCanvas(canvas);
      // The corner is only 12 wide, and a filler starting 16 pixels further in takes the rest of
      // the same sheet cell, so corner and filler show side by side.
      display->DrawCornerCell(Bounds(x, y, 12, kCellHeight));
      display->DrawHeaderFiller(Bounds(x + 16, y, kCellWidth - 16, kCellHeight));
      x += kCellWidth + kGap;
      display->DrawHeaderFiller(Bounds(x, y, kCellWidth, kCellHeight));
      y += kCellHeight + kGap;
      x = kGap;
      // These cells reuse the display from the corner row, whose grid has no pressed or hot
      // column; each case still gets a fresh column.
      for (const CellCase& draw : cells) {
        FakeColumn column;
        draw(*display, column, Bounds(x, y, kCellWidth, kCellHeight));
        x += kCellWidth + kGap;
      }
      y += kCellHeight + kGap;
    }
  });
}

// Themes are off for the classic sheet and on for the themed one; each must match its stored
// picture.
TEST_F(StyleDisplayTest, ClassicSheetMatchesItsReference) {
  ExpectMatchesReference(HeaderSheet(false),
                         QStringLiteral(VEXOR_GRIDVIEW_TEST_DIR "/reference/HeaderStylesClassic.png"));
}

TEST_F(StyleDisplayTest, ThemedSheetMatchesItsReference) {
  ExpectMatchesReference(HeaderSheet(true),
                         QStringLiteral(VEXOR_GRIDVIEW_TEST_DIR "/reference/HeaderStylesThemed.png"));
}

// One header drawn by a display; `press` and `hover` set the grid's state.
QImage Header(Style style, bool themed, bool press, bool hover, int width = 60) {
  return Paint(width, kCellHeight, [&](Canvas& canvas) {
    FakeColumn column;
    FakeGrid grid;
    if (press) grid.pressed = &column;
    if (hover) grid.hot = &column;
    const auto display = MakeDisplay(style, grid, themed);
    display->SetCanvas(canvas);
    display->DrawHeader(column, Rect(0, 0, width, kCellHeight));
  });
}

// True when every pixel except those in the last column and last row is the RGB inverse of the
// normal one; XOR with 0xFFFFFF flips red, green and blue, e.g. 0xF0F0F0 becomes 0x0F0F0F.
bool InvertedInside(const QImage& normal, const QImage& pressed) {
  for (int y = 0; y < normal.height() - 1; ++y) {
    for (int x = 0; x < normal.width() - 1; ++x) {
      if ((PixelAt(normal, x, y) ^ 0xFFFFFF) != PixelAt(pressed, x, y)) return false;
    }
  }
  return true;
}

TEST_F(StyleDisplayTest, PressedHeaderInvertedOnlyWhereTheStyleSaysSo) {
  struct Case {
    Style style;
    bool themed;
    bool inverted;
  };
  // Expected inversion per style and theme: only the unthemed Default and the Old style invert,
  // and Old does so even themed.
  const Case cases[] = {{Style::Default, false, true},
                        {Style::Default, true, false},
                        {Style::Old, false, true},
                        {Style::Old, true, true},
                        {Style::Flat, false, false}};
  for (const Case& c : cases) {
    const QImage normal = Header(c.style, c.themed, false, false);
    const QImage pressed = Header(c.style, c.themed, true, false);
    EXPECT_EQ(InvertedInside(normal, pressed), c.inverted)
        << "style " << static_cast<int>(c.style) << " themed " << c.themed;
    // The bottom-right pixel matches in every case, inverted or not.
    EXPECT_EQ(PixelAt(pressed, 59, 17), PixelAt(normal, 59, 17)) << "the last column and row stay";
  }
  // The themed Default header does not invert, yet its pressed image still differs from the normal
  // one.
  const QImage themedNormal = Header(Style::Default, true, false, false);
  EXPECT_NE(Header(Style::Default, true, true, false), themedNormal) << "themed pressed state of its own";
}

TEST_F(StyleDisplayTest, HotHeadersOnlyWithTheThemedDefaultStyle) {
  FakeGrid grid;
  // Hot tracking is reported only by the themed Default display; pressed inversion by the unthemed
  // Default and by the Old display even when themed; the Flat display reports neither.
  EXPECT_EQ(MakeDisplay(Style::Default, grid, true)->GetFeatures(), sfHotTracking);
  EXPECT_EQ(MakeDisplay(Style::Default, grid, false)->GetFeatures(), sfPressedInversion);
  EXPECT_EQ(MakeDisplay(Style::Old, grid, true)->GetFeatures(), sfPressedInversion);
  EXPECT_EQ(MakeDisplay(Style::Flat, grid, true)->GetFeatures(), 0);
  // Hovering changes the themed Default header's pixels and leaves the unthemed one unchanged.
  EXPECT_NE(Header(Style::Default, true, false, true), Header(Style::Default, true, false, false));
  EXPECT_EQ(Header(Style::Default, false, false, true), Header(Style::Default, false, false, false));
}

TEST_F(StyleDisplayTest, SortArrowOnlyWhereItFits) {
  // Draws one Default-style header of the given width and caption, sorted or not, on an otherwise
  // default column and grid.
  const auto sorted = [](int width, const QString& caption, bool sortedColumn) {
    return Paint(width, kCellHeight, [&](Canvas& canvas) {
      FakeColumn column;
      column.header.Caption = caption;
      column.sorted = sortedColumn;
      FakeGrid grid;
      TDefaultStyleDisplay display(grid);
      display.SetCanvas(canvas);
      display.DrawHeader(column, Rect(0, 0, width, kCellHeight));
    });
  };
  // Grows the caption "W", "Wi", "Wii", ... with the test font until it measures at least 40
  // pixels.
  QString forty = QStringLiteral("W");
  {
    QImage probe(1, 1, QImage::Format_RGB32);
    QPainter painter(&probe);
    Canvas canvas(painter);
    canvas.Font = TFont(TestFont());
    while (canvas.TextWidth(forty) < 40) forty += QLatin1Char('i');
  }
  // A 30-pixel header cannot fit a 40-pixel caption and an arrow, so the sorted and unsorted
  // images are equal; at 120 wide the arrow is drawn and they differ.
  EXPECT_EQ(sorted(30, forty, true), sorted(30, forty, false)) << "30 wide with a 40-pixel caption: no arrow";
  EXPECT_NE(sorted(120, forty, true), sorted(120, forty, false));
}

TEST_F(StyleDisplayTest, CornerAndFillerCells) {
  FakeGrid grid;
  // A grid colour that an unthemed filler should copy exactly, so a match at the centre pixel
  // shows the filler was filled with it.
  grid.color = RGB(1, 2, 3);
  const auto cell = [&grid](Style style, bool themed, bool filler) {
    return Paint(20, kCellHeight, [&](Canvas& canvas) {
      const auto display = MakeDisplay(style, grid, themed);
      display->SetCanvas(canvas);
      if (filler) {
        display->DrawHeaderFiller(Rect(0, 0, 20, kCellHeight));
      } else {
        display->DrawCornerCell(Rect(0, 0, 20, kCellHeight));
      }
    });
  };
  for (const Style style : {Style::Default, Style::Flat, Style::Old}) {
    // (10, 9) is the middle of the 20 x 18 cell, away from any edge.
    EXPECT_EQ(PixelAt(cell(style, false, true), 10, 9), RGB(1, 2, 3)) << "unthemed fillers take the grid's colour";
  }
  EXPECT_NE(PixelAt(cell(Style::Default, true, true), 10, 9), RGB(1, 2, 3)) << "the themed filler is drawn";
  // The unthemed Default corner is raised: highlight at the top-left pixel, shadow at the
  // bottom-right.
  const QImage raised = cell(Style::Default, false, false);
  EXPECT_EQ(PixelAt(raised, 0, 0), ColorToRGB(clBtnHighlight));
  EXPECT_EQ(PixelAt(raised, 19, 17), ColorToRGB(clBtnShadow));
  // The Old style's corner ends in the window-frame colour at the bottom-right.
  EXPECT_EQ(PixelAt(cell(Style::Old, false, false), 19, 17), ColorToRGB(clWindowFrame));
  // The flat corner has grey-text right and bottom edges and a button-face top-left.
  const QImage flat = cell(Style::Flat, false, false);
  EXPECT_EQ(PixelAt(flat, 19, 0), ColorToRGB(clGrayText));
  EXPECT_EQ(PixelAt(flat, 0, 17), ColorToRGB(clGrayText));
  EXPECT_EQ(PixelAt(flat, 19, 17), ColorToRGB(clGrayText));
  EXPECT_EQ(PixelAt(flat, 0, 0), ColorToRGB(clBtnFace));
}

TEST_F(StyleDisplayTest, NoThemesIsSilentAThemedDrawingWithoutThemIsAnError) {
  // With themes off, an unthemed header, even pressed and hot, draws without error, but a themed
  // display throws a std::exception whose message is "Error in Themes".
  ThemeServices::SetThemesEnabled(false);
  EXPECT_FALSE(ThemesAvailable());
  EXPECT_NO_THROW(Header(Style::Default, false, true, true));
  try {
    Header(Style::Default, true, false, false);
    ADD_FAILURE() << "no exception";
  } catch (const std::exception& error) {
    EXPECT_STREQ(error.what(), "Error in Themes");
  }
  // Themes are turned back on here as well as in TearDown, so ThemesAvailable can be checked to
  // follow the switch in both directions.
  ThemeServices::SetThemesEnabled(true);
  EXPECT_TRUE(ThemesAvailable());
}

}  // namespace

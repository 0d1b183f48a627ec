/*
 * Pixel tests of how the grid paints. The fixture builds a five-row layer table in a shown, active
 * window. Each test then changes focus, options, handlers or geometry, grabs the viewport and
 * checks single pixels, whole rectangles or a stored reference against the colours it expects.
 * Helpers compare rectangles pixel by pixel, draw a theme element over a copy of a picture, count
 * the ink of a colour in a cell, and render the client over magenta so that unpainted pixels show.
 * Tests that check repainting call Forget() first, so only the regions invalidated by the step
 * under test are examined.
 */
#include <QApplication>
#include <QLineEdit>
#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "fixtures/gridview/DataTableGrid.h"
#include "gridview/core/ColorMixing.h"
#include "gridview/editors/TextualEditor.h"
#include "gridview/painting/DrawProvider.h"
#include "gridview/painting/GraphicsProvider.h"
#include "platform/QtColors.h"
#include "platform/ThemeServices.h"
#include "tests/gridview/RecordingGrid.h"
#include "tests/platform/CanvasTestSupport.h"
#include "tests/support/gui/ReferencePicture.h"

namespace {

// The layer table's grid; the painting state that the selection and
// editing code keeps can be set from here.
class LayerGrid : public RecordingGrid {
 public:
  // Writes the base class's edit-cell and column-sizing fields directly, so a paint can be checked
  // in those states without driving the editor or a drag.
  void SetEditCell(TGridCoord cell) { editCell_ = cell; }
  void SetColumnSizing(bool sizing) { columnSizing_ = sizing; }
};

// Column indices of the layer table: the running number, the boolean check box and the layer name.
constexpr int kNumber = 0, kVisible = 1, kName = 2;

// The layer table with five layers, the third one selected and current, the
// name of the third and fourth coloured by the application.
class GridPaintingTest : public ::testing::Test {
 protected:
  // Widths of 30 + 50 + 120 = 200 pixels stay narrower than the 260-pixel window, which leaves a
  // strip right of the columns. Even rows get a checked box. Row 2 is both selected and yellow, so
  // the tests see the selection override a cell's own colour, while row 3 shows the plain yellow.
  void SetUp() override {
    SetUpAsDataTable(grid, LayersTable);
    grid.Columns().Items(kNumber).SetWidth(30);
    grid.Columns().Items(kVisible).SetWidth(50);
    grid.Columns().Items(kName).SetWidth(120);
    grid.resize(260, 150);
    grid.AddRows(5);
    for (int row = 0; row < 5; ++row) {
      grid.SetCellText(kName, row, "Layer " + std::to_string(row + 1));
      grid.CellObject(kVisible, row).SetAsBoolean(row % 2 == 0);
    }
    grid.CellObject(kName, 2).SetColor(clYellow);
    grid.CellObject(kName, 3).SetColor(clYellow);
    grid.SetRowSelected(2, true);
    grid.SetCurrentRow(2);
    grid.show();
    grid.activateWindow();
    // Focus-dependent colours can only be checked once the window is active, so the fixture stops
    // here if activation never comes.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&grid));
  }
  // ThemeServices is switched through a static call, so a test that turns themes off would
  // otherwise leave them off for the tests that follow.
  void TearDown() override { ThemeServices::SetThemesEnabled(true); }

  // Widget focus only counts inside the active window, so the window is activated before setFocus.
  // QTRY_VERIFY keeps processing events until Focused() reports true.
  void Focus() {
    grid.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&grid));
    grid.setFocus();
    QTRY_VERIFY(grid.Focused());
  }
  // Activating the separate line edit takes activation away from the grid's window. The wait ends
  // only once the grid reports that it has lost focus.
  void Unfocus() {
    other.show();
    other.activateWindow();
    QTRY_VERIFY(!grid.Focused());
  }
  // Grabs only the viewport, so picture coordinates match the client coordinates that CellRect and
  // Geometry return.
  QImage Picture() { return grid.viewport()->grab().toImage(); }
  // A point well inside the cell, right of any text.
  TPoint Inside(int col, int row) const {
    // Offsets 4 and 3 keep the point left of the grid line at r.Right and below the frame on the
    // row's top.
    const TRect r = grid.CellRect(col, row);
    return {r.Right - 4, r.Top + 3};
  }
  static TColor At(const QImage& image, TPoint p) { return PixelAt(image, p.X, p.Y); }
  // Pending paints and invalidations are handled first, then the recorded list is cleared. A later
  // check therefore sees only what the next step invalidates.
  void Forget() {
    QApplication::processEvents();
    grid.invalidated.clear();
  }

  LayerGrid grid;
  QLineEdit other;
};

// What the theme draws for an element on a rectangle of a picture.
QImage Themed(QImage picture, const TRect& rect, std::string_view themeClass, int part, int state) {
  QPainter painter(&picture);
  Canvas canvas(painter);
  ThemeServices::DrawThemedBackground(canvas, rect, themeClass, part, state);
  return picture;
}

// Right and Bottom are exclusive. Pixels are compared as raw values, so any channel difference
// fails.
bool SamePixels(const QImage& a, const QImage& b, const TRect& r) {
  for (int y = r.Top; y < r.Bottom; ++y) {
    for (int x = r.Left; x < r.Right; ++x) {
      if (a.pixel(x, y) != b.pixel(x, y)) return false;
    }
  }
  return true;
}

TEST_F(GridPaintingTest, FocusedSelectionIsAQuarterOfTheHighlightInTheGridColourOverCellColours) {
  Focus();
  const QImage image = Picture();
  const TColor blend = MixColors(kTableColor, clHighlight, 0.25);
  // 0.25 x (10, 36, 106) + 0.75 x 245, rounded.
  EXPECT_EQ(blend, RGB(186, 193, 210));
  // The number column of row 2 is blended too, so the selection covers the whole row. The yellow
  // name of row 2 is replaced by the blend, while row 3 keeps its yellow.
  EXPECT_EQ(At(image, Inside(kNumber, 2)), blend);
  EXPECT_EQ(At(image, Inside(kName, 2)), blend);
  EXPECT_EQ(At(image, Inside(kName, 3)), ColorToRGB(clYellow));
  EXPECT_EQ(At(image, Inside(kName, 1)), kTableColor);
  EXPECT_EQ(grid.GetCellTextColor(kName, 2), clHighlightText);
  EXPECT_EQ(grid.GetCellTextColor(kName, 1), clWindowText);

  // Grid lines right of and under every cell.
  const TRect cell = grid.CellRect(kVisible, 0);
  // The pixel column at cell.Right and the pixel row at cell.Bottom are the grid lines, so
  // CellRect reaches up to the lines.
  EXPECT_EQ(At(image, {cell.Right, cell.Top + 5}), ColorToRGB(clBtnFace));
  EXPECT_EQ(At(image, {cell.Left + 5, cell.Bottom}), ColorToRGB(clBtnFace));

  // The solid frame around the current row, from the data area's left to
  // the end of the columns less the grid line.
  const TRect row = grid.Geometry().RowRect(2);
  // With 200 pixels of columns, right = 199 is the last grid line and the frame's right edge is at
  // 198. Bottom is the row's grid line, so the frame's lower edge lies one pixel above it.
  const int right = grid.Columns().TotalWidth() - 1;
  const int bottom = row.Bottom - 1;
  const TColor highlight = ColorToRGB(clHighlight);
  // Samples the left, right, top and bottom edges of the frame. x = 40 lies in the check box
  // column, which spans pixels 30 to 79.
  for (const TPoint p : {TPoint{0, row.Top + 5}, TPoint{right - 1, row.Top + 5}, TPoint{40, row.Top},
                         TPoint{40, bottom - 1}}) {
    EXPECT_EQ(At(image, p), highlight) << p.X << ", " << p.Y;
  }
  EXPECT_EQ(At(image, {right, row.Top + 5}), ColorToRGB(clBtnFace)) << "the grid line stays";
}

TEST_F(GridPaintingTest, UnfocusedSelectionIsButtonFaceWithoutAFocusFrame) {
  Focus();
  // Clears the invalidations caused by focusing, so only those caused by losing focus are summed
  // below.
  Forget();
  Unfocus();
  // The selected row repaints in its new colours.
  QRegion repainted;
  for (const QRegion& r : grid.invalidated) repainted += r;
  const TRect row = grid.Geometry().RowRect(2);
  // Containing the whole row rectangle shows that losing focus invalidates the entire selected
  // row, not just part of it.
  EXPECT_TRUE(repainted.contains(QRect(row.Left, row.Top, row.Width(), row.Height())));
  const QImage image = Picture();
  EXPECT_EQ(At(image, Inside(kNumber, 2)), ColorToRGB(clBtnFace));
  EXPECT_EQ(At(image, Inside(kName, 2)), ColorToRGB(clBtnFace));
  EXPECT_EQ(At(image, Inside(kName, 3)), ColorToRGB(clYellow));
  // x = 0 is where the focused frame's left edge was drawn; unfocused, it shows the cell's button
  // face.
  EXPECT_EQ(At(image, {0, grid.Geometry().RowTop(2) + 5}), ColorToRGB(clBtnFace));
  EXPECT_EQ(grid.GetCellTextColor(kName, 2), clWindowText);
}

TEST_F(GridPaintingTest, WithoutAlphaBlendingTheFocusFrameIsDottedAndInverts) {
  // An options value of 0 clears every appearance option, alpha blending included, so the
  // selection is painted in solid highlight.
  grid.SetAppearanceOptions(0);
  Focus();
  const QImage image = Picture();
  const int top = grid.Geometry().RowTop(2);
  const TColor highlight = ColorToRGB(clHighlight);
  // XOR with 0xFFFFFF flips each of the three channels of the RGB value.
  const TColor inverted = highlight ^ 0xFFFFFF;
  EXPECT_EQ(At(image, {40, top + 5}), highlight);
  for (int x = 40; x < 44; ++x) {
    // The dots follow pixel parity. With top = 44, for example, x = 40 gives 84, which is even and
    // therefore inverted, and x = 41 keeps the highlight.
    EXPECT_EQ(At(image, {x, top}), (x + top) % 2 == 0 ? inverted : highlight) << x;
  }
}

TEST_F(GridPaintingTest, PostDrawComesLastOverEverything) {
  int paints = 0;
  // The single grab must call the handler exactly once. Its lime square has to survive every other
  // drawing step.
  grid.OnPostDraw = [&](TCustomGridViewControl&, Canvas& canvas) {
    ++paints;
    canvas.FillRect(Rect(0, 0, 4, 4), clLime);
  };
  const QImage image = Picture();
  EXPECT_EQ(paints, 1);
  EXPECT_EQ(At(image, {1, 1}), ColorToRGB(clLime));
  // Rect(0, 0, 4, 4) fills pixels 0 to 3, so (5, 5) lies outside the square.
  EXPECT_NE(At(image, {5, 5}), ColorToRGB(clLime));
}

TEST_F(GridPaintingTest, InputRowFooterAndIndicatorCornersBesideTheColumns) {
  // Themes are off so that the expected button faces are the classic ones painted below.
  ThemeServices::SetThemesEnabled(false);
  grid.SetOptions(grid.Options() | goInput | goFooter | goIndicator);
  const QImage image = Picture();
  const TGridGeometry geometry = grid.Geometry();
  // The columns start after the indicator, so the strips right of the columns begin at the
  // indicator width plus the total column width.
  const int right = TGridGeometry::kIndicatorWidth + grid.Columns().TotalWidth();
  const int width = grid.viewport()->width();
  const TRect input = Rect(right, geometry.InputRect().Top, width, geometry.InputRect().Bottom);
  const TRect footer = Rect(right, geometry.FooterRect().Top, width, geometry.FooterRect().Bottom);
  const TRect header = Rect(0, 0, TGridGeometry::kIndicatorWidth, grid.HeaderSize());
  const TRect inputCorner = Rect(0, input.Top, TGridGeometry::kIndicatorWidth, input.Bottom);
  const TRect footerCorner = Rect(0, footer.Top, TGridGeometry::kIndicatorWidth, footer.Bottom);
  // The expected picture is painted with the same provider calls. It is compared only inside the
  // five rectangles, because everything else on it is left blank.
  const QImage expected = Paint(image.width(), image.height(), [&](Canvas& canvas) {
    TGraphicsProvider::DrawButtonFace(canvas, input, false);
    TGraphicsProvider::DrawButtonFace(canvas, footer, false);
    TGraphicsProvider::DrawButtonFace(canvas, header, false);
    TGraphicsProvider::DrawButtonFace(canvas, footerCorner, false);
    canvas.FillRect(inputCorner, kTableColor);
  });
  for (const TRect& r : {input, footer, header, footerCorner, inputCorner}) {
    EXPECT_TRUE(SamePixels(image, expected, r)) << r.Left << ", " << r.Top;
  }
}

// In the input row only the current column's cell is highlighted.
TEST_F(GridPaintingTest, TheInputRowHighlightsTheCurrentColumnsCell) {
  // The input row is made active and the current column is moved within the current row. The
  // checks then follow the highlight from the name cell to the number cell.
  grid.SetOptions(grid.Options() | goInput);
  Focus();
  grid.SetInputRowActive(true);
  grid.SelectCell(kName, grid.CurrentRow(), 0);
  const int top = grid.Geometry().InputRect().Top + 3;
  const TColor highlight = ColorToRGB(clHighlight);
  QImage image = Picture();
  // Pixels are taken three pixels inside each input-row cell, away from the grid lines.
  EXPECT_EQ(At(image, {grid.CellRect(kName, 0, gpInput).Left + 3, top}), highlight);
  EXPECT_NE(At(image, {grid.CellRect(kNumber, 0, gpInput).Left + 3, top}), highlight);
  grid.SelectCell(kNumber, grid.CurrentRow(), 0);
  image = Picture();
  EXPECT_NE(At(image, {grid.CellRect(kName, 0, gpInput).Left + 3, top}), highlight);
  EXPECT_EQ(At(image, {grid.CellRect(kNumber, 0, gpInput).Left + 3, top}), highlight);
}

TEST_F(GridPaintingTest, AnEditorInsideTheGridKeepsItFocused) {
  // The editor is a child of the viewport. Focus inside it must still count as grid focus, so the
  // selection keeps the focused blend rather than turning to button face.
  TTextualEditor editor(grid.viewport());
  editor.show();
  editor.setFocus();
  QTRY_VERIFY(editor.hasFocus());
  EXPECT_TRUE(grid.Focused());
  EXPECT_EQ(At(Picture(), Inside(kName, 2)), MixColors(kTableColor, clHighlight, 0.25));
}

TEST_F(GridPaintingTest, SelectionColoursFollowTheAppearanceOptions) {
  struct Case {
    TAppearanceOptions options;
    bool focused;
    TColor selected;
  };
  // Each case builds on the state left by the one before it: cases 3 and 4 unfocus, while cases 1,
  // 2 and 5 focus again.
  const Case cases[] = {
      {aoAlphaBlendedSelection, true, MixColors(kTableColor, clHighlight, 0.25)},
      {0, true, clHighlight},
      {aoAlphaBlendedSelection, false, clBtnFace},
      {aoHideSelection, false, clYellow},  // the cell's own colour
      {aoHideSelection, true, clHighlight},
  };
  for (const Case& c : cases) {
    grid.SetAppearanceOptions(c.options);
    if (c.focused) {
      Focus();
    } else {
      Unfocus();
    }
    // With hide selection and no focus, the selected cell shows its own yellow. When focused, it
    // shows solid highlight.
    EXPECT_EQ(grid.GetCellBackground(kName, 2), c.selected) << int(c.options) << " " << c.focused;
    // Row 3 is not selected, so it keeps its yellow under every option set.
    EXPECT_EQ(grid.GetCellBackground(kName, 3), clYellow);
  }
}

// The pixels of the cell's inside that differ from its background, and
// how many of them are of the colour (give or take antialiasing).
struct Ink {
  int pixels = 0;
  int inColour = 0;
};
// The cell is inset by two pixel rows and one pixel column on each side, which skips the grid
// lines and the focus frame.
Ink InkIn(const QImage& image, const TRect& cell, TColor background, TColor colour) {
  const QColor want = ToQColor(colour);
  Ink ink;
  for (int y = cell.Top + 2; y < cell.Bottom - 2; ++y) {
    for (int x = cell.Left + 1; x < cell.Right - 1; ++x) {
      if (PixelAt(image, x, y) == background) continue;
      ++ink.pixels;
      const QColor c(image.pixel(x, y));
      // The distance is the sum of the channel differences. Against pure red, (240, 10, 10) gives
      // 35 and counts, while (230, 20, 20) gives 65 and does not.
      const int distance = std::abs(c.red() - want.red()) + std::abs(c.green() - want.green()) +
                           std::abs(c.blue() - want.blue());
      if (distance < 60) ++ink.inColour;
    }
  }
  return ink;
}

// The text of a selected row is in HighlightedTextColor, whose change
// repaints the selection; bold with aoBoldTextSelection. aoHideFocus
// leaves the focus frame out.
TEST_F(GridPaintingTest, SelectedTextColourBoldnessAndTheFocusFrameFollowTheOptions) {
  Focus();
  Forget();
  // Changing the highlighted text colour must invalidate the selected row, as checked below.
  grid.SetHighlightedTextColor(clRed);
  QRegion repainted;
  for (const QRegion& r : grid.invalidated) repainted += r;
  const TRect row = grid.Geometry().RowRect(2);
  EXPECT_TRUE(repainted.contains(QRect(row.Left, row.Top, row.Width(), row.Height())));

  struct Case {
    TAppearanceOptions options;
    bool bold;
    bool frame;
  };
  const Case cases[] = {
      {aoAlphaBlendedSelection, false, true},
      {aoAlphaBlendedSelection | aoBoldTextSelection, true, true},
      {aoAlphaBlendedSelection | aoHideFocus, false, false},
  };
  // The background is the focused blend, so any non-blend pixel in the selected name cell is text.
  const TColor background = MixColors(kTableColor, clHighlight, 0.25);
  // Filled by the first case, the plain option set, so the bold case that follows has a count to
  // exceed. Reordering the cases would break this.
  int plainInk = 0;
  for (const Case& c : cases) {
    grid.SetAppearanceOptions(c.options);
    const QImage image = Picture();
    const Ink selected = InkIn(image, grid.CellRect(kName, 2), background, clRed);
    const Ink other = InkIn(image, grid.CellRect(kName, 1), kTableColor, clRed);
    ASSERT_GT(selected.pixels, 0) << int(c.options);
    // More than half of the ink must lie near red, which leaves room for antialiased edge pixels.
    EXPECT_GT(selected.inColour * 2, selected.pixels) << int(c.options);
    // Row 1 is not selected, so its text must show no red at all.
    EXPECT_EQ(other.inColour, 0) << int(c.options);
    if (c.options == aoAlphaBlendedSelection) plainInk = selected.pixels;
    if (c.bold) {
      EXPECT_GT(selected.pixels, plainInk) << int(c.options);
    }
    // x = 0 on the current row lies on the frame's left edge, so it is highlight only when the
    // frame is drawn.
    EXPECT_EQ(At(image, {0, row.Top + 5}) == ColorToRGB(clHighlight), c.frame) << int(c.options);
  }
}

// Rows measured by OnMeasuringRowHeight: painted, hit and counted at the
// heights the handler gives.
TEST_F(GridPaintingTest, RowsTakeTheHeightsTheHandlerMeasures) {
  // Only row 1 is changed; every other row keeps the height the handler is given.
  grid.OnMeasuringRowHeight = [](TCustomGridViewControl&, int row, int& height) {
    if (row == 1) height = 40;
  };
  grid.SetRowSelected(2, false);
  grid.SetRowSelected(1, true);
  grid.SetCurrentRow(1);
  Focus();
  const TRect row1 = grid.Geometry().RowRect(1);
  EXPECT_EQ(grid.CellRect(kName, 1).Height(), 40);
  // Row 2 starts at row 1's bottom, so the 40-pixel row shifts every row below it.
  EXPECT_EQ(grid.CellRect(kName, 2).Top, row1.Bottom);
  // y = row1.Top + 35 still falls in row 1 only because of the measured height.
  EXPECT_EQ(grid.CellAtPoint({grid.CellRect(kName, 1).Left + 5, row1.Top + 35}), (TGridCoord{kName, 1}));
  EXPECT_EQ(grid.CellAtPoint({grid.CellRect(kName, 1).Left + 5, row1.Bottom + 3}), (TGridCoord{kName, 2}));
  const QImage image = Picture();
  const TColor selected = MixColors(kTableColor, clHighlight, 0.25);
  const int x = grid.CellRect(kName, 1).Right - 4;
  EXPECT_EQ(At(image, {x, row1.Top + 35}), selected);
  // Row 2 is no longer selected here, so below row 1 the plain yellow of row 2 appears.
  EXPECT_EQ(At(image, {x, row1.Bottom + 5}), ColorToRGB(clYellow));
  EXPECT_EQ(At(image, {x, grid.CellRect(kName, 4).Top + 5}), kTableColor);
  // Removing the tall row frees space, so more rows fit once the handler is cleared.
  const int unmeasured = grid.VisibleRowCount();
  grid.OnMeasuringRowHeight = nullptr;
  EXPECT_GT(grid.VisibleRowCount(), unmeasured);
}

TEST_F(GridPaintingTest, ClassicCheckBoxesWithTheirTick) {
  ThemeServices::SetThemesEnabled(false);
  const QImage image = Picture();
  const TRect box0 = PlaceCheckBox(grid.CellRect(kVisible, 0), grid.Columns().Items(kVisible));
  // The classic box is 11 pixels wide. Its corner pixels are at offsets 0 and 10.
  ASSERT_EQ(box0.Width(), 11);
  const int x = box0.Left, y = box0.Top;
  EXPECT_EQ(At(image, {x, y}), ColorToRGB(clBtnShadow));
  EXPECT_EQ(At(image, {x + 10, y + 10}), ColorToRGB(clBtnShadow));
  EXPECT_EQ(At(image, {x + 2, y + 2}), ColorToRGB(clWindow));
  // Three strokes (x+2, y+4) - (x+4, y+6) - (x+9, y+1), one below the other;
  // each stroke's last point stays undrawn.
  for (const TPoint p : {TPoint{x + 2, y + 4}, TPoint{x + 3, y + 5}, TPoint{x + 4, y + 6}, TPoint{x + 8, y + 2},
                         TPoint{x + 2, y + 6}, TPoint{x + 4, y + 8}, TPoint{x + 8, y + 4}}) {
    EXPECT_EQ(At(image, p), ColorToRGB(clWindowText)) << p.X - x << ", " << p.Y - y;
  }
  // (x+9, y+1) is the first stroke's undrawn end point. (x+4, y+9) lies below the lowest stroke's
  // corner at (x+4, y+8).
  EXPECT_EQ(At(image, {x + 9, y + 1}), ColorToRGB(clWindow));
  EXPECT_EQ(At(image, {x + 4, y + 9}), ColorToRGB(clWindow));
  const TRect box1 = PlaceCheckBox(grid.CellRect(kVisible, 1), grid.Columns().Items(kVisible));
  // Row 1 is odd, so its box was set unchecked and shows no tick.
  EXPECT_EQ(At(image, {box1.Left + 4, box1.Top + 6}), ColorToRGB(clWindow)) << "unchecked";
}

TEST_F(GridPaintingTest, ThemedCheckBoxesAreTheThemesCheckBoxPart) {
  const QImage image = Picture();
  for (const int row : {0, 1}) {
    const TRect box = PlaceCheckBox(grid.CellRect(kVisible, row), grid.Columns().Items(kVisible));
    // The themed box is 13 pixels wide, two more than the classic one.
    ASSERT_EQ(box.Width(), 13);
    QImage background(image.size(), QImage::Format_RGB32);
    background.fill(ToQColor(kTableColor));
    // The expected box is drawn over plain table colour. Its state value depends on the row,
    // because row 0 is checked and row 1 is not.
    EXPECT_TRUE(SamePixels(image, Themed(background, box, "Button", 3, row == 0 ? 5 : 1), box)) << row;
  }
}

TEST_F(GridPaintingTest, AColouredCellRepaintsAloneAndOnlyItsNeighboursArePaintedAgain) {
  Focus();
  Forget();
  // Changing one cell's colour must invalidate a single region. That region is one pixel wider and
  // taller than the cell, so it covers the cell's right and bottom grid lines.
  grid.CellObject(kVisible, 4).SetColor(clRed);
  const TRect cell = grid.CellRect(kVisible, 4);
  ASSERT_EQ(grid.invalidated.size(), 1u);
  EXPECT_EQ(grid.invalidated[0], QRegion(cell.Left, cell.Top, cell.Width() + 1, cell.Height() + 1));

  std::vector<TGridCoord> painted;
  grid.OnCellColoring = [&](TCustomGridViewControl&, int col, int row, TColor&, TColor&, TCellState) {
    painted.push_back({col, row});
  };
  // Repainting just that region synchronously shows which cells the paint reaches. Cells touching
  // the region may be asked, but none farther than one column or row away.
  grid.viewport()->repaint(grid.invalidated[0]);
  ASSERT_FALSE(painted.empty());
  for (const TGridCoord& c : painted) {
    EXPECT_LE(std::abs(c.Col - kVisible), 1);
    EXPECT_LE(std::abs(c.Row - 4), 1);
  }
  EXPECT_EQ(At(Picture(), Inside(kVisible, 4)), ColorToRGB(clRed));
}

TEST_F(GridPaintingTest, FramedLinesAreBlackAtTheLastRowAndColumn) {
  grid.SetGridLinesStyle(lsFramed);
  const QImage image = Picture();
  const TRect last = grid.CellRect(kName, 4);
  const TRect inner = grid.CellRect(kVisible, 3);
  // With framed lines, the last row's bottom line and the last column's right line are black.
  EXPECT_EQ(At(image, {last.Left + 5, last.Bottom}), clBlack);
  EXPECT_EQ(At(image, {last.Right, last.Top + 5}), clBlack);
  EXPECT_EQ(At(image, {grid.CellRect(kName, 0).Right, 5 + grid.CellRect(kName, 0).Top}), clBlack);
  EXPECT_EQ(At(image, {inner.Left + 5, inner.Bottom}), ColorToRGB(clBtnFace));
  EXPECT_EQ(At(image, {inner.Right, inner.Top + 5}), ColorToRGB(clBtnFace));
  // Below the last row the slots keep the usual colour.
  const TRect empty = grid.CellRect(kName, 5);
  EXPECT_EQ(At(image, {empty.Right, empty.Top + 5}), ColorToRGB(clBtnFace));
  EXPECT_EQ(At(image, {empty.Left + 5, empty.Bottom}), ColorToRGB(clBtnFace));
}

TEST_F(GridPaintingTest, TheSortedColumnIsTintedWhereItIsNotSelected) {
  grid.SetAppearanceOptions(grid.AppearanceOptions() | aoIndicateSortedColumn);
  grid.Columns().Items(kName).SetSorted(true);
  Focus();
  const QImage image = Picture();
  // The sorted column is tinted over the cell's yellow. The selected row 2 keeps the selection
  // blend instead.
  EXPECT_EQ(At(image, Inside(kName, 3)), BlendColors(clBlack, clYellow, 10));
  EXPECT_EQ(At(image, Inside(kName, 2)), MixColors(kTableColor, clHighlight, 0.25));
  // Row 6 is an empty slot, so the tint also applies below the data.
  EXPECT_EQ(At(image, Inside(kName, 6)), BlendColors(clBlack, kTableColor, 10)) << "empty slot";
  EXPECT_EQ(At(image, Inside(kVisible, 3)), kTableColor);
}

TEST_F(GridPaintingTest, ACellWithAHintHasARedCornerWithHintMarksOn) {
  grid.CellObject(kName, 1).SetHint("a hint");
  const TRect cell = grid.CellRect(kName, 1);
  EXPECT_EQ(At(Picture(), {cell.Right - 2, cell.Top}), clRed);
  // Only the corner is red. Three pixels further in, the cell keeps its background.
  EXPECT_EQ(At(Picture(), {cell.Right - 4, cell.Top + 3}), kTableColor);
  // Setting only alpha blending drops every other appearance option, so the hint mark disappears.
  grid.SetAppearanceOptions(aoAlphaBlendedSelection);
  EXPECT_EQ(At(Picture(), {cell.Right - 2, cell.Top}), kTableColor);
}

TEST_F(GridPaintingTest, CellColouringIsAskedForRowsAndEmptySlotsAndMayRecolour) {
  std::vector<TGridCoord> asked;
  grid.OnCellColoring = [&](TCustomGridViewControl&, int col, int row, TColor& cell, TColor& lines, TCellState) {
    asked.push_back({col, row});
    if (row == 1 || row == 6) cell = clLime;
    if (row == 1) lines = clRed;
  };
  const QImage image = Picture();
  // Slot 6 must be on screen, or the check below could not see the handler asked for it.
  ASSERT_GT(grid.VisibleRowCount(), 6);
  for (int row = 0; row <= 6; ++row) {
    for (const int col : {kNumber, kVisible, kName}) {
      // Every column of every row 0 to 6 must be asked, rows 5 and 6 being empty slots.
      EXPECT_NE(std::find(asked.begin(), asked.end(), TGridCoord{col, row}), asked.end()) << col << ", " << row;
    }
  }
  EXPECT_EQ(At(image, Inside(kNumber, 1)), ColorToRGB(clLime));
  EXPECT_EQ(At(image, Inside(kName, 6)), ColorToRGB(clLime));
  const TRect cell = grid.CellRect(kName, 1);
  // The line colour the handler sets for row 1 shows at that cell's right grid line.
  EXPECT_EQ(At(image, {cell.Right, cell.Top + 5}), clRed);
}

TEST_F(GridPaintingTest, DrawingOptionsDecideWhatTheColumnAndTheHandlersDraw) {
  struct Case {
    TDrawingOptions drawing;
    bool clearsBackground;
    bool contents;
    bool custom;
  };
  const Case cases[] = {
      {doNormal, false, true, false},
      {doBackgroundOnly, false, false, true},
      {doCustom, false, true, true},
      {doCustomOnly, true, false, true},
  };
  const TRect cell = grid.CellRect(kNumber, 0);
  for (const Case& c : cases) {
    grid.Columns().Items(kNumber).SetDrawingOptions(c.drawing);
    int custom = 0;
    // The handler captures the current case by reference. It paints aqua and suppresses the
    // default background only for doCustomOnly; in every other case the table colour stays.
    grid.OnDrawCellBackground = [&](TCustomGridViewControl&, Canvas& canvas, int col, int row, const TRect& r,
                                    TCellState, bool& defaultDrawing) {
      if (col != kNumber || row != 0 || !c.clearsBackground) return;
      canvas.FillRect(r, clAqua);
      defaultDrawing = false;
    };
    grid.OnCustomDrawCell = [&](TCustomGridViewControl&, Canvas&, int col, int row, const TRect& r, TCellState) {
      // Counts only calls made with the exact rectangle of the number column's cell in row 0.
      if (col == kNumber && row == 0 && r == cell) ++custom;
    };
    const QImage image = Picture();
    EXPECT_EQ(At(image, {cell.Right - 2, cell.Top + 2}), c.clearsBackground ? clAqua : kTableColor);
    // The running number "1" is drawn at the left of the cell.
    bool ink = false;
    // The first ten pixels of the cell are searched for black text pixels, which show whether the
    // column drew its contents.
    for (int x = cell.Left; x < cell.Left + 10; ++x) {
      for (int y = cell.Top; y < cell.Bottom; ++y) ink |= At(image, {x, y}) == clBlack;
    }
    EXPECT_EQ(ink, c.contents) << int(c.drawing);
    EXPECT_EQ(custom > 0, c.custom) << int(c.drawing);
  }
}

// Renders the client over magenta, so that what the paint leaves out shows.
QImage RenderOverMagenta(QWidget& client) {
  // The image is filled with magenta first, so any pixel the paint leaves untouched stays magenta.
  QImage image(client.size(), QImage::Format_RGB32);
  image.fill(qRgb(255, 0, 255));
  // An empty region renders the whole widget. Empty render flags leave out the widget's own
  // background fill, so only the paint code draws.
  client.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
  return image;
}

TEST_F(GridPaintingTest, TheEditedCellGetsOnlyAFrameAndNothingPaintsWhileAColumnIsSized) {
  grid.SetEditCell({kName, 1});
  const TRect cell = grid.CellRect(kName, 1);
  QImage image = RenderOverMagenta(*grid.viewport());
  // The edited cell gets a table-coloured frame at its left and right edges, while its inside is
  // left unpainted.
  EXPECT_EQ(At(image, {cell.Left, cell.Top + 5}), kTableColor);
  EXPECT_EQ(At(image, {cell.Right - 1, cell.Top + 5}), kTableColor);
  EXPECT_EQ(At(image, {cell.Right - 3, cell.Top + 3}), RGB(255, 0, 255));
  EXPECT_EQ(At(image, Inside(kName, 0)), kTableColor);

  grid.SetColumnSizing(true);
  image = RenderOverMagenta(*grid.viewport());
  // Converting to an indexed image and finding one colour means the whole client stayed magenta,
  // so nothing was painted while a column was being sized.
  EXPECT_EQ(image.convertToFormat(QImage::Format_Indexed8).colorCount(), 1);
  EXPECT_EQ(At(image, {5, 5}), RGB(255, 0, 255));
}

TEST_F(GridPaintingTest, AnEmptyGridShowsItsCaptionFourPixelsBelowTheHeader) {
  // Removing all rows leaves the data area empty, so the caption is drawn in it.
  grid.Clear();
  grid.SetCaption(QStringLiteral("No layers"));
  const QImage image = Picture();
  const TRect data = grid.Geometry().DataArea();
  QRect ink;
  for (int y = data.Top; y < data.Bottom; ++y) {
    for (int x = 0; x < image.width(); ++x) {
      // The union of every black pixel gives the caption's bounding box.
      if (image.pixel(x, y) == qRgb(0, 0, 0)) ink |= QRect(x, y, 1, 1);
    }
  }
  const int lineHeight = QFontMetrics(TestFont()).height();
  ASSERT_FALSE(ink.isEmpty());
  EXPECT_GE(ink.top(), data.Top + 4);
  EXPECT_LE(ink.bottom(), data.Top + 4 + lineHeight);
  // QRect::right() is left + width - 1, so the +1 gives the true centre before it is compared to
  // half the client's width.
  EXPECT_LE(std::abs((ink.left() + ink.right() + 1) / 2 - image.width() / 2), 1) << "centred across the client";
}

TEST_F(GridPaintingTest, TheStripRightOfTheColumnsHasAThemedHeaderOnlyWithThemesAndTheAutomaticStyle) {
  const int right = grid.Columns().TotalWidth();
  const TRect header = Rect(right, 0, grid.viewport()->width(), grid.HeaderSize());
  const TPoint below{right + 10, grid.HeaderSize() + 30};
  QImage background(grid.viewport()->size(), QImage::Format_RGB32);
  QImage image = Picture();
  // With themes on and the automatic header style, the strip right of the columns in the header
  // band matches the theme's header element.
  EXPECT_TRUE(SamePixels(image, Themed(background, header, "header", 2, 1), header));
  EXPECT_EQ(At(image, below), kTableColor);

  // Flat borders leave the header band right of the columns in plain table colour.
  grid.SetHeaderStyle(hsFlatBorders);
  image = Picture();
  EXPECT_EQ(At(image, {right + 10, 5}), kTableColor);
  grid.SetHeaderStyle(hsAuto);
  ThemeServices::SetThemesEnabled(false);
  image = Picture();
  EXPECT_EQ(At(image, {right + 10, 5}), kTableColor);
  EXPECT_EQ(At(image, below), kTableColor);
}

TEST_F(GridPaintingTest, TheThemedBorderIsTheListFrameOfTheTheme) {
  QImage image = grid.grab().toImage();
  const TRect whole = Rect(0, 0, grid.width(), grid.height());
  // The theme's list frame is drawn over the grabbed grid itself. Only the two-pixel sides are
  // compared, because the inside differs.
  QImage expected = Themed(image, whole, "listview", 1, 0);
  for (const TRect& side : {Rect(0, 0, whole.Right, 2), Rect(0, 0, 2, whole.Bottom),
                            Rect(0, whole.Bottom - 2, whole.Right, whole.Bottom),
                            Rect(whole.Right - 2, 0, whole.Right, whole.Bottom)}) {
    EXPECT_TRUE(SamePixels(image, expected, side));
  }
  // Without the visual styles the frame's own sunken border stays.
  grid.SetEnableVisualStyles(false);
  const QImage classic = grid.grab().toImage();
  // With visual styles off, the top edge must no longer match the themed frame.
  EXPECT_FALSE(SamePixels(classic, expected, Rect(0, 0, whole.Right, 2)));
}

TEST_F(GridPaintingTest, AHorizontalScrollRepaintsTheOldAndTheNewFocusFrame) {
  // At 150 pixels the 200 pixels of columns overflow, so the horizontal bar can scroll.
  grid.resize(150, 150);
  Focus();
  TControlScrollBar& bar = grid.HorzScrollBar();
  ASSERT_GE(bar.Max(), 20);
  bar.SetPosition(20);
  // Clears the invalidations caused by scrolling to 20, so only the scroll back to 0 is checked.
  Forget();
  bar.SetPosition(0);
  QRegion repainted;
  for (const QRegion& r : grid.invalidated) repainted += r;
  const TRect row = grid.Geometry().RowRect(2);
  // The old frame's left edge moved 20 pixels right with the contents;
  // the new frame runs from the data area's left to the end of the columns.
  EXPECT_TRUE(repainted.contains(QRect(20, row.Top, 1, row.Height() - 1)));
  // The new frame's top and bottom edges span the full client width of the current row.
  EXPECT_TRUE(repainted.contains(QRect(0, row.Top, grid.viewport()->width(), 1)));
  EXPECT_TRUE(repainted.contains(QRect(0, row.Bottom - 2, grid.viewport()->width(), 1)));
  // Pending repaints are run before grabbing, so the picture reflects the invalidations checked
  // above.
  QApplication::processEvents();
  const QImage image = Picture();
  // The old frame's edge at x = 20 must be painted over with the selection blend, and the new
  // frame's edge must appear at x = 0.
  EXPECT_EQ(At(image, {20, row.Top + 5}), MixColors(kTableColor, clHighlight, 0.25));
  EXPECT_EQ(At(image, {0, row.Top + 5}), ColorToRGB(clHighlight));
}

TEST_F(GridPaintingTest, TheIndicatorMarksTheSelectedAndCurrentRows) {
  grid.SetOptions(grid.Options() | goIndicator);
  grid.SetRowSelected(4, true);
  const QImage image = Picture();
  const int width = TGridGeometry::kIndicatorWidth;
  for (const int row : {1, 2, 4}) {
    const TRect r = grid.Geometry().RowRect(row);
    const TRect cell = Rect(0, r.Top, width, r.Bottom);
    const QImage expected = Paint(image.width(), image.height(), [&](Canvas& canvas) {
      // Row 1 is drawn with both flags false, row 4 with only the first, and row 2 with the first
      // two. This matches rows 2 and 4 being selected and row 2 current.
      TDrawProvider::DrawIndicator(canvas, cell, row != 1, row == 2, false);
    });
    EXPECT_TRUE(SamePixels(image, expected, cell)) << row;
  }
  // The indicator column repaints on its own.
  QImage alone(grid.viewport()->size(), QImage::Format_RGB32);
  alone.fill(qRgb(255, 0, 255));
  const TRect strip = grid.Geometry().IndicatorRect();
  // Only the indicator strip is rendered over magenta. The current row's indicator must then equal
  // the full picture, showing that it paints without the rest.
  grid.viewport()->render(&alone, QPoint(), QRegion(strip.Left, strip.Top, strip.Width(), strip.Height()),
                          QWidget::RenderFlags());
  const TRect current = grid.Geometry().RowRect(2);
  EXPECT_TRUE(SamePixels(alone, image, Rect(0, current.Top, width, current.Bottom)));
}

TEST_F(GridPaintingTest, SlidesAreBlocksWithTheCurrentOneFramedInTheHighlight) {
  grid.SetGridStyle(gsSlides);
  grid.SetSlideSize(40);
  grid.Columns().Items(kName).SetSlideBounds(Rect(10, 10, 130, 26));
  Focus();
  const QImage image = Picture();
  // Each slide takes 40 pixels plus a one-pixel line, so row 2's slide begins at 2 × 41 = 82.
  const int top = 40 + 1;  // the first slide and its grid line
  EXPECT_EQ(At(image, {60, 5}), kTableColor);
  EXPECT_EQ(At(image, {60, 40}), ColorToRGB(clBtnFace)) << "the line under a slide";
  EXPECT_EQ(At(image, {100, 12}), kTableColor) << "an unselected slide's cell";
  // The second slide, its cell of the current row; the two frames.
  const TColor highlight = ColorToRGB(clHighlight);
  // (100, 94) lies in the name column's slide bounds of row 2, so it shows the selection blend.
  EXPECT_EQ(At(image, {100, 2 * top + 12}), MixColors(kTableColor, clHighlight, 0.25));
  EXPECT_EQ(At(image, {60, 2 * top + 1}), highlight);
  EXPECT_EQ(At(image, {60, 2 * top + 2}), highlight);
  // Highlight at 83 and 84 with table colour at 82 and 85 shows the highlight frame is two pixels
  // thick.
  EXPECT_EQ(At(image, {60, 2 * top + 3}), kTableColor);
  EXPECT_EQ(At(image, {60, 2 * top}), kTableColor);
}

}  // namespace

// The states a paint works from (focus, column order and visibility, the
// horizontal position, the cell or row focus, slides), each as one picture
// of a sheet kept as a reference: a change to how a paint is prepared must
// leave every pixel as it was.
TEST_F(GridPaintingTest, TheGridsStatesMatchTheirReferenceSheet) {
  // Each state builds on the one before it, so reordering these steps changes every later picture.
  std::vector<QImage> pictures;
  Focus();
  pictures.push_back(Picture());
  Unfocus();
  pictures.push_back(Picture());
  Focus();
  // Turning off full-row selection gives cell focus. The check box column is then hidden and the
  // name column moved to the first place.
  grid.SetOptions(grid.Options() & ~goSelectFullRow);
  grid.Columns().Items(kVisible).SetVisible(false);
  grid.Columns().Move(grid.Columns().PlaceOf(grid.Columns().Items(kName)), 0);
  grid.SelectCell(kNumber, 3, 0);
  pictures.push_back(Picture());
  grid.Columns().Items(kVisible).SetVisible(true);
  // Widening the name column to 300 makes the scroll position of 90 reachable. Turning blending
  // off switches the selection to solid highlight.
  grid.Columns().Items(kName).SetWidth(300);
  grid.SetAppearanceOptions(grid.AppearanceOptions() & ~aoAlphaBlendedSelection);
  grid.HorzScrollBar().SetPosition(90);
  pictures.push_back(Picture());
  grid.SetGridStyle(gsSlides);
  grid.SetSlideSize(40);
  grid.Columns().Items(kName).SetSlideBounds(Rect(10, 10, 130, 26));
  pictures.push_back(Picture());

  int height = 0;
  for (const QImage& picture : pictures) height += picture.height();
  // All pictures are grabs of the same viewport, so the first one's width serves for the whole
  // sheet.
  QImage sheet(pictures.front().width(), height, QImage::Format_RGB32);
  QPainter painter(&sheet);
  int y = 0;
  for (const QImage& picture : pictures) {
    painter.drawImage(0, y, picture);
    y += picture.height();
  }
  // The painter is ended so that all drawing is finished on the sheet before it is compared.
  painter.end();
  // Every pixel of the stacked sheet must match the stored reference image in the test directory.
  ExpectMatchesReference(sheet, QStringLiteral(VEXOR_GRIDVIEW_TEST_DIR "/reference/GridPaintStates.png"));
}

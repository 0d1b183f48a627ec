/*
 * Draws a column's header, footer and input-row cell, plus the corner and filler cells, onto the
 * canvas given by SetCanvas. Every drawing call goes through Target, so SetCanvas must come first.
 * DrawHeader draws the style's frame and then DrawHeaderContent, which places glyph, caption and
 * sort arrow from the same indent that CaptionLeft reports to the grid. Themed picks the sort
 * arrow's look and, together with the derived style's GetFeatures, decides whether a pressed
 * header is inverted. Pen and brush come back after a sort arrow, but the fonts and brushes that
 * other calls set stay on the canvas.
 */
#include "gridview/headers/StyleDisplay.h"

#include <span>

#include "gridview/core/CalcProvider.h"
#include "gridview/painting/DrawProvider.h"
#include "gridview/painting/GraphicsProvider.h"
#include "platform/QtColors.h"

namespace {

// A glyph is drawn only when one is set and the mode is not text only.
bool ShowsGlyph(const TColumnPartLook& part) { return part.DisplayMode != dmTextOnly && !part.Glyph.isNull(); }

bool ShowsCaption(const TColumnPartLook& part) { return part.DisplayMode != dmImageOnly; }

// The unthemed sort arrows: a shadow line and a highlight line each, as
// offsets from the arrow's top-left.
constexpr TPoint kUpShadow[] = {{7, 6}, {0, 6}, {0, 5}, {1, 5}, {1, 3}, {2, 3}, {2, 1}, {3, 1}, {3, -1}};
constexpr TPoint kUpHighlight[] = {{7, 5}, {6, 5}, {6, 3}, {5, 3}, {5, 1}, {4, 1}, {4, -1}};
constexpr TPoint kDownShadow[] = {{7, 0}, {0, 0}, {0, 1}, {1, 1}, {1, 3}, {2, 3}, {2, 5}, {3, 5}, {3, 7}};
constexpr TPoint kDownHighlight[] = {{7, 1}, {6, 1}, {6, 3}, {5, 3}, {5, 5}, {4, 5}, {4, 7}};

// Joined lines through the offset points, the last point left out.
void EngravedLine(Canvas& canvas, int x, int y, std::span<const TPoint> points, TColor color) {
  canvas.Pen = TPen{color};
  canvas.MoveTo(x + points.front().X, y + points.front().Y);
  for (const TPoint& p : points.subspan(1)) canvas.LineTo(x + p.X, y + p.Y);
}

}  // namespace

int TStyleDisplay::GetCaptionIndent(const IStyledColumn& column) const {
  return HeaderCaptionIndent(PressFeedback, ShowSortArrows, Themed, column.HeaderLook().DisplayMode);
}

// For example, an indent of 4 and a 16-pixel glyph give 4 + 1 + 16 + 2 = 23 pixels; without a
// glyph the result is 5. DrawHeaderContent puts the glyph at indent + 1, so glyph and caption sit
// 2 pixels apart.
int TStyleDisplay::CaptionLeft(const IStyledColumn& column) const {
  const TColumnPartLook header = column.HeaderLook();
  return GetCaptionIndent(column) + 1 + (ShowsGlyph(header) ? header.Glyph.width() + 2 : 0);
}

void TStyleDisplay::DrawSortArrow(int x, int y, bool up) {
  Canvas& canvas = Target();
  // Pen and brush are saved here and put back at the end, so whatever the caller draws next keeps
  // its own pen and brush.
  const TPen pen = canvas.Pen;
  const TBrush brush = canvas.Brush;
  if (Themed) {
    canvas.Pen = TPen{clGrayText};
    canvas.Brush.Color = clGrayText;
    canvas.Brush.Style = bsSolid;
    if (up) {
      // The themed up arrow has its base from (x, y+4) to (x+8, y+4) and its tip at (x+4, y); the
      // down arrow flips this, with the base on y.
      canvas.Polygon({{x, y + 4}, {x + 4, y}, {x + 8, y + 4}});
    } else {
      canvas.Polygon({{x, y}, {x + 4, y + 4}, {x + 8, y}});
    }
  } else {
    // The shadow lines go down first and the highlight lines over them. The span type is written
    // on the up side so that both branches of the conditional have one type.
    EngravedLine(canvas, x, y, up ? std::span<const TPoint>(kUpShadow) : kDownShadow, clBtnShadow);
    EngravedLine(canvas, x, y, up ? std::span<const TPoint>(kUpHighlight) : kDownHighlight, clBtnHighlight);
  }
  canvas.Pen = pen;
  canvas.Brush = brush;
}

int TStyleDisplay::DrawGlyph(const QImage& glyph, int x, const TRect& rect) {
  // Centred down the rectangle: for a rectangle from 0 to 20 and a glyph 16 high, y = 10 - 8 = 2.
  const int y = (rect.Top + rect.Bottom) / 2 - glyph.height() / 2;
  // The glyph's bottom-left pixel gives the transparent colour.
  TDrawProvider::DrawGraphic(Target(), x, y, glyph, ToTColor(glyph.pixelColor(0, glyph.height() - 1)));
  return glyph.width();
}

void TStyleDisplay::DrawHeaderContent(const IStyledColumn& column, const TRect& rect) {
  Canvas& canvas = Target();
  const TColumnPartLook header = column.HeaderLook();
  canvas.Font = column.Font();
  if (ShowsGlyph(header)) DrawGlyph(header.Glyph, rect.Left + GetCaptionIndent(column) + 1, rect);
  if (ShowsCaption(header)) {
    const int x = rect.Left + CaptionLeft(column);
    TGraphicsProvider::DrawSingleLine(canvas, Rect(x, rect.Top, rect.Right, rect.Bottom), header.Caption,
                                      TextRightToLeft, taLeftJustify);
  }
  // The arrow is drawn only when SortArrowX gives a position, worked out from the display mode,
  // the glyph's width and the caption's text width.
  if (column.Sorted() && ShowSortArrows) {
    const auto arrowX = SortArrowX(rect, header.DisplayMode, header.Glyph.width(), canvas.TextWidth(header.Caption));
    if (arrowX) DrawSortArrow(*arrowX, SortArrowY(rect, Themed), column.SortKind() == skAscending);
  }
  // The base GetFeatures reports no features, so only styles that report sfPressedInversion
  // invert. The rightmost pixel column and bottom pixel row are left out.
  if (grid_.HeaderPressed(column) && PressFeedback && (GetFeatures() & sfPressedInversion)) {
    canvas.InvertRect(Rect(rect.Left, rect.Top, rect.Right - 1, rect.Bottom - 1));
  }
}

void TStyleDisplay::DrawHeader(const IStyledColumn& column, const TRect& rect) {
  DrawHeaderFrame(column, rect);
  DrawHeaderContent(column, rect);
}

void TStyleDisplay::DrawCornerCell(const TRect& rect) { Target().FillRect(rect, grid_.Color()); }

void TStyleDisplay::DrawHeaderFiller(const TRect& rect) { Target().FillRect(rect, grid_.Color()); }

void TStyleDisplay::DrawFooterContent(const IStyledColumn& column, const TRect& rect, bool selected) {
  Canvas& canvas = Target();
  const TColumnPartLook footer = column.FooterLook();
  canvas.Font = column.Font();
  canvas.Brush.Color = footer.Color;
  canvas.Brush.Style = bsSolid;
  // When selected, the footer colour fills all but the last pixel column and row, which take the
  // button-face colour; otherwise the footer colour fills the whole rectangle.
  if (selected) {
    canvas.FillRect(Rect(rect.Left, rect.Top, rect.Right - 1, rect.Bottom - 1));
    canvas.FillRect(Rect(rect.Left, rect.Bottom - 1, rect.Right, rect.Bottom), clBtnFace);
    canvas.FillRect(Rect(rect.Right - 1, rect.Top, rect.Right, rect.Bottom), clBtnFace);
  } else {
    canvas.FillRect(rect);
  }
  // The text area is set in 2 pixels on the left and 1 on the right and bottom; a glyph goes
  // first, and the caption starts 2 pixels after it.
  const TRect text = Rect(rect.Left + 2, rect.Top, rect.Right - 1, rect.Bottom - 1);
  int x = text.Left;
  if (ShowsGlyph(footer)) x += DrawGlyph(footer.Glyph, x, text) + 2;
  if (ShowsCaption(footer)) {
    TGraphicsProvider::DrawSingleLine(canvas, Rect(x, text.Top, text.Right, text.Bottom), footer.Caption,
                                      TextRightToLeft, taLeftJustify);
  }
}

void TStyleDisplay::DrawInputCell(const IStyledColumn& column, const TRect& rect, bool selected, bool focused) {
  Canvas& canvas = Target();
  canvas.Font = column.Font();
  canvas.Brush.Style = bsSolid;
  // If the grid is unfocused or the column takes no input, the cell shows grey text on the
  // column's colour, whatever selected says. A selected, focused cell takes the highlight colours;
  // any other cell gets a button-face background with the column font's own colour.
  if (!focused || !column.CanInput()) {
    canvas.Font.Color = clGrayText;
    canvas.Brush.Color = column.Color();
  } else if (selected) {
    canvas.Font.Color = clHighlightText;
    canvas.Brush.Color = clHighlight;
  } else {
    canvas.Brush.Color = clBtnFace;
  }
  canvas.FillRect(rect);
  const TRect text = TCalcProvider::ShiftRect(rect, 2, 0, -2, 0);
  const QString input = column.InputText();
  // An empty cell shows the column's input caption, centred; typed text follows the column's
  // alignment.
  if (input.isEmpty()) {
    TGraphicsProvider::DrawSingleLine(canvas, text, column.InputCaption(), TextRightToLeft, taCenter);
  } else {
    TGraphicsProvider::DrawSingleLine(canvas, text, input, TextRightToLeft, column.Alignment());
  }
}

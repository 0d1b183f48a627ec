#pragma once
#include <QImage>
#include <QString>

#include <cstdint>

#include "gridview/core/HeaderLayout.h"
#include "platform/Canvas.h"
#include "platform/core/Alignment.h"

enum TSortKind { skAscending, skDescending };

// A column's header or footer as a style display draws it.
struct TColumnPartLook {
  QString Caption;
  TColor Color = clBtnFace;
  QImage Glyph;  // null when none; without an alpha channel its bottom-left pixel's colour is transparent
  TPartDisplayMode DisplayMode = dmTextOnly;
};

// What a style display reads of a column.
class IStyledColumn {
 public:
  virtual ~IStyledColumn() = default;
  virtual TColumnPartLook HeaderLook() const = 0;
  virtual TColumnPartLook FooterLook() const = 0;
  virtual TFont Font() const = 0;
  virtual TColor Color() const = 0;
  virtual TAlignment Alignment() const = 0;
  virtual bool Sorted() const = 0;
  virtual TSortKind SortKind() const = 0;
  // The input row: the text typed into the column's cell, the caption shown
  // while it is empty, and whether the column takes input at all.
  virtual QString InputText() const = 0;
  virtual QString InputCaption() const = 0;
  virtual bool CanInput() const = 0;
};

// What a style display reads of its grid.
class IStyledGrid {
 public:
  virtual ~IStyledGrid() = default;
  virtual TColor Color() const = 0;
  // The column's header is held down for a click.
  virtual bool HeaderPressed(const IStyledColumn& column) const = 0;
  // The mouse is over the column's header.
  virtual bool HeaderHot(const IStyledColumn& column) const = 0;
};

// What a style can do besides drawing.
enum TStyleFeature : std::uint8_t {
  sfHotTracking = 1,       // headers show the mouse over them: the grid tracks it
  sfPressedInversion = 2,  // a pressed header is shown inverted
};
using TStyleFeatures = std::uint8_t;

// Draws a grid's headers, footers, input cells and the cells of the
// indicator column in the header and footer rows, and the header strip
// right of the last column. The grid owns one display of each style, tells
// the current one whether to draw themed and gives it its canvas.
class TStyleDisplay {
 public:
  explicit TStyleDisplay(const IStyledGrid& grid) : grid_(grid) {}
  TStyleDisplay(const TStyleDisplay&) = delete;
  TStyleDisplay& operator=(const TStyleDisplay&) = delete;
  virtual ~TStyleDisplay() = default;

  bool TextRightToLeft = false;
  // The pressed header is shown inverted (where the style does that) and,
  // with ShowSortArrows, the caption is set in.
  bool PressFeedback = true;
  bool ShowSortArrows = true;
  bool Themed = false;

  void SetCanvas(Canvas& canvas) { canvas_ = &canvas; }
  const IStyledGrid& Grid() const { return grid_; }

  virtual int GetCaptionIndent(const IStyledColumn& column) const;
  // Where the header's caption starts, from the header's left edge: after
  // the indent and the glyph.
  int CaptionLeft(const IStyledColumn& column) const;
  virtual TStyleFeatures GetFeatures() const { return 0; }
  // An 8 x 8 arrow whose top-left is (x, y): a grey triangle when themed,
  // engraved lines otherwise.
  virtual void DrawSortArrow(int x, int y, bool up);
  // Glyph, caption and sort arrow, then the inversion of a pressed header.
  virtual void DrawHeaderContent(const IStyledColumn& column, const TRect& rect);
  // The style's frame, then the content.
  void DrawHeader(const IStyledColumn& column, const TRect& rect);
  // An empty cell that looks like a header.
  virtual void DrawCornerCell(const TRect& rect);
  virtual void DrawFooterContent(const IStyledColumn& column, const TRect& rect, bool selected);
  // The column's cell of the input row; selected while the input row is
  // active, focused while the grid has the focus.
  virtual void DrawInputCell(const IStyledColumn& column, const TRect& rect, bool selected, bool focused);
  // The header strip right of the last column.
  virtual void DrawHeaderFiller(const TRect& rect);

 protected:
  virtual void DrawHeaderFrame(const IStyledColumn& column, const TRect& rect) = 0;
  Canvas& Target() const { return *canvas_; }
  // Draws the glyph at x, centred down the rectangle; gives back its width.
  int DrawGlyph(const QImage& glyph, int x, const TRect& rect);

 private:
  const IStyledGrid& grid_;
  Canvas* canvas_ = nullptr;
};

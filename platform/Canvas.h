#pragma once
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QString>

#include <functional>
#include <initializer_list>

#include "platform/core/BrushStyles.h"
#include "platform/core/Colors.h"
#include "platform/core/Geometry.h"
#include "platform/core/TextLayout.h"

// Drawing with the rules the controls are written against, on top of a
// QPainter: rectangles exclude their right and bottom edges, lines exclude
// their end pixel, text is placed by its top-left corner. Rendering is
// aliased: every call touches whole pixels.

enum TPenStyle { psSolid, psClear, psDash, psDot, psDashDot, psDashDotDot };
enum TPenMode { pmCopy, pmNot, pmXor };  // pmNot inverts the pixels under the pen

struct TPen {
  TColor Color = clBlack;
  int Width = 1;
  TPenStyle Style = psSolid;
  TPenMode Mode = pmCopy;
};

struct TBrush {
  TColor Color = clWhite;
  TBrushStyle Style = bsSolid;
  // When set, fills tile this pattern from the device's origin instead of
  // using Color (see TwoColorPattern).
  QImage Bitmap;
};

// The Qt pen style of a pen style; psClear is no pen at all.
Qt::PenStyle QtPenStyleOf(TPenStyle style);

// A font with the colour its text is drawn in.
class TFont : public QFont {
 public:
  TFont() = default;
  TFont(const QFont& font, TColor color = clWindowText) : QFont(font), Color(color) {}
  TColor Color = clWindowText;
};

class Canvas {
 public:
  // The painter must be active for as long as the canvas is used.
  explicit Canvas(QPainter& painter);

  QPainter& Painter() { return painter_; }

  TPen Pen;
  TBrush Brush;
  TFont Font;
  TPoint PenPos;

  void MoveTo(int x, int y);
  // A line in the pen from PenPos to (x, y), without the end pixel; PenPos
  // becomes (x, y).
  void LineTo(int x, int y);
  // Joined lines through the points; the last point stays undrawn.
  void Polyline(std::initializer_list<TPoint> points);
  // A closed shape filled with the brush and outlined with the pen.
  void Polygon(std::initializer_list<TPoint> points);
  // Outline in the pen on (Left, Top)-(Right-1, Bottom-1), inside filled
  // with the brush; without a pen only (Left, Top)-(Right-1, Bottom-1) is
  // filled.
  void Rectangle(const TRect& r);
  void RoundRect(const TRect& r, int cornerWidth, int cornerHeight);
  // The brush over the rectangle, right and bottom edges excluded; a clear
  // brush fills nothing, a hatched one only its lines.
  void FillRect(const TRect& r);
  // The rectangle in one colour, whatever the brush.
  void FillRect(const TRect& r, TColor c);
  // A one-pixel frame in the brush colour along the rectangle's inside.
  void FrameRect(const TRect& r);
  void InvertRect(const TRect& r);
  // The dotted focus frame: every other pixel of the rectangle's border
  // inverted, so drawing it twice removes it.
  void DrawFocusRect(const TRect& r);
  void SetPixel(int x, int y, TColor c);

  // Text with its top-left corner at (x, y), on the brush colour unless the
  // brush is clear; PenPos moves to the end of the text.
  void TextOut(int x, int y, const QString& text);
  int TextWidth(const QString& text) const;
  int TextHeight(const QString& text) const;

  // Formatted text in the rectangle (DT_ flags). With DT_CALCRECT nothing is
  // drawn and the rectangle becomes the text's extent. With DT_MODIFYSTRING
  // a text shortened by an ellipsis is given back through `shown`. Returns
  // the height of the text.
  int DrawText(const QString& text, TRect& rect, unsigned flags, QString* shown = nullptr);
  TextLayout LayOut(const QString& text, const TRect& rect, unsigned flags) const;
  void Draw(int x, int y, const QImage& image);
  void StretchDraw(const TRect& r, const QImage& image);
  // The image without the pixels of the transparent colour.
  void DrawTransparent(int x, int y, const QImage& image, TColor transparent);
  void StretchTransparent(const TRect& dest, const QImage& image, const TRect& source, TColor transparent);
  // Only the image pixels whose mask pixel is set (see MaskOf).
  void DrawMasked(int x, int y, const QImage& image, const QImage& mask);
  // The set pixels of a mask in one colour.
  void DrawMaskInColor(int x, int y, const QImage& mask, TColor c);
  // The disabled look of a picture's shape: the mask in the highlight
  // colour one pixel right and down (unless clNone), then in the shadow
  // colour in place.
  void DrawEmbossedMask(int x, int y, const QImage& mask, TColor shadow = clBtnShadow,
                        TColor highlight = clBtnHighlight);

  // The bounding rectangle of the clip set through the canvas, or of the
  // device when none is set.
  TRect ClipBox() const;
  void SetClip(const TRect& r);
  void ResetClip();

 private:
  void FillPenSpan(int x, int y, int width, int height);
  void DrawTextRuns(const TextLayout& layout);

  QPainter& painter_;
};

// The measures of a font as the text layout takes them.
TextMetrics MetricsOf(const QFont& font);

// The 8 x 8 brush pattern in c1 with every pixel whose x and y have the
// same parity in c2.
QImage TwoColorPattern(TColor c1, TColor c2);
// A one-bit mask of the pixels that differ from the transparent colour
// (set, index 1) and those that match it (clear, index 0).
QImage MaskOf(const QImage& image, TColor transparent);
// The colour a bitmap leaves out unless told another: that of its
// bottom-left pixel. The bitmap must not be empty.
TColor TransparentColorOf(const QImage& bitmap);
// The image with every pixel outside the mask made fully transparent.
QImage CutOut(const QImage& image, const QImage& mask);
// Gives every pixel the colour `recolour` makes of its own, keeping its
// alpha; a bitmap of another format becomes 32-bit first.
void RecolourPixels(QImage& bitmap, const std::function<TColor(TColor)>& recolour);

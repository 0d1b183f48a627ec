/*
 * Implements the canvas on a QPainter in whole pixels: one-pixel solid lines and outlines are
 * filled as pixel spans so that the pen mode applies per pixel and end points are left out, while
 * wide or patterned pens, polygons and rounded rectangles go through QPen with painter state saved
 * and restored. Brushes map to solid, hatched, bitmap or no fill. Text is measured with
 * QFontMetrics, laid out by the shared text layout, and drawn run by run from the top of each
 * line.
 */
#include "platform/Canvas.h"

#include <QFontMetrics>
#include <QPolygon>

#include <cstdlib>
#include <vector>

#include "platform/QtColors.h"
#include "platform/QtGeometry.h"
#include "platform/QtText.h"

namespace {

QPainter::CompositionMode CompositionFor(TPenMode mode) {
  switch (mode) {
    case pmNot:
      return QPainter::RasterOp_NotDestination;
    case pmXor:
      return QPainter::RasterOp_SourceXorDestination;
    case pmCopy:
      break;
  }
  return QPainter::CompositionMode_SourceOver;
}

Qt::BrushStyle HatchPattern(TBrushStyle style) {
  switch (style) {
    case bsHorizontal:
      return Qt::HorPattern;
    case bsVertical:
      return Qt::VerPattern;
    case bsFDiagonal:
      return Qt::FDiagPattern;
    case bsBDiagonal:
      return Qt::BDiagPattern;
    case bsCross:
      return Qt::CrossPattern;
    case bsDiagCross:
      return Qt::DiagCrossPattern;
    case bsSolid:
    case bsClear:
      break;
  }
  // Solid and clear both give a solid pattern; callers handle bsClear before asking.
  return Qt::SolidPattern;
}

QBrush QtBrush(const TBrush& brush) {
  if (brush.Style == bsClear) return QBrush(Qt::NoBrush);
  return QBrush(ToQColor(brush.Color), HatchPattern(brush.Style));
}

}  // namespace

Qt::PenStyle QtPenStyleOf(TPenStyle style) {
  switch (style) {
    case psClear: return Qt::NoPen;
    case psDash: return Qt::DashLine;
    case psDot: return Qt::DotLine;
    case psDashDot: return Qt::DashDotLine;
    case psDashDotDot: return Qt::DashDotDotLine;
    case psSolid: break;
  }
  return Qt::SolidLine;
}

Canvas::Canvas(QPainter& painter) : painter_(painter) {
  if (!painter_.isActive()) return;
  painter_.setRenderHint(QPainter::Antialiasing, false);
  painter_.setRenderHint(QPainter::TextAntialiasing, false);
}

void Canvas::MoveTo(int x, int y) { PenPos = {x, y}; }

void Canvas::FillPenSpan(int x, int y, int width, int height) {
  // The previous composition mode is restored so the pen mode never leaks into later fills.
  const QPainter::CompositionMode before = painter_.compositionMode();
  painter_.setCompositionMode(CompositionFor(Pen.Mode));
  painter_.fillRect(QRect(x, y, width, height), ToQColor(Pen.Color));
  painter_.setCompositionMode(before);
}

void Canvas::LineTo(int x, int y) {
  const TPoint from = PenPos;
  PenPos = {x, y};
  // PenPos moves even when nothing is drawn, so a clear pen still advances the path.
  if (Pen.Style == psClear || (from.X == x && from.Y == y)) return;
  const int w = Pen.Width < 1 ? 1 : Pen.Width;
  // Wide or patterned pens go through QPen with flat caps; the pixel paths below are for one-pixel
  // solid pens only.
  if (w > 1 || Pen.Style != psSolid) {
    QPen pen(ToQColor(Pen.Color), w, QtPenStyleOf(Pen.Style), Qt::FlatCap);
    painter_.save();
    painter_.setCompositionMode(CompositionFor(Pen.Mode));
    painter_.setPen(pen);
    painter_.drawLine(from.X, from.Y, x, y);
    painter_.restore();
    return;
  }
  // Example: from (10,5) to (14,5) fills x 10..13; from (14,5) to (10,5) fills x 11..14, so the
  // start pixel is drawn and the end pixel left out either way.
  if (from.Y == y) {
    FillPenSpan(x > from.X ? from.X : x + 1, y, std::abs(x - from.X), 1);
    return;
  }
  if (from.X == x) {
    FillPenSpan(x, y > from.Y ? from.Y : y + 1, 1, std::abs(y - from.Y));
    return;
  }
  // Bresenham's walk, stopping before the end point.
  const int dx = std::abs(x - from.X);
  const int dy = -std::abs(y - from.Y);
  const int sx = from.X < x ? 1 : -1;
  const int sy = from.Y < y ? 1 : -1;
  // Example (0,0) to (3,1): dx 3, dy -1, error 2; pixels (0,0), (1,0), (2,1) are filled and the
  // loop stops on reaching (3,1).
  int error = dx + dy;
  int px = from.X;
  int py = from.Y;
  while (px != x || py != y) {
    FillPenSpan(px, py, 1, 1);
    const int doubled = 2 * error;
    if (doubled >= dy) {
      error += dy;
      px += sx;
    }
    if (doubled <= dx) {
      error += dx;
      py += sy;
    }
  }
}

void Canvas::Polyline(std::initializer_list<TPoint> points) {
  // The first point only moves the pen; an empty or one-point list draws nothing.
  bool first = true;
  for (const TPoint& p : points) {
    if (first) {
      MoveTo(p.X, p.Y);
      first = false;
    } else {
      LineTo(p.X, p.Y);
    }
  }
}

void Canvas::Polygon(std::initializer_list<TPoint> points) {
  QPolygon polygon;
  for (const TPoint& p : points) polygon << ToQPoint(p);
  painter_.save();
  // Width 0 is Qt's cosmetic one-pixel pen; the pen mode is not applied to polygons.
  painter_.setPen(QPen(ToQColor(Pen.Color), 0, QtPenStyleOf(Pen.Style)));
  painter_.setBrush(QtBrush(Brush));
  painter_.drawPolygon(polygon);
  painter_.restore();
}

void Canvas::Rectangle(const TRect& r) {
  if (Pen.Style == psClear) {
    // Without a pen the fill covers one pixel less on the right and bottom than r.
    FillRect({r.Left, r.Top, r.Right - 1, r.Bottom - 1});
    return;
  }
  // The inside is filled first, inset one pixel on each side, so the outline drawn next sits on
  // the border pixels.
  FillRect(InflateRect(r, -1, -1));
  if (r.Width() <= 0 || r.Height() <= 0) return;
  if (Pen.Style != psSolid) {
    painter_.save();
    painter_.setCompositionMode(CompositionFor(Pen.Mode));
    painter_.setPen(QPen(ToQColor(Pen.Color), 0, QtPenStyleOf(Pen.Style)));
    painter_.setBrush(Qt::NoBrush);
    // One less on each side because a stroked QRect covers width + 1 by height + 1 pixels with a
    // one-pixel pen.
    painter_.drawRect(QRect(r.Left, r.Top, r.Width() - 1, r.Height() - 1));
    painter_.restore();
    return;
  }
  FillPenSpan(r.Left, r.Top, r.Width(), 1);
  FillPenSpan(r.Left, r.Bottom - 1, r.Width(), 1);
  FillPenSpan(r.Left, r.Top, 1, r.Height());
  FillPenSpan(r.Right - 1, r.Top, 1, r.Height());
}

void Canvas::RoundRect(const TRect& r, int cornerWidth, int cornerHeight) {
  painter_.save();
  painter_.setPen(QPen(ToQColor(Pen.Color), 0, QtPenStyleOf(Pen.Style)));
  painter_.setBrush(QtBrush(Brush));
  // Corner sizes are diameters; Qt takes radii, hence the halves.
  painter_.drawRoundedRect(QRect(r.Left, r.Top, r.Width() - 1, r.Height() - 1), cornerWidth / 2.0,
                           cornerHeight / 2.0);
  painter_.restore();
}

void Canvas::FillRect(const TRect& r) {
  if (Brush.Style == bsClear || r.IsEmpty()) return;
  if (Brush.Style != bsSolid) {
    painter_.save();
    // A brush origin at the device origin keeps hatches and patterns aligned across separate
    // fills.
    painter_.setBrushOrigin(0, 0);
    painter_.fillRect(ToQRect(r), QBrush(ToQColor(Brush.Color), HatchPattern(Brush.Style)));
    painter_.restore();
    return;
  }
  // A pattern bitmap is used only with a solid style; it replaces the colour.
  if (!Brush.Bitmap.isNull()) {
    painter_.save();
    painter_.setBrushOrigin(0, 0);
    painter_.fillRect(ToQRect(r), QBrush(Brush.Bitmap));
    painter_.restore();
    return;
  }
  painter_.fillRect(ToQRect(r), ToQColor(Brush.Color));
}

void Canvas::FillRect(const TRect& r, TColor c) {
  if (!r.IsEmpty()) painter_.fillRect(ToQRect(r), ToQColor(c));
}

void Canvas::FrameRect(const TRect& r) {
  if (r.IsEmpty()) return;
  const QColor c = ToQColor(Brush.Color);
  // Four one-pixel strips along the inside; this frame uses the brush colour, not the pen.
  painter_.fillRect(QRect(r.Left, r.Top, r.Width(), 1), c);
  painter_.fillRect(QRect(r.Left, r.Bottom - 1, r.Width(), 1), c);
  painter_.fillRect(QRect(r.Left, r.Top, 1, r.Height()), c);
  painter_.fillRect(QRect(r.Right - 1, r.Top, 1, r.Height()), c);
}

void Canvas::InvertRect(const TRect& r) {
  if (r.IsEmpty()) return;
  const QPainter::CompositionMode before = painter_.compositionMode();
  painter_.setCompositionMode(QPainter::RasterOp_NotDestination);
  // With NotDestination the source colour does not matter; each pixel is inverted.
  painter_.fillRect(ToQRect(r), Qt::black);
  painter_.setCompositionMode(before);
}

void Canvas::DrawFocusRect(const TRect& r) {
  if (r.IsEmpty()) return;
  std::vector<QPoint> dots;
  const auto dot = [&dots](int x, int y) {
    // Only pixels with even x + y are taken, giving the dotted pattern; inverting them twice
    // restores the original.
    if ((x + y) % 2 == 0) dots.emplace_back(x, y);
  };
  for (int x = r.Left; x < r.Right; ++x) {
    dot(x, r.Top);
    // The guard keeps a one-row rectangle from listing the same pixel twice, which would invert it
    // back.
    if (r.Bottom - 1 > r.Top) dot(x, r.Bottom - 1);
  }
  // Side columns start one row in and stop one short so the corners are not inverted a second
  // time.
  for (int y = r.Top + 1; y < r.Bottom - 1; ++y) {
    dot(r.Left, y);
    if (r.Right - 1 > r.Left) dot(r.Right - 1, y);
  }
  const QPainter::CompositionMode before = painter_.compositionMode();
  painter_.setCompositionMode(QPainter::RasterOp_NotDestination);
  for (const QPoint& p : dots) painter_.fillRect(QRect(p, QSize(1, 1)), Qt::black);
  painter_.setCompositionMode(before);
}

void Canvas::SetPixel(int x, int y, TColor c) { painter_.fillRect(QRect(x, y, 1, 1), ToQColor(c)); }

void Canvas::TextOut(int x, int y, const QString& text) {
  const QFontMetrics metrics(Font);
  const int width = metrics.horizontalAdvance(text);
  if (Brush.Style != bsClear) painter_.fillRect(QRect(x, y, width, metrics.height()), ToQColor(Brush.Color));
  painter_.setFont(Font);
  painter_.setPen(ToQColor(Font.Color));
  // drawText places the baseline, so adding the ascent turns the top-left origin into it.
  painter_.drawText(QPoint(x, y + metrics.ascent()), text);
  PenPos = {x + width, y};
}

int Canvas::TextWidth(const QString& text) const { return QFontMetrics(Font).horizontalAdvance(text); }

int Canvas::TextHeight(const QString&) const { return QFontMetrics(Font).height(); }

TextMetrics MetricsOf(const QFont& font) {
  const QFontMetrics metrics(font);
  TextMetrics measure;
  // Runs are measured in whole pixels, single characters in fractional advances.
  measure.Width = [metrics](std::u16string_view run) { return metrics.horizontalAdvance(ToQString(run)); };
  measure.CharAdvance = [exact = QFontMetricsF(font)](char16_t c) { return exact.horizontalAdvance(QChar(c)); };
  measure.LineHeight = metrics.height();
  measure.AverageCharWidth = metrics.averageCharWidth();
  return measure;
}

TextLayout Canvas::LayOut(const QString& text, const TRect& rect, unsigned flags) const {
  return LayOutText(ViewOf(text), rect, flags, MetricsOf(Font));
}

int Canvas::DrawText(const QString& text, TRect& rect, unsigned flags, QString* shown) {
  const TextLayout layout = LayOut(text, rect, flags);
  if (shown && layout.ModifiedText) *shown = ToQString(*layout.ModifiedText);
  // Only the layout is computed; rect becomes its bounds and nothing is painted.
  if (flags & DT_CALCRECT) {
    rect = layout.Bounds;
    return layout.Height;
  }
  painter_.save();
  if (!(flags & DT_NOCLIP)) painter_.setClipRect(ToQRect(rect), Qt::IntersectClip);
  if (flags & DT_RTLREADING) painter_.setLayoutDirection(Qt::RightToLeft);
  DrawTextRuns(layout);
  painter_.restore();
  return layout.Height;
}

void Canvas::DrawTextRuns(const TextLayout& layout) {
  const QFontMetrics metrics(Font);
  const QColor textColor = ToQColor(Font.Color);
  painter_.setFont(Font);
  painter_.setPen(textColor);
  for (const TextLine& line : layout.Lines) {
    for (const TextRun& run : line.Runs) {
      const QString text = ToQString(run.Text);
      if (Brush.Style != bsClear) {
        painter_.fillRect(QRect(run.X, line.Y, metrics.horizontalAdvance(text), metrics.height()),
                          ToQColor(Brush.Color));
      }
      painter_.drawText(QPoint(run.X, line.Y + metrics.ascent()), text);
      // Underline is the index of the marked character in the run, negative for none; the bar
      // spans that character's advance at the font's underline position.
      if (run.Underline >= 0) {
        const int left = run.X + metrics.horizontalAdvance(text.left(run.Underline));
        const int width = metrics.horizontalAdvance(text.at(run.Underline));
        const int y = line.Y + metrics.ascent() + metrics.underlinePos();
        painter_.fillRect(QRect(left, y, width, metrics.lineWidth()), textColor);
      }
    }
  }
}

TRect Canvas::ClipBox() const {
  const QRect box = painter_.hasClipping() ? painter_.clipBoundingRect().toAlignedRect()
                                           : QRect(0, 0, painter_.device()->width(), painter_.device()->height());
  return Bounds(box.left(), box.top(), box.width(), box.height());
}

void Canvas::SetClip(const TRect& r) { painter_.setClipRect(ToQRect(r)); }

void Canvas::ResetClip() { painter_.setClipping(false); }

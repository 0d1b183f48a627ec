/*
 * Turns plans from helper functions (gradient stripes, text relief passes, bevel lines) into calls
 * on a Canvas and its QPainter. Every clip is set inside painter save and restore, so the clip
 * goes back to what it was. The gradient and text routines restore the brush, and any font state
 * they change, before returning.
 */
#include "controls/appearance/StyledDrawing.h"

#include <QPainter>

#include <algorithm>

#include "controls/core/appearance/BevelLines.h"
#include "controls/core/appearance/GradientStripes.h"
#include "controls/core/appearance/TextRelief.h"
#include "platform/QtColors.h"
#include "platform/QtGeometry.h"

namespace {

// Below 16 bits per pixel, gradient fills are skipped and gradient text falls back to plain text.
bool DeviceShowsGradients(Canvas& canvas) { return canvas.Painter().device()->depth() >= 16; }

// blcShadow, and any value not listed, gives clBtnShadow.
TColor BevelColor(TBevelLineColor color) {
  switch (color) {
    case blcDarkShadow:
      return cl3DDkShadow;
    case blcHighlight:
      return clBtnHighlight;
    case blcShadow:
      break;
  }
  return clBtnShadow;
}

}  // namespace

void DrawGradientFill(Canvas& canvas, const TVcgGradient& gradient, const TRect& rect, int penWidth,
                      TPenStyle penStyle) {
  if (!DeviceShowsGradients(canvas)) return;
  // A pen width of 0 or less still draws 1-pixel lines.
  const int width = penWidth > 0 ? penWidth : 1;
  QPainter& painter = canvas.Painter();
  const TBrush brush = canvas.Brush;
  for (const TGradientStripe& stripe : GradientStripes(gradient, rect, width)) {
    if (!stripe.Lines.empty()) {
      // Under psClear, the diagonal line stripes are skipped, while rectangle stripes are still
      // filled.
      if (penStyle == psClear) continue;
      painter.save();
      // Clipping to the rectangle keeps square-capped diagonal lines from running past its edges.
      painter.setClipRect(ToQRect(rect), Qt::IntersectClip);
      painter.setPen(QPen(ToQColor(stripe.Color), width, QtPenStyleOf(penStyle), Qt::SquareCap));
      for (const TGradientLine& line : stripe.Lines) painter.drawLine(line.From.X, line.From.Y, line.To.X, line.To.Y);
      painter.restore();
      continue;
    }
    canvas.Brush.Color = stripe.Color;
    canvas.Brush.Style = gradient.BrushStyle();
    canvas.FillRect(stripe.Rect);
  }
  canvas.Brush = brush;
}

void GradientText(Canvas& canvas, const TVcgGradient& gradient, const TRect& rect, const QString& text,
                  unsigned flags) {
  const TBrush brush = canvas.Brush;
  const TColor color = canvas.Font.Color;
  canvas.Brush.Style = bsClear;
  if (!gradient.Active() || !DeviceShowsGradients(canvas)) {
    TRect plain = rect;
    canvas.DrawText(text, plain, flags);
  } else {
    const bool columns = gradient.Orientation() == fgdVertical;
    // Each pixel column (vertical) or row is one pass. A 100-pixel-wide rectangle with fgdVertical
    // draws the text 100 times.
    const int count = columns ? rect.Width() : rect.Height();
    QPainter& painter = canvas.Painter();
    for (int i = 0; i < count; ++i) {
      const TRect stripe = columns ? TRect{rect.Left + i, rect.Top, rect.Left + i + 1, rect.Bottom}
                                   : TRect{rect.Left, rect.Top + i, rect.Right, rect.Top + i + 1};
      painter.save();
      painter.setClipRect(ToQRect(stripe), Qt::IntersectClip);
      canvas.Font.Color = GradientStepColor(gradient.RGBFrom(), gradient.RGBTo(), i, count);
      // DrawText takes a modifiable rectangle, so each pass gets a fresh copy of the const one.
      TRect line = rect;
      canvas.DrawText(text, line, flags);
      painter.restore();
      // With partial filling, the loop ends early, and rows past the filled part get no text.
      if (GradientStopsAfter(i, count, gradient.PercentFilling())) break;
    }
  }
  canvas.Font.Color = color;
  canvas.Brush = brush;
}

void DrawStyledText(Canvas& canvas, int x, int y, const TFont& font, const TVcgIllumination* illumination,
                    TColor shadow, TColor highlight, TColor delineate, TColor text, bool delineated, TglTextStyle style,
                    const QString& caption, const TRect& clip) {
  const TFont savedFont = canvas.Font;
  const TBrush savedBrush = canvas.Brush;
  canvas.Font = font;
  canvas.Brush.Style = bsClear;
  QPainter& painter = canvas.Painter();
  painter.save();
  painter.setClipRect(ToQRect(clip), Qt::IntersectClip);
  // The depth is passed to TextReliefPasses, which sets the offset of each pass.
  const int depth = illumination ? illumination->ShadowDepth() : 2;
  for (const TTextReliefPass& pass : TextReliefPasses(style, delineated, depth)) {
    switch (pass.Color) {
      case trcHighlight:
        canvas.Font.Color = highlight;
        break;
      case trcShadow:
        canvas.Font.Color = shadow;
        break;
      case trcDelineate:
        canvas.Font.Color = delineate;
        break;
      case trcText:
        canvas.Font.Color = text;
        break;
    }
    // Each pass draws the whole caption at its offset, and later passes paint over earlier ones.
    canvas.TextOut(x + pass.Dx, y + pass.Dy, caption);
  }
  painter.restore();
  canvas.Font = savedFont;
  canvas.Brush = savedBrush;
}

TRect DrawBevelBox(Canvas& canvas, const TRect& rect, TglSides sides, TBevelCut inner, TBevelCut outer, bool bold,
                   TColor fill, bool transparent) {
  const TBevelPlan plan = PlanBevel(rect, sides, inner, outer, bold);
  for (const TBevelLine& line : plan.Lines) canvas.FillRect(line.Pixels, BevelColor(line.Color));
  // With transparent set, only the bevel lines are painted and the inside keeps its ground.
  if (!transparent) canvas.FillRect(plan.Inside, fill);
  return plan.Inside;
}

void DrawGlyph(Canvas& canvas, const QImage& bitmap, const TRect& rect, int x, int y, bool transparent,
               TColor transparentColor, TglDrawState state, TglFitMode fit) {
  if (bitmap.width() == 0 || bitmap.height() == 0) return;
  QImage picture = bitmap;
  if (fit == fmStretch) {
    picture = bitmap.scaled(rect.Width(), rect.Height(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
  } else if (fit == fmProportional) {
    // The smaller ratio keeps the shape. A 40x20 bitmap in a 100x30 rectangle scales by min(2.5,
    // 1.5) = 1.5 to 60x30.
    const double ratio = std::min(static_cast<double>(rect.Width()) / bitmap.width(),
                                  static_cast<double>(rect.Height()) / bitmap.height());
    picture = bitmap.scaled(static_cast<int>(bitmap.width() * ratio), static_cast<int>(bitmap.height() * ratio),
                            Qt::IgnoreAspectRatio, Qt::FastTransformation);
  }
  // Scaling to a zero width or height gives a null image, which is then not drawn.
  if (picture.isNull()) return;
  const int left = rect.Left + x;
  const int top = rect.Top + y;
  if (state == fdsDisabled) {
    // Disabled drawing ignores `transparent`; the mask always treats transparentColor as ground.
    canvas.DrawEmbossedMask(left, top, MaskOf(picture, transparentColor));
  } else if (transparent) {
    canvas.DrawTransparent(left, top, picture, transparentColor);
  } else {
    canvas.Draw(left, top, picture);
  }
}

void ReplaceBitmapColor(QImage& bitmap, TColor from, TColor to) {
  // Only `from` passes through ColorToRGB before the comparison; `to` is written as given.
  const TColor key = ColorToRGB(from);
  RecolourPixels(bitmap, [key, to](TColor c) { return c == key ? to : c; });
}

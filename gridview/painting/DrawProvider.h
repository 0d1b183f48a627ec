#pragma once
#include <QImage>

#include <optional>

#include "platform/Canvas.h"

// Buttons, bitmaps and row indicators as the grid's cells and editors draw
// them.
struct TDrawProvider {
  // A raised button drawn pixel by pixel (pressed: TGraphicsProvider's
  // pressed face), with a right-pointing arrow in its middle when dropArrow
  // is set, the whole of it inverted when disabled.
  static void DrawButton(Canvas& canvas, const TRect& rect, bool pressed, bool disabled, bool dropArrow);

  // A bitmap with an alpha channel is mixed into the canvas pixel by pixel
  // as BlendColors(source, destination, alpha) does; any other is drawn as
  // it is, without the pixels of the transparent colour when one is given.
  static void DrawGraphic(Canvas& canvas, int x, int y, const QImage& bitmap,
                          std::optional<TColor> transparent = std::nullopt);

  // The cell of the row indicator column beside a row: a button face
  // (sunken in the old style) with an arrow pointing at a marked row, black
  // for the current row and grey for any other marked one.
  static void DrawIndicator(Canvas& canvas, const TRect& rect, bool marked, bool current, bool oldStyle);
};

#pragma once
#include <cstdint>

#include "platform/core/Geometry.h"

// The arithmetic of the decorated label: text flags, shadow offsets, the
// box of rotated text and the place of its image.

enum TTextLayout : std::uint8_t { tlTop, tlCenter, tlBottom };
enum TShadowPosition : std::uint8_t { spLeftTop, spLeftBottom, spRightBottom, spRightTop };
enum TVcTextEllipsis : std::uint8_t { teNone, teWordEllipsis, tePathEllipsis, teEndEllipsis };

unsigned EllipsisTextFlag(TVcTextEllipsis ellipsis);

// Where the shadow of text lies, seen from the text.
TPoint ShadowOffset(TShadowPosition position, int size);

// Rotated text of the given width and height: the reference point the text
// starts from (its top-left corner before turning) and the size of the box
// that holds it. Centred in w x h without AutoSize; with AutoSize the box
// is the text's turned extent and a 2-pixel border.
struct RotatedTextBox {
  int Width;
  int Height;
  int X;
  int Y;
};
RotatedTextBox PlaceRotatedText(int textWidth, int textHeight, int angleDegrees, bool autoSize, int width, int height);

// The image's top: at the top margin, at the bottom or centred, never above
// the top margin.
int LabelImageTop(TTextLayout layout, int labelHeight, int imageHeight, int topMargin, int bottomMargin);

#pragma once
#include <string>
#include <string_view>

#include "platform/core/ButtonLayout.h"
#include "platform/core/Colors.h"
#include "platform/core/Geometry.h"
#include "platform/core/TextLayout.h"

// Where a button's glyph, caption and drop-down mark go inside its face,
// worked out from the glyph's size and a text-width function, so that it
// runs without a window.

// The looks of a button face, in the order the images of a glyph strip
// hold them.
enum TButtonState { bsUp, bsDisabled, bsDown, bsExclusive, bsInactive };
inline constexpr int kButtonStateCount = 5;

// How many images a glyph bitmap of this size holds side by side: width
// div height when the width is an exact multiple of the height, taken as
// 1 above 5; `current` when it is not a multiple or the bitmap is empty.
int NumGlyphsOfBitmap(int width, int height, int current);

struct GlyphLayoutRequest {
  TRect Client;
  TPoint Offset;  // how far a pressed face moves its content
  std::u16string Caption;
  TButtonLayout Layout = blGlyphLeft;
  int Margin = -1;   // -1 centres
  int Spacing = -1;  // -1 spreads evenly
  bool DropDownMark = false;
  unsigned TextFlags = 0;  // DT_LEFT, DT_CENTER or DT_RIGHT
  bool WordWrap = false;
  TPoint GlyphSize;     // 0 x 0 without a glyph
  bool Themed = false;  // a themed face already placed the content
};

struct GlyphPlacement {
  TPoint GlyphPos;
  TRect CaptionRect;
  std::u16string Caption;  // fitted to the room beside the glyph
};

GlyphPlacement PlaceGlyphAndCaption(const GlyphLayoutRequest& request, const TextMetrics& metrics);

// The top-left pixel of the 7-pixel-wide drop-down triangle's second row:
// after the glyph when the layout is not blGlyphLeft and a glyph was drawn
// (of drawnGlyph's size), else after the caption, or in the middle of a
// face without a caption.
TPoint DropDownMarkPos(const TRect& client, const GlyphPlacement& placement, TButtonLayout layout, bool glyphDrawn,
                       TPoint drawnGlyph);

// The pixels of the drop-down triangle with its top row at y - 1.
struct MarkRow {
  int Left;
  int Right;  // exclusive
  int Y;
};
inline constexpr int kMarkRows = 4;
MarkRow DropDownMarkRow(TPoint at, int row);

// A glyph pixel as an inactive face shows it: grey by brightness, except
// the transparent colour and the face colour, which stay as they are.
TColor GrayForm(TColor pixel, TColor transparent, TColor faceRGB);

/*
 * Works out where a button's glyph, caption and drop-down mark go, measuring text through a
 * TextMetrics so that no window is needed. PlaceGlyphAndCaption first takes the glyph, mark,
 * margin and spacing off the client size to find the caption's room. It then fits and measures the
 * caption, settles margin and spacing along the layout axis, and centres each part across the
 * other axis. Finally it shifts both parts by the client origin and the press offset.
 * DropDownMarkPos reads the resulting GlyphPlacement, DropDownMarkRow turns that point into
 * triangle rows, and GrayForm and NumGlyphsOfBitmap serve glyph drawing.
 */
#include "controls/core/buttons/GlyphLayout.h"

#include <algorithm>

#include "controls/core/utilities/TextFitting.h"

namespace {

// The caption is cut to this many UTF-16 units before it is fitted or measured.
constexpr std::size_t kMaxCaptionLength = 255;
// What the drop-down mark takes beside a caption, and beside a glyph.
constexpr int kMarkBesideCaption = 9;
constexpr int kMarkBesideGlyph = 6;

// Horizontal layouts put glyph and caption side by side, so margin, spacing and mark come off the
// width; the others come off the height.
bool IsHorizontal(TButtonLayout layout) { return layout == blGlyphLeft || layout == blGlyphRight; }

// Each line cut to the width with "..." so that no line wraps or runs out.
std::u16string FitCaptionLines(std::u16string_view caption, int width, const TextMetrics& metrics) {
  std::u16string fitted;
  std::size_t begin = 0;
  // The test uses <= so that a caption ending in a line break still gets its final empty line, and
  // an empty caption makes one empty fitted line.
  while (begin <= caption.size()) {
    std::size_t end = begin;
    while (end < caption.size() && caption[end] != u'\r' && caption[end] != u'\n') ++end;
    if (begin > 0) fitted += u"\r\n";
    fitted += FitTextToWidth(caption.substr(begin, end - begin), width, metrics);
    if (end == caption.size()) break;
    // CR LF counts as a single break, while a lone CR or LF counts as one break each.
    begin = end + (caption[end] == u'\r' && end + 1 < caption.size() && caption[end + 1] == u'\n' ? 2 : 1);
  }
  // Trailing spaces and line breaks are dropped, so a caption of only whitespace ends up empty.
  const std::size_t last = fitted.find_last_not_of(u" \r\n");
  fitted.erase(last == std::u16string::npos ? 0 : last + 1);
  return fitted;
}

}  // namespace

// Example: 80x16 gives 5 images, 96x16 gives 6, which is above 5 and so becomes 1, and 50x16 is
// not a multiple, so `current` is kept.
int NumGlyphsOfBitmap(int width, int height, int current) {
  if (height <= 0 || width <= 0 || width % height != 0) return current;
  const int count = width / height;
  return count > 5 ? 1 : count;
}

GlyphPlacement PlaceGlyphAndCaption(const GlyphLayoutRequest& request, const TextMetrics& metrics) {
  const TButtonLayout layout = request.Layout;
  const bool horizontal = IsHorizontal(layout);
  const TPoint client{request.Client.Width(), request.Client.Height()};
  TPoint glyph = request.GlyphSize;

  // The room the caption may take beside (or above or below) the glyph.
  TPoint room = client;
  // Example: with a client 100 wide, a 16-wide glyph and a mark, room.X is 100 - 16 - 9 = 75, and
  // a margin and spacing of 4 each then leave 67.
  if (horizontal) {
    room.X -= glyph.X;
    if (request.DropDownMark) room.X -= kMarkBesideCaption;
  } else {
    room.Y -= glyph.Y;
  }
  // A reference into room, so margin and spacing come off whichever axis the glyph shares with the
  // caption; a value of -1 takes nothing.
  int& reduced = horizontal ? room.X : room.Y;
  if (request.Margin != -1) reduced -= request.Margin;
  if (request.Spacing != -1) reduced -= request.Spacing;
  // Room is clamped at 0, so a glyph wider than the face leaves a zero-width caption rather than a
  // negative one.
  room = {std::max(room.X, 0), std::max(room.Y, 0)};

  GlyphPlacement placement;
  std::u16string caption = request.Caption.substr(0, kMaxCaptionLength);
  // Word-wrapped captions keep their breaks and are wrapped by LayOutText; other captions have
  // each line cut with "..." to room.X.
  placement.Caption = request.WordWrap ? caption : FitCaptionLines(caption, room.X, metrics);

  TRect textRect{};
  if (!placement.Caption.empty()) {
    const unsigned flags =
        DT_CALCRECT | DT_VCENTER | DT_CENTER | (request.WordWrap ? DT_WORDBREAK : 0) | request.TextFlags;
    // With DT_CALCRECT the text is only measured, starting from a rectangle room.X wide and 0
    // high.
    textRect = LayOutText(placement.Caption, Rect(0, 0, room.X, 0), flags, metrics).Bounds;
    // The measured box is clipped to the room, so a long word-wrapped caption never claims more
    // height than is free.
    textRect.Right = textRect.Left + std::min(textRect.Width(), room.X);
    textRect.Bottom = textRect.Top + std::min(textRect.Height(), room.Y);
  }
  TPoint text{textRect.Width(), textRect.Height()};

  // The mark is added after measuring, so it takes part in centring: it goes beside the caption
  // when there is no glyph or the glyph is on the left, and beside the glyph otherwise.
  if (request.DropDownMark) {
    if (glyph.X == 0 || glyph.Y == 0 || layout == blGlyphLeft) {
      text.X += kMarkBesideCaption;
    } else {
      glyph.X += kMarkBesideGlyph;
    }
  }

  TPoint glyphPos;
  TPoint textPos;
  if (horizontal) {
    // Centring across the layout axis; for example a face 24 high with a 16-high glyph puts the
    // glyph at 4.
    glyphPos.Y = client.Y / 2 - glyph.Y / 2;
    textPos.Y = client.Y / 2 - text.Y / 2;
  } else {
    glyphPos.X = client.X / 2 - glyph.X / 2;
    textPos.X = client.X / 2 - text.X / 2;
  }

  const auto along = [horizontal](TPoint p) { return horizontal ? p.X : p.Y; };
  int margin = request.Margin;
  // Spacing is dropped when either width is zero, so a lone glyph or a lone caption has no gap
  // beside it.
  int spacing = (text.X == 0 || glyph.X == 0) ? 0 : request.Spacing;
  // Margin -1 with a set spacing centres the whole block: client 100, glyph 22, spacing 4 and text
  // 40 give a total of 66 and a margin of 50 - 33 = 17.
  if (margin == -1 && spacing != -1) {
    const int total = along(glyph) + spacing + along(text);
    margin = along(client) / 2 - total / 2;
  } else if (margin == -1) {
    const int total = along(glyph) + along(text);
    margin = (along(client) - total) / 3;
    spacing = margin;
  } else if (spacing == -1) {
    const int total = along(client) - (margin + along(glyph));
    spacing = total / 2 - along(text) / 2;
  }

  // Right and bottom layouts measure the margin from the far edge, and the caption is placed
  // before the glyph.
  switch (layout) {
    case blGlyphLeft:
      glyphPos.X = margin;
      textPos.X = glyphPos.X + glyph.X + spacing;
      break;
    case blGlyphRight:
      glyphPos.X = client.X - margin - glyph.X;
      textPos.X = glyphPos.X - spacing - text.X;
      break;
    case blGlyphTop:
      glyphPos.Y = margin;
      textPos.Y = glyphPos.Y + glyph.Y + spacing;
      break;
    case blGlyphBottom:
      glyphPos.Y = client.Y - margin - glyph.Y;
      textPos.Y = glyphPos.Y - spacing - text.Y;
      break;
  }

  const TRect& c = request.Client;
  // The glyph always moves by the press offset.
  placement.GlyphPos = {glyphPos.X + c.Left + request.Offset.X, glyphPos.Y + c.Top + request.Offset.Y};
  // A themed face has moved its content rectangle already.
  const TPoint textShift = request.Themed ? TPoint{} : request.Offset;
  // textRect keeps any origin that LayOutText gave it; it is shifted to the client and the
  // computed position.
  placement.CaptionRect = OffsetRect(textRect, c.Left + textPos.X + textShift.X, c.Top + textPos.Y + textShift.Y);
  return placement;
}

// Without a caption, x is the middle minus half the 7-pixel mark; for a client running from 0 to
// 100 that is (100 - 7) / 2 = 46.
TPoint DropDownMarkPos(const TRect& client, const GlyphPlacement& placement, TButtonLayout layout, bool glyphDrawn,
                       TPoint drawnGlyph) {
  if (layout != blGlyphLeft && glyphDrawn) {
    // One pixel past the drawn glyph, level with its vertical middle.
    return {placement.GlyphPos.X + drawnGlyph.X + 1, placement.GlyphPos.Y + drawnGlyph.Y / 2};
  }
  const TRect& caption = placement.CaptionRect;
  // The mark starts 3 pixels after the caption's right edge.
  const int x = placement.Caption.empty() ? (client.Left + client.Right - 7) / 2 : caption.Right + 3;
  return {x, caption.Top + caption.Height() / 2};
}

// Row r runs from x + r up to x + 7 - r (exclusive) at y - 1 + r, so row 0 is 7 pixels wide and
// row 3 is 1 pixel wide.
MarkRow DropDownMarkRow(TPoint at, int row) { return {at.X + row, at.X + 7 - row, at.Y - 1 + row}; }

// The weights 77, 150 and 29 add up to 256, so the shift by 8 gives a weighted average from 0 to
// 255; pure white stays 255. Only the face colour is compared after ColorToRGB.
TColor GrayForm(TColor pixel, TColor transparent, TColor faceRGB) {
  if (pixel == transparent || ColorToRGB(pixel) == faceRGB) return pixel;
  const int gray = (77 * ColorRedByte(pixel) + 150 * ColorGreenByte(pixel) + 29 * ColorBlueByte(pixel)) >> 8;
  return RGB(gray, gray, gray);
}

#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/Colors.h"
#include "platform/core/Geometry.h"

// Text with a few HTML-like tags, drawn run by run: <b>, <i>, <u>, <a>
// (a link: underlined in blue), <br> (a new line) and <font> with color,
// name and size. Lines break only at <br>; nothing is wrapped or clipped.

// The canvas a markup text is drawn on; the tags change its font.
class MarkupCanvas {
 public:
  virtual ~MarkupCanvas() = default;
  virtual void SetBold(bool bold) = 0;
  virtual void SetItalic(bool italic) = 0;
  virtual void SetUnderline(bool underline) = 0;
  virtual void SetFontColor(TColor color) = 0;
  virtual void SetFontName(const std::string& name) = 0;
  virtual void SetFontSize(int size) = 0;
  virtual int TextWidth(std::string_view text) = 0;
  // The height of a line of the text in the current font, also of no text.
  virtual int TextHeight(std::string_view text) = 0;
  // Text with its top-left corner at (x, y), on a clear background.
  virtual void TextOut(int x, int y, std::string_view text) = 0;
};

// Tags by kind: 0 for a name that is none of these.
enum class MarkupTag : std::uint8_t { Unknown, A, B, Br, Font, I, U };

// How deep the text drawn so far is inside each kind of tag: up at each
// opening, down at each closing. A tag counts once more at every blank
// inside it, as it is applied there too. A display keeps its counters from
// one cell to the next, so a tag left open goes on counting in the next.
struct MarkupCounters {
  std::array<std::int32_t, 7> Depth{};
  std::int32_t operator[](MarkupTag tag) const { return Depth[static_cast<std::size_t>(tag)]; }
  std::int32_t& operator[](MarkupTag tag) { return Depth[static_cast<std::size_t>(tag)]; }
};

// The font colour of a selected cell, which <font color> does not change.
struct FixedTextColor {
  bool On = false;
  TColor Color = clWindowText;
};

// Draws the text from (rect.Left + 2, rect.Top + 1). A tag left open at the
// end is dropped. A size that is not a whole number raises ConvertError.
void DrawMarkup(MarkupCanvas& canvas, std::string_view text, const TRect& rect, MarkupCounters& counters,
                const FixedTextColor& fixedColor);

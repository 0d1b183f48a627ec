/*
 * Works out the look of XP-style buttons and check boxes from plain numbers: the face to draw, a
 * greyed colour, and where the caption, glyph, box and mark go. PlaceButtonContent shifts the
 * caption bounds for the glyph, calls the given measure function once, then centres its result and
 * places the glyph against it. PlaceCaptionRect and CheckBoxGeometry only do arithmetic on their
 * arguments.
 */
#include "controls/core/xp/XPDrawRules.h"

#include <algorithm>

bool IsSpecialDrawState(TXPDrawState state, bool ignoreDefault, bool isDefault, bool canFocus, bool isSibling) {
  const bool special = (state & dsClicked) ? !(state & dsHighlighted) : (state & (dsHighlighted | dsFocused)) != 0;
  // Once the state alone decides (special, or the default is ignored), the default-button rule is
  // not consulted.
  if (ignoreDefault || special) return special;
  return isDefault && canFocus && !isSibling;
}

TColor XPGrayColor(TColor rgb) {
  // Example: (200, 100, 30) has a mean of 110 and becomes grey 210; white would reach 355 and is
  // capped at 255.
  const int gray = std::min(255, (ColorRedByte(rgb) + ColorGreenByte(rgb) + ColorBlueByte(rgb)) / 3 + 100);
  return RGB(gray, gray, gray);
}

TXPButtonPlacement PlaceButtonContent(int width, int height, int glyphWidth, int glyphHeight, TVcXPLayout layout,
                                      int spacing, bool pressed, const TCaptionMeasure& measure) {
  TXPButtonPlacement placement;
  TRect bounds{0, 0, width, height};
  const bool hasGlyph = glyphWidth > 0 && glyphHeight > 0;
  if (hasGlyph) {
    switch (layout) {
      case blGlyphLeft:
        bounds.Left += glyphWidth + spacing;
        break;
      case blGlyphRight:
        // Example: width 100 with a 16-pixel glyph and spacing 4 gives bounds from -20 to 60.
        bounds.Left -= glyphWidth + spacing;
        bounds.Right -= 2 * (glyphWidth + spacing);
        placement.AlignRight = true;
        break;
      case blGlyphTop:
        bounds.Top += glyphHeight + spacing;
        break;
      case blGlyphBottom:
        bounds.Top -= glyphHeight + spacing;
        break;
    }
  }
  const TRect measured = measure(bounds, placement.AlignRight);
  const int shift = pressed ? 1 : 0;
  // Centring treats the measured Right and Bottom as extents. Example: width 100 and Right 60 move
  // the caption by 20, or by 21 while pressed.
  placement.TextRect =
      OffsetRect(measured, (width - measured.Right) / 2 + shift, (height - measured.Bottom) / 2 + shift);
  const TRect& text = placement.TextRect;
  // The glyph point is set for every layout, even without a glyph.
  switch (layout) {
    case blGlyphLeft:
      placement.GlyphAt = {text.Left - glyphWidth - spacing, (height - glyphHeight) / 2 + shift};
      break;
    case blGlyphRight:
      placement.GlyphAt = {text.Right + spacing, (height - glyphHeight) / 2 + shift};
      break;
    case blGlyphTop:
      placement.GlyphAt = {(width - glyphWidth) / 2 + shift, text.Top - glyphHeight - spacing};
      break;
    case blGlyphBottom:
      placement.GlyphAt = {(width - glyphWidth) / 2 + shift, text.Bottom + spacing};
      break;
  }
  return placement;
}

TRect PlaceCaptionRect(const TRect& rect, const TRect& measured, TXPCaptionAlignment alignment) {
  int dx = 0;
  // Example: width 100 and a measured 5..45 give dx 50, so the caption sits at 55..95 with a right
  // gap equal to its Left.
  if (alignment == xcaRight) dx = rect.Width() - (measured.Right + measured.Left);
  // Centring ignores the measured Left: (100 - 45) / 2 = 27. Left alignment only centres
  // vertically.
  if (alignment == xcaCenter) dx = (rect.Width() - measured.Right) / 2;
  return OffsetRect(measured, dx, (rect.Height() - measured.Bottom) / 2);
}

TXPCheckBoxGeometry CheckBoxGeometry(int clientWidth, int clientHeight, int checkSize, int spacing, bool rightToLeft) {
  TXPCheckBoxGeometry geometry;
  // The box is centred vertically and sits 2 pixels in from the near edge. Example: height 17 and
  // size 13 give top 2.
  const int top = (clientHeight - checkSize) / 2;
  const int left = rightToLeft ? clientWidth - 2 - checkSize : 2;
  geometry.Box = Bounds(left, top, checkSize, checkSize);
  geometry.FaceAt = {left + 1, top + 1};
  // Left to right, the mark's x depends on the box size alone: 13 gives 5, three pixels inside the
  // box at 2.
  geometry.MarkAt = {rightToLeft ? clientWidth - checkSize + 1 : checkSize / 2 - 1, top + 3};
  // The caption keeps clear of the box side by the box size, 4 pixels and the spacing.
  const int captionIndent = checkSize + 4 + spacing;
  geometry.CaptionRect = {0, 0, clientWidth, clientHeight};
  if (rightToLeft) {
    geometry.CaptionRect.Right -= captionIndent;
  } else {
    geometry.CaptionRect.Left += captionIndent;
  }
  return geometry;
}

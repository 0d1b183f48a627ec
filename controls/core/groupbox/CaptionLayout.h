#pragma once
#include "controls/core/appearance/AppearanceOptions.h"
#include "platform/core/Geometry.h"

// Where a group box puts its caption box and its frame.

enum TCaptionAlignment { fcaNone, fcaLeft, fcaRight, fcaCenter, fcaWidth };

struct TCaptionLayoutInput {
  int TextWidth = 0;   // the caption measured as one line
  int TextHeight = 0;  // its height
  TPoint Shift;        // X places the box with fcaNone; Y shortens it
  int GlyphWidth = 0;  // the wider of the two glyphs, 0 without
  TBevelCut Inner = bvNone;
  TBevelCut Outer = bvNone;
  bool Bold = false;
  TCaptionAlignment Alignment = fcaNone;
  int BoxWidth = 0;
  bool Delineated = false;
  TglTextStyle TextStyle = fstNone;
  int ShadowDepth = 2;
};

// The caption box: the text and glyph (2 pixels apart), the caption
// border's rings (2 pixels each, 3 bold) on the right and bottom, placed
// by the alignment, and deeper for delineated or styled text.
TRect CaptionRect(const TCaptionLayoutInput& input);

// The top of the frame: through the middle of the caption's text.
inline int FrameTop(int textHeight, int shiftY) { return (textHeight - shiftY) / 2; }

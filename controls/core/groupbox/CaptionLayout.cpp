/*
 * Sizes the caption box from the text, the glyph and the bevel rings, then places it across the
 * box according to the alignment and deepens it for delineated or styled text.
 */
#include "controls/core/groupbox/CaptionLayout.h"

TRect CaptionRect(const TCaptionLayoutInput& in) {
  TRect r{in.Shift.X, 0, in.Shift.X + in.TextWidth, in.TextHeight - in.Shift.Y};
  r.Right += in.GlyphWidth + 2;
  int border = 0;
  for (const TBevelCut cut : {in.Inner, in.Outer}) {
    if (cut != bvNone) border += in.Bold ? 3 : 2;
  }
  r.Right += border;
  r.Bottom += border;
  const int w = r.Right - r.Left;
  switch (in.Alignment) {
    case fcaLeft:
      r.Left = 0;
      r.Right = w;
      break;
    case fcaRight:
      // Example: text 50 wide, glyph 16 and two plain rings give a width of 72; in a 200-wide box
      // the caption spans 127..199.
      r.Left = in.BoxWidth - w - 1;
      r.Right = r.Left + w;
      break;
    case fcaCenter:
      r.Left = (in.BoxWidth - w) / 2;
      r.Right = r.Left + w;
      break;
    case fcaWidth:
      r.Left = 0;
      r.Right = in.BoxWidth - 1;
      break;
    case fcaNone:
      break;
  }
  if (in.Delineated) r.Bottom += 2;
  if (in.TextStyle == fstShadow) {
    r.Bottom += in.Delineated ? in.ShadowDepth - 2 : in.ShadowDepth;
  } else if (in.TextStyle != fstNone) {
    r.Bottom += 2;
  }
  return r;
}

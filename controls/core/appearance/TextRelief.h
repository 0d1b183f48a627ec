#pragma once
#include <vector>

#include "controls/core/appearance/AppearanceOptions.h"

// The passes of styled text: each draws the same text once, offset from
// the text's position, in one of the style's colours.

enum TTextReliefColor { trcHighlight, trcShadow, trcDelineate, trcText };

struct TTextReliefPass {
  int Dx = 0;
  int Dy = 0;
  TTextReliefColor Color = trcText;
  friend bool operator==(const TTextReliefPass&, const TTextReliefPass&) = default;
};

// The passes in drawing order. The relief offset is 4 delineated and 2
// otherwise (halved minus one for the none and shadow styles); `depth` is
// the shadow styles' depth. Delineated, the face is outlined in the
// delineate colour around the text one pixel in.
std::vector<TTextReliefPass> TextReliefPasses(TglTextStyle style, bool delineated, int depth);

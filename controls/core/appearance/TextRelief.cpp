/*
 * Builds the passes that draw relief text from the style, whether the face is outlined, and a
 * depth. TextReliefPasses pushes the style's highlight and shadow passes first and then calls
 * AddFace, so the face comes last in every style except pushed, which has no face pass.
 */
#include "controls/core/appearance/TextRelief.h"

namespace {

// Undelineated, the face is one text pass at the offset. Delineated, four delineate passes sit at
// the corners of a 2-pixel square, followed by the text at its centre, offset + 1.
void AddFace(std::vector<TTextReliefPass>& passes, int offset, bool delineated) {
  if (!delineated) {
    passes.push_back({offset, offset, trcText});
    return;
  }
  passes.push_back({offset, offset, trcDelineate});
  passes.push_back({offset + 2, offset + 2, trcDelineate});
  passes.push_back({offset, offset + 2, trcDelineate});
  passes.push_back({offset + 2, offset, trcDelineate});
  passes.push_back({offset + 1, offset + 1, trcText});
}

}  // namespace

std::vector<TTextReliefPass> TextReliefPasses(TglTextStyle style, bool delineated, int depth) {
  int d = delineated ? 4 : 2;
  // Example: delineated gives d = 4, or 4 / 2 - 1 = 1 for the none and shadow styles; undelineated
  // gives 2, or 0.
  if (style == fstNone || style == fstShadow) d = d / 2 - 1;
  std::vector<TTextReliefPass> passes;
  switch (style) {
    case fstRaised:
      passes.push_back({0, 0, trcHighlight});
      passes.push_back({d, d, trcShadow});
      AddFace(passes, 1, delineated);
      break;
    case fstRecessed:
      passes.push_back({0, 0, trcShadow});
      passes.push_back({d, d, trcHighlight});
      AddFace(passes, 1, delineated);
      break;
    case fstPushed:
      passes.push_back({1, 1, trcHighlight});
      passes.push_back({0, 0, trcShadow});
      break;
    case fstShadow:
      passes.push_back({d + depth, d + depth, trcShadow});
      AddFace(passes, 0, delineated);
      break;
    case fstVolumetric:
      // Stacks one shadow pass per pixel of depth, 1 through depth; a depth of 0 or less adds
      // none.
      for (int k = 1; k <= depth; ++k) passes.push_back({k, k, trcShadow});
      AddFace(passes, 0, delineated);
      break;
    case fstNone:
      AddFace(passes, 0, delineated);
      break;
  }
  return passes;
}

/*
 * Tests TextReliefPasses, which gives the ordered passes used to paint a caption in a relief
 * style. Each pass is an x offset, a y offset and a colour role. The delineated flag and the depth
 * change the offsets and the passes used for the face.
 */
#include <gtest/gtest.h>

#include <vector>

#include "controls/core/appearance/TextRelief.h"

namespace {

using Passes = std::vector<TTextReliefPass>;

TEST(TextRelief, PassesOfEachStyle) {
  // An outlined face at offset 1: four delineate copies at the diagonal corners around a text pass
  // at (2, 2).
  const Passes delineatedFace1 = {
      {1, 1, trcDelineate}, {3, 3, trcDelineate}, {1, 3, trcDelineate}, {3, 1, trcDelineate}, {2, 2, trcText}};
  const struct {
    const char* name;
    TglTextStyle style;
    bool delineated;
    int depth;
    Passes expected;
  } cases[] = {
      {"none", fstNone, false, 2, {{0, 0, trcText}}},
      {"raised", fstRaised, false, 2, {{0, 0, trcHighlight}, {2, 2, trcShadow}, {1, 1, trcText}}},
      {"recessed", fstRecessed, false, 2, {{0, 0, trcShadow}, {2, 2, trcHighlight}, {1, 1, trcText}}},
      {"pushed has no face", fstPushed, false, 2, {{1, 1, trcHighlight}, {0, 0, trcShadow}}},
      {"pushed ignores delineation", fstPushed, true, 2, {{1, 1, trcHighlight}, {0, 0, trcShadow}}},
      {"shadow: offset halved minus one is 0", fstShadow, false, 3, {{3, 3, trcShadow}, {0, 0, trcText}}},
      {"volumetric",
       fstVolumetric,
       false,
       3,
       {{1, 1, trcShadow}, {2, 2, trcShadow}, {3, 3, trcShadow}, {0, 0, trcText}}},
      {"volumetric without depth", fstVolumetric, false, 0, {{0, 0, trcText}}},
  };
  // For the plain shadow case, 2 / 2 - 1 + 3 = 3 is the offset of the shadow pass. Volumetric adds
  // one shadow pass for each depth from 1 to depth, so depth 0 leaves the text pass alone.
  for (const auto& c : cases) EXPECT_EQ(TextReliefPasses(c.style, c.delineated, c.depth), c.expected) << c.name;

  // Delineation moves the raised shadow from offset 2 to 4 and puts the outlined face in place of
  // the single text pass.
  Passes raised = {{0, 0, trcHighlight}, {4, 4, trcShadow}};
  raised.insert(raised.end(), delineatedFace1.begin(), delineatedFace1.end());
  EXPECT_EQ(TextReliefPasses(fstRaised, true, 2), raised) << "delineated: offset 4, outlined face";
  // 4 / 2 - 1 + 2 = 3.
  EXPECT_EQ(TextReliefPasses(fstShadow, true, 2).front(), (TTextReliefPass{3, 3, trcShadow}))
      << "delineated shadow: 4 / 2 - 1 + depth";
}

}  // namespace

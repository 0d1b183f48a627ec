#pragma once

// How a brush fills: solid, not at all, or with one of six hatch patterns
// in the brush colour over what is already there.
enum TBrushStyle { bsSolid, bsClear, bsHorizontal, bsVertical, bsFDiagonal, bsBDiagonal, bsCross, bsDiagCross };

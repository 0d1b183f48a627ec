/*
 * Turns bevel options into a list of one-pixel line rectangles tagged with colour roles, outer
 * ring first. Each line shrinks the working rectangle, and PlanBevel returns the lines together
 * with the inside left to fill.
 */
#include "controls/core/appearance/BevelLines.h"

namespace {

TBevelLineColor SideColor(TBevelCut cut, TglSides side) {
  const bool leftOrTop = side == fsdLeft || side == fsdTop;
  switch (cut) {
    case bvLowered:
      return leftOrTop ? blcShadow : blcHighlight;
    case bvRaised:
      return leftOrTop ? blcHighlight : blcShadow;
    default:
      // Any cut other than lowered or raised, such as space, draws every side in the shadow
      // colour.
      return blcShadow;
  }
}

// The line along one side of the rectangle; that side then moves in.
void AddLine(TBevelPlan& plan, TRect& r, TglSides side, TBevelLineColor color) {
  // An empty rectangle takes no more lines, so rings wider than the box are cut short.
  if (r.IsEmpty()) return;
  switch (side) {
    case fsdLeft:
      plan.Lines.push_back({{r.Left, r.Top, r.Left + 1, r.Bottom}, color});
      ++r.Left;
      break;
    case fsdTop:
      plan.Lines.push_back({{r.Left, r.Top, r.Right, r.Top + 1}, color});
      ++r.Top;
      break;
    case fsdRight:
      plan.Lines.push_back({{r.Right - 1, r.Top, r.Right, r.Bottom}, color});
      --r.Right;
      break;
    default:
      plan.Lines.push_back({{r.Left, r.Bottom - 1, r.Right, r.Bottom}, color});
      --r.Bottom;
      break;
  }
}

void AddRing(TBevelPlan& plan, TRect& r, TglSides sides, TBevelCut cut, bool bold) {
  if (cut == bvNone) return;
  for (const TglSides side : {fsdLeft, fsdTop, fsdRight, fsdBottom}) {
    if (!(sides & side)) continue;
    const TBevelLineColor color = SideColor(cut, side);
    // The dark line is added first, so it lies outside; e.g. a bold raised box puts dark shadow at
    // Right - 1 and the shadow line at Right - 2.
    if (bold && color == blcShadow) AddLine(plan, r, side, blcDarkShadow);
    AddLine(plan, r, side, color);
  }
}

}  // namespace

TBevelPlan PlanBevel(const TRect& rect, TglSides sides, TBevelCut inner, TBevelCut outer, bool bold) {
  TBevelPlan plan;
  plan.Inside = rect;
  AddRing(plan, plan.Inside, sides, outer, bold);
  AddRing(plan, plan.Inside, sides, inner, bold);
  return plan;
}

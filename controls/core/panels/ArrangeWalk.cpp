/*
 * Places a panel's children in wrapping rows by tab order and derives the panel's new size and the
 * rows' extent. A first pass widens the working width to the widest child plus borders and caps it
 * at MaxWidth. A second pass places each visible child, tracking the furthest right edge and the
 * current row's bottom.
 */
#include "controls/core/panels/ArrangeWalk.h"

#include <algorithm>

namespace {

// Leaves index at the found child, or at children.size() when no child has this order, which ends
// the walk.
const ArrangeChild* ChildWithTabOrder(const std::vector<ArrangeChild>& children, int order, std::size_t& index) {
  for (index = 0; index < children.size(); ++index) {
    if (children[index].TabOrder == order) return &children[index];
  }
  return nullptr;
}

}  // namespace

ArrangeResult ArrangeRows(const std::vector<ArrangeChild>& children, const ArrangeRules& rules, int width, int height) {
  ArrangeResult result;
  result.Positions.resize(children.size());
  const bool autoWidth = rules.AutoSize == asWidth || rules.AutoSize == asBoth;
  const bool autoHeight = rules.AutoSize == asHeight || rules.AutoSize == asBoth;
  int w = width;
  int h = height;
  // An auto-sized dimension starts from nothing, so that the panel can
  // also shrink to its children (and to 0 without any).
  int maxRight = autoWidth ? -1 : w - 2 * rules.BorderLeft;
  int maxBottom = autoHeight ? -1 : h - 2 * rules.BorderTop;

  for (const ArrangeChild& child : children) w = std::max(w, child.Width + 2 * rules.BorderLeft);
  if (rules.MaxWidth > 0 && rules.MaxWidth < w) w = rules.MaxWidth;

  int x = rules.BorderLeft;
  int y = rules.BorderTop;
  int rowHeight = -1;
  std::size_t index = 0;
  // With duplicate tab orders only the first child found is placed; the other keeps nullopt.
  for (int order = 0; const ArrangeChild* child = ChildWithTabOrder(children, order, index); ++order) {
    if (!child->Visible) continue;
    const int right = x + child->Width + rules.DistanceHorizontal + rules.BorderLeft;
    const bool tooWide = (right > w && !autoWidth) || (rules.MaxWidth > 0 && rules.MaxWidth < right);
    if (tooWide && x > rules.BorderLeft && rules.WrapControls) {
      x = rules.BorderLeft;
      y += rowHeight + rules.DistanceVertical;
      rowHeight = -1;
    }
    result.Positions[index] = TPoint{x, y};
    x += child->Width;
    maxRight = std::max(maxRight, x);
    x += rules.DistanceHorizontal;
    rowHeight = std::max(rowHeight, child->Height);
    // Assigned rather than maxed: the last row lies lowest, so its bottom is the bottom of all
    // rows.
    maxBottom = y + rowHeight;
  }

  if (autoWidth) {
    // With rows reaching 80, a border of 4 and MaxWidth 0 the width is 84; with MaxWidth 60 it
    // stays 60.
    w = maxRight < 0 ? 0 : rules.MaxWidth;
    if (maxRight >= 0 && (rules.MaxWidth < 1 || rules.MaxWidth > maxRight)) w = rules.BorderLeft + maxRight;
  }
  if (autoHeight) h = maxBottom < 0 ? 0 : rules.BorderTop + maxBottom;
  result.Width = w;
  result.Height = h;
  result.ArrangedWidth = 2 * rules.BorderLeft + maxRight;
  result.ArrangedHeight = 2 * rules.BorderTop + maxBottom;
  return result;
}

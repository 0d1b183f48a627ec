#pragma once
#include <optional>
#include <vector>

#include "platform/core/Geometry.h"

// The rows a panel arranges its children in, over plain numbers.

enum TVcAutoSizePanel { asNone, asWidth, asHeight, asBoth };

struct ArrangeRules {
  TVcAutoSizePanel AutoSize = asNone;
  bool WrapControls = true;
  int BorderLeft = 0;
  int BorderTop = 0;
  int DistanceVertical = 0;
  int DistanceHorizontal = 0;
  int MaxWidth = 0;  // 0 or less: no limit
};

struct ArrangeChild {
  int Width = 0;
  int Height = 0;
  bool Visible = true;
  int TabOrder = 0;
};

struct ArrangeResult {
  // Per child, where it goes; nullopt for one that takes no part (hidden,
  // or after a gap in the tab orders).
  std::vector<std::optional<TPoint>> Positions;
  int Width = 0;  // the panel's new size
  int Height = 0;
  int ArrangedWidth = 0;  // what the rows take, borders on both sides
  int ArrangedHeight = 0;
};

// The children are visited by tab order 0, 1, 2, ... until an order no
// child has. A child that does not fit the row starts the next one (not
// the first of a row, and only with WrapControls); the panel grows to hold
// its widest child, is held to MaxWidth, and follows the rows in the
// dimensions AutoSize names (none: 0).
ArrangeResult ArrangeRows(const std::vector<ArrangeChild>& children, const ArrangeRules& rules, int width, int height);

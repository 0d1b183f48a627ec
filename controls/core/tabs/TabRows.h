#pragma once
#include <vector>

#include "platform/core/Geometry.h"

// Where the tabs of a page control go: in rows that wrap at the bar's
// width, every row stretched to the full width once there are several, and
// the row of the selected tab moved next to the pages (the bottom row),
// the others keeping their turn. Pages whose tab is hidden take no place.

struct TabToPlace {
  int Width = 0;  // the tab's own width: caption, image and padding
  bool Visible = true;
};

struct PlacedTab {
  int Page = 0;  // index among all pages, hidden ones included
  int Row = 0;   // from the top
  TRect Rect;    // in the bar; the selected tab's stands out
};

struct TabRows {
  std::vector<PlacedTab> Tabs;  // the visible tabs in page order
  int RowCount = 0;
  int Height = 0;  // the bar's height; 0 without visible tabs
};

// How far the selected tab stands out above and beside its neighbours.
inline constexpr int kSelectedTabRise = 2;

// The page of the tabIndex-th visible tab; -1 when there is none.
int PageOfTabIndex(const std::vector<TabToPlace>& tabs, int tabIndex);

// Without multiLine every tab stays in one row at its own width.
TabRows LayOutTabRows(const std::vector<TabToPlace>& tabs, int selectedPage, int barWidth, int rowHeight,
                      bool multiLine);

// The page whose tab is at the point (the selected tab first, as it is
// drawn over its neighbours); -1 when no tab is there.
int PageAt(const TabRows& rows, int selectedPage, TPoint point);

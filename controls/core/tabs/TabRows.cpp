#include "controls/core/tabs/TabRows.h"

#include <algorithm>

int PageOfTabIndex(const std::vector<TabToPlace>& tabs, int tabIndex) {
  if (tabIndex < 0) return -1;
  for (int page = 0; page < static_cast<int>(tabs.size()); ++page) {
    if (!tabs[static_cast<std::size_t>(page)].Visible) continue;
    if (tabIndex-- == 0) return page;
  }
  return -1;
}

namespace {

// Tab lists per row, filled left to right: a tab that does not fit starts
// a new row unless it is the first of its row.
std::vector<std::vector<int>> FillRows(const std::vector<TabToPlace>& tabs, int barWidth, bool multiLine) {
  std::vector<std::vector<int>> rows;
  int x = 0;
  for (int page = 0; page < static_cast<int>(tabs.size()); ++page) {
    const TabToPlace& tab = tabs[static_cast<std::size_t>(page)];
    if (!tab.Visible) continue;
    if (rows.empty() || (multiLine && x > 0 && x + tab.Width > barWidth)) {
      rows.emplace_back();
      x = 0;
    }
    rows.back().push_back(page);
    x += tab.Width;
  }
  return rows;
}

}  // namespace

TabRows LayOutTabRows(const std::vector<TabToPlace>& tabs, int selectedPage, int barWidth, int rowHeight,
                      bool multiLine) {
  TabRows result;
  const std::vector<std::vector<int>> rows = FillRows(tabs, barWidth, multiLine);
  const int count = static_cast<int>(rows.size());
  result.RowCount = count;
  if (count == 0) return result;
  result.Height = kSelectedTabRise + count * rowHeight;

  int selectedRow = count - 1;
  for (int row = 0; row < count; ++row) {
    const auto& pages = rows[static_cast<std::size_t>(row)];
    if (std::find(pages.begin(), pages.end(), selectedPage) != pages.end()) selectedRow = row;
  }
  for (int row = 0; row < count; ++row) {
    const auto& pages = rows[static_cast<std::size_t>(row)];
    // The rows after the selected one come first, so it ends next to the pages.
    const int shownRow = (row - selectedRow - 1 + count) % count;
    const int top = kSelectedTabRise + shownRow * rowHeight;
    int used = 0;
    for (const int page : pages) used += tabs[static_cast<std::size_t>(page)].Width;
    const int spare = count > 1 ? std::max(0, barWidth - used) : 0;
    const int n = static_cast<int>(pages.size());
    int x = 0;
    for (int i = 0; i < n; ++i) {
      const int page = pages[static_cast<std::size_t>(i)];
      // The spare width shared out evenly, the odd pixels to the first tabs.
      const int width = tabs[static_cast<std::size_t>(page)].Width + spare / n + (i < spare % n ? 1 : 0);
      result.Tabs.push_back({page, shownRow, Rect(x, top, x + width, top + rowHeight)});
      x += width;
    }
  }
  std::sort(result.Tabs.begin(), result.Tabs.end(),
            [](const PlacedTab& a, const PlacedTab& b) { return a.Page < b.Page; });
  for (PlacedTab& tab : result.Tabs) {
    if (tab.Page != selectedPage) continue;
    // It stands out within the bar.
    const int right = std::max(tab.Rect.Right, std::min(tab.Rect.Right + kSelectedTabRise, barWidth));
    tab.Rect =
        Rect(std::max(0, tab.Rect.Left - kSelectedTabRise), tab.Rect.Top - kSelectedTabRise, right, tab.Rect.Bottom);
  }
  return result;
}

int PageAt(const TabRows& rows, int selectedPage, TPoint point) {
  for (const PlacedTab& tab : rows.Tabs) {
    if (tab.Page == selectedPage && PtInRect(tab.Rect, point)) return tab.Page;
  }
  for (const PlacedTab& tab : rows.Tabs) {
    if (PtInRect(tab.Rect, point)) return tab.Page;
  }
  return -1;
}

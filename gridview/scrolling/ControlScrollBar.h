#pragma once
#include "gridview/core/ScrollArithmetic.h"
#include "gridview/scrolling/CustomScrollView.h"

class QScrollBar;
class TScrollView;

// One scroll bar of a scroll view. It holds the range and the position; the
// Qt bar only shows them (its range is exactly Min..Max). A change of the
// position scrolls the view's pixels.
class TControlScrollBar {
 public:
  TControlScrollBar(TScrollView& owner, TScrollBarKind kind);

  TScrollBarKind Kind() const { return kind_; }

  // The bar's arrows work (while there is room to scroll).
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Negative bounds count as 0.
  int Max() const { return max_; }
  void SetMax(int max);
  int Min() const { return min_; }
  void SetMin(int min);
  int PageSize() const { return pageSize_; }
  void SetPageSize(int pageSize);
  int Position() const { return position_; }
  // Clamps to Max, then to Min, shows the position, tells the owner, and
  // scrolls the owner's pixels unless Max is 0. Fires no scroll event.
  void SetPosition(int value);
  int SmallChange() const { return smallChange_; }
  void SetSmallChange(int change) { smallChange_ = change; }
  int LargeChange() const { return largeChange_; }
  void SetLargeChange(int change) { largeChange_ = change; }
  bool Visible() const { return visible_; }
  void SetVisible(bool visible);

  // Enabled, Max, Min, PageSize, Position and Visible in this order, then
  // one update of the Qt bar.
  void SetAll(int position, int min, bool visible, bool enabled, int pageSize, int max);
  // Shows range, page, position and enabled state on the Qt bar. A bar that
  // cannot scroll stays visible and is disabled.
  void Update();

  // As a click on the bar's arrows and trough: through the owner's scroll
  // requests, so that its scroll event fires. Nothing while Max is below 1.
  void LineUp();
  void LineDown();
  void PageUp();
  void PageDown();

 private:
  QScrollBar& Bar() const;
  void Request(TScrollCode code);

  TScrollView& owner_;
  TScrollBarKind kind_;
  bool enabled_ = true;
  int largeChange_ = 1;
  int max_ = 100;
  int min_ = 0;
  int pageSize_ = 0;
  int position_ = 0;
  int smallChange_ = 1;
  bool visible_ = true;
  bool batching_ = false;
};

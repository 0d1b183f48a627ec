/*
 * Keeps a scroll bar's range, page, position and flags in fields and mirrors them onto the owner's
 * Qt bar of the same kind. Each setter stores its value and calls Update. Inside SetAll, batching_
 * holds those calls back until one final Update. SetPosition also tells the owner and asks it how
 * many pixels to scroll. The arrow and page calls go through the owner's ScrollMessage instead, so
 * that the owner's scroll events fire.
 */
#include "gridview/scrolling/ControlScrollBar.h"

#include <QScrollBar>
#include <QSignalBlocker>

#include "gridview/scrolling/ScrollView.h"

TControlScrollBar::TControlScrollBar(TScrollView& owner, TScrollBarKind kind) : owner_(owner), kind_(kind) {}

QScrollBar& TControlScrollBar::Bar() const {
  return *(kind_ == sbHorizontal ? owner_.horizontalScrollBar() : owner_.verticalScrollBar());
}

void TControlScrollBar::SetEnabled(bool enabled) {
  enabled_ = enabled;
  Update();
}

void TControlScrollBar::SetMax(int max) {
  max_ = ScrollRangeBound(max);
  Update();
}

void TControlScrollBar::SetMin(int min) {
  min_ = ScrollRangeBound(min);
  Update();
}

void TControlScrollBar::SetPageSize(int pageSize) {
  pageSize_ = pageSize;
  Update();
}

void TControlScrollBar::SetPosition(int value) {
  const int previous = position_;
  // Clamped after Max and Min are set, so SetAll clamps the position against the new range.
  position_ = ClampScrollPosition(value, min_, max_);
  Update();
  owner_.ScrollNotify(*this);
  // ScrollNotify has already fired even when Max is 0 and no pixels move.
  if (max_ == 0) return;
  const int pixels = owner_.ScrollPixels(kind_, previous, position_);
  if (kind_ == sbHorizontal) {
    owner_.ScrollContents(pixels, 0);
  } else {
    owner_.ScrollContents(0, pixels);
  }
}

void TControlScrollBar::SetVisible(bool visible) {
  visible_ = visible;
  const Qt::ScrollBarPolicy policy = visible ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff;
  if (kind_ == sbHorizontal) {
    owner_.setHorizontalScrollBarPolicy(policy);
  } else {
    owner_.setVerticalScrollBarPolicy(policy);
  }
}

void TControlScrollBar::SetAll(int position, int min, bool visible, bool enabled, int pageSize, int max) {
  // Holds back the Update in each setter until the single one below.
  batching_ = true;
  SetEnabled(enabled);
  SetMax(max);
  SetMin(min);
  SetPageSize(pageSize);
  SetPosition(position);
  SetVisible(visible);
  batching_ = false;
  Update();
}

void TControlScrollBar::Update() {
  if (batching_) return;
  QScrollBar& bar = Bar();
  // The position is ours: the Qt bar must not report it back as a change.
  const QSignalBlocker blocker(bar);
  bar.setRange(min_, max_);
  bar.setPageStep(pageSize_);
  bar.setValue(position_);
  // A bar with no room to scroll is disabled even while enabled_ is set.
  bar.setEnabled(enabled_ && ScrollBarCanScroll(min_, max_, pageSize_));
}

void TControlScrollBar::Request(TScrollCode code) {
  // Nothing is requested while Max is below 1.
  if (max_ >= 1) owner_.ScrollMessage(kind_, code);
}

void TControlScrollBar::LineUp() { Request(TScrollCode::LineUp); }
void TControlScrollBar::LineDown() { Request(TScrollCode::LineDown); }
void TControlScrollBar::PageUp() { Request(TScrollCode::PageUp); }
void TControlScrollBar::PageDown() { Request(TScrollCode::PageDown); }

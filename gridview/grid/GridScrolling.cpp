// The grid core's scroll bars and the scrolling of its contents.
#include <QRect>

#include <cstdlib>

#include "gridview/grid/CustomGridViewControl.h"
#include "platform/QtGeometry.h"

// --- Scroll bars --------------------------------------------------------------

void TCustomGridViewControl::UpdateHorzScrollBar() { UpdateBars(true, false); }

void TCustomGridViewControl::UpdateVertScrollBar() { UpdateBars(false, true); }

// Showing or hiding a bar resizes the client, which changes the ranges of
// both bars: a resize while the bars are being set makes them set again.
// Bars only appear as the client shrinks, so a few passes settle them.
void TCustomGridViewControl::UpdateBars(bool horizontal, bool vertical) {
  if (updatingBars_) {
    barsStale_ = true;
    return;
  }
  updatingBars_ = true;
  for (int pass = 0; pass < 4; ++pass) {
    barsStale_ = false;
    if (horizontal) SetHorzBar();
    if (vertical) SetVertBar();
    if (!barsStale_) break;
    horizontal = vertical = true;
  }
  updatingBars_ = false;
}

void TCustomGridViewControl::SetHorzBar() {
  TControlScrollBar& bar = HorzScrollBar();
  if (gridStyle_ == gsSlides) {
    bar.SetVisible(false);
    return;
  }
  const TGridGeometry geometry = Geometry();
  const int max = geometry.HorzScrollRange();
  bar.SetLargeChange(geometry.HorzLargeChange());
  bar.SetAll(bar.Position(), 0, max >= 1, true, 1, max);
}

void TCustomGridViewControl::SetVertBar() {
  TControlScrollBar& bar = VertScrollBar();
  const int max = Geometry().VertScrollRange();
  const bool visible = gridStyle_ == gsSlides || !(hideScrollBar_ && max < 1);
  bar.SetAll(bar.Position(), 0, visible, max >= 1, 1, max);
}

// --- Scrolling --------------------------------------------------------------------

int TCustomGridViewControl::ScrollPixels(TScrollBarKind kind, int oldPos, int newPos) {
  return kind == sbHorizontal ? oldPos - newPos : Geometry().VertScrollPixels(oldPos, newPos);
}

bool TCustomGridViewControl::RepaintsInstead(const TRect& area, int dx, int dy) {
  if (!IsUpdating() && std::abs(dx) < area.Width() && std::abs(dy) < area.Height()) return false;
  Invalidate(area);
  return true;
}

void TCustomGridViewControl::ScrollContents(int dx, int dy) {
  if (dx == 0 && dy == 0) return;
  const TRect client = Rect(0, 0, viewport()->width(), viewport()->height());
  if (gridStyle_ == gsSlides) {
    SetHorzScrollRect(client);
    SetVertScrollRect(client);
  } else {
    const TRect data = Geometry().DataArea();
    SetHorzScrollRect(Rect(data.Left, 0, client.Right, client.Bottom));
    SetVertScrollRect(Rect(0, data.Top, client.Right, data.Bottom));
  }
  if (!RepaintsInstead(dx != 0 ? HorzScrollRect() : VertScrollRect(), dx, dy)) TScrollView::ScrollContents(dx, dy);
  if (dx != 0) InvalidateFocusFrame(dx);
  // Scrolled from code or by the middle button, an open editor follows its
  // cell (or is written, when the cell left the view).
  PlaceEditor();
}

void TCustomGridViewControl::ScrollDataArea(const TRect& area, int dy) {
  if (area.IsEmpty() || dy == 0 || RepaintsInstead(area, 0, dy)) return;
  viewport()->scroll(0, dy, ToQRect(area));
}

// The editor cannot follow its cell out of sight: its text is written, as
// when the focus leaves.
void TCustomGridViewControl::ScrollMessage(TScrollBarKind kind, TScrollCode code) {
  EndEditing();
  TScrollView::ScrollMessage(kind, code);
}

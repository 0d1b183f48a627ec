/*
 * Shows a column of text rows in the popup, each row optionally led by an image, and scrolls the
 * list one row per scroll-bar step. Setting the items, the item height or the list size rebuilds
 * the vertical bar from clientHeight_ and itemHeight_. FirstVisible reads the bar's position, so
 * item rectangles, hit-testing and painting all follow it. Mouse moves track the hot row and
 * repaint only the old and the new one. A release inside the client, passed down by the popup view
 * once armed, records the row and hands its text to OnSelect.
 */
#include "gridview/popups/PopupList.h"

#include <QMouseEvent>

#include <algorithm>

#include "gridview/painting/GraphicsProvider.h"

namespace {

constexpr int kTextIndent = 2;

}  // namespace

TPopupList::TPopupList(QWidget* owner) : TPopupView(owner) {}

void TPopupList::SetItems(const QStringList& items) {
  items_ = items;
  UpdateScrollBar();
  viewport()->update();
}

void TPopupList::SetImages(const ImageList* images) {
  images_ = images;
  viewport()->update();
}

void TPopupList::SetItemHeight(int height) {
  // Kept at 1 or more, since the row count and IndexAt divide by it.
  itemHeight_ = std::max(height, 1);
  UpdateScrollBar();
  viewport()->update();
}

void TPopupList::SetListSize(int width, int clientHeight) {
  clientHeight_ = clientHeight;
  // The frame adds kFrameWidth on each side, so a client height of 100 gives a window 104 pixels
  // high.
  resize(width, clientHeight + 2 * kFrameWidth);
  UpdateScrollBar();
}

// The bar shows only while some items find no row. The client's size is
// the one asked for: a hidden window lays out its parts when shown.
void TPopupList::UpdateScrollBar() {
  // With clientHeight_ 100 and itemHeight_ 16, 6 rows fit. Ten items then leave 4 hidden, so the
  // bar runs 0..4, and a position past 4 is pulled back to 4.
  const int rows = std::max(clientHeight_ / itemHeight_, 1);
  const int hidden = std::max(static_cast<int>(items_.size()) - rows, 0);
  VertScrollBar().SetAll(std::min(FirstVisible(), hidden), 0, hidden > 0, true, 1, hidden);
  VertScrollBar().SetLargeChange(rows);
  // Vertical scrolling moves the whole client.
  SetVertScrollRect(Rect(0, 0, width(), clientHeight_));
}

TRect TPopupList::ItemRect(int index) const {
  // For hotIndex_ -1 the rectangle lies above the viewport, so repainting it has no effect.
  const int top = (index - FirstVisible()) * itemHeight_;
  return Rect(0, top, viewport()->width(), top + itemHeight_);
}

int TPopupList::ScrollPixels(TScrollBarKind kind, int oldPos, int newPos) {
  // Moving the position from 2 to 3 with rows 16 high gives -16: the pixels move up one row.
  return kind == sbVertical ? (oldPos - newPos) * itemHeight_ : 0;
}

void TPopupList::SelectAtPoint(TPoint point) {
  const int index = IndexAt(point.Y);
  // IndexAt goes past the last item when the point lies below it.
  if (index < 0 || index >= items_.size()) return;
  itemIndex_ = index;
  if (OnSelect) OnSelect(*this, items_[index]);
}

void TPopupList::mouseMoveEvent(QMouseEvent* event) {
  TPopupView::mouseMoveEvent(event);
  const QPoint at = event->position().toPoint();
  // The popup holds the mouse, so moves also arrive from outside the client.
  if (!viewport()->rect().contains(at)) return;
  const int hot = IndexAt(at.y());
  if (hot == hotIndex_) return;
  const TRect old = ItemRect(hotIndex_);
  hotIndex_ = hot;
  for (const TRect& r : {old, ItemRect(hot)}) viewport()->update(r.Left, r.Top, r.Width(), r.Height());
}

void TPopupList::Paint(Canvas& canvas) {
  const int width = viewport()->width();
  const int imageWidth = images_ ? images_->Width() + kTextIndent : 0;
  int top = 0;
  // Stops at the last item or at the viewport's bottom, whichever comes first.
  for (int i = FirstVisible(); i < items_.size() && top < viewport()->height(); ++i, top += itemHeight_) {
    const TRect r = Rect(0, top, width, top + itemHeight_);
    const bool hot = i == hotIndex_;
    canvas.FillRect(r, hot ? clHighlight : clWindow);
    canvas.Font.Color = hot ? clHighlightText : clWindowText;
    // The image is centred in the row and taken by the item's own index.
    if (images_) images_->Draw(canvas, kTextIndent, top + (itemHeight_ - images_->Height()) / 2, i);
    TGraphicsProvider::DrawSingleLine(canvas, Rect(r.Left + kTextIndent + imageWidth, r.Top, r.Right, r.Bottom),
                                      items_[i], false, taLeftJustify);
  }
  // The view never erases its background, so the area below the last row is filled here.
  canvas.FillRect(Rect(0, top, width, viewport()->height()), clWindow);
}

#pragma once
#include <QStringList>

#include "gridview/popups/PopupView.h"
#include "platform/ImageList.h"

// The drop-down list of a combo box: one item per row of ItemHeight, the
// one under the mouse highlighted, with a scroll bar while there are more
// items than rows. A click picks an item and hands on its text.
class TPopupList : public TPopupView {
 public:
  explicit TPopupList(QWidget* owner);

  const QStringList& Items() const { return items_; }
  void SetItems(const QStringList& items);
  // Drawn left of each item's text; none when nullptr (not owned).
  const ImageList* Images() const { return images_; }
  void SetImages(const ImageList* images);
  int ItemHeight() const { return itemHeight_; }
  void SetItemHeight(int height);
  // The item under the mouse; -1 for none.
  int HotIndex() const { return hotIndex_; }
  // The item picked last; -1 for none.
  int ItemIndex() const { return itemIndex_; }

  // The whole window that wide, its client that high.
  void SetListSize(int width, int clientHeight);

 protected:
  void SelectAtPoint(TPoint point) override;
  int ScrollPixels(TScrollBarKind kind, int oldPos, int newPos) override;
  void Paint(Canvas& canvas) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  int FirstVisible() const { return VertScrollBar().Position(); }
  int IndexAt(int y) const { return y / itemHeight_ + FirstVisible(); }
  TRect ItemRect(int index) const;
  void UpdateScrollBar();

  QStringList items_;
  const ImageList* images_ = nullptr;
  int itemHeight_ = 16;
  int clientHeight_ = 0;
  int hotIndex_ = -1;
  int itemIndex_ = -1;
};

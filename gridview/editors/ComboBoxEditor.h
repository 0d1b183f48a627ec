#pragma once
#include <QStringList>

#include "gridview/core/WheelNotches.h"
#include "gridview/editors/PopupEditor.h"
#include "gridview/popups/PopupList.h"
#include "platform/ImageList.h"

// A drop-down editor over a list of items: the list drops down as wide as
// the editor and DropDownCount rows high at most. Choosing an item, in the
// list or with the arrow keys and the wheel (unless the arrows are left to
// the grid), makes its text the editor's. The preview box shows the item's
// image.
class TComboBoxEditor : public TPopupEditor {
 public:
  explicit TComboBoxEditor(QWidget* parent = nullptr);

  int DropDownCount() const { return dropDownCount_; }
  void SetDropDownCount(int count) { dropDownCount_ = count; }
  // Shown beside the items when set (not owned).
  const ImageList* Images() const { return images_; }
  void SetImages(const ImageList* images);
  int ItemHeight() const { return itemHeight_; }
  void SetItemHeight(int height) { itemHeight_ = height; }
  // An index within Items shows that item's text; any other is only kept.
  int ItemIndex() const { return itemIndex_; }
  void SetItemIndex(int index);
  const QStringList& Items() const { return items_; }
  void SetItems(const QStringList& items) { items_ = items; }

  TPopupList& List() const { return static_cast<TPopupList&>(Popup()); }

 protected:
  void PreparePopup() override;
  void Picked(const QString& text) override;
  void DrawPreview(Canvas& canvas, const TRect& rect) override;
  bool KeyPress(QKeyEvent& event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  // One item on, or back; never off the list.
  void Step(int delta);

  QStringList items_;
  const ImageList* images_ = nullptr;
  WheelNotches wheel_;
  int dropDownCount_ = 8;
  int itemHeight_ = 16;
  int itemIndex_ = -1;
};

/*
 * Implements a drop-down editor over a string list. Each drop-down refills the shared popup list
 * with items, images and sizes. Picked records the list's index before the base sets the text. The
 * arrow keys and the wheel move the index through the clamped Step, which sets the text by
 * SetItemIndex. The preview box draws the current item's image.
 */
#include "gridview/editors/ComboBoxEditor.h"

#include <QKeyEvent>
#include <QWheelEvent>

#include <algorithm>

TComboBoxEditor::TComboBoxEditor(QWidget* parent) : TPopupEditor(std::make_unique<TPopupList>(nullptr), parent) {}

void TComboBoxEditor::SetImages(const ImageList* images) {
  images_ = images;
  update();
}

void TComboBoxEditor::SetItemIndex(int index) {
  itemIndex_ = index;
  // An index out of range is stored but leaves the text as it was.
  if (index >= 0 && index < items_.size()) SetAsText(items_[index]);
  update();
}

void TComboBoxEditor::PreparePopup() {
  TPopupList& list = List();
  list.SetItems(items_);
  list.SetImages(images_);
  list.SetItemHeight(itemHeight_);
  // The height is at most DropDownCount rows: 20 items with a count of 8 and a height of 16 give
  // 128; 3 items give 48.
  list.SetListSize(width(), std::min(static_cast<int>(items_.size()), dropDownCount_) * itemHeight_);
}

void TComboBoxEditor::Picked(const QString& text) {
  // The index is taken before the text is set, so handlers fired by the text change already see
  // the new index.
  itemIndex_ = List().ItemIndex();
  TPopupEditor::Picked(text);
}

void TComboBoxEditor::Step(int delta) {
  if (items_.isEmpty()) return;
  // From -1, a step of +1 goes to 0; at the last item, +1 stays there.
  SetItemIndex(std::clamp(itemIndex_ + delta, 0, static_cast<int>(items_.size()) - 1));
}

// Up goes back one item, down on one.
bool TComboBoxEditor::KeyPress(QKeyEvent& event) {
  // With KeepArrowKeys, or for any other key, the key goes on to the edit.
  if (KeepArrowKeys() || (event.key() != Qt::Key_Up && event.key() != Qt::Key_Down)) return true;
  Step(event.key() == Qt::Key_Up ? -1 : 1);
  return false;
}

// Turned towards the user the wheel goes on, away from the user back.
void TComboBoxEditor::wheelEvent(QWheelEvent* event) {
  if (KeepArrowKeys()) {
    TPopupEditor::wheelEvent(event);
    return;
  }
  event->accept();
  // Steps once for each whole notch that wheel_.Add returns, counting towards zero: a result of 2
  // gives two Step(-1) calls.
  for (int notches = wheel_.Add(event->angleDelta().y()); notches != 0; notches += notches > 0 ? -1 : 1)
    Step(notches > 0 ? -1 : 1);
}

void TComboBoxEditor::DrawPreview(Canvas& canvas, const TRect& rect) {
  if (!images_ || itemIndex_ < 0 || itemIndex_ >= images_->Count()) return;
  // The image is centred across the box, and its vertical place follows VerticalAlignment.
  const int x = rect.Left + (rect.Width() - images_->Width()) / 2;
  int y = rect.Top;
  switch (VerticalAlignment()) {
    case vaTop: break;
    case vaMiddle: y += (rect.Height() - images_->Height()) / 2; break;
    case vaBottom: y = rect.Bottom - images_->Height(); break;
  }
  images_->Draw(canvas, x, y, itemIndex_);
}

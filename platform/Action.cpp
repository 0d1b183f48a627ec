#include "platform/Action.h"

void TAction::SetImages(ImageList* images) {
  if (images_ == images) return;
  images_ = images;
  emit ImageChanged();
}

void TAction::SetImageIndex(int index) {
  if (imageIndex_ == index) return;
  imageIndex_ = index;
  emit ImageChanged();
}

#pragma once
#include <QAction>
#include <QPointer>

#include "platform/ImageList.h"

// A command that controls can be tied to: its text, enabled state, hint
// (tool tip), visibility and trigger are QAction's; it also names a picture
// of an image list, which linked buttons show.
class TAction : public QAction {
  Q_OBJECT

 public:
  using QAction::QAction;

  ImageList* Images() const { return images_; }
  void SetImages(ImageList* images);
  // -1 for none.
  int ImageIndex() const { return imageIndex_; }
  void SetImageIndex(int index);

 signals:
  // The image list or the index changed.
  void ImageChanged();

 private:
  QPointer<ImageList> images_;
  int imageIndex_ = -1;
};

#pragma once
#include "controls/buttons/SpeedButton.h"
#include "platform/ImageList.h"

// The speed button that draws its glyph from an image list.
class TVcImageSpeedButton : public TVcCustomSpeedButton {
 public:
  explicit TVcImageSpeedButton(QWidget* parent = nullptr);

  ImageList* Images() const { return images_.Images(); }
  // A change of the list repaints the button; no list leaves ImageIndex -1.
  void SetImages(ImageList* images);
  int ImageIndex() const { return imageIndex_; }
  void SetImageIndex(int index);
  // Shown instead of ImageIndex in the hot-track look, unless -1.
  int HotTrackImageIndex() const { return hotTrackImageIndex_; }
  void SetHotTrackImageIndex(int index);

 protected:
  void PaintImage(Canvas& canvas, const TRect& rect, bool drawMark, TButtonState state, TPoint offset) override;
  std::unique_ptr<TActionLink> CreateActionLink() override;
  // Also the action's image list and image, unless the button has its own.
  void ActionChange(TAction& action, bool checkDefaults) override;

 private:
  // A new or changed list, or none (the list was destroyed).
  void ImagesChanged();

  ImageListLink images_{[this] { ImagesChanged(); }};
  int imageIndex_ = -1;
  int hotTrackImageIndex_ = 0;
};

/*
 * A speed button that draws its glyph from an ImageList. It follows the list through two
 * connections: Changed repaints the button, and destroyed drops the list. While HotTrackLook holds
 * and a hot-track index is set, that index is drawn; otherwise the normal one is. The action link
 * and ActionChange copy images and an image index over from an attached action.
 */
#include "controls/ImageSpeedButton.h"

#include "controls/SpeedButtonActionLinks.h"

TVcImageSpeedButton::TVcImageSpeedButton(QWidget* parent) : TVcCustomSpeedButton(parent) {}

void TVcImageSpeedButton::SetImages(ImageList* images) {
  // The old list's connections are cut first, so that list's signals no longer reach this button.
  disconnect(changeLink_);
  disconnect(freeNotification_);
  images_ = images;
  if (images) {
    changeLink_ = connect(images, &ImageList::Changed, this, [this] { update(); });
    freeNotification_ = connect(images, &QObject::destroyed, this, [this] { ImagesDestroyed(); });
  } else {
    // Without a list, the normal image index resets to -1.
    imageIndex_ = -1;
  }
  update();
}

void TVcImageSpeedButton::ImagesDestroyed() { SetImages(nullptr); }

void TVcImageSpeedButton::SetImageIndex(int index) {
  if (index == imageIndex_) return;
  imageIndex_ = index;
  // The button repaints only when the changed index is the one currently shown;
  // SetHotTrackImageIndex mirrors this.
  if (!HotTrackLook()) update();
}

void TVcImageSpeedButton::SetHotTrackImageIndex(int index) {
  if (index == hotTrackImageIndex_) return;
  hotTrackImageIndex_ = index;
  if (HotTrackLook()) update();
}

void TVcImageSpeedButton::PaintImage(Canvas& canvas, const TRect& rect, bool drawMark, TButtonState state,
                                     TPoint offset) {
  // A hot-track index of -1 means none is set, so the normal image is drawn instead.
  const int index = HotTrackLook() && hotTrackImageIndex_ != -1 ? hotTrackImageIndex_ : imageIndex_;
  ButtonGlyph().DrawGlyphAndCaption(canvas, rect, offset, Caption(), Layout(), Margin(), Spacing(), drawMark, state,
                                    TextFlags(), images_, index);
}

std::unique_ptr<TActionLink> TVcImageSpeedButton::CreateActionLink() {
  return std::make_unique<TVcImageSpeedButtonActionLink>(*this);
}

void TVcImageSpeedButton::ActionChange(TAction& action, bool checkDefaults) {
  TVcCustomSpeedButton::ActionChange(action, checkDefaults);
  // With checkDefaults set, the action's images only fill an empty list, and its index only
  // replaces -1.
  if (action.Images() && (!checkDefaults || !images_)) SetImages(action.Images());
  if (!checkDefaults || imageIndex_ == -1) SetImageIndex(action.ImageIndex());
}

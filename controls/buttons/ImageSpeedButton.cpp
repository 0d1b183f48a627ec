/*
 * A speed button that paints its glyph from a linked image list. Setting or losing the list
 * repaints the button, and having no list resets the image index. Each index setter repaints only
 * when its index is the one currently shown. An action can supply the list and the index through
 * ActionChange.
 */
#include "controls/buttons/ImageSpeedButton.h"

#include "controls/buttons/SpeedButtonActionLinks.h"

TVcImageSpeedButton::TVcImageSpeedButton(QWidget* parent) : TVcCustomSpeedButton(parent) {}

void TVcImageSpeedButton::SetImages(ImageList* images) {
  images_.SetImages(images);
  ImagesChanged();
}

void TVcImageSpeedButton::ImagesChanged() {
  // The link also calls this when the list itself goes away, so the index cannot point into a list
  // that is gone.
  if (!Images()) imageIndex_ = -1;
  update();
}

void TVcImageSpeedButton::SetImageIndex(int index) {
  if (index == imageIndex_) return;
  imageIndex_ = index;
  // In the hot-track look the hot-track index is what is drawn, so a change here needs no repaint
  // then.
  if (!HotTrackLook()) update();
}

void TVcImageSpeedButton::SetHotTrackImageIndex(int index) {
  if (index == hotTrackImageIndex_) return;
  hotTrackImageIndex_ = index;
  if (HotTrackLook()) update();
}

void TVcImageSpeedButton::PaintImage(Canvas& canvas, const TRect& rect, bool drawMark, TButtonState state,
                                     TPoint offset) {
  // In the hot-track look the hot-track index wins unless it is -1; in every other case ImageIndex
  // is drawn.
  const int index = HotTrackLook() && hotTrackImageIndex_ != -1 ? hotTrackImageIndex_ : imageIndex_;
  ButtonGlyph().DrawGlyphAndCaption(canvas, rect, offset, Caption(), Layout(), Margin(), Spacing(), drawMark, state,
                                    TextFlags(), Images(), index);
}

std::unique_ptr<TActionLink> TVcImageSpeedButton::CreateActionLink() {
  return std::make_unique<TVcImageSpeedButtonActionLink>(*this);
}

void TVcImageSpeedButton::ActionChange(TAction& action, bool checkDefaults) {
  TVcCustomSpeedButton::ActionChange(action, checkDefaults);
  // With checkDefaults the action only fills what the button lacks: its list when the button has
  // none, and its index when the button's index is -1.
  if (action.Images() && (!checkDefaults || !Images())) SetImages(action.Images());
  if (!checkDefaults || imageIndex_ == -1) SetImageIndex(action.ImageIndex());
}

/*
 * Implements the out-of-line members of the colour panel and button settings: copying between
 * instances, the two setters that always notify, the change notification and the minimum clamp.
 */
#include "controls/core/buttons/ColorPanelProperties.h"

#include <algorithm>

// Assigns the fields directly rather than through the setters. No OnChange fires and the minimums
// are not reapplied, so values arrive exactly as the source holds them.
void TVcOfficeColorPanelProperties::Assign(const TVcOfficeColorPanelProperties& source) {
  showAutoButton_ = source.showAutoButton_;
  showOtherButton_ = source.showOtherButton_;
  topMargin_ = source.topMargin_;
  colorSpaceBottom_ = source.colorSpaceBottom_;
  horizontalMargin_ = source.horizontalMargin_;
  colorSpace_ = source.colorSpace_;
  colorSpaceTop_ = source.colorSpaceTop_;
  buttonHeight_ = source.buttonHeight_;
  colorSize_ = source.colorSize_;
  bottomMargin_ = source.bottomMargin_;
  autoCaption_ = source.autoCaption_;
  otherCaption_ = source.otherCaption_;
  autoHint_ = source.autoHint_;
  otherHint_ = source.otherHint_;
  autoColor_ = source.autoColor_;
  showColorHint_ = source.showColorHint_;
  rightClickSelect_ = source.rightClickSelect_;
  selectIfPopup_ = source.selectIfPopup_;
}

void TVcOfficeColorPanelProperties::SetRightClickSelect(bool select) {
  rightClickSelect_ = select;
  Changed("RightClickSelect");
}

void TVcOfficeColorPanelProperties::SetSelectIfPopup(bool select) {
  selectIfPopup_ = select;
  Changed("SelectIfPopup");
}

// OnChange is optional; with none set, changes are stored without notice.
void TVcOfficeColorPanelProperties::Changed(std::string_view propName) const {
  if (OnChange) OnChange(propName);
}

// Clamps before Write compares. A value below the minimum on a field already at that minimum
// reports nothing: SetColorSize(10) with colorSize_ at 18 leaves 18 without a notice.
void TVcOfficeColorPanelProperties::WriteAtLeast(int& field, int value, int minimum, std::string_view propName) {
  Write(field, std::max(value, minimum), propName);
}

void TVcOfficeColorButtonProperties::Assign(const TVcOfficeColorPanelProperties& source) {
  TVcOfficeColorPanelProperties::Assign(source);
  // The cast lets a button copy from a plain panel's settings, taking only the shared part; the
  // button-only fields then keep their current values.
  const auto* button = dynamic_cast<const TVcOfficeColorButtonProperties*>(&source);
  if (!button) return;
  showDragBar_ = button->showDragBar_;
  dragCaption_ = button->dragCaption_;
  edgeWidth_ = button->edgeWidth_;
  arrowWidth_ = button->arrowWidth_;
  dragBarHeight_ = button->dragBarHeight_;
  dragBarSpace_ = button->dragBarSpace_;
  dragBarHint_ = button->dragBarHint_;
}

/*
 * Holds the colour panel's and colour button's settings as plain fields behind getters and
 * setters, with a change callback for their owner. Setters go through Write, which compares first
 * and only then stores and names the property through Changed. WriteAtLeast clamps to a minimum
 * before that comparison. Assign copies fields directly, so it stays silent, and the button class
 * overrides it so that copying through a panel reference still brings a button source's own
 * fields. Copy construction and assignment are deleted, leaving Assign as the copy path.
 */
#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "platform/core/Colors.h"

// The settings of a colour panel: which of its two wide buttons show, the
// margins and sizes of its grid, captions and hints. Every writer that
// changes a value reports the property's name through OnChange; sizes are
// raised to their minimum first.
class TVcOfficeColorPanelProperties {
 public:
  // Starting captions of the two wide buttons. They are copied into std::string fields, so
  // changing a caption never touches these.
  static constexpr std::string_view kDefaultAutoCaption = "Automatic";
  static constexpr std::string_view kDefaultOtherCaption = "Other Colors...";

  using TPropertyChange = std::function<void(std::string_view propName)>;

  TVcOfficeColorPanelProperties() = default;
  TVcOfficeColorPanelProperties(const TVcOfficeColorPanelProperties&) = delete;
  TVcOfficeColorPanelProperties& operator=(const TVcOfficeColorPanelProperties&) = delete;
  // Virtual, so a button's settings can be deleted through a panel pointer.
  virtual ~TVcOfficeColorPanelProperties() = default;

  // Copies every value of the source, silently; OnChange stays.
  virtual void Assign(const TVcOfficeColorPanelProperties& source);

  bool ShowAutoButton() const { return showAutoButton_; }
  void SetShowAutoButton(bool show) { Write(showAutoButton_, show, "ShowAutoButton"); }
  bool ShowOtherButton() const { return showOtherButton_; }
  void SetShowOtherButton(bool show) { Write(showOtherButton_, show, "ShowOtherButton"); }
  int TopMargin() const { return topMargin_; }
  // Each minimum in these setters equals the field's default below, so a new object already meets
  // every clamp: for example TopMargin 2, HorizontalMargin 7, ButtonHeight 22, ColorSize 18.
  void SetTopMargin(int value) { WriteAtLeast(topMargin_, value, 2, "TopMargin"); }
  int ColorSpaceBottom() const { return colorSpaceBottom_; }
  void SetColorSpaceBottom(int value) { WriteAtLeast(colorSpaceBottom_, value, 4, "ColorSpaceBottom"); }
  int HorizontalMargin() const { return horizontalMargin_; }
  void SetHorizontalMargin(int value) { WriteAtLeast(horizontalMargin_, value, 7, "HorizontalMargin"); }
  int ColorSpace() const { return colorSpace_; }
  // ColorSpace may be 0, leaving the cells touching; negative values become 0.
  void SetColorSpace(int value) { WriteAtLeast(colorSpace_, value, 0, "ColorSpace"); }
  int ColorSpaceTop() const { return colorSpaceTop_; }
  void SetColorSpaceTop(int value) { WriteAtLeast(colorSpaceTop_, value, 4, "ColorSpaceTop"); }
  int ButtonHeight() const { return buttonHeight_; }
  void SetButtonHeight(int value) { WriteAtLeast(buttonHeight_, value, 22, "ButtonHeight"); }
  int ColorSize() const { return colorSize_; }
  void SetColorSize(int value) { WriteAtLeast(colorSize_, value, 18, "ColorSize"); }
  int BottomMargin() const { return bottomMargin_; }
  void SetBottomMargin(int value) { WriteAtLeast(bottomMargin_, value, 4, "BottomMargin"); }
  const std::string& AutoCaption() const { return autoCaption_; }
  // Strings compare by content, so setting an equal caption reports nothing.
  void SetAutoCaption(const std::string& caption) { Write(autoCaption_, caption, "AutoCaption"); }
  const std::string& OtherCaption() const { return otherCaption_; }
  void SetOtherCaption(const std::string& caption) { Write(otherCaption_, caption, "OtherCaption"); }
  const std::string& AutoHint() const { return autoHint_; }
  void SetAutoHint(const std::string& hint) { Write(autoHint_, hint, "AutoHint"); }
  const std::string& OtherHint() const { return otherHint_; }
  void SetOtherHint(const std::string& hint) { Write(otherHint_, hint, "OtherHint"); }
  TColor AutoColor() const { return autoColor_; }
  void SetAutoColor(TColor color) { Write(autoColor_, color, "AutoColor"); }
  bool ShowColorHint() const { return showColorHint_; }
  void SetShowColorHint(bool show) { Write(showColorHint_, show, "ShowColorHint"); }
  // These two report even an unchanged value.
  bool RightClickSelect() const { return rightClickSelect_; }
  void SetRightClickSelect(bool select);
  bool SelectIfPopup() const { return selectIfPopup_; }
  void SetSelectIfPopup(bool select);

  // Called with the property name after the value is stored, so a handler reads the new value;
  // Assign never calls it.
  TPropertyChange OnChange;

 protected:
  void Changed(std::string_view propName) const;

  // T is deduced from both the field and the value, so the value must have the field's exact type:
  // a std::string for a caption, not a string literal.
  template <class T>
  void Write(T& field, const T& value, std::string_view propName) {
    if (field == value) return;
    field = value;
    Changed(propName);
  }
  void WriteAtLeast(int& field, int value, int minimum, std::string_view propName);

 private:
  bool showAutoButton_ = true;
  bool showOtherButton_ = true;
  int topMargin_ = 2;
  int colorSpaceBottom_ = 4;
  int horizontalMargin_ = 7;
  int colorSpace_ = 0;
  int colorSpaceTop_ = 4;
  int buttonHeight_ = 22;
  int colorSize_ = 18;
  int bottomMargin_ = 4;
  std::string autoCaption_{kDefaultAutoCaption};
  std::string otherCaption_{kDefaultOtherCaption};
  std::string autoHint_;
  std::string otherHint_;
  TColor autoColor_ = clDefault;
  bool showColorHint_ = true;
  bool rightClickSelect_ = false;
  bool selectIfPopup_ = false;
};

// A colour button's settings: the panel's, and those of its drop-down form
// and its two halves.
class TVcOfficeColorButtonProperties : public TVcOfficeColorPanelProperties {
 public:
  // Starting hint of the drag bar, copied into dragBarHint_.
  static constexpr std::string_view kDefaultDragBarHint = "Drag to floating";

  // From a button's settings the form's and halves' values come along.
  void Assign(const TVcOfficeColorPanelProperties& source) override;

  bool ShowDragBar() const { return showDragBar_; }
  void SetShowDragBar(bool show) { Write(showDragBar_, show, "ShowDragBar"); }
  const std::string& DragCaption() const { return dragCaption_; }
  void SetDragCaption(const std::string& caption) { Write(dragCaption_, caption, "DragCaption"); }
  int EdgeWidth() const { return edgeWidth_; }
  // The button's own sizes use Write, not WriteAtLeast, so any value is stored here, including 0
  // or a negative one.
  void SetEdgeWidth(int width) { Write(edgeWidth_, width, "EdgeWidth"); }
  int ArrowWidth() const { return arrowWidth_; }
  void SetArrowWidth(int width) { Write(arrowWidth_, width, "ArrowWidth"); }
  int DragBarHeight() const { return dragBarHeight_; }
  void SetDragBarHeight(int height) { Write(dragBarHeight_, height, "DragBarHeight"); }
  int DragBarSpace() const { return dragBarSpace_; }
  void SetDragBarSpace(int space) { Write(dragBarSpace_, space, "DragBarSpace"); }
  const std::string& DragBarHint() const { return dragBarHint_; }
  void SetDragBarHint(const std::string& hint) { Write(dragBarHint_, hint, "DragBarHint"); }

 private:
  bool showDragBar_ = true;
  std::string dragCaption_;
  int edgeWidth_ = 4;
  // 13 equals kMinArrowWidth, and the drag-bar height of 7 with space 3 makes LayOutColorForm
  // reserve 13 pixels above the panel.
  int arrowWidth_ = 13;
  int dragBarHeight_ = 7;
  int dragBarSpace_ = 3;
  std::string dragBarHint_{kDefaultDragBarHint};
};

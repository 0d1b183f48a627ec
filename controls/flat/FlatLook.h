#pragma once
#include <QWidget>

#include <string>

#include "platform/core/Colors.h"

// The settings the flat edits and combo boxes share: drawn flat or with the
// classic edge, reacting to focus and mouse or not (Activate), and the idle
// border with its colour. A change repaints the control.
class FlatLook {
 public:
  virtual ~FlatLook() = default;

  bool Activate() const { return activate_; }
  void SetActivate(bool activate);
  TColor BorderColor() const { return borderColor_; }
  void SetBorderColor(TColor color);
  bool Flat() const { return flat_; }
  virtual void SetFlat(bool flat);
  bool ShowBorder() const { return showBorder_; }
  void SetShowBorder(bool show);
  // Between the mouse entering and leaving the control.
  bool MouseInControl() const { return mouseInControl_; }
  std::string Version() const;

 protected:
  explicit FlatLook(QWidget& control) : control_(control) {}
  void SetMouseInControl(bool inside);

 private:
  void Changed(bool& setting, bool value);

  QWidget& control_;
  bool activate_ = true;
  TColor borderColor_ = clBtnShadow;
  bool flat_ = true;
  bool showBorder_ = true;
  bool mouseInControl_ = false;
};

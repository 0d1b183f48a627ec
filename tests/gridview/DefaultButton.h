#pragma once
#include <QWidget>

#include "platform/Control.h"

// A window's default button as its key router meets it: it takes every
// Enter offered to it.
class DefaultButton : public ControlMixin<QWidget> {
 public:
  explicit DefaultButton(QWidget* parent) : ControlMixin(parent) {}
  bool DialogKey(int key, TShiftState) override { return key == VK_RETURN && ++clicks > 0; }
  int clicks = 0;
};

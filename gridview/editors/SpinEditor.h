#pragma once
#include "gridview/core/WheelNotches.h"
#include "gridview/editors/NumericEditor.h"
#include "gridview/editors/SpinButtons.h"

// A numeric editor with up and down buttons at its right edge that step
// the value by Increment, within Min and a positive Max. The up and down
// keys press the buttons (unless the arrows are left to the grid), and the
// wheel steps once per notch.
class TSpinEditor : public TNumericEditor {
 public:
  explicit TSpinEditor(QWidget* parent = nullptr);

  double Increment() const { return increment_; }
  void SetIncrement(double increment) { increment_ = increment; }

  TSpinButtons& Buttons() const { return *buttons_; }

  // The text ends at the buttons' left.
  TRect GetEditRect() const override;
  // Value rounded.
  std::int32_t GetAsInteger() const override;

  void StepUp();
  void StepDown();

 protected:
  void FormatChanged() override;
  bool KeyPress(QKeyEvent& event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  TSpinButtons* buttons_;  // a child widget
  WheelNotches wheel_;
  double increment_ = 1.0;
};

#pragma once
#include <cstdint>

#include "controls/flat/FloatEdit.h"
#include "controls/flat/SpinButton.h"

// A number edit with an up/down button pair at its right that steps the
// value by Increment; the up and down arrow keys step it too. With
// EditorEnabled false the keyboard cannot change the text, but the buttons
// and arrow keys still step it.
class TflCustomFlatFloatSpinEdit : public TflCustomFlatFloatEdit {
 public:
  explicit TflCustomFlatFloatSpinEdit(QWidget* parent = nullptr);

  double Increment() const { return increment_; }
  void SetIncrement(double increment) { increment_ = increment; }
  bool EditorEnabled() const { return editorEnabled_; }
  void SetEditorEnabled(bool enabled) { editorEnabled_ = enabled; }
  TflSpinButton* Button() const { return button_; }

  void SetFlat(bool flat) override;

  // Value plus or minus Increment, checked and formatted; a read-only edit
  // only beeps.
  virtual void UpClick();
  virtual void DownClick();

 protected:
  void KeyDown(int& key, TShiftState shift) override;
  void KeyPress(QChar& key) override;
  // Without the editor, drops, the middle button's paste and the context
  // menu change nothing either.
  bool event(QEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void Step(double by);
  int MinHeight() const;

  double increment_ = 1.0;
  bool editorEnabled_ = true;
  TflSpinButton* button_;
};

using TflFlatFloatSpinEdit = TflCustomFlatFloatSpinEdit;

// The whole-number spin edit: no decimals, left-aligned.
class TflFlatSpinEdit : public TflCustomFlatFloatSpinEdit {
 public:
  explicit TflFlatSpinEdit(QWidget* parent = nullptr);

  // 0 for an empty text; a value that is no whole 32-bit number raises
  // ConvertError; a text that is not a number reads as MinValue.
  std::int32_t AsInteger() const;
  // The same, but a text that is not a number raises ConvertError.
  std::int32_t CheckedAsInteger() const;
};

#pragma once
#include "controls/core/flat/NumberFieldValue.h"
#include "controls/core/flat/NumberKeyFilter.h"
#include "controls/flat/FlatEdit.h"
#include "platform/core/Alignment.h"

// A flat edit for a decimal number between MinValue and MaxValue, shown
// with Decimals decimals. Typing, pasting and dropping keep the text a
// number (see FilterNumberKey); Escape brings back the value the field had
// when it was entered. Leaving the field with a text that is not a number,
// or out of range, fires OnError, brings back that value and puts the focus
// back; a good text is reformatted and OnExit fires a second time.
class TflCustomFlatFloatEdit : public TflCustomFlatEdit {
 public:
  explicit TflCustomFlatFloatEdit(QWidget* parent = nullptr);

  // The text as a number; MinValue when it is not one.
  double Value() const;
  // The text as a number; raises ConvertError when it is not one.
  double CheckedValue() const;
  // Shows CheckValue(value) with Decimals decimals.
  void SetValue(double value);

  double MinValue() const { return minValue_; }
  // Raising MinValue above MaxValue raises MaxValue too; the text stays.
  void SetMinValue(double value);
  double MaxValue() const { return maxValue_; }
  // Lowering MaxValue below MinValue lowers MinValue too; the text stays.
  void SetMaxValue(double value);
  int Decimals() const { return decimals_; }
  // At most 18; the text is reformatted.
  void SetDecimals(int decimals);
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment alignment);
  // The value the field had when it was last entered.
  double OldValue() const { return oldValue_; }
  // The locale's separator when the edit was made.
  char DecimalSeparator() const { return separator_; }

  // The value kept within MinValue..MaxValue; equal limits mean no limits.
  virtual double CheckValue(double value) const;

  TNotifyEvent OnError;

  // A text that keeps the typing rules (see FilterNumberKey).
  bool AcceptsText(const QString& text) const override;

 protected:
  void DoEnter() override;
  void DoExit() override;
  void KeyPress(QChar& key) override;

  NumberFieldFormat Format() const;
  NumberTextRules TextRules() const;

 private:
  double oldValue_ = 0;
  int decimals_ = 2;
  TAlignment alignment_ = taRightJustify;
  double minValue_ = 0;
  double maxValue_ = 100;
  char separator_;
};

using TflFlatFloatEdit = TflCustomFlatFloatEdit;

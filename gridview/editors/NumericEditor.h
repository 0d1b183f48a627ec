#pragma once
#include <QString>

#include "gridview/core/NumericTyping.h"
#include "gridview/editors/TextualEditor.h"

// A textual editor of a number: typing and pasting let in only digits, the
// locale's decimal separator and a leading sign, as Options allow. Its
// Value is the text's number within Min and Max; leaving the editor writes
// the value back in its own format.
class TNumericEditor : public TTextualEditor {
 public:
  explicit TNumericEditor(QWidget* parent = nullptr);

  // No upper bound while 0 or below.
  double Max() const { return max_; }
  void SetMax(double max) { max_ = max; }
  double Min() const { return min_; }
  void SetMin(double min) { min_ = min; }
  // Shown for the value 0 when not empty.
  const QString& NullText() const { return nullText_; }
  void SetNullText(const QString& text) { nullText_ = text; }
  TEditOptions Options() const { return options_; }
  void SetOptions(TEditOptions options) { options_ = options; }
  // Decimals of the fixed format; 0 writes the general one.
  int Precision() const { return precision_; }
  void SetPrecision(int precision) { precision_ = precision; }
  // Written after the number.
  const QString& TextAfter() const { return textAfter_; }
  void SetTextAfter(const QString& text) { textAfter_ = text; }

  // The number the text holds once cleaned of all else (a text that is
  // no number is 0), within Min and Max.
  double Value() const;
  // NullText for 0, else the number with Precision decimals (when the
  // options allow decimals) or in the general format, then TextAfter.
  void SetValue(double value);

  double GetAsFloat() const override { return Value(); }

 protected:
  bool KeyPress(QKeyEvent& event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  // The clipboard's text, cleaned, in place of the selection.
  void PasteNumber();

  QString nullText_;
  QString textAfter_;
  double max_ = 0;
  double min_ = 0;
  int precision_ = 2;
  TEditOptions options_ = eoAllowFloat | eoAllowSigns;
};

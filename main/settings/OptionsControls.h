#pragma once
#include <QWidget>

#include <string>
#include <string_view>

#include "platform/core/Colors.h"

// The Options dialog's controls by name, as the Host reaches the names it
// prefixes with "f_Beallitas.": check boxes, colour buttons, number and spin
// edits, combo boxes and folder edits. Writes go through the controls'
// setters, so they fire what a program write fires. A name the dialog does
// not have, or a control of another kind, raises std::invalid_argument
// naming it.
class OptionsControls {
 public:
  explicit OptionsControls(QWidget& dialog) : dialog_(dialog) {}

  bool Enabled(std::string_view control) const;
  void SetEnabled(std::string_view control, bool enabled);
  bool Checked(std::string_view control) const;
  void SetChecked(std::string_view control, bool checked);
  TColor Color(std::string_view control) const;
  void SetColor(std::string_view control, TColor color);
  // Raises ConvertError on a text that is not a number.
  double Value(std::string_view control) const;
  void SetValue(std::string_view control, double value);
  // 0 for an empty text; raises ConvertError on one that is not a number.
  int IntValue(std::string_view control) const;
  int ItemIndex(std::string_view control) const;
  void SetItemIndex(std::string_view control, int index);
  std::string Text(std::string_view control) const;
  void SetText(std::string_view control, const std::string& text);

  QWidget& Widget(std::string_view control) const;

 private:
  template <class W>
  W& Find(std::string_view control) const;

  QWidget& dialog_;
};

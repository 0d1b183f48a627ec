/*
 * Looks up an Options dialog control by its object name, then checks that it is of the kind the
 * accessor expects. Each getter and setter is one lookup followed by the control's own accessor. A
 * missing name and a wrong kind raise distinct messages, so a caller can tell a misspelt name from
 * a mismatched control. SetValue also serves the spin edits: the dialog's defaults for Spin
 * settings go through it, which only works if they derive from the float edit.
 */
#include "main/settings/OptionsControls.h"

#include <QComboBox>
#include <QLineEdit>

#include <stdexcept>

#include "controls/buttons/OfficeColorButton.h"
#include "controls/xp/XPCheckbox.h"
#include "controls/flat/FontComboBox.h"
#include "controls/flat/SpinEdit.h"

namespace {

// Passes the size explicitly, because a string_view need not end in a null.
QString Name(std::string_view control) {
  return QString::fromUtf8(control.data(), static_cast<qsizetype>(control.size()));
}

}  // namespace

QWidget& OptionsControls::Widget(std::string_view control) const {
  // findChild searches all descendants by default, so controls inside tab pages and group boxes
  // are found; the first match wins.
  if (QWidget* widget = dialog_.findChild<QWidget*>(Name(control))) return *widget;
  throw std::invalid_argument("The Options dialog has no control " + std::string(control));
}

template <class W>
W& OptionsControls::Find(std::string_view control) const {
  // dynamic_cast yields null for a control of another class, which gives the separate error for
  // the wrong kind.
  if (auto* widget = dynamic_cast<W*>(&Widget(control))) return *widget;
  throw std::invalid_argument("The Options control " + std::string(control) + " is of another kind");
}

bool OptionsControls::Enabled(std::string_view control) const { return Widget(control).isEnabled(); }
void OptionsControls::SetEnabled(std::string_view control, bool enabled) { Widget(control).setEnabled(enabled); }

bool OptionsControls::Checked(std::string_view control) const { return Find<TVcXPCheckbox>(control).Checked(); }
void OptionsControls::SetChecked(std::string_view control, bool checked) {
  Find<TVcXPCheckbox>(control).SetChecked(checked);
}

TColor OptionsControls::Color(std::string_view control) const {
  return Find<TVcOfficeColorButton>(control).SelectedColor();
}
void OptionsControls::SetColor(std::string_view control, TColor color) {
  Find<TVcOfficeColorButton>(control).SetSelectedColor(color);
}

double OptionsControls::Value(std::string_view control) const {
  return Find<TflCustomFlatFloatEdit>(control).CheckedValue();
}
void OptionsControls::SetValue(std::string_view control, double value) {
  Find<TflCustomFlatFloatEdit>(control).SetValue(value);
}

// Read only from a flat spin edit; there is no integer setter, and writes go through SetValue.
int OptionsControls::IntValue(std::string_view control) const {
  return Find<TflFlatSpinEdit>(control).CheckedAsInteger();
}

int OptionsControls::ItemIndex(std::string_view control) const { return Find<QComboBox>(control).currentIndex(); }
void OptionsControls::SetItemIndex(std::string_view control, int index) {
  // The font combo is a QComboBox too, but it is handed its own SetItemIndex instead of
  // setCurrentIndex.
  if (auto* fonts = dynamic_cast<TflFlatFontComboBox*>(&Widget(control))) {
    fonts->SetItemIndex(index);
    return;
  }
  Find<QComboBox>(control).setCurrentIndex(index);
}

std::string OptionsControls::Text(std::string_view control) const {
  // The label font's family is a combo box's text (the scene reads it).
  if (auto* combo = dynamic_cast<const QComboBox*>(&Widget(control))) return combo->currentText().toStdString();
  return Find<QLineEdit>(control).text().toStdString();
}
void OptionsControls::SetText(std::string_view control, const std::string& text) {
  Find<QLineEdit>(control).setText(QString::fromStdString(text));
}

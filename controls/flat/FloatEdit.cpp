/*
 * Holds the number edit's behaviour. The setters keep MinValue no greater than MaxValue. Text is
 * written through FormatNumberField, using the current limits, decimals and separator, and read
 * back through NumberFieldValue. DoEnter saves oldValue_, which Escape and a refused exit both
 * bring back. KeyPress sends each printable key through FilterNumberKey, which lets it in, drops
 * it or rewrites the whole text. DoExit runs the base exit before the check and, for an accepted
 * text, runs it again after writing the reformatted text.
 */
#include "controls/flat/FloatEdit.h"

#include <QTimer>

#include <algorithm>

#include "platform/QtAlignment.h"
#include "platform/core/NumberText.h"

TflCustomFlatFloatEdit::TflCustomFlatFloatEdit(QWidget* parent)
    : TflCustomFlatEdit(parent), separator_(::DecimalSeparator()) {
  setAlignment(QtAlignmentOf(alignment_));
  // The field starts out showing MinValue in the field's format.
  setText(QString::fromStdString(FormatNumberField(minValue_, Format())));
}

NumberFieldFormat TflCustomFlatFloatEdit::Format() const {
  return {minValue_, maxValue_, decimals_, separator_};
}

NumberTextRules TflCustomFlatFloatEdit::TextRules() const {
  return {decimals_, minValue_, static_cast<char16_t>(separator_)};
}

double TflCustomFlatFloatEdit::Value() const { return NumberFieldValue(text().toStdString(), minValue_); }

double TflCustomFlatFloatEdit::CheckedValue() const { return CheckedNumberFieldValue(text().toStdString()); }

void TflCustomFlatFloatEdit::SetValue(double value) {
  setText(QString::fromStdString(FormatNumberField(CheckValue(value), Format())));
}

double TflCustomFlatFloatEdit::CheckValue(double value) const {
  return ::CheckValue(value, minValue_, maxValue_);
}

void TflCustomFlatFloatEdit::SetMinValue(double value) {
  if (value == minValue_) return;
  // MaxValue is moved first so the pair never has min above max; with 0..100, SetMinValue(150)
  // leaves 150..150.
  if (value > maxValue_) maxValue_ = value;
  minValue_ = value;
}

void TflCustomFlatFloatEdit::SetMaxValue(double value) {
  if (value == maxValue_) return;
  if (value < minValue_) minValue_ = value;
  maxValue_ = value;
}

void TflCustomFlatFloatEdit::SetDecimals(int decimals) {
  // Clamped before the comparison, so asking for 25 when kMaxNumberDecimals is already set changes
  // nothing.
  decimals = std::clamp(decimals, 0, kMaxNumberDecimals);
  if (decimals == decimals_) return;
  decimals_ = decimals;
  // Reformats the current text at the new precision; a text that is not a number comes back as
  // MinValue, since Value reads it so.
  SetValue(Value());
}

void TflCustomFlatFloatEdit::SetAlignment(TAlignment alignment) {
  if (alignment == alignment_) return;
  alignment_ = alignment;
  setAlignment(QtAlignmentOf(alignment));
}

bool TflCustomFlatFloatEdit::AcceptsText(const QString& text) const {
  return NumberTextAllowed(text.toStdU16String(), TextRules());
}

void TflCustomFlatFloatEdit::DoEnter() {
  SelectAllOnEntry();
  // Saved before OnEnter, so that Escape and a refused exit bring back the
  // value the field had on entry, not one an OnEnter handler wrote.
  oldValue_ = Value();
  if (OnEnter) OnEnter(this);
}

void TflCustomFlatFloatEdit::DoExit() {
  // Read before the base exit runs, so the decision is made on the text as it stood when the user
  // left.
  const std::string typed = text().toStdString();
  TflCustomFlatEdit::DoExit();
  const ExitDecision decision = DecideExit(typed, Format());
  if (!decision.Accepted) {
    if (OnError) OnError(this);
    // SetValue keeps the restored value within the current limits before formatting it.
    SetValue(oldValue_);
    selectAll();
    // Taking the focus back inside the focus change would fight the control
    // that is receiving it.
    QTimer::singleShot(0, this, [this] { setFocus(Qt::OtherFocusReason); });
    return;
  }
  setText(QString::fromStdString(decision.Text));
  TflCustomFlatEdit::DoExit();
}

void TflCustomFlatFloatEdit::KeyPress(QChar& key) {
  // Enter keys are swallowed; the edit never inserts them.
  if (key == QChar('\r') || key == QChar('\n')) {
    key = QChar();
    return;
  }
  if (key == QChar(0x1B)) {
    SetValue(oldValue_);
    selectAll();
    TflCustomFlatEdit::KeyPress(key);
    key = QChar();  // the field's own key: the window does not get it as well
    return;
  }
  TflCustomFlatEdit::KeyPress(key);
  // Control characters such as Backspace pass on unfiltered once the base has seen them.
  if (key.unicode() < 0x20) return;

  // A key typed over a selection replaces it, so the filter's insertion point is the selection's
  // start.
  const int start = hasSelectedText() ? selectionStart() : cursorPosition();
  const NumberKeyResult result = FilterNumberKey(
      text().toStdU16String(), start, static_cast<int>(selectedText().size()), key.unicode(), TextRules());
  // Only Insert lets the key reach the edit; for ReplaceText the filter's full text and selection
  // are set directly, and any other result just drops the key.
  if (result.Action == NumberKeyAction::Insert) return;
  key = QChar();
  if (result.Action == NumberKeyAction::ReplaceText) {
    setText(QString::fromStdU16String(result.Text));
    setSelection(result.SelStart, result.SelLength);
  }
}

/*
 * Backs a numeric column whose cells hold a float. The display joins TextBefore, the number
 * formatted by the mask or by the general local format, and TextAfter. Before each edit the spin
 * editor gets the column's step and bounds. Assign copies these settings from another numeric
 * column.
 */
#include "gridview/columns/NumericColumn.h"

#include "gridview/editors/SpinEditor.h"
#include "platform/core/NumberMask.h"
#include "platform/core/NumberText.h"

TNumericColumn::TNumericColumn() {
  SetCellKind(TCellKind::Float);
  SetSortType(stNumeric);
  SetDefaultValue(QStringLiteral("0"));
}

void TNumericColumn::Assign(const TCustomColumn& source) {
  TCustomColumn::Assign(source);
  const auto* numeric = dynamic_cast<const TNumericColumn*>(&source);
  if (!numeric) return;
  SetFormatMask(numeric->formatMask_);
  SetIncrement(numeric->increment_);
  SetMax(numeric->max_);
  SetMin(numeric->min_);
  SetTextAfter(numeric->textAfter_);
  SetTextBefore(numeric->textBefore_);
}

void TNumericColumn::SetTextAfter(const QString& text) {
  if (text == textAfter_) return;
  textAfter_ = text;
  RepaintCells();
}

void TNumericColumn::SetTextBefore(const QString& text) {
  if (text == textBefore_) return;
  textBefore_ = text;
  RepaintCells();
}

QString TNumericColumn::FormatText(const QString& text) const {
  // With no mask the text is returned as given plus TextAfter, without being parsed; only a set
  // mask makes it parse the text as a number.
  if (formatMask_.empty()) return text + textAfter_;
  return NumberText(ParseNumber(text.toStdString())) + textAfter_;
}

bool TNumericColumn::AcceptsKey(char16_t key) const {
  // The cast keeps a separator byte above 127 from turning negative before it is compared with the
  // key.
  return key == u'+' || key == u'-' || (key >= u'0' && key <= u'9') ||
         key == static_cast<unsigned char>(DecimalSeparator());
}

void TNumericColumn::PrepareEditor() {
  // Relies on the editor being the TSpinEditor that CreateEditor makes. The bounds are passed on
  // as set; both are 0 by default.
  auto* editor = static_cast<TSpinEditor*>(Editor());
  editor->SetIncrement(increment_);
  editor->SetMax(max_);
  editor->SetMin(min_);
}

QString TNumericColumn::NumberText(double value) const {
  return QString::fromStdString(formatMask_.empty() ? FormatGeneralLocal(value)
                                                    : FormatMaskedLocal(value, formatMask_));
}

std::unique_ptr<TColumnDisplay> TNumericColumn::CreateDisplay() {
  return std::make_unique<TNumericColumnDisplay>(*this);
}

std::unique_ptr<TCellEditor> TNumericColumn::CreateEditor() { return std::make_unique<TSpinEditor>(); }

void TNumericColumnDisplay::Draw() {
  const auto& column = static_cast<const TNumericColumn&>(Column());
  DrawCellText(column.TextBefore() + column.NumberText(FloatValue) + column.TextAfter(), ContentRect());
}

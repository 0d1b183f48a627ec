#pragma once
#include <string>

#include "gridview/columns/Column.h"
#include "gridview/columns/ColumnElements.h"

// A column of numbers, edited with a spin editor; typing a digit, a sign or
// the decimal separator starts the edit. Its cells show TextBefore, the
// number (by FormatMask when set) and TextAfter.
class TNumericColumn : public TCustomColumn {
 public:
  TNumericColumn();

  void Assign(const TCustomColumn& source) override;

  // A format mask (see FormatMasked); empty for the general format.
  const std::string& FormatMask() const { return formatMask_; }
  void SetFormatMask(const std::string& mask) { formatMask_ = mask; }
  // The spin editor's step and bounds.
  double Increment() const { return increment_; }
  void SetIncrement(double increment) { increment_ = increment; }
  int Max() const { return max_; }
  void SetMax(int max) { max_ = max; }
  int Min() const { return min_; }
  void SetMin(int min) { min_ = min; }
  const QString& TextAfter() const { return textAfter_; }
  void SetTextAfter(const QString& text);
  const QString& TextBefore() const { return textBefore_; }
  void SetTextBefore(const QString& text);

  // The text formatted by FormatMask (raising ConvertError for a text that
  // is no number), then TextAfter.
  QString FormatText(const QString& text) const override;
  TColumnCapabilities GetCapabilities() const override { return cpEditable; }
  bool AcceptsKey(char16_t key) const override;
  void PrepareEditor() override;

  // The number as the cells show it, without TextBefore and TextAfter.
  QString NumberText(double value) const;

 protected:
  std::unique_ptr<TColumnDisplay> CreateDisplay() override;
  std::unique_ptr<TCellEditor> CreateEditor() override;

 private:
  std::string formatMask_;
  QString textAfter_;
  QString textBefore_;
  double increment_ = 1.0;
  int max_ = 0;
  int min_ = 0;
};

class TNumericColumnDisplay : public TColumnDisplay {
 public:
  using TColumnDisplay::TColumnDisplay;
  void Draw() override;
};

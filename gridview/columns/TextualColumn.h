#pragma once
#include "gridview/columns/Column.h"
#include "gridview/columns/ColumnElements.h"

// A column of text cells, edited in place with a textual editor; typing a
// printable character other than the space starts the edit with it. Its
// cells and its formatted values show TextBefore and TextAfter around the
// text. Shows a cut text whole in a hint (coShowTextFitHint).
class TTextualColumn : public TCustomColumn {
 public:
  TTextualColumn();

  void Assign(const TCustomColumn& source) override;

  // Kept and copied; nothing reads it.
  bool AutoExecute() const { return autoExecute_; }
  void SetAutoExecute(bool execute) { autoExecute_ = execute; }
  const QString& TextAfter() const { return textAfter_; }
  void SetTextAfter(const QString& text) { textAfter_ = text; }
  const QString& TextBefore() const { return textBefore_; }
  void SetTextBefore(const QString& text) { textBefore_ = text; }

  QString FormatText(const QString& text) const override { return textBefore_ + text + textAfter_; }
  TColumnCapabilities GetCapabilities() const override { return cpEditable; }
  bool AcceptsKey(char16_t key) const override { return key > 32; }
  // The arrow keys stay with the grid, which moves the current cell.
  void PrepareEditor() override;

 protected:
  std::unique_ptr<TColumnDisplay> CreateDisplay() override;
  std::unique_ptr<TCellEditor> CreateEditor() override;

 private:
  QString textAfter_;
  QString textBefore_;
  bool autoExecute_ = false;
};

// The cell's text as its column formats it.
class TTextualColumnDisplay : public TColumnDisplay {
 public:
  using TColumnDisplay::TColumnDisplay;
  void Draw() override { DrawCellText(Column().FormatText(TextValue), ContentRect()); }
};

#pragma once
#include "gridview/columns/Column.h"
#include "gridview/columns/ColumnElements.h"

// A column of dates, edited with a date picker that can be typed into;
// typing a digit or the date separator starts the edit. New cells default
// to the day the column was made.
class TDateColumn : public TCustomColumn {
 public:
  TDateColumn();

  // Shown for the value 0 with HideWhenEmpty.
  const QString& EmptyCaption() const { return emptyCaption_; }
  void SetEmptyCaption(const QString& caption) { emptyCaption_ = caption; }
  bool HideWhenEmpty() const { return hideWhenEmpty_; }
  void SetHideWhenEmpty(bool hide);

  TColumnCapabilities GetCapabilities() const override { return cpEditable; }
  bool AcceptsKey(char16_t key) const override;
  void PrepareEditor() override;

 protected:
  std::unique_ptr<TColumnDisplay> CreateDisplay() override;
  std::unique_ptr<TCellEditor> CreateEditor() override;

 private:
  QString emptyCaption_;
  bool hideWhenEmpty_ = false;
};

// The date and time as text, or EmptyCaption for an empty date.
class TDateColumnDisplay : public TColumnDisplay {
 public:
  using TColumnDisplay::TColumnDisplay;
  void Draw() override;
};

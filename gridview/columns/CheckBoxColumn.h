#pragma once
#include "gridview/columns/Column.h"
#include "gridview/columns/ColumnElements.h"

// A column of check boxes over Boolean cells, sorted as Booleans. A box is
// toggled by a click on it or by the space key (through its play element),
// and only in a column with coEditing.
class TCheckBoxColumn : public TCustomColumn {
 public:
  TCheckBoxColumn();

  TColumnCapabilities GetCapabilities() const override { return cpEditable; }

 protected:
  std::unique_ptr<TColumnDisplay> CreateDisplay() override;
  std::unique_ptr<TColumnPlay> CreatePlay() override;
};

// The box is 13 pixels square drawn by the theme, or 11 in the classic look.
int CheckBoxSize();
// The box placed in the area by the column's alignments.
TRect PlaceCheckBox(const TRect& area, const TCustomColumn& column);

// The box of the cell's value: themed, or a white square with a grey
// border and, when checked, a three-pixel-thick black tick.
class TCheckBoxColumnDisplay : public TColumnDisplay {
 public:
  using TColumnDisplay::TColumnDisplay;
  void Draw() override;
};

// Toggles the value on the space key and on a click inside the box, as it
// is drawn but placed in the cell grown by one pixel on each side; the
// text becomes "True" or "False".
class TCheckBoxColumnPlay : public TColumnPlay {
 public:
  using TColumnPlay::TColumnPlay;
  void KeyPress(char16_t key) override;
  void Click(TPoint point) override;

 private:
  void Toggle();
};

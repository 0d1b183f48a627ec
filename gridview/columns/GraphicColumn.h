#pragma once
#include "gridview/columns/Column.h"
#include "gridview/columns/ColumnElements.h"

// A column of pictures: each cell's Data points to the QImage it shows
// (the cell does not own it). The picture sits Margin pixels inside the
// cell within BorderWidth one-pixel frames, stretched or scaled to fit.
class TGraphicColumn : public TCustomColumn {
 public:
  TGraphicColumn() { SetCellKind(TCellKind::Graphic); }

  int BorderWidth() const { return borderWidth_; }
  void SetBorderWidth(int width);
  int Margin() const { return margin_; }
  void SetMargin(int margin);
  // The picture fills the rectangle; otherwise it keeps its proportions.
  bool Strecht() const { return stretch_; }
  void SetStretch(bool stretch);

 protected:
  std::unique_ptr<TColumnDisplay> CreateDisplay() override;

 private:
  int borderWidth_ = 1;
  int margin_ = 4;
  bool stretch_ = false;
};

// The frames in the highlight-text colour while the cell is selected, else
// in the button face; then the picture.
class TGraphicColumnDisplay : public TColumnDisplay {
 public:
  using TColumnDisplay::TColumnDisplay;
  void Draw() override;
};

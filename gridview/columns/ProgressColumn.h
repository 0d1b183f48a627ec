#pragma once
#include <cstdint>

#include "gridview/columns/Column.h"
#include "gridview/columns/ColumnElements.h"

// How the bar of a progress cell is filled: in one colour, or running
// from the column's colour to the bar's left to right or top to bottom.
enum class TProgressStyle : std::uint8_t { psSolid, psGradient, psCylinder };

// A column of numbers shown as a bar of their share of Max, optionally
// with the percentage beside it.
class TProgressColumn : public TCustomColumn {
 public:
  TProgressColumn();

  void Assign(const TCustomColumn& source) override;

  TColor BorderColor() const { return borderColor_; }
  void SetBorderColor(TColor color) { borderColor_ = color; }
  // A value of 0 shows nothing.
  bool HideWhenEmpty() const { return hideWhenEmpty_; }
  void SetHideWhenEmpty(bool hide);
  // Between the cell's edges and the frame.
  int Margin() const { return margin_; }
  void SetMargin(int margin) { margin_ = margin; }
  // The value of a full bar.
  int Max() const { return max_; }
  void SetMax(int max) { max_ = max; }
  TColor ProgressColor() const { return progressColor_; }
  void SetProgressColor(TColor color);
  // 0: the bar is as high as the cell allows.
  int ProgressHeight() const { return progressHeight_; }
  void SetProgressHeight(int height);
  TProgressStyle ProgressStyle() const { return progressStyle_; }
  void SetProgressStyle(TProgressStyle style);
  // The percentage left of the bar.
  bool ShowText() const { return showText_; }
  void SetShowText(bool show) { showText_ = show; }
  // Only the frame's border is drawn, not its inside.
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool transparent) { transparent_ = transparent; }

 protected:
  std::unique_ptr<TColumnDisplay> CreateDisplay() override;

 private:
  TColor borderColor_ = clGray;
  TColor progressColor_ = clHighlight;
  int margin_ = 2;
  int max_ = 100;
  int progressHeight_ = 0;
  TProgressStyle progressStyle_ = TProgressStyle::psSolid;
  bool hideWhenEmpty_ = false;
  bool showText_ = false;
  bool transparent_ = false;
};

class TProgressColumnDisplay : public TColumnDisplay {
 public:
  using TColumnDisplay::TColumnDisplay;
  void Draw() override;
};

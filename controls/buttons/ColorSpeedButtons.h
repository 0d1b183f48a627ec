#pragma once
#include "controls/buttons/SpeedButton.h"

// Speed buttons that show a colour: the cells and wide buttons of the colour
// panel and the halves of the colour button.

class TVcColorSpeedButton : public TVcSpeedButton {
 public:
  using TVcSpeedButton::TVcSpeedButton;

  // clDefault shows as black, its low 24 bits, as everywhere colours are drawn.
  TColor ButtonColor() const { return buttonColor_; }
  void SetButtonColor(TColor color);
  // Tells the buttons of a panel apart: a cell's index, or one of the
  // wide buttons' tags.
  int Tag() const { return tag_; }
  void SetTag(int tag) { tag_ = tag; }

 private:
  TColor buttonColor_ = clDefault;
  int tag_ = 0;
};

// A colour cell, or a wide button with a caption and a colour square, or a
// glyph over a colour bar: the colour framed in grey, EdgeWidth in from
// the button's edges. Disabled it shows grey.
class TVcSubColorButton : public TVcColorSpeedButton {
 public:
  explicit TVcSubColorButton(QWidget* parent = nullptr) : TVcColorSpeedButton(parent) {}

  int EdgeWidth() const { return edgeWidth_; }
  void SetEdgeWidth(int width);

 protected:
  // How far the colour stays from the edges: a fifth of the height here.
  virtual int EdgeWidthValue() const { return height() / 5; }
  void Paint(Canvas& canvas) override;

 private:
  int edgeWidth_ = 4;
};

#pragma once
#include <QImage>
#include <QPaintEvent>
#include <QWidget>

#include <cstdint>

#include "controls/xp/XPDrawing.h"
#include "controls/xp/XPStyle.h"

// The XP-style check box: a gradient box with a painted check mark, the
// caption beside it, optional lines along its sides. A click toggles
// Checked before OnClick runs.
class TVcXPCustomCheckControl : public TVcXPCustomStyleControl {
 public:
  explicit TVcXPCustomCheckControl(QWidget* parent = nullptr);

  TVcXPBoundLines BoundLines() const { return boundLines_; }
  virtual void SetBoundLines(TVcXPBoundLines lines);
  bool Checked() const { return checked_; }
  virtual void SetChecked(bool checked);
  // Between the box and the caption.
  std::uint8_t Spacing() const { return spacing_; }
  virtual void SetSpacing(std::uint8_t spacing);
  // The side of the box.
  std::uint8_t CheckSize() const { return checkSize_; }

  void Click() override;

 protected:
  // The box, its face and, when checked, the mark.
  virtual void DrawCheckSymbol(Canvas& canvas);
  void DoResized() override;
  void paintEvent(QPaintEvent* e) override;

 private:
  void BuildGradients();

  QImage background_;
  QImage clicked_;
  QImage highlighted_;
  TVcXPBoundLines boundLines_ = 0;
  bool checked_ = false;
  std::uint8_t checkSize_ = 13;
  std::uint8_t spacing_ = 3;
};

class TVcXPCheckbox : public TVcXPCustomCheckControl {
 public:
  using TVcXPCustomCheckControl::TVcXPCustomCheckControl;
};

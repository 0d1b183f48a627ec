#pragma once
#include "gridview/CustomGridViewControl.h"

// The grid as the program's windows use it: in the window colour, reached
// by Tab, 250 x 150 pixels until placed, following the mouse over it.
class TCustomGridView : public TCustomGridViewControl {
 public:
  explicit TCustomGridView(QWidget* parent = nullptr);

  // Whether Enter moves the current cell; else the grid swallows it.
  bool WantReturns() const { return wantReturns_; }
  void SetWantReturns(bool want) { wantReturns_ = want; }

 private:
  bool wantReturns_ = false;
};

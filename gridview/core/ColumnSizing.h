#pragma once

// A column being sized with the mouse on its header's right border. Two
// vertical lines show it: one at the column's left edge (a pixel further
// left, on the grid line, unless it is the first column) and one that
// follows the mouse at the new right edge. The width never goes below the
// smallest a column may have. All x values are client pixels.
struct TColumnSizing {
  int Left = 0;          // the column's left edge before horizontal scrolling
  int Width = 0;
  int HorzPosition = 0;  // pixels scrolled to the left
  bool First = false;    // the first visible column
  int MinWidth = 0;
  int Delta = 0;         // the width change so far

  int LeftLine() const { return Left - HorzPosition - (First ? 0 : 1); }
  int RightLine() const { return Left + Width + Delta - 1 - HorzPosition; }
  int NewWidth() const { return Width + Delta; }
  // The mouse at x.
  void MoveTo(int x) {
    const int delta = x - (Left + Width) + HorzPosition;
    Delta = delta < MinWidth - Width ? MinWidth - Width : delta;
  }
};

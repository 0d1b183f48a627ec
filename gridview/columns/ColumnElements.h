#pragma once
#include <QString>

#include <cstdint>
#include <functional>

#include "platform/Canvas.h"
#include "platform/core/DateText.h"

class TCustomColumn;

// Draws the cells of one column. Before each cell the grid gives it the
// canvas, the cell's rectangle and look, and the cell's value in the form
// the column's cell kind calls for; then Draw draws that value.
class TColumnDisplay {
 public:
  explicit TColumnDisplay(TCustomColumn& column) : column_(column) {}
  TColumnDisplay(const TColumnDisplay&) = delete;
  TColumnDisplay& operator=(const TColumnDisplay&) = delete;
  virtual ~TColumnDisplay() = default;

  TCustomColumn& Column() const { return column_; }

  void SetCanvas(Canvas& canvas) { canvas_ = &canvas; }
  TRect CellRect;
  bool RightToLeft = false;
  TColor HighlightTextColor = clHighlightText;
  bool Selected = false;
  // The cell is the grid's current cell.
  bool FocusedCell = false;

  bool BooleanValue = false;
  TDateTime DateTimeValue = 0;
  double FloatValue = 0;
  std::int32_t IntegerValue = 0;
  void* DataValue = nullptr;
  QString TextValue;

  // The cell less 2 pixels at the left and the right.
  virtual TRect ContentRect() const;
  // Text in the column's alignments and wrapping, on a clear background.
  virtual void DrawCellText(const QString& text, const TRect& rect);
  // The red corner that tells the cell has a hint.
  virtual void DrawHintMark();
  virtual void Draw() = 0;

 protected:
  Canvas& Target() const { return *canvas_; }

 private:
  TCustomColumn& column_;
  Canvas* canvas_ = nullptr;
};

// Takes clicks and keys on one cell of its column and changes the cell's
// value without an editor. The grid attaches it to a cell, loads its value
// and handles the change it reports.
class TColumnPlay {
 public:
  using ChangeHandler = std::function<void(TColumnPlay& sender)>;

  explicit TColumnPlay(TCustomColumn& column) : column_(column) {}
  TColumnPlay(const TColumnPlay&) = delete;
  TColumnPlay& operator=(const TColumnPlay&) = delete;
  virtual ~TColumnPlay() = default;

  TCustomColumn& Column() const { return column_; }

  // The cell it is attached to.
  int Col = -1;
  int Row = -1;
  TRect CellRect;
  // Its own value, and that value as text once it changed.
  bool Value = false;
  QString Text;
  ChangeHandler OnChange;

  // A character typed on the cell.
  virtual void KeyPress(char16_t key) = 0;
  // A click at a point relative to the cell's top-left corner.
  virtual void Click(TPoint point) = 0;

 protected:
  void Changed() {
    if (OnChange) OnChange(*this);
  }

 private:
  TCustomColumn& column_;
};

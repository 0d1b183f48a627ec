#pragma once
#include "platform/core/Geometry.h"

// The sizes of a colour button's halves and the place of its drop-down
// form.

inline constexpr int kMinArrowWidth = 13;
inline constexpr int kMinMainWidth = 23;
inline constexpr int kMinColorButtonHeight = 22;

struct ColorButtonSize {
  int Width;
  int Height;
  int ArrowWidth;
  TRect Main;   // the colour half, left
  TRect Arrow;  // the arrow half, right
};

// The arrow at least 13 wide, the colour half at least 23, the button at
// least 22 high.
ColorButtonSize AdjustColorButtonSize(int width, int height, int arrowWidth);

// The form's top-left on the screen for a button whose colour half starts
// at `anchor` (screen coordinates): below the button, or above it when it
// would pass the bottom of the screen; moved left when it would pass the
// right edge, and never past the screen's left or top edge.
TPoint PlaceDropDown(TPoint anchor, int buttonHeight, int formWidth, int formHeight, const TRect& screen);

struct ColorFormLayout {
  int ClientWidth;
  int ClientHeight;
  bool BarShown;
  TRect Bar;
  TPoint PanelPos;
};

// The drag bar above the panel when it shows, with its space above and
// below.
ColorFormLayout LayOutColorForm(int panelWidth, int panelHeight, bool barShown, int barHeight, int barSpace);

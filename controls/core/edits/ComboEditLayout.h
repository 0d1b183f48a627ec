#pragma once
#include "platform/core/Geometry.h"

// Where the parts of an edit with a button go. Rectangles are in the
// edit's client area (inside its border) unless said otherwise; W and H are
// the edit's whole width and height.

// The edit's border: none, or a single one drawn as a flat line (not
// Ctl3D), a sunken edge or, with themes, the theme's edit frame.
struct TComboEditFrame {
  bool SingleBorder = true;
  bool Ctl3D = true;
  bool Themed = false;
};

// The border's width on each side.
int ComboEditBorderWidth(const TComboEditFrame& frame);

// The text's rectangle: left and top margins and a right margin that keeps
// buttonMargin (the button holder's width and 2) clear.
TRect ComboEditTextRect(const TComboEditFrame& frame, int width, int clientHeight, int buttonMargin);

// The button holder: at the right of the client area, as high as it, in
// the border's style.
TRect ButtonHolderRect(const TComboEditFrame& frame, int width, int height, int buttonWidth);

// The height an edit grows to for its font (it never shrinks), and the
// least height it may be given.
int ComboEditHeight(const TComboEditFrame& frame, int height, int fontHeight);
int ComboEditMinHeight(const TComboEditFrame& frame, int fontHeight);

enum TPopupAlign { epaRight, epaLeft };

// The screen position of a popup dropped down from an edit (edit and work
// area on the screen): under the edit, or above it where the work area
// ends; shifted toward `side` when wider than the edit; inside the work
// area across.
TPoint PopupOrigin(const TRect& edit, int popupWidth, int popupHeight, const TRect& workArea, TPopupAlign side);

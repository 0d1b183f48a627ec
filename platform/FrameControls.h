#pragma once
#include "platform/Canvas.h"

// The classic (unthemed) look of the small standard controls: push
// buttons, check boxes, radio buttons, scroll and combo arrows, menu marks.

// Kinds.
inline constexpr unsigned DFC_MENU = 2;
inline constexpr unsigned DFC_SCROLL = 3;
inline constexpr unsigned DFC_BUTTON = 4;

// Shapes of DFC_BUTTON.
inline constexpr unsigned DFCS_BUTTONCHECK = 0x0;
inline constexpr unsigned DFCS_BUTTONRADIO = 0x4;
inline constexpr unsigned DFCS_BUTTON3STATE = 0x8;
inline constexpr unsigned DFCS_BUTTONPUSH = 0x10;
// Shapes of DFC_SCROLL.
inline constexpr unsigned DFCS_SCROLLUP = 0x0;
inline constexpr unsigned DFCS_SCROLLDOWN = 0x1;
inline constexpr unsigned DFCS_SCROLLLEFT = 0x2;
inline constexpr unsigned DFCS_SCROLLRIGHT = 0x3;
inline constexpr unsigned DFCS_SCROLLCOMBOBOX = 0x5;
// Shapes of DFC_MENU: black marks on white, for use as masks.
inline constexpr unsigned DFCS_MENUARROW = 0x0;
inline constexpr unsigned DFCS_MENUCHECK = 0x1;
inline constexpr unsigned DFCS_MENUBULLET = 0x2;

// States, or-ed to the shape.
inline constexpr unsigned DFCS_INACTIVE = 0x100;
inline constexpr unsigned DFCS_PUSHED = 0x200;
inline constexpr unsigned DFCS_CHECKED = 0x400;
inline constexpr unsigned DFCS_TRANSPARENT = 0x800;  // leave the background as it is
inline constexpr unsigned DFCS_HOT = 0x1000;         // no classic look of its own
inline constexpr unsigned DFCS_ADJUSTRECT = 0x2000;  // give back the rectangle inside the frame
inline constexpr unsigned DFCS_FLAT = 0x4000;
inline constexpr unsigned DFCS_MONO = 0x8000;

// Returns false, drawing nothing, for a kind or shape not listed above.
bool DrawFrameControl(Canvas& canvas, TRect& rect, unsigned kind, unsigned state);

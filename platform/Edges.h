#pragma once
#include "platform/Canvas.h"

// Three-dimensional borders in the classic system colours.

// Edge kinds: one-pixel rings, the outer ring first.
inline constexpr unsigned BDR_RAISEDOUTER = 0x1;
inline constexpr unsigned BDR_SUNKENOUTER = 0x2;
inline constexpr unsigned BDR_RAISEDINNER = 0x4;
inline constexpr unsigned BDR_SUNKENINNER = 0x8;
inline constexpr unsigned EDGE_RAISED = BDR_RAISEDOUTER | BDR_RAISEDINNER;
inline constexpr unsigned EDGE_SUNKEN = BDR_SUNKENOUTER | BDR_SUNKENINNER;
inline constexpr unsigned EDGE_ETCHED = BDR_SUNKENOUTER | BDR_RAISEDINNER;
inline constexpr unsigned EDGE_BUMP = BDR_RAISEDOUTER | BDR_SUNKENINNER;

// Which sides, and what else.
inline constexpr unsigned BF_LEFT = 0x1;
inline constexpr unsigned BF_TOP = 0x2;
inline constexpr unsigned BF_RIGHT = 0x4;
inline constexpr unsigned BF_BOTTOM = 0x8;
inline constexpr unsigned BF_TOPLEFT = BF_TOP | BF_LEFT;
inline constexpr unsigned BF_BOTTOMRIGHT = BF_BOTTOM | BF_RIGHT;
inline constexpr unsigned BF_RECT = BF_LEFT | BF_TOP | BF_RIGHT | BF_BOTTOM;
inline constexpr unsigned BF_MIDDLE = 0x800;  // fill the inside with clBtnFace
inline constexpr unsigned BF_ADJUST = 0x2000;  // give back the rectangle inside the border
inline constexpr unsigned BF_FLAT = 0x4000;    // rings in clBtnShadow and clBtnFace
inline constexpr unsigned BF_MONO = 0x8000;    // rings in clWindowFrame and clWindow

// Each ring's top and left lines in the light colour, its right and bottom
// lines (corner pixels included) in the dark one. Returns false for an
// edge without rings.
bool DrawEdge(Canvas& canvas, TRect& rect, unsigned edge, unsigned flags);

// `width` one-pixel rings, top and left in topColor, bottom and right in
// bottomColor; the rectangle shrinks by one pixel per ring.
void Frame3D(Canvas& canvas, TRect& rect, TColor topColor, TColor bottomColor, int width);

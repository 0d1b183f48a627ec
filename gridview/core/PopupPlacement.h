#pragma once

// The left edge of a popup asked for at x: one that would stick out past
// the screen's right edge moves left by its overhang and one pixel more,
// but never past the screen's left edge (0).
int PopupLeft(int x, int width, int screenWidth);

#pragma once

// The look the whole program shares, set once at start-up before any
// window: the style, the classic palette the painted controls assume, so
// painted and Qt-native parts show the same highlight, and the 11-pixel
// sans-serif font the windows' fixed layouts are measured for.
void ApplyProgramLook();

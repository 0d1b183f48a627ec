#pragma once

// The look the whole program shares, set once at start-up before any
// window: the style and the classic palette the painted controls assume,
// so painted and Qt-native parts show the same highlight.
void ApplyProgramLook();

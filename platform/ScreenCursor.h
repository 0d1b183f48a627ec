#pragma once

// The application-wide cursor: one value, not a stack, so that a command
// can always put back what it found.
enum class CursorKind { Default, HourGlass };

CursorKind ScreenCursor();
void SetScreenCursor(CursorKind kind);

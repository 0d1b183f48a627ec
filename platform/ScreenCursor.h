#pragma once
#include <QCursor>

#include <string_view>

// Cursor numbers. The predefined shapes are 0 and below; the program
// registers its own cursors under positive numbers (the grid's column
// sizing cursor is 3000, the cell editors' reversed arrow 100).
using TCursor = int;
inline constexpr TCursor crDefault = 0;
inline constexpr TCursor crHourGlass = -1;
inline constexpr TCursor crHandPoint = -2;
inline constexpr TCursor crSizeNWSE = -3;

// The cursor of a number; the arrow for a number nothing is registered under.
QCursor Cursors(TCursor id);
// Registers (or replaces) a cursor; the predefined numbers stay as they are.
void RegisterCursor(TCursor id, const QCursor& cursor);

// One of the program's own cursor pictures by name: "HORZSPLIT" (column
// sizing), "COLUMNNODRAG" (no drop place), "ROLL", "ROLLUP", "ROLLDOWN"
// (middle-button scrolling), "INDICATORSELECT" (row selection) and
// "REVERSEDARROW". The arrow for any other name.
QCursor LoadCursorResource(std::string_view name);

// The application-wide cursor: one value, not a stack, so that a command
// can always put back what it found.
TCursor ScreenCursor();
void SetScreenCursor(TCursor id);

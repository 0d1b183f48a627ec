#pragma once
#include <QFont>

// What the shared GUI test main pins before any test runs, so that
// pictures and text sizes are the same on every machine: the application
// font, the style and palette, the decimal separator and the theme switch.

// Pins all of it; the application object must exist.
void PinGuiTestEnvironment();

// DejaVu Sans at a fixed pixel size, without antialiasing; also the
// application font.
QFont TestFont();

// A comma, so that code assuming '.' shows up.
inline constexpr char kTestDecimalSeparator = ',';

#pragma once

// Bounds of the values read from the settings file that place or size the
// window's parts. A file written elsewhere, by hand or damaged may hold any
// 32-bit number; a value the window could not show takes the layout's
// default instead, so that no tool bar lands out of sight and no table
// grows wider than any screen.

// The stored value when it lies within first..last, else the default.
constexpr int StoredOrDefault(int stored, int first, int last, int defaultValue) {
  return stored >= first && stored <= last ? stored : defaultValue;
}

// A stored column width: at least the grid's least width, at most wider
// than any screen shows a column.
inline constexpr int kMinStoredColumnWidth = 8;
inline constexpr int kMaxStoredColumnWidth = 4096;

constexpr int BoundedColumnWidth(int stored, int defaultWidth) {
  return StoredOrDefault(stored, kMinStoredColumnWidth, kMaxStoredColumnWidth, defaultWidth);
}

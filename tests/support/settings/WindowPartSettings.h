#pragma once
#include <string>
#include <vector>

// The stored values the settings loader bounds, by kind, each with the
// layout's default that takes the place of a value out of bounds.
enum class WindowPartKind {
  Position,   // a tool bar's Left or Top
  Width,      // a table column's width
  ItemIndex,  // a combo box's item
};

struct WindowPartSetting {
  std::string Key;  // below the root, as the store opens it
  std::string Value;
  int Default;
};

std::vector<WindowPartSetting> WindowPartSettings(WindowPartKind kind);

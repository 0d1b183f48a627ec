#pragma once
#include <span>

// A menu as a flat list: each entry one level below the last entry of
// Depth - 1 before it; an entry followed by deeper ones opens a submenu.
// A separator has no Name and no Caption.
struct MenuSpec {
  int Depth;
  const char* Name;
  const char* Caption;
  const char* ShortCut = "";
  int Help = 0;
  // Items of one group (not 0) tick one at a time; their handlers keep it so.
  int RadioGroup = 0;
  bool Checkable = false;
  bool Checked = false;
};

struct PopupSpec {
  const char* Name;
  int Help;
  std::span<const MenuSpec> Items;
};

std::span<const MenuSpec> MainMenuSpec();
std::span<const PopupSpec> PopupMenuSpecs();

#pragma once
#include <cstddef>
#include <span>

#include "main/window/CommandRules.h"

// A menu as a flat list: each entry one level below the last entry of
// Depth - 1 before it; an entry followed by deeper ones opens a submenu.
// A separator has no Name and no Caption.
struct MenuRow {
  int Depth;
  const char* Name;
  const char* Caption;
  const char* ShortCut = "";
  int Help = 0;
  // Items of one group (not 0) tick one at a time; their handlers keep it so.
  int RadioGroup = 0;
  bool Checkable = false;
  bool Checked = false;
  EnableRule Enabling = kAlways;
};

struct PopupMenuTable {
  const char* Name;
  int Help;
  std::span<const MenuRow> Items;
};

// Whether row `index` of `rows` opens a submenu rather than being an item.
bool OpensSubmenu(std::span<const MenuRow> rows, std::size_t index);

std::span<const MenuRow> MainMenuRows();
std::span<const PopupMenuTable> PopupMenuTables();

#pragma once
#include <vector>

// When a command (a menu item or a tool button) can be chosen, besides what
// its handler checks itself. Each row of the menus and tool bars carries
// its rule; the window's routines enable and disable by it.
enum EnableRule : unsigned char {
  kAlways = 0,
  kWhileUnlocked = 1,  // off while the edit lock holds
  kWithSolid = 2,      // on only while the project has a solid
  kWhileUnlockedWithSolid = kWhileUnlocked | kWithSolid,
};

// The names of the rows whose rule includes `rule`: the main menu's, the
// popup menus', then the tool bars', each in table order.
const std::vector<const char*>& LockedCommands();  // kWhileUnlocked
const std::vector<const char*>& SolidCommands();   // kWithSolid

/*
 * Builds each rule's list of command names once, on the first call, from the menu and tool-bar
 * tables; later calls return the same static vector.
 */
#include "main/window/CommandRules.h"

#include "main/window/MenuTables.h"
#include "main/window/ToolBarTables.h"

namespace {

std::vector<const char*> NamesUnder(EnableRule rule) {
  std::vector<const char*> names;
  const auto add = [&](const char* name, EnableRule enabling) {
    // A bit test: a kWhileUnlockedWithSolid row (3) lands in both lists, and a kAlways row (0) in
    // neither.
    if (enabling & rule) names.push_back(name);
  };
  for (const MenuRow& row : MainMenuRows()) add(row.Name, row.Enabling);
  for (const PopupMenuTable& popup : PopupMenuTables())
    for (const MenuRow& row : popup.Items) add(row.Name, row.Enabling);
  for (const ToolBarRow& bar : ToolBarRows())
    for (const ToolButtonRow& button : bar.Buttons) add(button.Name, button.Enabling);
  return names;
}

}  // namespace

const std::vector<const char*>& LockedCommands() {
  static const std::vector<const char*> names = NamesUnder(kWhileUnlocked);
  return names;
}

const std::vector<const char*>& SolidCommands() {
  static const std::vector<const char*> names = NamesUnder(kWithSolid);
  return names;
}

#pragma once
#include <QWidget>

#include <functional>
#include <string_view>

#include "model/Host.h"
#include "model/ProjectState.h"

// What the main window hands the command units: its project state, its Host,
// itself as the owner of the dialogs and popup menus, and the binding of a
// handler to a named action (menu item or tool button), which runs it as a
// window command.
struct CommandBinding {
  ProjectState& State;
  Host& WindowHost;
  QWidget& Window;
  std::function<void(std::string_view action, std::function<void()> handler)> SetHandler;
};

#pragma once
#include <QWidget>

#include <span>

#include "model/Host.h"
#include "model/ProjectState.h"

// What a File menu item or file tool button runs: its command over the
// project, with the main window as the parent of the dialogs it opens.
using FileMenuCommand = void (*)(ProjectState& state, Host& host, QWidget& window);

struct FileMenuItem {
  const char* Action;
  FileMenuCommand Run;
};

// The File menu's items and the three file tool buttons, each with its
// command: new, open and save projects and solids, the imports, the
// exports, Save to Web and Exit.
std::span<const FileMenuItem> FileMenuItems();

#pragma once
#include <string>
#include <vector>

#include "files/export/ExportCommand.h"

// The viewers a web page can embed, in the order of the viewer list.
enum class WebViewer { Vrml = 0, JavaView = 1, JvLite = 2, LiveGraphics3D = 3 };

// A model format a viewer reads: its item in the format list, the extension
// of the model file and the writer that makes it.
struct WebModelFormat {
  const char* Caption;
  const char* Extension;  // with its leading '.'
  ExportCommandInfo::Writer Write;
};

// The model formats of a viewer, in list order; none for a number that
// names no viewer.
const std::vector<WebModelFormat>& WebModelFormats(int viewer);

// True for the two viewers that read a display file beside the model.
bool UsesDisplayFile(int viewer);

// The format list after the viewer changed to `viewer`.
struct FormatListChange {
  std::vector<std::string> Items;
  int ItemIndex = 0;
  bool BorderEnabled = false;  // the "Border" box
};

// Refills the format list for `viewer`. `javaViewList` says whether the
// list holds the JavaView formats and is kept for the whole run: switching
// between the two JavaView viewers keeps `formatIndex` (the selected item
// before the change) while the new list has that many items.
FormatListChange ChangeViewer(int viewer, int formatIndex, bool& javaViewList);

#pragma once
#include <span>
#include <string>
#include <string_view>

#include "model/ControlNames.h"
#include "model/ProjectState.h"

// Where every setting lives in the settings store, which control of the
// Options dialog shows it and what a first run writes.

// Its presence decides between loading and the first run.
inline constexpr std::string_view kPresenceKey = "SOFTWARE\\Vexor3D\\v2.1";

// The key of a sub-key of the options ("Kamera", "Eszkoztar\\Navigator").
std::string OptionsKey(std::string_view subKey);

// How a value is stored and shown.
enum class SettingKind {
  Check,          // a check box; DWORD 0 or 1
  Color,          // a colour button; DWORD 0x00BBGGRR
  Float,          // a number edit; eight bytes of a double
  Spin,           // an integer spin edit; DWORD
  Choice,         // a combo box's item index; DWORD
  Font,           // the font list's item index; DWORD
  Folder,         // a folder edit's text; string
  TipsAtStartup,  // the global TippekIndulaskor; DWORD 0 or 1
};

struct Setting {
  const char* SubKey;
  const char* Value;
  SettingKind Kind;
  const char* Control;  // nullptr for TipsAtStartup
  double Default;       // the first run's value (Folder: empty)
  // Of the three "Use ... Color" boxes: the label colour button that is
  // enabled exactly while the box is clear.
  const char* EnabledWhenClear = nullptr;
  // Of a Choice: how many items its combo box lists.
  int ItemCount = 0;
};

// The values of the ten option sub-keys, sub-key by sub-key in load and
// write order, each sub-key's values in its own order (Dir in load order).
std::span<const Setting> OptionSettings();
// The option sub-keys in load and write order.
std::span<const char* const> OptionSubKeys();

// The Dir sub-key: each folder setting and the last-folder globals it feeds.
struct FolderSetting {
  const char* Value;
  const char* Control;
  std::string ProjectState::* First;
  std::string ProjectState::* Second;  // nullptr when it feeds one global
};
// In load order, which is also the order the writer compares them in.
std::span<const FolderSetting> FolderSettings();
// The order in which the writer stores them.
std::span<const char* const> FolderWriteOrder();

// A tool bar's sub-key "Eszkoztar\<X>" holds XLathato, XLeft and XTop.
struct ToolBarSetting {
  const char* SubKey;
  const char* ToolBar;
  const char* MenuItem;
  int DefaultLeft;
};
inline constexpr int kToolBarDefaultTop = 2;
std::span<const ToolBarSetting> ToolBarSettings();
std::string ToolBarKey(const ToolBarSetting& bar);

// A table's sub-key "Racsok\<X>" holds "<X>[0]", "<X>[1]", ...
struct GridSetting {
  const char* SubKey;
  const char* Grid;
  std::span<const int> DefaultWidths;
};
// The main window's five tables, in load and write order.
std::span<const GridSetting> GridSettings();
std::string GridKey(const GridSetting& grid);
std::string ColumnWidthName(const GridSetting& grid, std::size_t column);

// The editing panel's width beside the view, "Vezerlok\VezerlokWidth".
// Files written before it was kept lack it: the panel then keeps the
// layout's width, which is also its least.
inline constexpr int kEditingPanelWidth = 290;
std::string EditingPanelKey();
inline constexpr std::string_view kEditingPanelWidthValue = "VezerlokWidth";

// The controls a first run sets whatever the dialog holds: the number
// edits and the three combo boxes.
struct ForcedSetting {
  const char* Control;
  bool Choice;  // an item index, else a value
  double Value;
};
std::span<const ForcedSetting> FirstRunForcedSettings();

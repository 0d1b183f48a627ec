#include "main/settings/core/SettingsLoader.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>

#include "files/project/ProjectFiles.h"
#include "main/settings/core/ApplySettings.h"
#include "main/settings/core/SettingsLayout.h"
#include "main/settings/core/SettingsWriter.h"
#include "model/ProjectLifecycle.h"
#include "platform/core/RegistryStore.h"
#include "platform/core/SettingBounds.h"

namespace {

void ShowLoadError(Host& host) {
  host.UzenetAblak("Error when Loading Display Options!", "Error", MsgDlgType::Error, mbOK, {"OK"});
}

// A stored NaN or infinity would reach the number edits and from there the
// scene and the files.
double FiniteFloat(const RegistryStore& store, const char* name) {
  const double value = store.ReadFloat(name);
  if (!std::isfinite(value)) throw RegistryError("The value \"" + std::string(name) + "\" is not a finite number");
  return value;
}

void ReadSetting(const RegistryStore& store, const Setting& setting, ProjectState& state, Host& host,
                 const MainWindowSettings& window) {
  const std::string control = setting.Control ? OptionsControl(setting.Control) : std::string();
  switch (setting.Kind) {
    case SettingKind::Check: {
      const bool ticked = store.ReadBool(setting.Value);
      host.SetChecked(control, ticked);
      if (setting.EnabledWhenClear) host.SetEnabled(OptionsControl(setting.EnabledWhenClear), !ticked);
      break;
    }
    case SettingKind::Color:
      host.SetColor(control, static_cast<TColor>(store.ReadInteger(setting.Value)));
      break;
    case SettingKind::Float:
      host.SetValue(control, FiniteFloat(store, setting.Value));
      break;
    case SettingKind::Spin:
      host.SetValue(control, store.ReadInteger(setting.Value));
      break;
    case SettingKind::Choice:
      host.SetItemIndex(control, StoredOrDefault(store.ReadInteger(setting.Value), 0, setting.ItemCount - 1,
                                                 static_cast<int>(setting.Default)));
      break;
    case SettingKind::Font:
      // An index into this machine's font list, stored on another one or
      // before fonts were removed: kept within the list.
    {
      const int count = window.FontFamilyCount();
      host.SetItemIndex(control, count > 0 ? std::clamp(store.ReadInteger(setting.Value), 0, count - 1) : -1);
      break;
    }
    case SettingKind::Folder:
      host.SetText(control, store.ReadString(setting.Value));
      break;
    case SettingKind::TipsAtStartup:
      state.TippekIndulaskor = store.ReadBool(setting.Value);
      break;
  }
}

// Missing or of another type, as in a file written before the width was
// kept, it leaves the layout's width without failing the load.
void ReadEditingPanelWidth(RegistryStore& store, MainWindowSettings& window,
                           const MainWindowSettings::ScreenSize& screen) {
  const std::string key = EditingPanelKey();
  if (!store.KeyExists(key)) return;
  store.OpenKey(key, false);
  if (store.DataType(kEditingPanelWidthValue) == RegistryDataType::DWord)
    window.SetEditingPanelWidth(StoredOrDefault(store.ReadInteger(kEditingPanelWidthValue), kEditingPanelWidth,
                                                screen.Width, kEditingPanelWidth));
  store.CloseKey();
}

void ShowStartupTips(ProjectState& state, MainWindowSettings& window) {
  state.TippekMegjelentek = true;
  window.ShowMainWindow();
  window.RunStartupTips(state.TippekIndulaskor);
}

void ReadOptions(RegistryStore& store, ProjectState& state, Host& host, MainWindowSettings& window,
                 bool loadAtStart) {
  for (const std::string_view subKey : OptionSubKeys()) {
    // A missing sub-key leaves no key open, so its first read fails.
    store.OpenKey(OptionsKey(subKey), false);
    for (const Setting& setting : OptionSettings())
      if (setting.SubKey == subKey) ReadSetting(store, setting, state, host, window);
    store.CloseKey();
  }
  if (!loadAtStart) return;

  // A place outside the virtual screen would hide the tool bar: it takes
  // the layout's place instead.
  const MainWindowSettings::ScreenSize screen = window.VirtualScreenSize();
  for (const ToolBarSetting& bar : ToolBarSettings()) {
    store.OpenKey(ToolBarKey(bar), false);
    const std::string prefix = bar.SubKey;
    MainWindowSettings::ToolBarPlace place = window.ToolBar(bar.ToolBar);
    place.Visible = store.ReadBool(prefix + "Lathato");
    window.SetToolBar(bar.ToolBar, place);
    place.Left = StoredOrDefault(store.ReadInteger(prefix + "Left"), 0, screen.Width - 1, bar.DefaultLeft);
    window.SetToolBar(bar.ToolBar, place);
    place.Top = StoredOrDefault(store.ReadInteger(prefix + "Top"), 0, screen.Height - 1, kToolBarDefaultTop);
    window.SetToolBar(bar.ToolBar, place);
    host.SetChecked(bar.MenuItem, window.ToolBar(bar.ToolBar).Visible);
    store.CloseKey();
  }
  for (const GridSetting& grid : GridSettings()) {
    store.OpenKey(GridKey(grid), false);
    for (std::size_t column = 0; column < grid.DefaultWidths.size(); ++column) {
      const int stored = store.ReadInteger(ColumnWidthName(grid, column));
      window.SetColumnWidth(grid.Grid, static_cast<int>(column),
                            BoundedColumnWidth(stored, grid.DefaultWidths[column]));
    }
    store.CloseKey();
  }
  ReadEditingPanelWidth(store, window, screen);
  for (const FolderSetting& folder : FolderSettings()) {
    const std::string text = host.Text(OptionsControl(folder.Control));
    state.*folder.First = text;
    if (folder.Second) state.*folder.Second = text;
  }
  if (state.TippekIndulaskor) ShowStartupTips(state, window);
}

void FirstRun(ProjectState& state, Host& host, MainWindowSettings& window, const std::string& fileName) {
  if (state.TippekIndulaskor) ShowStartupTips(state, window);
  for (const ForcedSetting& forced : FirstRunForcedSettings()) {
    if (forced.Choice)
      host.SetItemIndex(OptionsControl(forced.Control), static_cast<int>(forced.Value));
    else
      host.SetValue(OptionsControl(forced.Control), forced.Value);
  }
  BeallitasokMentese(state, host, window, fileName);
}

}  // namespace

void BeallitasokBetoltese(ProjectState& state, Host& host, MainWindowSettings& window, bool loadAtStart,
                          const std::string& fileName) {
  std::optional<RegistryStore> store;
  try {
    store = RegistryStore::Load(fileName);
  } catch (const std::exception&) {
    // A file that cannot be read or parsed is a failed load, not a first
    // run: the first run would write over it unasked.
    ShowLoadError(host);
  }
  if (store && store->KeyExists(kPresenceKey)) {
    try {
      ReadOptions(*store, state, host, window, loadAtStart);
    } catch (const std::exception&) {
      ShowLoadError(host);
    }
  } else if (store) {
    try {
      FirstRun(state, host, window, fileName);
    } catch (const std::exception&) {
      host.UzenetAblak("Error when Saving Display Options!", "Error", MsgDlgType::Error, mbOK, {"OK"});
    }
  }

  BeallitasokAlkalmazasa(state, host, window);
  // With the tips shown, the file named on the command line waited for
  // them; it is opened into the same fresh project the start-up without
  // tips makes, so that the lights, camera and check options come from the
  // settings whatever the file turns out to be.
  StartUpProject(state, host);
  if (state.TippekMegjelentek && state.ParameterFajlVar) ParameterFajlMegnyitas(state, host, state.ParameterFajlNev);
  state.TippekMegjelentek = false;
  state.Modositott = false;
}

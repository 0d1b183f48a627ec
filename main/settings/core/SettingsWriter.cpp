/*
 * Stores the Options controls, tool bar places, table column widths and editing panel width into
 * the settings file. The file is loaded first, so values held elsewhere in it are kept. WriteAll
 * follows the loader's tables and sub-key order. It sends the Dir sub-key through WriteFolders,
 * which also updates the remembered-folder fields of ProjectState. A failure in writing or in
 * saving ends in one error message.
 */
#include "main/settings/core/SettingsWriter.h"

#include <algorithm>
#include <string_view>

#include "main/settings/core/SettingsLayout.h"
#include "platform/core/RegistryStore.h"

namespace {

// Mirrors the loader kind by kind. Choice and Font both store the combo box's item index as the
// Host returns it.
void WriteSetting(RegistryStore& store, const Setting& setting, const ProjectState& state, Host& host) {
  const std::string control = setting.Control ? OptionsControl(setting.Control) : std::string();
  switch (setting.Kind) {
    case SettingKind::Check:
      store.WriteBool(setting.Value, host.Checked(control));
      break;
    case SettingKind::Color:
      store.WriteInteger(setting.Value, static_cast<std::int32_t>(host.Color(control)));
      break;
    case SettingKind::Float:
      store.WriteFloat(setting.Value, host.Value(control));
      break;
    case SettingKind::Spin:
      store.WriteInteger(setting.Value, host.IntValue(control));
      break;
    case SettingKind::Choice:
    case SettingKind::Font:
      store.WriteInteger(setting.Value, host.ItemIndex(control));
      break;
    case SettingKind::Folder:
      store.WriteString(setting.Value, host.Text(control));
      break;
    case SettingKind::TipsAtStartup:
      // The stored value comes from the state, which the tip dialog's close handler updates, not
      // from an Options control.
      store.WriteBool(setting.Value, state.TippekIndulaskor);
      break;
  }
}

// A folder the user changed also resets the folders its file dialogs
// remembered; an unchanged one leaves them.
void WriteFolders(RegistryStore& store, ProjectState& state, Host& host) {
  // This comparison has to run before the second loop overwrites the stored values. Compared
  // afterwards, every folder would look unchanged.
  for (const FolderSetting& folder : FolderSettings()) {
    // A stored value of another type counts as missing, so that it is
    // replaced instead of failing every save.
    const std::string stored =
        store.DataType(folder.Value) == RegistryDataType::String ? store.ReadString(folder.Value) : std::string();
    const std::string text = host.Text(OptionsControl(folder.Control));
    // With both the stored value and the control's text equal, for example, the fields keep
    // whatever the file dialogs last remembered.
    if (stored == text) continue;
    state.*folder.First = text;
    if (folder.Second) state.*folder.Second = text;
  }
  // All ten folders are written in FolderWriteOrder, changed or not.
  for (const std::string_view name : FolderWriteOrder()) {
    const auto folder = std::ranges::find(FolderSettings(), name, &FolderSetting::Value);
    store.WriteString(name, host.Text(OptionsControl(folder->Control)));
  }
}

void WriteAll(RegistryStore& store, ProjectState& state, Host& host, const MainWindowSettings& window) {
  for (const std::string_view subKey : OptionSubKeys()) {
    // True is passed here where the loader passes false, because a first run writes into a store
    // that lacks these sub-keys.
    store.OpenKey(OptionsKey(subKey), true);
    if (subKey == "Dir") {
      WriteFolders(store, state, host);
    } else {
      for (const Setting& setting : OptionSettings())
        if (setting.SubKey == subKey) WriteSetting(store, setting, state, host);
    }
    store.CloseKey();
  }
  for (const ToolBarSetting& bar : ToolBarSettings()) {
    store.OpenKey(ToolBarKey(bar), true);
    // The place is stored as the window has it. Bounding to the screen happens only on load.
    const MainWindowSettings::ToolBarPlace place = window.ToolBar(bar.ToolBar);
    const std::string prefix = bar.SubKey;
    store.WriteBool(prefix + "Lathato", place.Visible);
    store.WriteInteger(prefix + "Left", place.Left);
    store.WriteInteger(prefix + "Top", place.Top);
    store.CloseKey();
  }
  for (const GridSetting& grid : GridSettings()) {
    store.OpenKey(GridKey(grid), true);
    for (std::size_t column = 0; column < grid.DefaultWidths.size(); ++column)
      store.WriteInteger(ColumnWidthName(grid, column), window.ColumnWidth(grid.Grid, static_cast<int>(column)));
    store.CloseKey();
  }
  // The editing panel width is written on every save, so a file lacking it gains it with the next
  // save.
  store.OpenKey(EditingPanelKey(), true);
  store.WriteInteger(kEditingPanelWidthValue, window.EditingPanelWidth());
  store.CloseKey();
}

}  // namespace

void BeallitasokMentese(ProjectState& state, Host& host, const MainWindowSettings& window,
                        const std::string& fileName) {
  // A store named after the file stands ready, so a file that fails to load with RegistryError is
  // written anew. Any other exception from Load leaves this function.
  RegistryStore store(fileName);
  try {
    store = RegistryStore::Load(fileName);
  } catch (const RegistryError&) {
    // The loader has reported the file at start-up; it is written anew.
  }
  // Save runs even after WriteAll fails, so the values written before the failure still reach the
  // file.
  bool failed = false;
  try {
    WriteAll(store, state, host, window);
  } catch (const std::exception&) {
    failed = true;
  }
  try {
    store.Save();
  } catch (const std::exception&) {
    failed = true;
  }
  if (failed) host.UzenetAblak("Error when Saving Display Options!", "Error", MsgDlgType::Error, mbOK, {"OK"});
}

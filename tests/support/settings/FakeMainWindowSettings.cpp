/*
 * Fakes the main window's settings for tests. The constructor seeds tool bars and column widths
 * from the layout tables, and the getters and setters read and write those maps. Several setters
 * and the start-up steps append a line to Calls, and the start-up steps run the scripted
 * callbacks. OptionsDialogHost fills its Options controls with each setting's default.
 */
#include "tests/support/settings/FakeMainWindowSettings.h"

#include "main/settings/core/SettingsLayout.h"
#include "platform/core/NumberText.h"

FakeMainWindowSettings::FakeMainWindowSettings() {
  for (const ToolBarSetting& bar : ToolBarSettings()) ToolBars[bar.ToolBar] = {true, bar.DefaultLeft, kToolBarDefaultTop};
  for (const GridSetting& grid : GridSettings())
    Columns[grid.Grid] = std::vector<int>(grid.DefaultWidths.begin(), grid.DefaultWidths.end());
}

// The name must be one the constructor seeded from ToolBarSettings(), since find is dereferenced
// without a check.
MainWindowSettings::ToolBarPlace FakeMainWindowSettings::ToolBar(std::string_view toolBar) const {
  return ToolBars.find(toolBar)->second;
}

void FakeMainWindowSettings::SetToolBar(std::string_view toolBar, const ToolBarPlace& place) {
  Calls.push_back("SetToolBar " + std::string(toolBar));
  ToolBars.find(toolBar)->second = place;
}

// at() throws std::out_of_range for a column past the grid's default widths; the grid must be one
// seeded from GridSettings().
int FakeMainWindowSettings::ColumnWidth(std::string_view grid, int column) const {
  return Columns.find(grid)->second.at(static_cast<std::size_t>(column));
}

void FakeMainWindowSettings::SetColumnWidth(std::string_view grid, int column, int width) {
  Columns.find(grid)->second.at(static_cast<std::size_t>(column)) = width;
}

// operator[] creates a zeroed Camera for a new name, so the camera setters need no seeding.
void FakeMainWindowSettings::SetFocalLength(std::string_view camera, double focalLength) {
  Cameras[std::string(camera)].FocalLength = focalLength;
}

void FakeMainWindowSettings::SetDepthOfView(std::string_view camera, double depthOfView) {
  Cameras[std::string(camera)].DepthOfView = depthOfView;
}

void FakeMainWindowSettings::SetUpComponent(std::string_view camera, int component, double value) {
  // The value is logged truncated to int, so setting component 2 to 0.9 on camera "c" logs
  // "SetUpComponent c 2=0".
  Calls.push_back("SetUpComponent " + std::string(camera) + " " + std::to_string(component) + "=" +
                  std::to_string(static_cast<int>(value)));
  Cameras[std::string(camera)].Up[component] = value;
}

void FakeMainWindowSettings::SetApplicationShowHint(bool show) {
  Calls.push_back(std::string("SetApplicationShowHint ") + (show ? "1" : "0"));
  ShowHints = show;
}

void FakeMainWindowSettings::ShowMainWindow() {
  Calls.push_back("ShowMainWindow");
  // Logged before the hook runs, so any calls the hook makes follow this one in Calls.
  if (OnShowMainWindow) OnShowMainWindow();
}

void FakeMainWindowSettings::RunStartupTips(bool showAtStartup) {
  Calls.push_back(std::string("RunStartupTips ") + (showAtStartup ? "1" : "0"));
  // As with ShowMainWindow, the log entry comes first and the scripted close runs inside this
  // call.
  if (OnTipsClosed) OnTipsClosed();
}

OptionsDialogHost::OptionsDialogHost() {
  for (const Setting& setting : OptionSettings()) {
    // Settings with no control have nothing to show in the dialog.
    if (!setting.Control) continue;
    Control& control = ControlNamed(OptionsControl(setting.Control));
    switch (setting.Kind) {
      case SettingKind::Check:
        control.Checked = setting.Default != 0;
        break;
      case SettingKind::Color:
        control.Color = static_cast<TColor>(setting.Default);
        break;
      case SettingKind::Float:
      case SettingKind::Spin:
        // Spin settings show no decimals and Float ones show two, so a default of 3 shows as "3"
        // or "3.00".
        control.Text = FormatFixed(setting.Default, setting.Kind == SettingKind::Spin ? 0 : 2);
        break;
      case SettingKind::Choice:
      case SettingKind::Font:
        control.ItemIndex = static_cast<int>(setting.Default);
        break;
      case SettingKind::Folder:
      case SettingKind::TipsAtStartup:
        break;
    }
    // The dependent control starts enabled only when this setting's default is zero, as for an
    // unchecked box.
    if (setting.EnabledWhenClear) ControlNamed(OptionsControl(setting.EnabledWhenClear)).Enabled = setting.Default == 0;
  }
}

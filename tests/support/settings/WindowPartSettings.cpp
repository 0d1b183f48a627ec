/*
 * Lists, for one kind of bounded value, each stored key, value name and default, built from the
 * SettingsLayout tables so that tests can cover every entry.
 */
#include "tests/support/settings/WindowPartSettings.h"

#include "main/settings/core/SettingsLayout.h"

std::vector<WindowPartSetting> WindowPartSettings(WindowPartKind kind) {
  std::vector<WindowPartSetting> settings;
  switch (kind) {
    case WindowPartKind::Position:
      for (const ToolBarSetting& bar : ToolBarSettings()) {
        settings.push_back({ToolBarKey(bar), std::string(bar.SubKey) + "Left", bar.DefaultLeft});
        // Every tool bar shares kToolBarDefaultTop; only the Left default differs from bar to bar.
        settings.push_back({ToolBarKey(bar), std::string(bar.SubKey) + "Top", kToolBarDefaultTop});
      }
      break;
    case WindowPartKind::Width:
      for (const GridSetting& grid : GridSettings()) {
        // Adds one entry per default width, so a grid with three widths yields three entries.
        for (std::size_t column = 0; column < grid.DefaultWidths.size(); ++column)
          settings.push_back({GridKey(grid), ColumnWidthName(grid, column), grid.DefaultWidths[column]});
      }
      break;
    case WindowPartKind::ItemIndex:
      for (const Setting& setting : OptionSettings())
        if (setting.Kind == SettingKind::Choice)
          settings.push_back({OptionsKey(setting.SubKey), setting.Value, static_cast<int>(setting.Default)});
      break;
  }
  return settings;
}

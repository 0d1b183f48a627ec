#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "main/settings/core/MainWindowSettings.h"
#include "tests/support/FakeHost.h"

// The main window's settings side: tool bars and columns start at the
// values the window is built with, every call is logged, and the start-up
// tips are answered by a script.
class FakeMainWindowSettings : public MainWindowSettings {
 public:
  FakeMainWindowSettings();

  std::map<std::string, ToolBarPlace, std::less<>> ToolBars;
  std::map<std::string, std::vector<int>, std::less<>> Columns;
  int FontFamilies = 10;
  // "ShowMainWindow", "RunStartupTips 1", "BeallitasokAlkalmazasa", ...
  std::vector<std::string> Calls;
  // Runs when the tips close, as the user's choice of the check box would.
  std::function<void()> OnTipsClosed;

  ToolBarPlace ToolBar(std::string_view toolBar) const override;
  void SetToolBar(std::string_view toolBar, const ToolBarPlace& place) override;
  int ColumnWidth(std::string_view grid, int column) const override;
  void SetColumnWidth(std::string_view grid, int column, int width) override;
  int FontFamilyCount() const override { return FontFamilies; }
  void ShowMainWindow() override { Calls.push_back("ShowMainWindow"); }
  void RunStartupTips(bool showAtStartup) override;
  void BeallitasokAlkalmazasa() override { Calls.push_back("BeallitasokAlkalmazasa"); }
};

// A Host whose Options dialog holds the values the dialog is built with:
// the first-run values of every setting.
class OptionsDialogHost : public FakeHost {
 public:
  OptionsDialogHost();
};

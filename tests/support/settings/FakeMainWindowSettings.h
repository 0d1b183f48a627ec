#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "main/settings/core/MainWindowSettings.h"
#include "main/settings/core/SettingsLayout.h"
#include "tests/support/FakeHost.h"

// The main window's settings side: tool bars and columns start at the
// values the window is built with, every call is logged, and the start-up
// tips are answered by a script.
class FakeMainWindowSettings : public MainWindowSettings {
 public:
  FakeMainWindowSettings();

  std::map<std::string, ToolBarPlace, std::less<>> ToolBars;
  std::map<std::string, std::vector<int>, std::less<>> Columns;
  int PanelWidth = kEditingPanelWidth;
  int FontFamilies = 10;
  // "ShowMainWindow", "RunStartupTips 1", "SetUpComponent GLC_Szabad 1=1", ...
  std::vector<std::string> Calls;
  // Runs when the tips close, as the user's choice of the check box would.
  std::function<void()> OnTipsClosed;
  // Runs when start-up shows the main window, as its first showing would.
  std::function<void()> OnShowMainWindow;

  ToolBarPlace ToolBar(std::string_view toolBar) const override;
  void SetToolBar(std::string_view toolBar, const ToolBarPlace& place) override;
  ScreenSize Screen{1280, 1024};
  ScreenSize VirtualScreenSize() const override { return Screen; }
  int ColumnWidth(std::string_view grid, int column) const override;
  void SetColumnWidth(std::string_view grid, int column, int width) override;
  int EditingPanelWidth() const override { return PanelWidth; }
  void SetEditingPanelWidth(int width) override { PanelWidth = width; }
  int FontFamilyCount() const override { return FontFamilies; }
  void ShowMainWindow() override;
  void RunStartupTips(bool showAtStartup) override;
  void SetFocalLength(std::string_view camera, double focalLength) override;
  void SetDepthOfView(std::string_view camera, double depthOfView) override;
  void SetUpComponent(std::string_view camera, int component, double value) override;
  // Logged as "SetApplicationShowHint 0/1": the last step of applying the
  // settings.
  void SetApplicationShowHint(bool show) override;

  struct Camera {
    double FocalLength = 0, DepthOfView = 0;
    double Up[3] = {0, 0, 0};
  };
  std::map<std::string, Camera, std::less<>> Cameras;
  bool ShowHints = true;
};

// A Host whose Options dialog holds the values the dialog is built with:
// the first-run values of every setting.
class OptionsDialogHost : public FakeHost {
 public:
  OptionsDialogHost();
};

#pragma once
#include <string_view>

// What the settings loader, writer and their application reach beyond the
// controls that the Host names: the main window's tool bars, table
// columns and editing panel, the number of fonts the label font list holds, the start-up
// tips, the two cameras and the application's hint switch. The main window
// implements it; tests use a fake.
class MainWindowSettings {
 public:
  virtual ~MainWindowSettings() = default;

  // A tool bar of the control bar, by its name ("tb_Navigator"): shown or
  // not, and its place in the bar.
  struct ToolBarPlace {
    bool Visible = true;
    int Left = 0;
    int Top = 0;
  };
  virtual ToolBarPlace ToolBar(std::string_view toolBar) const = 0;
  virtual void SetToolBar(std::string_view toolBar, const ToolBarPlace& place) = 0;
  // The virtual screen's size in pixels (every screen together): where a
  // stored tool bar place can be seen.
  struct ScreenSize {
    int Width = 0;
    int Height = 0;
  };
  virtual ScreenSize VirtualScreenSize() const = 0;

  // Column widths in pixels of the main window's tables ("sg_Csucsok").
  virtual int ColumnWidth(std::string_view grid, int column) const = 0;
  virtual void SetColumnWidth(std::string_view grid, int column, int width) = 0;

  // The editing panel's width in pixels, as the splitter beside the view
  // has it.
  virtual int EditingPanelWidth() const = 0;
  virtual void SetEditingPanelWidth(int width) = 0;

  // How many families the Options dialog's "Font Family:" list holds.
  virtual int FontFamilyCount() const = 0;

  // Shows the main window during start-up (its first showing runs then).
  virtual void ShowMainWindow() = 0;
  // Runs the tip dialog modally with its "Show Tips at Startup" box set as
  // given; the dialog's close handler takes the box into TippekIndulaskor.
  virtual void RunStartupTips(bool showAtStartup) = 0;

  // The cameras by name: "GLC_Koruljar" (orbit) and "GLC_Szabad" (free).
  virtual void SetFocalLength(std::string_view camera, double focalLength) = 0;
  virtual void SetDepthOfView(std::string_view camera, double depthOfView) = 0;
  // One component (0 X, 1 Y, 2 Z) of a camera's Up vector.
  virtual void SetUpComponent(std::string_view camera, int component, double value) = 0;

  // Whether any window shows hints (the application's switch).
  virtual void SetApplicationShowHint(bool show) = 0;
};

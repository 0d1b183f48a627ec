#pragma once
#include <QMainWindow>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "main/settings/core/MainWindowSettings.h"
#include "model/Host.h"
#include "model/ProjectState.h"
#include "platform/FileDialogs.h"
#include "platform/NotifyEvent.h"

class TAction;
class TGLCamera;
class TGLDirectOpenGL;
class TGLFullScreenViewer;
class TGLWorld;
class TGLWorldViewer;
class TVcControlBar;
class TVcMainMenu;
class TVcStatusPanels;
class TVcTimer;
class QSplitter;
class TflTipDialog;
class Tf_Beallitas;
class Tf_GetColor;
class HelpService;
class MainWindowHost;
struct HostRoutines;

// The main window `f_Main`: menus, tool bars, the editing panel with its
// pages and tables, the 3D view, the status bar and the window's
// non-visual parts. It owns the one project state and the real Host.
// Every control carries its published name as objectName.
//
// Commands are tied to it from outside: SetHandler gives an action (menu
// item or tool button) its handler, Command wraps any other control event;
// both run the handler in RunCommand and then report the window's state.
//
// It is also the main-window side of the settings (MainWindowSettings):
// the loader, the writer and their application reach its tool bars, table
// columns, editing panel, cameras and start-up tips through it.
class Tf_Main : public QMainWindow, public MainWindowSettings {
 public:
  Tf_Main();
  ~Tf_Main() override;

  ProjectState& State() { return state_; }
  Host& GetHost();
  // The Host's routines of the layers above the window, handed in by their
  // wirings.
  HostRoutines& GetHostRoutines();

  // The named action; nullptr when there is none.
  TAction* Action(std::string_view name) const;
  // Runs `handler` whenever the action is triggered, in place of any
  // handler it had.
  void SetHandler(std::string_view action, std::function<void()> handler);
  // The actions given a handler, once per SetHandler, in that order: a
  // name twice is a handler replaced.
  const std::vector<std::string>& Bindings() const { return bindings_; }
  // Runs the action's handler as its menu item would (nothing without one).
  void RunHandler(std::string_view action);
  // A control event that runs `handler` as a command.
  TNotifyEvent Command(std::function<void()> handler);
  // Told after every command (the test state hook).
  void SetCommandObserver(std::function<void()> observer) { commandObserver_ = std::move(observer); }

  TVcMainMenu& mm_MainMenu() const { return *mainMenu_; }
  TVcControlBar& cb_Eszkoztar() const { return *controlBar_; }
  TVcStatusPanels& sb_Info() const { return *statusBar_; }
  TGLWorld& GLWorld() const { return *world_; }
  TGLDirectOpenGL& DOpenGL() const { return *directOpenGL_; }
  TGLCamera& GLC_Koruljar() const { return *orbitCamera_; }
  TGLCamera& GLC_Szabad() const { return *freeCamera_; }
  TGLWorldViewer& GLViewer() const { return *viewer_; }
  TGLFullScreenViewer& GLFullScr() const { return *fullScreen_; }
  TVcTimer& AnimTimer() const { return *animTimer_; }
  TflTipDialog& tod_Tippek() const { return *tips_; }

  // The file dialogs by name ("OpenProjectDialog", "SPD", ...): the
  // settings each keeps between uses; nullptr for another name.
  FileDialogState* FileDialog(std::string_view name);
  // Runs the named dialog with its settings; true when the user chose a
  // file, which is then the dialog's FileName.
  bool ExecuteFileDialog(std::string_view name);

  // The application title ("Vexor 3D - cube.vxr"), kept apart from the
  // window caption.
  const std::string& ApplicationTitle() const { return applicationTitle_; }
  void SetApplicationTitle(std::string title) { applicationTitle_ = std::move(title); }

  // The Options dialog (f_Beallitas), made by the start-up after the
  // window, its loader run; the Host reaches its controls by the prefix
  // "f_Beallitas.". nullptr before it is made.
  Tf_Beallitas* f_Beallitas() const { return options_; }
  // Makes the Options dialog, which keeps the settings in `settingsFile`,
  // and runs its loader.
  void CreateOptionsDialog(const std::string& settingsFile);

  // The start-up's part (main/startup/): the creation steps with the help
  // set in `helpFolder`; the command line the first showing opens; the
  // colour picker (f_GetColor), made once and reused.
  void FormCreate(const std::string& helpFolder);
  void SetCommandLine(std::vector<std::string> arguments) { commandLine_ = std::move(arguments); }
  void CreateColorPicker();
  Tf_GetColor* f_GetColor() const { return colorPicker_; }
  // The program's colour choice, through the picker: the colour chosen, or
  // nullopt when it was cancelled (the caller keeps its colour then).
  std::optional<TColor> SzinValasztas(TColor start);
  // The program's help, also F1's.
  HelpService& Help() const { return *help_; }

  // MainWindowSettings.
  ToolBarPlace ToolBar(std::string_view toolBar) const override;
  void SetToolBar(std::string_view toolBar, const ToolBarPlace& place) override;
  ScreenSize VirtualScreenSize() const override;
  int ColumnWidth(std::string_view grid, int column) const override;
  void SetColumnWidth(std::string_view grid, int column, int width) override;
  int EditingPanelWidth() const override;
  void SetEditingPanelWidth(int width) override;
  int FontFamilyCount() const override;
  void ShowMainWindow() override;
  void RunStartupTips(bool showAtStartup) override;
  void SetFocalLength(std::string_view camera, double focalLength) override;
  void SetDepthOfView(std::string_view camera, double depthOfView) override;
  void SetUpComponent(std::string_view camera, int component, double value) override;
  void SetApplicationShowHint(bool show) override;

 protected:
  // The first showing runs FormShow; closing asks FormClose; dropped
  // files are opened as WMDropFiles says.
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void BuildScene();
  void BuildFileDialogs();
  void BuildNonVisual();

  ProjectState state_;
  std::unique_ptr<MainWindowHost> host_;
  TVcMainMenu* mainMenu_ = nullptr;
  TVcControlBar* controlBar_ = nullptr;
  TVcStatusPanels* statusBar_ = nullptr;
  // The view and the editing panel side by side.
  QSplitter* splitter_ = nullptr;
  std::unique_ptr<TGLWorld> world_;
  TGLDirectOpenGL* directOpenGL_ = nullptr;
  TGLCamera* orbitCamera_ = nullptr;
  TGLCamera* freeCamera_ = nullptr;
  TGLWorldViewer* viewer_ = nullptr;
  std::unique_ptr<TGLFullScreenViewer> fullScreen_;
  TVcTimer* animTimer_ = nullptr;
  TflTipDialog* tips_ = nullptr;
  Tf_Beallitas* options_ = nullptr;
  Tf_GetColor* colorPicker_ = nullptr;
  std::unique_ptr<HelpService> help_;
  std::vector<std::string> commandLine_;
  bool shownOnce_ = false;
  struct FileDialogEntry {
    FileDialogKind Kind;
    TOpenOptions Options;
    FileDialogState State;
  };
  std::map<std::string, FileDialogEntry, std::less<>> fileDialogs_;
  std::string applicationTitle_;
  std::function<void()> commandObserver_;
  std::vector<std::string> bindings_;
};

/*
 * Builds the main window in its constructor, then serves as the place where commands and file
 * dialogs are tied in. The constructor's order matters. Menus, tool bars, the status bar, the
 * splitter with the view panel ahead of the editing panel, the scene, the non-visual parts and the
 * file dialogs all exist before the Host is made from the window. Handlers tied through SetHandler
 * or Command run in RunCommand and then tell the observer, and SetHandler adds a guard against
 * re-entry. Each named file dialog keeps its chosen file and filter between runs.
 */
#include "main/window/MainWindow.h"

#include <QApplication>
#include <QScopedValueRollback>
#include <QScreen>
#include <QSplitter>

#include "controls/panels/ControlBar.h"
#include "controls/menus/OfficeMenuPainter.h"
#include "controls/menus/PaintedMenus.h"
#include "controls/panels/StatusPanels.h"
#include "controls/system/ThreadedTimer.h"
#include "controls/flat/TipDialog.h"
#include "main/window/MainWindowParts.h"
#include "main/window/MenuBuilding.h"
#include "main/window/WindowHost.h"
#include "platform/Action.h"
#include "platform/AlignLayout.h"
#include "platform/CommandWrapper.h"
#include "platform/HelpContext.h"
#include "platform/HelpService.h"
#include "platform/KeyRouter.h"
#include "platform/ScreenCursor.h"
#include "scene/GLCamera.h"
#include "scene/GLDirectOpenGL.h"
#include "scene/GLWorld.h"
#include "scene/platform/GLFullScreenViewer.h"
#include "scene/platform/GLWorldViewer.h"

namespace {

// Also the starting size, which the centring below works from before the window is maximised.
constexpr int kMinimumWidth = 782;
constexpr int kMinimumHeight = 529;
constexpr float kDepthOfView = 100000;
constexpr float kFocalLength = 5000;
constexpr int kViewerHelp = 22;
constexpr int kStatusHelp = 23;
constexpr int kStatePanelWidth = 150;
constexpr int kHintPanelWidth = 50;
// What the editing panel leaves of the view at the least.
constexpr int kMinimumViewWidth = 160;

}  // namespace

Tf_Main::Tf_Main() {
  setObjectName("f_Main");
  // state_ is a member, so it is already constructed when the body reads its program name.
  setWindowTitle(QString::fromStdString(state_.ProgramCim));
  setMinimumSize(kMinimumWidth, kMinimumHeight);
  resize(kMinimumWidth, kMinimumHeight);

  auto* painter = new TVcOfficeMenuItemPainter(this);
  mainMenu_ = new TVcMainMenu(this);
  mainMenu_->setObjectName("mm_MainMenu");
  mainMenu_->SetItemPainter(painter);
  // BuildMenu parents every item action to this window, which is what lets Action find them as
  // direct children.
  BuildMenu(*this, *mainMenu_, MainMenuRows());
  setMenuBar(mainMenu_);
  BuildPopupMenus(*this);

  auto* client = new QWidget(this);
  client->resize(kMinimumWidth, kMinimumHeight);
  setCentralWidget(client);
  controlBar_ = new TVcControlBar(client);
  SetAlign(controlBar_, alTop);
  BuildToolBars(*this, *controlBar_);

  statusBar_ = new TVcStatusPanels(client);
  statusBar_->setObjectName("sb_Info");
  statusBar_->AddPanel(kStatePanelWidth, taCenter);
  statusBar_->AddPanel(kHintPanelWidth, taLeftJustify);
  SetHelpContext(statusBar_, kStatusHelp);
  SetAlign(statusBar_, alBottom);

  // The panel starts at the layout's width and keeps it as the window
  // grows; the user may give it more of the view's room.
  splitter_ = new QSplitter(Qt::Horizontal, client);
  splitter_->setObjectName("spl_Vezerlok");
  splitter_->setChildrenCollapsible(false);
  SetAlign(splitter_, alClient);
  // Made before the editing panel, so it is the splitter's first widget. The stretch factors 1 and
  // 0 below then give all extra width to the view.
  auto* viewerPanel = new QWidget(splitter_);
  viewerPanel->setObjectName("p_GLViewer");
  viewerPanel->setMinimumWidth(kMinimumViewWidth);
  BuildEditingPanel(*this, *splitter_);
  splitter_->setStretchFactor(0, 1);
  splitter_->setStretchFactor(1, 0);
  BuildScene();
  // BuildScene makes the viewer without a parent; only here is it placed in the panel.
  viewer_->setParent(viewerPanel);
  SetAlign(viewer_, alClient);

  BuildNonVisual();
  BuildFileDialogs();
  // Last, once every control, the scene and the file dialogs exist.
  host_ = std::make_unique<MainWindowHost>(*this);

  KeyRouter::Install(this);
  // Centres the restored geometry on the primary screen; with no screen the window stays where Qt
  // puts it.
  if (QScreen* screen = QApplication::primaryScreen())
    move(screen->availableGeometry().center() - rect().center());
  setWindowState(Qt::WindowMaximized);
}

Tf_Main::~Tf_Main() {
  // F1 stops reaching this window's help.
  SetHelpContextHandler(nullptr);
  // The full-screen viewer and the window's viewer render the world: they
  // go before it.
  fullScreen_.reset();
  // world_ is a member and is released only after this body, so the viewers are freed here, first.
  // Deleting the viewer widget also takes it out of its parent, so it is not deleted a second
  // time.
  delete viewer_;
}

void Tf_Main::BuildScene() {
  world_ = std::make_unique<TGLWorld>(nullptr);
  world_->SetName("GLWorld");
  directOpenGL_ = new TGLDirectOpenGL(nullptr);
  directOpenGL_->SetName("DOpenGL");
  directOpenGL_->SetUseBuildList(false);
  world_->ObjectTree().AppendChild(directOpenGL_);

  orbitCamera_ = new TGLCamera(nullptr);
  orbitCamera_->SetName("GLC_Koruljar");
  freeCamera_ = new TGLCamera(nullptr);
  freeCamera_->SetName("GLC_Szabad");
  // Both cameras get the same depth of view and focal length and hang under the world's camera
  // tree.
  for (TGLCamera* camera : {orbitCamera_, freeCamera_}) {
    camera->SetDepthOfView(kDepthOfView);
    camera->SetFocalLength(kFocalLength);
    world_->CameraTree().AppendChild(camera);
  }
  // Only the orbit camera targets the direct OpenGL object; both viewers start on it.
  orbitCamera_->SetTargetObject(directOpenGL_);

  viewer_ = new TGLWorldViewer;
  viewer_->setObjectName("GLViewer");
  viewer_->Buffer().SetBackgroundColor(clBlack);
  viewer_->Buffer().SetLighting(false);
  viewer_->SetCamera(orbitCamera_);
  viewer_->setCursor(Cursors(crHandPoint));
  SetHelpContext(viewer_, kViewerHelp);

  fullScreen_ = std::make_unique<TGLFullScreenViewer>(nullptr);
  fullScreen_->SetName("GLFullScr");
  // A fixed 800 by 600 size that stays above other windows.
  fullScreen_->SetWidth(800);
  fullScreen_->SetHeight(600);
  fullScreen_->SetStayOnTop(true);
  fullScreen_->Buffer().SetBackgroundColor(clBlack);
  fullScreen_->SetCursor(crHandPoint);
  fullScreen_->SetCamera(orbitCamera_);
}

void Tf_Main::BuildNonVisual() {
  animTimer_ = new TVcTimer(this);
  animTimer_->setObjectName("AnimTimer");
  animTimer_->SetEnabled(false);
  animTimer_->SetThreadPriority(tpIdle);
  tips_ = new TflTipDialog(this);
  tips_->setObjectName("tod_Tippek");
}

void Tf_Main::BuildFileDialogs() {
  const auto add = [this](const char* name, FileDialogKind kind, TOpenOptions options, FileDialogState state) {
    // emplace keeps the first entry for a name; every name here is different.
    fileDialogs_.emplace(name, FileDialogEntry{kind, options, std::move(state)});
  };
  // The save dialogs hide the read-only box and ask before overwriting.
  const TOpenOptions save = ofHideReadOnly | ofOverwritePrompt;
  add("OpenProjectDialog", FileDialogKind::Open, ofHideReadOnly,
      {"Open Project", "vxr", "Vexor Project File|*.vxr", "", "", 1, 47});
  add("OpenAlakzatDialog", FileDialogKind::Open, ofHideReadOnly,
      {"Open Solid", "vxa", "Vexor Solid File|*.vxa", "./Vexor Files", "", 1, 49});
  add("SaveProjectDialog", FileDialogKind::Save, save,
      {"Save Project as...", "vxr", "Vexor project File (*.vxr)|*.vxr", "./Vexor Files", "", 1, 48});
  // The form's filter names the pattern only in its caption: read as *.vxa.
  add("SaveAlakzatDialog", FileDialogKind::Save, save,
      {"Save Solid", "vxa", "Vexor Solid File (*.vxa)|*.vxa", "", "", 1, 50});
  // All its texts are empty here: no title, extension, filter or folder.
  add("SaveExportDialog", FileDialogKind::Save, save, {"", "", "", "", "", 1, 53});
  add("SPD", FileDialogKind::SavePicture, save,
      {"Save Model as Image", "jpg",
       "JPEG (*.jpg)|*.jpg|Windows Bitmap (*.bmp)|*.bmp|Win32 Enhanced Metafile (*.emf)|*.emf|"
       "Windows 3.1 Metafile (*.wmf)|*.wmf",
       "", "", 1, 55});
  // The Save to Web dialog's own; the page writer reaches it through the Host.
  add("SaveHTMLDialog", FileDialogKind::Save, save,
      {"Mentés webre", "html", "HTML dokumentum (*.html)|*.html", "", "", 1, 0});
}

Host& Tf_Main::GetHost() { return *host_; }
HostRoutines& Tf_Main::GetHostRoutines() { return host_->Routines(); }

TAction* Tf_Main::Action(std::string_view name) const {
  return findChild<TAction*>(QString::fromUtf8(name.data(), static_cast<int>(name.size())),
                             Qt::FindDirectChildrenOnly);
}

TNotifyEvent Tf_Main::Command(std::function<void()> handler) {
  return [this, handler = std::move(handler)](QObject*) {
    // The observer is told after the handler even when SetHandler's guard skipped it.
    RunCommand(handler);
    if (commandObserver_) commandObserver_();
  };
}

void Tf_Main::SetHandler(std::string_view action, std::function<void()> handler) {
  TAction* item = Action(action);
  // Unlike RunHandler, a missing action is an error. The name is recorded before the handler is
  // set, and recorded again on each call for the same name.
  if (!item) throw std::invalid_argument("No action named " + std::string(action));
  bindings_.emplace_back(action);
  // A handler still running (the dialog it opened shows) is not started
  // again: a quick double click reaches a menu item twice before the menu
  // has closed.
  auto running = std::make_shared<bool>(false);
  item->OnExecute = Command([running, handler = std::move(handler)] {
    if (*running) return;
    // The rollback puts the flag back to false when the handler returns or throws.
    const QScopedValueRollback<bool> whileRunning(*running, true);
    handler();
  });
}

void Tf_Main::RunHandler(std::string_view action) {
  TAction* item = Action(action);
  // A missing action, or one without a handler, does nothing; the action itself is passed as the
  // sender.
  if (item && item->OnExecute) item->OnExecute(item);
}

FileDialogState* Tf_Main::FileDialog(std::string_view name) {
  // The map's std::less<> comparator lets a string_view be looked up without building a string.
  const auto found = fileDialogs_.find(name);
  return found == fileDialogs_.end() ? nullptr : &found->second.State;
}

bool Tf_Main::ExecuteFileDialog(std::string_view name) {
  const auto found = fileDialogs_.find(name);
  if (found == fileDialogs_.end()) throw std::invalid_argument("No file dialog named " + std::string(name));
  FileDialogEntry& entry = found->second;
  // A fresh dialog is set up from the kept state on each run.
  TOpenDialog dialog(entry.Kind);
  TFileDialogSettings& settings = dialog.Settings;
  settings.Title = QString::fromStdString(entry.State.Title);
  settings.Filter = QString::fromStdString(entry.State.Filter);
  settings.FilterIndex = entry.State.FilterIndex;
  settings.InitialDir = QString::fromStdString(entry.State.InitialDir);
  settings.DefaultExt = QString::fromStdString(entry.State.DefaultExt);
  settings.FileName = QString::fromStdString(entry.State.FileName);
  settings.Options = entry.Options;
  settings.HelpContext = entry.State.HelpContext;
  // On cancel the kept state stays as it was. On success only the chosen file and filter are
  // written back, not the folder.
  if (!dialog.Execute()) return false;
  entry.State.FileName = settings.FileName.toStdString();
  entry.State.FilterIndex = settings.FilterIndex;
  return true;
}

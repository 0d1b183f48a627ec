/*
 * A folder picker. TVcBrowseForFolderDialog holds the title, root, options and callbacks, and
 * Execute turns them into a FolderBrowserSetup, runs a modal FolderBrowserWindow, and stores the
 * chosen path with its display name. While the window runs, window_ points at it; the helpers that
 * act through window_ do nothing once Execute has reset it to null. Special root folders are
 * resolved for the shell version and mapped to standard locations. The free BrowseForFolder
 * function hands the call to an installed service, or else runs a dialog with default settings.
 */
#include "controls/browse/BrowseForFolder.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QScreen>
#include <QStandardPaths>

#include "controls/browse/FolderBrowserWindow.h"
#include "controls/core/dataprovider/DataErrors.h"
#include "controls/system/Shell.h"
#include "controls/utilities/FitToWidth.h"
#include "platform/QtGeometry.h"

namespace {

// This is created on first use and stays empty until SetBrowseForFolderService installs a
// function.
BrowseForFolderService& Service() {
  static BrowseForFolderService service;
  return service;
}

QString PathOf(XdgFolder folder) {
  const auto location = [](QStandardPaths::StandardLocation where) {
    return QStandardPaths::writableLocation(where);
  };
  switch (folder) {
    case XdgFolder::Root: return QStringLiteral("/");
    case XdgFolder::Home: return location(QStandardPaths::HomeLocation);
    case XdgFolder::Desktop: return location(QStandardPaths::DesktopLocation);
    case XdgFolder::Documents: return location(QStandardPaths::DocumentsLocation);
    case XdgFolder::Music: return location(QStandardPaths::MusicLocation);
    case XdgFolder::Pictures: return location(QStandardPaths::PicturesLocation);
    case XdgFolder::Videos: return location(QStandardPaths::MoviesLocation);
    case XdgFolder::Templates: return location(QStandardPaths::TemplatesLocation);
    case XdgFolder::Fonts: return location(QStandardPaths::FontsLocation);
    case XdgFolder::Config: return location(QStandardPaths::GenericConfigLocation);
    case XdgFolder::Data: return location(QStandardPaths::GenericDataLocation);
    case XdgFolder::Cache: return location(QStandardPaths::GenericCacheLocation);
  }
  // Reached only for a value outside the listed folders.
  return QStringLiteral("/");
}

QString DisplayNameOf(const QString& path) {
  const QString name = QFileInfo(path).fileName();
  // A path with no file name part, such as "/", is shown as the path itself.
  return name.isEmpty() ? path : name;
}

}  // namespace

TVcBrowseForFolderDialog::TVcBrowseForFolderDialog(QObject* owner)
    : QObject(owner), shellVersion_(ShellVersionHigh()) {}

TVcBrowseForFolderDialog::~TVcBrowseForFolderDialog() = default;

void TVcBrowseForFolderDialog::SetOptions(TOptionsDir options) {
  if (options == options_) return;
  options_ = NormalizedOptions(options_, options);
}

void TVcBrowseForFolderDialog::SetRootDirectory(TFromDirectory folder) {
  // Switching from a special folder to none keeps that folder's resolved path as the explicit
  // root, since RootDirectoryPath still reads the old folder at this point.
  if (rootDirectory_ != fdNoSpecialFolder && folder == fdNoSpecialFolder) rootDirectoryPath_ = RootDirectoryPath();
  rootDirectory_ = folder;
}

QString TVcBrowseForFolderDialog::RootDirectoryPath() const {
  if (rootDirectory_ == fdNoSpecialFolder) return rootDirectoryPath_;
  const TResolvedFolder resolved = ResolveSpecialFolder(rootDirectory_, shellVersion_, true);
  // A special folder with no equivalent for this shell version gives an empty path, which
  // ResolvedRootPath turns into "/".
  if (resolved.Folder == fdNoSpecialFolder) return QString();
  return PathOf(XdgFolderOf(SpecialFolderInfo(resolved.Folder).FolderNumber));
}

void TVcBrowseForFolderDialog::SetRootDirectoryPath(const QString& path) {
  rootDirectory_ = fdNoSpecialFolder;
  rootDirectoryPath_ = path;
}

QString TVcBrowseForFolderDialog::ResolvedRootPath() const {
  const QString path = RootDirectoryPath();
  // A folder that is not there gives the whole file system.
  if (path.isEmpty() || !QFileInfo(path).isDir()) return QStringLiteral("/");
  // The result is absolute and cleaned, so "." and ".." segments of a relative path are resolved.
  return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

QWidget* TVcBrowseForFolderDialog::OwnerWindow() const {
  // This is the owner widget's top-level window, or else whatever window is active.
  if (auto* widget = qobject_cast<QWidget*>(parent())) return widget->window();
  return QApplication::activeWindow();
}

bool TVcBrowseForFolderDialog::Execute() {
  // Shell versions below 4.0 throw instead of showing anything.
  if (shellVersion_ < ::ShellVersion(4, 0)) throw EVcLibException("Shell not compatible with BrowseForFolder");
  // The effective options, adjusted for the shell version, govern the whole run, including status
  // text and placement.
  effectiveOptions_ = OptionsForShell(options_, shellVersion_);

  FolderBrowserSetup setup;
  setup.Heading = title_;
  if (!statusText_.isEmpty() && Has(effectiveOptions_, odNewDialogStyle)) {
    // The status text joins the heading only in the new style. For the title "Pick" and status
    // "Choose", the heading becomes "Pick\nChoose"; the old style shows status on its own line
    // instead.
    setup.Heading = title_.isEmpty() ? statusText_ : title_ + u'\n' + statusText_;
  }
  setup.RootPath = ResolvedRootPath();
  setup.Options = effectiveOptions_;
  if (OnGetEnumFlags) {
    // The callback may change the classes through its reference, and those changed classes are
    // what the window gets.
    setup.EnumFlags = [this](const QString& folder, std::uint8_t flags) {
      TVcBrowsableObjectClasses classes = flags;
      OnGetEnumFlags(this, folder, classes);
      return classes;
    };
  }
  if (OnShouldShow) {
    setup.ShouldShow = [this](const QString& item) {
      bool show = true;
      OnShouldShow(this, item, show);
      return show;
    };
  }

  FolderBrowserWindow window(OwnerWindow(), setup);
  // window_ points at this local window only until exec returns, and it is cleared before Execute
  // returns.
  window_ = &window;
  window.OnSelectionChanged = [this](const QString& path) { SelectionChanged(path); };
  window.OnValidateFailed = [this](const QString& text) {
    bool close = true;
    if (OnValidateFailed) OnValidateFailed(this, text, close);
    return close;
  };
  // This runs before exec, so placement, the help button and the preselected folder are ready when
  // the window shows.
  Initialized();
  const bool chosen = window.exec() == QDialog::Accepted;
  if (chosen) {
    // Only an accepted window changes directory_; a cancel keeps the previous path.
    directory_ = window.ChosenPath();
    displayName_ = DisplayNameOf(directory_);
  }
  window_ = nullptr;
  return chosen;
}

void TVcBrowseForFolderDialog::Initialized() {
  // The old style is placed now, the new one when it shows (it is laid out
  // anew then).
  if (Has(effectiveOptions_, odNewDialogStyle)) {
    window_->OnFirstShow = [this] { PlaceWindow(); };
  } else {
    PlaceWindow();
  }
  // A help context of 0 adds no help button.
  if (helpContext_ != 0) window_->AddHelpButton(helpContext_);
  // The previous directory, if any, is preselected, and the status line shows it.
  if (!directory_.isEmpty()) {
    SetSelectionPath(directory_);
    UpdateStatusText(directory_);
  }
  if (OnInitialized) OnInitialized(this);
}

void TVcBrowseForFolderDialog::SelectionChanged(const QString& path) {
  // Without an OnAcceptChange handler, the OK button's state is left alone.
  if (OnAcceptChange) {
    bool accept = true;
    OnAcceptChange(this, path, accept);
    EnableOK(accept);
  }
  UpdateStatusText(path);
  if (OnChange) OnChange(this, path);
}

void TVcBrowseForFolderDialog::UpdateStatusText(const QString& path) {
  // A status line is written only in the old style with odStatusAvailable, and only while the
  // window exists.
  if (!window_ || !Has(effectiveOptions_, odStatusAvailable) || Has(effectiveOptions_, odNewDialogStyle)) return;
  const QLabel* status = window_->StatusLine();
  if (!status) return;
  // Without a fixed status text, the selected path is shortened to fit the status line's width.
  window_->SetStatusText(statusText_.isEmpty() ? FitPathToWidth(path, status->font(), window_->StatusWidth())
                                               : statusText_);
}

void TVcBrowseForFolderDialog::PlaceWindow() {
  const QWidget* owner = window_->parentWidget();
  const QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
  const QRect ownerRect = owner ? owner->frameGeometry() : QRect();
  const std::optional<TPoint> origin = FolderDialogOrigin(position_, ToTRect(screen->availableGeometry()),
                                                          window_->width(), window_->height(), ToTRect(ownerRect));
  // When FolderDialogOrigin gives no point, the window stays where it was.
  if (origin) window_->move(ToQPoint(*origin));
}

void TVcBrowseForFolderDialog::SetSelectionPath(const QString& path) {
  if (window_) window_->SetSelectionPath(path);
}

void TVcBrowseForFolderDialog::EnableOK(bool enable) {
  if (window_) window_->EnableOK(enable);
}

void TVcBrowseForFolderDialog::ShowStatusText(const QString& text) {
  if (window_) window_->SetStatusText(text);
}

bool BrowseForFolder(const QString& title, bool allowCreate, QString& folder, int helpContext) {
  // An installed service handles the whole call, and no dialog is built.
  if (Service()) return Service()(title, allowCreate, folder, helpContext);
  TVcBrowseForFolderDialog dialog;
  dialog.SetPosition(fpScreenCenter);
  dialog.SetDirectory(folder);
  dialog.SetTitle(title);
  dialog.SetHelpContext(helpContext);
  const TOptionsDir newStyle = Opt(odNewDialogStyle);
  // allowCreate only adds or removes odNewDialogStyle; every other option keeps its default.
  dialog.SetOptions(allowCreate ? dialog.Options() | newStyle : dialog.Options() & static_cast<TOptionsDir>(~newStyle));
  const bool chosen = dialog.Execute();
  // `folder` both presets the selection and receives the result, but it is written only when a
  // folder is chosen.
  if (chosen) folder = dialog.Directory();
  return chosen;
}

void SetBrowseForFolderService(BrowseForFolderService service) { Service() = std::move(service); }

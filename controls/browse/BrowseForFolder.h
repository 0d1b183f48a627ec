#pragma once
#include <QObject>
#include <QPointer>
#include <QString>

#include <cstdint>
#include <functional>

#include "controls/browse/FolderBrowserWindow.h"
#include "controls/core/browse/FolderOptions.h"
#include "controls/core/browse/FolderPlacement.h"
#include "controls/core/browse/StartFolders.h"
#include "controls/extension/ExControl.h"

// What the folder dialog lists in a folder (a set): folders, other files,
// hidden ones; the others have no meaning on this system and are kept as
// given.
using TVcBrowsableObjectClasses = std::uint8_t;
inline constexpr TVcBrowsableObjectClasses ocFolders = 0x01;
inline constexpr TVcBrowsableObjectClasses ocNonFolders = 0x02;
inline constexpr TVcBrowsableObjectClasses ocIncludeHidden = 0x04;
inline constexpr TVcBrowsableObjectClasses ocInitOnFirstNext = 0x08;
inline constexpr TVcBrowsableObjectClasses ocNetPrinterSrch = 0x10;
inline constexpr TVcBrowsableObjectClasses ocSharable = 0x20;
inline constexpr TVcBrowsableObjectClasses ocStorage = 0x40;

using TVcDirChange = std::function<void(QObject* sender, const QString& directory)>;
using TVcBrowseAcceptChange = std::function<void(QObject* sender, const QString& newFolder, bool& accept)>;
using TVcShouldShowEvent = std::function<void(QObject* sender, const QString& item, bool& doShow)>;
using TVcGetEnumFlagsEvent =
    std::function<void(QObject* sender, const QString& folder, TVcBrowsableObjectClasses& flags)>;
using TVcValidateFailedEvent = std::function<void(QObject* sender, const QString& editText, bool& canCloseDialog)>;

// The folder dialog: a tree of the file system from a root (a special
// folder or a path) in which the user chooses one folder, with a title, a
// status line or a new-folder button, an edit box, a Help button and a
// place on the screen. Its events may follow the selection, allow or
// refuse it, filter what is listed and decide about typed names that are
// no folder.
class TVcBrowseForFolderDialog : public QObject {
 public:
  explicit TVcBrowseForFolderDialog(QObject* owner = nullptr);
  ~TVcBrowseForFolderDialog() override;

  // Not 0: a Help button shows this topic.
  int HelpContext() const { return helpContext_; }
  void SetHelpContext(int context) { helpContext_ = context; }
  QString Title() const { return title_; }
  void SetTitle(const QString& title) { title_ = title; }
  // Options that need others bring them, those they exclude go.
  TOptionsDir Options() const { return options_; }
  void SetOptions(TOptionsDir options);
  // The options of the running (or last) dialog: Options less those the
  // shell version does not know.
  TOptionsDir EffectiveOptions() const { return effectiveOptions_; }
  // The shell version the options are measured against: ShellVersionHigh()
  // unless set; below 4.0 Execute refuses to run.
  std::uint32_t ShellVersion() const { return shellVersion_; }
  void SetShellVersion(std::uint32_t version) { shellVersion_ = version; }
  // The name of the chosen folder as the tree shows it.
  QString DisplayName() const { return displayName_; }
  // The tree's root: a special folder, or the path when fdNoSpecialFolder
  // (the file system's root when empty). Leaving a special folder keeps its
  // path; setting a path leaves the special folder.
  TFromDirectory RootDirectory() const { return rootDirectory_; }
  void SetRootDirectory(TFromDirectory folder);
  QString RootDirectoryPath() const;
  void SetRootDirectoryPath(const QString& path);
  // The folder selected at the start, and the one chosen.
  QString Directory() const { return directory_; }
  void SetDirectory(const QString& directory) { directory_ = directory; }
  TVcFolderPos Position() const { return position_; }
  void SetPosition(TVcFolderPos position) { position_ = position; }
  // Shown in the title's second line (new style) or in place of the path
  // on the status line (old style).
  QString StatusText() const { return statusText_; }
  void SetStatusText(const QString& text) { statusText_ = text; }

  // Runs the dialog; true when the user chose a folder (Directory and
  // DisplayName then hold it). Raises EVcLibException "Shell not compatible
  // with BrowseForFolder" for a shell older than 4.0.
  bool Execute();

  // For the events, while the dialog runs: selects the folder, allows OK,
  // shows a text on the status line.
  void SetSelectionPath(const QString& path);
  void EnableOK(bool enable);
  void ShowStatusText(const QString& text);
  FolderBrowserWindow* Window() const { return window_; }

  TNotifyEvent OnInitialized;
  TVcDirChange OnChange;
  TVcBrowseAcceptChange OnAcceptChange;
  TVcShouldShowEvent OnShouldShow;
  TVcGetEnumFlagsEvent OnGetEnumFlags;
  TVcValidateFailedEvent OnValidateFailed;

 private:
  QWidget* OwnerWindow() const;
  QString ResolvedRootPath() const;
  void Initialized();
  void SelectionChanged(const QString& path);
  void UpdateStatusText(const QString& path);
  void PlaceWindow();

  int helpContext_ = 0;
  QString title_;
  TOptionsDir options_ = kDefaultFolderOptions;
  TOptionsDir effectiveOptions_ = kDefaultFolderOptions;
  std::uint32_t shellVersion_;
  QString displayName_;
  TFromDirectory rootDirectory_ = fdNoSpecialFolder;
  QString rootDirectoryPath_;
  QString directory_;
  TVcFolderPos position_ = fpScreenCenter;
  QString statusText_;
  QPointer<FolderBrowserWindow> window_;
};

// The folder edits' dialog: titled, starting at `folder`, placed at the
// screen's centre, with new-folder button (new style) when allowCreate,
// else with a status line (old style). True when a folder was chosen,
// which is then in `folder`.
bool BrowseForFolder(const QString& title, bool allowCreate, QString& folder, int helpContext);

// Who answers in place of the user; tests answer from a script. An empty
// service shows the dialog.
using BrowseForFolderService =
    std::function<bool(const QString& title, bool allowCreate, QString& folder, int helpContext)>;
void SetBrowseForFolderService(BrowseForFolderService service);

#pragma once
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

// The file dialogs of the class library, shown as Qt's own (not the
// desktop's) dialog so that they look and behave the same everywhere, and
// the folder chooser beside them. Both can be answered by a service in
// place of the user.

enum class FileDialogKind { Open, Save, OpenPicture, SavePicture };

// Dialog options (a set).
using TOpenOptions = std::uint32_t;
inline constexpr TOpenOptions ofOverwritePrompt = 0x2;  // a save asks before replacing a file
inline constexpr TOpenOptions ofHideReadOnly = 0x4;     // no "open read-only" choice (Qt's dialog never has one)
inline constexpr TOpenOptions ofAllowMultiSelect = 0x200;
inline constexpr TOpenOptions ofPathMustExist = 0x800;
inline constexpr TOpenOptions ofFileMustExist = 0x1000;

// How the file name is typed: a plain edit or one with a history list;
// Qt's dialog always offers the folders it has visited.
enum TFileEditStyle { fsEdit, fsComboBox };

// Everything a file dialog is set up with, and what it gives back.
struct TFileDialogSettings {
  QString Title;
  // Filters as "Description|*.a;*.b|Other|*.c" (FileFilters.h).
  QString Filter;
  int FilterIndex = 1;  // from 1
  QString InitialDir;
  // The suffix a typed name without one gets; "*.vxr" and ".vxr" count as "vxr".
  QString DefaultExt;
  QString FileName;
  // All names chosen, when several may be.
  QStringList Files;
  QStringList HistoryList;
  TOpenOptions Options = ofHideReadOnly;
  TFileEditStyle FileEditStyle = fsEdit;
  int HelpContext = 0;
};

class TOpenDialog {
 public:
  explicit TOpenDialog(FileDialogKind kind) : kind_(kind) {}

  FileDialogKind Kind() const { return kind_; }
  TFileDialogSettings Settings;

  // Shows the dialog; true when the user chose, and FileName, Files and
  // FilterIndex then hold the choice. Picture dialogs are the plain ones:
  // Qt's dialog has no preview.
  bool Execute();

 private:
  FileDialogKind kind_;
};

// The suffix Qt appends to a typed name without one: the extension without
// any leading "*" and ".".
QString DefaultSuffixOf(const QString& defaultExt);

// Who answers in place of the user; tests answer from a script. Returns
// true for OK, having set the dialog's choice. An empty service shows the
// dialog.
using FileDialogService = std::function<bool(FileDialogKind kind, TFileDialogSettings& settings)>;
void SetFileDialogService(FileDialogService service);

// The folder chooser: may the user make new folders (sdAllowCreate); the
// two others have no use in Qt's dialog, which makes a new folder at once.
using TSelectDirOpts = std::uint8_t;
inline constexpr TSelectDirOpts sdAllowCreate = 0x1;
inline constexpr TSelectDirOpts sdPerformCreate = 0x2;
inline constexpr TSelectDirOpts sdPrompt = 0x4;

// Shows a folder chooser starting at `directory`; true when the user chose
// one, which is then in `directory`.
bool SelectDirectory(QString& directory, TSelectDirOpts options, int helpContext);

using SelectDirectoryService = std::function<bool(QString& directory, TSelectDirOpts options, int helpContext)>;
void SetSelectDirectoryService(SelectDirectoryService service);

/*
 * Runs the class library's open, save and folder dialogs on Qt's widget-based QFileDialog, turning
 * TFileDialogSettings and option bits into dialog options and copying the user's choice back. Each
 * public entry point first asks a replaceable service, held in a function-local static, and shows
 * the dialog only when that service is empty. Filter text passes through FileFilters.h both ways,
 * and a non-zero help context gets an F1 shortcut that goes to ShowHelpContext.
 */
#include "platform/FileDialogs.h"

#include <QFileDialog>
#include <QShortcut>

#include "platform/DialogWindows.h"
#include "platform/FileFilters.h"
#include "platform/HelpContext.h"

namespace {

// A function-local static is built on first use, so setting a service works whatever the order of
// static initialisation; SetFileDialogService assigns into this object.
FileDialogService& FileService() {
  static FileDialogService service;
  return service;
}

SelectDirectoryService& DirectoryService() {
  static SelectDirectoryService service;
  return service;
}

// The dialog's help number and F1 to show it: Qt's dialog has none of the
// key handling of the program's own windows.
void SetUpHelp(QFileDialog& dialog, int context) {
  SetHelpContext(&dialog, context);
  if (context == 0) return;
  // The shortcut is a child of the dialog, so Qt deletes it along with the dialog.
  auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), &dialog);
  // The context is captured by value; asking as FileDialog lets the help set pick a file-dialog
  // page for the same number.
  QObject::connect(f1, &QShortcut::activated, &dialog, [context] { ShowHelpContext(context, HelpAsker::FileDialog); });
}

bool Saves(FileDialogKind kind) { return kind == FileDialogKind::Save || kind == FileDialogKind::SavePicture; }

// Multi-select wins over ofFileMustExist: ofAllowMultiSelect | ofFileMustExist gives
// ExistingFiles. An open dialog without ofFileMustExist also accepts a name that does not exist
// yet.
QFileDialog::FileMode FileModeOf(FileDialogKind kind, TOpenOptions options) {
  if (Saves(kind)) return QFileDialog::AnyFile;
  if (options & ofAllowMultiSelect) return QFileDialog::ExistingFiles;
  return (options & ofFileMustExist) ? QFileDialog::ExistingFile : QFileDialog::AnyFile;
}

bool RunFileDialog(FileDialogKind kind, TFileDialogSettings& settings) {
  QFileDialog dialog(DialogOwner(), settings.Title, settings.InitialDir);
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  // Qt asks before overwriting by default, so the prompt is switched off unless ofOverwritePrompt
  // is set.
  dialog.setOption(QFileDialog::DontConfirmOverwrite, !(settings.Options & ofOverwritePrompt));
  dialog.setAcceptMode(Saves(kind) ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(FileModeOf(kind, settings.Options));
  const QStringList nameFilters = NameFiltersFromFilter(settings.Filter);
  dialog.setNameFilters(nameFilters);
  // An index outside 1..size selects the first filter rather than none.
  dialog.selectNameFilter(NameFilterAt(nameFilters, settings.FilterIndex));
  dialog.setDefaultSuffix(DefaultSuffixOf(settings.DefaultExt));
  dialog.setHistory(settings.HistoryList);
  // With no name given, the selection is left to the initial folder.
  if (!settings.FileName.isEmpty()) dialog.selectFile(settings.FileName);
  SetUpHelp(dialog, settings.HelpContext);
  if (dialog.exec() != QDialog::Accepted) return false;
  settings.Files = dialog.selectedFiles();
  // value(0) gives an empty name when nothing was selected.
  settings.FileName = settings.Files.value(0);
  // Index 0 means the chosen filter is not in the list; FilterIndex then keeps its old value.
  if (const int index = FilterIndexOf(nameFilters, dialog.selectedNameFilter()); index > 0) {
    settings.FilterIndex = index;
  }
  return true;
}

bool RunDirectoryDialog(QString& directory, TSelectDirOpts options, int helpContext) {
  QFileDialog dialog(DialogOwner(), QString(), directory);
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setOption(QFileDialog::ShowDirsOnly);
  // Only the new-folder button makes folders in Qt's dialog.
  dialog.setOption(QFileDialog::ReadOnly, !(options & sdAllowCreate));
  dialog.setFileMode(QFileDialog::Directory);
  SetUpHelp(dialog, helpContext);
  // An accepted dialog with nothing selected counts as a cancel and leaves `directory` unchanged.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
  directory = dialog.selectedFiles().front();
  return true;
}

}  // namespace

bool TOpenDialog::Execute() {
  // Settings go by reference, so a service writes its choice exactly where the dialog would.
  if (FileService()) return FileService()(kind_, Settings);
  return RunFileDialog(kind_, Settings);
}

QString DefaultSuffixOf(const QString& defaultExt) {
  qsizetype start = 0;
  while (start < defaultExt.size() && (defaultExt[start] == u'*' || defaultExt[start] == u'.')) ++start;
  return defaultExt.mid(start);
}

void SetFileDialogService(FileDialogService service) { FileService() = std::move(service); }

bool SelectDirectory(QString& directory, TSelectDirOpts options, int helpContext) {
  if (DirectoryService()) return DirectoryService()(directory, options, helpContext);
  return RunDirectoryDialog(directory, options, helpContext);
}

void SetSelectDirectoryService(SelectDirectoryService service) { DirectoryService() = std::move(service); }

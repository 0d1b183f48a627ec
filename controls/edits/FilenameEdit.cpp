/*
 * Keeps a file name in the text and an open or save dialog behind the button. The dialog's
 * settings hold the title, filter, start folder and the names chosen or dropped. The dialog starts
 * from the text's folder and name, and the before and after events may change the name or cancel.
 * The chosen name is written back through the quoting of AddQuotes, and its folder becomes the
 * next start.
 */
#include "controls/edits/FilenameEdit.h"

#include "controls/core/edits/FileNameRules.h"
#include "controls/core/utilities/FileNames.h"
#include "controls/edits/EditButtonGlyphs.h"
#include "platform/core/Paths.h"

TVcFilenameEdit::TVcFilenameEdit(QWidget* parent)
    : TVcFileDirEdit(parent), dialog_(std::make_unique<TOpenDialog>(dkOpen)) {
  dialog_->Settings.Title = QStringLiteral("Browse");
  dialog_->Settings.Filter = QStringLiteral("All files (*.*)|*.*");
  dialog_->Settings.Options = ofHideReadOnly;
  SetAutoCompleteFileOptions(acfFileSystem);
  SetCreatingImageKind(ikDefault);
}

void TVcFilenameEdit::SetDialogKind(TFileDialogKind kind) {
  if (kind == DialogKind()) return;
  // A dialog's kind is given only when one is made here, so a new dialog is made and the old
  // settings are copied into it.
  auto replacement = std::make_unique<TOpenDialog>(kind);
  replacement->Settings = dialog_->Settings;
  dialog_ = std::move(replacement);
}

void TVcFilenameEdit::SetDialogOptions(TOpenOptions options) {
  if (options == dialog_->Settings.Options) return;
  dialog_->Settings.Options = options;
  SetMultipleFiles((options & ofAllowMultiSelect) != 0);
  // Turning multiple selection off drops the names gathered so far.
  if (!MultipleFiles()) ClearFileList();
}

QString TVcFilenameEdit::Shown(const QString& name) const {
  return addQuotes_ ? QString::fromStdString(QuotedFileName(name.toStdString())) : name;
}

QString TVcFilenameEdit::FileName() const { return addQuotes_ ? QString::fromStdString(ClipFileName(text().toStdString())) : text(); }

void TVcFilenameEdit::SetFileName(const QString& name) {
  if (!name.isEmpty() && !IsValidFileName(ClipFileName(name.toStdString()))) {
    throw EComboEditError(QStringLiteral("Invalid file name - %1").arg(name).toStdString());
  }
  setText(Shown(name));
  ClearFileList();
}

void TVcFilenameEdit::DropDown(bool) {
  TFileDialogSettings& settings = dialog_->Settings;
  QString name = QString::fromStdString(ClipFileName(text().toStdString()));
  bool action = true;
  if (OnBeforeDialog) OnBeforeDialog(this, name, action);
  if (!action) return;
  const std::string chosen = name.toStdString();
  // The folder part of a valid name becomes the start folder only if it exists.
  if (IsValidFileName(chosen)) {
    const std::string folder = ExtractFilePath(chosen);
    if (DirectoryExists(folder)) settings.InitialDir = QString::fromStdString(folder);
  }
  const std::string file = ExtractFileName(chosen);
  // A name without a valid file part is cleared, so the dialog opens with no file name.
  if (file.empty() || !IsValidFileName(file)) name.clear();
  settings.FileName = name;
  settings.HelpContext = HelpContext();
  action = dialog_->Execute();
  if (action) name = settings.FileName;
  TakeFocus();
  if (OnAfterDialog) OnAfterDialog(this, name, action);
  if (!action) return;
  setText(Shown(name));
  settings.InitialDir = QString::fromStdString(ExtractFilePath(settings.FileName.toStdString()));
}

int TVcFilenameEdit::DefaultImageIndex() const { return DefaultEditImageIndex(DefaultEditGlyph::File); }

void TVcFilenameEdit::ReceiveDroppedName(const QString& name) {
  if (!MultipleFiles()) {
    SetFileName(name);
    return;
  }
  // The first dropped name also becomes the text; later ones only join Files.
  if (dialog_->Settings.Files.isEmpty()) SetFileName(name);
  dialog_->Settings.Files.append(name);
}

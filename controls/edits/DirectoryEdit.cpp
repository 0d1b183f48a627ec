/*
 * Opens a folder dialog from the edit's button and writes the chosen folder back into the text,
 * either replacing it or, with MultipleDirs, adding it to the list. Dropped names are added the
 * same way. The before event may change the starting folder or cancel the dialog, and the after
 * event may change the result or reject it. The last chosen folder that exists becomes the start
 * for the next empty text.
 */
#include "controls/edits/DirectoryEdit.h"

#include "controls/browse/BrowseForFolder.h"
#include "controls/core/edits/FileNameRules.h"
#include "controls/edits/EditButtonGlyphs.h"
#include "platform/core/Paths.h"

TVcDirectoryEdit::TVcDirectoryEdit(QWidget* parent) : TVcFileDirEdit(parent) {
  SetAutoCompleteFileOptions(acfFileSystem | acfFileSysDirs);
  SetCreatingImageKind(ikDefault);
}

void TVcDirectoryEdit::DropDown(bool) {
  QString name = text();
  bool action = true;
  if (OnBeforeDialog) OnBeforeDialog(this, name, action);
  if (!action) return;
  // An empty text starts at InitialDir, or at "/" when that is empty too; a start folder that does
  // not exist also falls back to "/".
  if (name.isEmpty()) name = initialDir_.isEmpty() ? QStringLiteral("/") : initialDir_;
  if (!DirectoryExists(name.toStdString())) name = QStringLiteral("/");
  // What the user selected before pressing the button is replaced; taking
  // the focus afterwards selects the whole text, which must stay.
  QString kept = text();
  // Example: with text "a;b" and the "b" selected (start 2, length 1), "a;" is what the chosen
  // folder is added to.
  if (hasSelectedText()) kept.remove(selectionStart(), selectionLength());
  if (dialogKind_ == dkWin32) {
    action = BrowseForFolder(dialogText_, (dialogOptions_ & sdAllowCreate) != 0, name, HelpContext());
  } else {
    action = SelectDirectory(name, dialogOptions_, HelpContext());
  }
  TakeFocus();
  if (OnAfterDialog) OnAfterDialog(this, name, action);
  if (!action) return;
  setText(QString::fromStdString(AddFolder(kept.toStdString(), name.toStdString(), multipleDirs_)));
  // Only a folder that exists is kept as the next start.
  if (!name.isEmpty() && DirectoryExists(name.toStdString())) initialDir_ = name;
}

int TVcDirectoryEdit::DefaultImageIndex() const { return DefaultEditImageIndex(DefaultEditGlyph::Folder); }

QString TVcDirectoryEdit::GetLongName() const { return QString::fromStdString(LongFolderList(text().toStdString(), multipleDirs_)); }

QString TVcDirectoryEdit::GetShortName() const { return QString::fromStdString(ShortFolderList(text().toStdString(), multipleDirs_)); }

void TVcDirectoryEdit::ReceiveDroppedName(const QString& name) {
  const std::string dropped = name.toStdString();
  const std::string part = FileExists(dropped) ? ExtractFilePath(dropped) : dropped;
  setText(QString::fromStdString(AddFolder(text().toStdString(), part, multipleDirs_)));
}

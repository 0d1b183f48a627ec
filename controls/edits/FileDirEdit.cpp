/*
 * Gives the file and folder edits their shared behaviour. Completion comes from a QFileSystemModel
 * filtered to folders or to all entries. On every change the text is cut to its first line. Local
 * files dragged onto the edit are handed one by one to the subclass's ReceiveDroppedName, and
 * OnDropFiles fires after that. Drags that carry URLs are handled here and never reach the base:
 * they are accepted only when AcceptFiles is on and at least one URL is a local file.
 */
#include "controls/edits/FileDirEdit.h"

#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

#include "controls/core/edits/FileNameRules.h"
#include "platform/CommandWrapper.h"

namespace {

QStringList LocalFiles(const QMimeData* data) {
  QStringList names;
  if (!data || !data->hasUrls()) return names;
  for (const QUrl& url : data->urls()) {
    if (url.isLocalFile()) names << url.toLocalFile();
  }
  return names;
}

}  // namespace

TVcFileDirEdit::TVcFileDirEdit(QWidget* parent) : TVcCustomComboEdit(parent) {
  SetAutoCompleteOptions(acoAutoSuggest);
  SetCreatingImageKind(ikDefault);
}

void TVcFileDirEdit::SetAutoCompleteFileOptions(TVcAutoCompleteFileOptions options) {
  if (options == autoCompleteFileOptions_) return;
  autoCompleteFileOptions_ = options;
  UpdateAutoComplete();
}

// The model is parented to the edit, and its empty root path makes it list from the top of the
// file system.
QAbstractItemModel* TVcFileDirEdit::CreateAutoCompleteSource() {
  fileSystem_ = new QFileSystemModel(this);
  fileSystem_->setRootPath(QString());
  return fileSystem_;
}

void TVcFileDirEdit::UpdateAutoComplete() {
  if (QCompleter* completer = AutoComplete()) {
    // Example: acfFileSysDirs alone lists folders only, and acfFileSystem alone lists files and
    // folders. Neither of them, or only the URL flags, leaves the completer with no model.
    const bool fileSystem = (autoCompleteFileOptions_ & (acfFileSystem | acfFileSysDirs)) != 0;
    if (fileSystem) {
      const QDir::Filters entries = (autoCompleteFileOptions_ & acfFileSysDirs) ? QDir::AllDirs : QDir::AllEntries;
      fileSystem_->setFilter(entries | QDir::NoDotAndDotDot);
    }
    completer->setModel(fileSystem ? fileSystem_ : nullptr);
  }
  TVcCustomComboEdit::UpdateAutoComplete();
}

void TVcFileDirEdit::Change() {
  const std::string full = text().toStdString();
  const std::string_view first = FirstLine(full);
  if (first.size() != full.size()) {
    // Changes the text again, and that change goes on as usual.
    setText(QString::fromStdString(std::string(first)));
    return;
  }
  TVcCustomComboEdit::Change();
}

void TVcFileDirEdit::TakeFocus() {
  if (isEnabled() && isVisible()) setFocus();
}

void TVcFileDirEdit::DropFiles(const QStringList& names) {
  if (names.isEmpty()) return;
  // Names from an earlier drop are discarded first; without MultipleFiles the loop stops after the
  // first name.
  ClearFileList();
  for (const QString& name : names) {
    ReceiveDroppedName(name);
    if (!multipleFiles_) break;
  }
  if (OnDropFiles) OnDropFiles(this);
}

bool TVcFileDirEdit::event(QEvent* e) {
  switch (e->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
      auto* drag = static_cast<QDragMoveEvent*>(e);
      if (!drag->mimeData()->hasUrls()) break;
      if (acceptFiles_ && !LocalFiles(drag->mimeData()).isEmpty()) {
        drag->acceptProposedAction();
      } else {
        drag->ignore();
      }
      return true;
    }
    case QEvent::Drop: {
      auto* drop = static_cast<QDropEvent*>(e);
      if (!drop->mimeData()->hasUrls()) break;
      if (!acceptFiles_) {
        drop->ignore();
        return true;
      }
      const QStringList names = LocalFiles(drop->mimeData());
      drop->acceptProposedAction();
      RunCommand([this, &names] { DropFiles(names); });
      return true;
    }
    case QEvent::ApplicationPaletteChange:
      // The default image follows the system's colours.
      if (ImageKind() == ikDefault) RecreateGlyph();
      break;
    default:
      break;
  }
  return TVcCustomComboEdit::event(e);
}

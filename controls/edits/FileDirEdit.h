#pragma once
#include <QFileSystemModel>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

#include "controls/edits/ComboEdit.h"

// The base of the file-name and folder edits: a combo edit whose button
// opens a dialog, that takes files dropped on it, keeps its text to one
// line and completes typed paths from the file system.

// Before and after the dialog: the name it starts from or chose, and
// whether it goes on (before) or was confirmed (after); both may change.
using TExecOpenDialogEvent = std::function<void(QObject* sender, QString& name, bool& action)>;

// What completion offers (a set): the file system's files and folders, or
// only its folders. Address history and recent addresses have no source
// here.
using TVcAutoCompleteFileOptions = std::uint8_t;
inline constexpr TVcAutoCompleteFileOptions acfFileSystem = 0x1;
inline constexpr TVcAutoCompleteFileOptions acfFileSysDirs = 0x2;
inline constexpr TVcAutoCompleteFileOptions acfURLHistory = 0x4;
inline constexpr TVcAutoCompleteFileOptions acfURLMRU = 0x8;

class TVcFileDirEdit : public TVcCustomComboEdit {
 public:
  explicit TVcFileDirEdit(QWidget* parent = nullptr);

  // Files dropped on the edit are taken: the first one, or every one when
  // MultipleFiles.
  bool AcceptFiles() const { return acceptFiles_; }
  void SetAcceptFiles(bool accept) { acceptFiles_ = accept; }
  bool MultipleFiles() const { return multipleFiles_; }
  TVcAutoCompleteFileOptions AutoCompleteFileOptions() const { return autoCompleteFileOptions_; }
  void SetAutoCompleteFileOptions(TVcAutoCompleteFileOptions options);

  // The text's names in their long and short forms (the same here).
  QString LongName() const { return GetLongName(); }
  QString ShortName() const { return GetShortName(); }

  TExecOpenDialogEvent OnBeforeDialog;
  TExecOpenDialogEvent OnAfterDialog;
  // Once after the names of a drop were taken.
  TNotifyEvent OnDropFiles;

 protected:
  virtual QString GetLongName() const = 0;
  virtual QString GetShortName() const = 0;
  virtual void ReceiveDroppedName(const QString& name) = 0;
  virtual void ClearFileList() {}

  void SetMultipleFiles(bool multiple) { multipleFiles_ = multiple; }
  // After a dialog: the edit takes the focus when it can.
  void TakeFocus();
  // The names of a drop, as ReceiveDroppedName takes them.
  void DropFiles(const QStringList& names);

  QAbstractItemModel* CreateAutoCompleteSource() override;
  void UpdateAutoComplete() override;
  // Text of several lines keeps its first line only.
  void Change() override;
  bool event(QEvent* e) override;

 private:
  bool acceptFiles_ = true;
  bool multipleFiles_ = false;
  TVcAutoCompleteFileOptions autoCompleteFileOptions_ = 0;
  QFileSystemModel* fileSystem_ = nullptr;
};

#pragma once
#include "controls/edits/FileDirEdit.h"
#include "platform/FileDialogs.h"

// Which folder dialog the button opens: the folder chooser of the class
// library, or our folder dialog (BrowseForFolder.h).
enum TDirDialogKind { dkVCL, dkWin32 };

// An edit holding a folder (or, with MultipleDirs, a list of folders
// separated by ';'), whose button opens a folder dialog.
class TVcDirectoryEdit : public TVcFileDirEdit {
 public:
  explicit TVcDirectoryEdit(QWidget* parent = nullptr);

  TDirDialogKind DialogKind() const { return dialogKind_; }
  void SetDialogKind(TDirDialogKind kind) { dialogKind_ = kind; }
  // The folder dialog's title.
  QString DialogText() const { return dialogText_; }
  void SetDialogText(const QString& text) { dialogText_ = text; }
  // sdAllowCreate lets the dialog make new folders.
  TSelectDirOpts DialogOptions() const { return dialogOptions_; }
  void SetDialogOptions(TSelectDirOpts options) { dialogOptions_ = options; }
  // Where the dialog starts for an empty text; the last folder chosen.
  QString InitialDir() const { return initialDir_; }
  void SetInitialDir(const QString& dir) { initialDir_ = dir; }
  // A chosen or dropped folder is added behind a ';' instead of taking the
  // text's place.
  bool MultipleDirs() const { return multipleDirs_; }
  void SetMultipleDirs(bool multiple) { multipleDirs_ = multiple; }

 protected:
  void DropDown(bool disableEdit) override;
  int DefaultImageIndex() const override;
  QString GetLongName() const override;
  QString GetShortName() const override;
  // A file stands for its folder.
  void ReceiveDroppedName(const QString& name) override;

 private:
  TDirDialogKind dialogKind_ = dkWin32;
  QString dialogText_;
  TSelectDirOpts dialogOptions_ = sdAllowCreate;
  QString initialDir_;
  bool multipleDirs_ = false;
};

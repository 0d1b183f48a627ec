#pragma once
#include <memory>

#include "controls/edits/FileDirEdit.h"
#include "platform/FileDialogs.h"

// The kinds of file dialog the button opens.
using TFileDialogKind = FileDialogKind;
inline constexpr TFileDialogKind dkOpen = FileDialogKind::Open;
inline constexpr TFileDialogKind dkSave = FileDialogKind::Save;
inline constexpr TFileDialogKind dkOpenPicture = FileDialogKind::OpenPicture;
inline constexpr TFileDialogKind dkSavePicture = FileDialogKind::SavePicture;

// An edit holding a file name (or, quoted, several), whose button opens a
// file dialog. With AddQuotes a name holding a blank is shown in double
// quotes, and FileName reads the text back as one name.
class TVcFilenameEdit : public TVcFileDirEdit {
 public:
  explicit TVcFilenameEdit(QWidget* parent = nullptr);

  // A new kind makes a new dialog with the settings of the old one.
  TFileDialogKind DialogKind() const { return dialog_->Kind(); }
  void SetDialogKind(TFileDialogKind kind);
  bool AddQuotes() const { return addQuotes_; }
  void SetAddQuotes(bool add) { addQuotes_ = add; }

  // The dialog's settings ("Browse" and "All files (*.*)|*.*" at first).
  QString DefaultExt() const { return dialog_->Settings.DefaultExt; }
  void SetDefaultExt(const QString& ext) { dialog_->Settings.DefaultExt = ext; }
  QString DialogTitle() const { return dialog_->Settings.Title; }
  void SetDialogTitle(const QString& title) { dialog_->Settings.Title = title; }
  QString Filter() const { return dialog_->Settings.Filter; }
  void SetFilter(const QString& filter) { dialog_->Settings.Filter = filter; }
  int FilterIndex() const { return dialog_->Settings.FilterIndex; }
  void SetFilterIndex(int index) { dialog_->Settings.FilterIndex = index; }
  TFileEditStyle FileEditStyle() const { return dialog_->Settings.FileEditStyle; }
  void SetFileEditStyle(TFileEditStyle style) { dialog_->Settings.FileEditStyle = style; }
  QStringList HistoryList() const { return dialog_->Settings.HistoryList; }
  void SetHistoryList(const QStringList& list) { dialog_->Settings.HistoryList = list; }
  QString InitialDir() const { return dialog_->Settings.InitialDir; }
  void SetInitialDir(const QString& dir) { dialog_->Settings.InitialDir = dir; }
  TOpenOptions DialogOptions() const { return dialog_->Settings.Options; }
  // ofAllowMultiSelect lets drops bring several files.
  void SetDialogOptions(TOpenOptions options);
  // The names chosen in the dialog or dropped, when several may be.
  QStringList Files() const { return dialog_->Settings.Files; }

  // With AddQuotes the name the text stands for (ClipFileName), else the
  // text.
  QString FileName() const;
  // "" is taken as it is; any other name must be a valid one, or
  // EComboEditError "Invalid file name - <name>" leaves the text alone.
  void SetFileName(const QString& name);

 protected:
  void DropDown(bool disableEdit) override;
  int DefaultImageIndex() const override;
  QString GetLongName() const override { return FileName(); }
  QString GetShortName() const override { return FileName(); }
  void ReceiveDroppedName(const QString& name) override;
  void ClearFileList() override { dialog_->Settings.Files.clear(); }

 private:
  QString Shown(const QString& name) const;

  std::unique_ptr<TOpenDialog> dialog_;
  bool addQuotes_ = true;
};

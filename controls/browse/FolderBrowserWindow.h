#pragma once
#include <QDialog>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpacerItem>
#include <QTreeView>

#include <cstdint>
#include <functional>

#include "controls/core/browse/FolderOptions.h"

// The window of the folder dialog (BrowseForFolder.h): a heading, in the
// old style a status line, the tree of folders under a root, in the new
// style a button that makes a folder, an edit box for a typed name when
// asked for, OK and Cancel, and a Help button added on request.
// Its widgets are named "heading", "status", "tree", "editBox",
// "newFolder", "ok", "cancel" and "help".

struct FolderBrowserSetup {
  QString Heading;
  // An existing folder; "/" for the whole file system.
  QString RootPath = QStringLiteral("/");
  TOptionsDir Options = 0;
  // What a folder lists: folders (0x01), other files (0x02), hidden ones
  // (0x04) as in TVcBrowsableObjectClasses, given the default set.
  std::function<std::uint8_t(const QString& folder, std::uint8_t flags)> EnumFlags;
  // Whether an item is listed; everything without it.
  std::function<bool(const QString& item)> ShouldShow;
};

class FolderBrowserWindow : public QDialog {
 public:
  FolderBrowserWindow(QWidget* owner, const FolderBrowserSetup& setup);

  // Selects the folder and opens the tree down to it, as soon as the tree
  // has read it.
  void SetSelectionPath(const QString& path);
  QString SelectionPath() const;
  // The folder chosen by OK.
  QString ChosenPath() const { return chosen_; }
  void EnableOK(bool enable);
  // The status line's text; nothing in the new style.
  void SetStatusText(const QString& text);
  QLabel* StatusLine() const { return status_; }
  // The width the status line has for a path.
  int StatusWidth() const;
  // The "&Help" button at x = 12 beside the other buttons, keeping its
  // distance to the bottom as the window is resized; it shows the topic.
  void AddHelpButton(int helpContext);
  QPushButton* HelpButton() const { return help_; }

  std::function<void(const QString& path)> OnSelectionChanged;
  // A typed name that is no folder, with the edit box's validation: true
  // closes the window without a choice.
  std::function<bool(const QString& text)> OnValidateFailed;
  std::function<void()> OnFirstShow;

  void accept() override;

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  QModelIndex SourceIndex(const QModelIndex& viewIndex) const;
  void RetrySelection();
  void KeepSelectionInView();
  void CurrentChanged(const QModelIndex& current);
  void MakeNewFolder();

  TOptionsDir options_;
  QFileSystemModel* files_;
  class FolderFilter* filter_;
  QTreeView* tree_;
  QLabel* status_ = nullptr;
  QLineEdit* editBox_ = nullptr;
  QPushButton* newFolder_ = nullptr;
  QPushButton* ok_;
  QSpacerItem* helpRoom_;
  QPushButton* help_ = nullptr;
  int helpBottomGap_ = 0;
  bool shown_ = false;
  bool followSelection_ = true;
  QString pendingSelection_;
  QString chosen_;
};

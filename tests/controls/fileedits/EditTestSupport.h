#pragma once
#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>
#include <QUrl>
#include <QWidget>

#include <ostream>

#include <gtest/gtest.h>

#include "controls/browse/BrowseForFolder.h"
#include "controls/edits/ComboEdit.h"
#include "platform/FileDialogs.h"

// What the tests of the combo, file-name and folder edits share: a shown
// window to put edits in, the keys and clipboard a user works with, and
// the dialogs answered from the test.

class EditWindow : public testing::Test {
 protected:
  void SetUp() override {
    window_.resize(320, 200);
    window_.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
  }

  template <class Edit>
  Edit* AddEdit(int top = 10) {
    auto* edit = new Edit(&window_);
    edit->setGeometry(10, top, 200, 21);
    edit->show();
    return edit;
  }

  QWidget window_;
};

// Texts in test messages.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

inline void PressClickKey(QWidget* edit) { QTest::keyClick(edit, Qt::Key_Down, Qt::AltModifier); }

inline void ClickButton(TVcCustomComboEdit* edit) {
  QTest::mouseClick(edit->Button(), Qt::LeftButton, {}, edit->Button()->rect().center());
}

// Ctrl+V with the text on the clipboard.
inline void Paste(QWidget* edit, const QString& text) {
  QGuiApplication::clipboard()->setText(text);
  QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
}

// Files dropped on the edit, as the desktop drops them.
inline void DropFiles(QWidget* target, const QStringList& paths) {
  QMimeData data;
  QList<QUrl> urls;
  for (const QString& path : paths) urls << QUrl::fromLocalFile(path);
  data.setUrls(urls);
  QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(target, &enter);
  ASSERT_TRUE(enter.isAccepted());
  QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(target, &drop);
}

// The file dialogs, the folder chooser and our folder dialog answered by
// the test while it lives.
class ScriptedDialogs {
 public:
  ScriptedDialogs() = default;
  ~ScriptedDialogs() {
    SetFileDialogService(nullptr);
    SetSelectDirectoryService(nullptr);
    SetBrowseForFolderService(nullptr);
  }
  ScriptedDialogs(const ScriptedDialogs&) = delete;
  ScriptedDialogs& operator=(const ScriptedDialogs&) = delete;

  void Files(FileDialogService service) { SetFileDialogService(std::move(service)); }
  void Directories(SelectDirectoryService service) { SetSelectDirectoryService(std::move(service)); }
  void Folders(BrowseForFolderService service) { SetBrowseForFolderService(std::move(service)); }
};

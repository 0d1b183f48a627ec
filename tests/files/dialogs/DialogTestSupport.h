#pragma once
#include <QDialog>
#include <QPointer>
#include <QString>
#include <QTest>
#include <QWidget>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "controls/edits/ComboEdit.h"
#include "controls/lists/CheckListBox.h"
#include "fixtures/FakeHost.h"
#include "platform/FileDialogs.h"

// The recording window, which also finds the controls of the open dialog by
// "<dialog>.<control>" as the main window's Host does: the gauge, status bar,
// buttons and check boxes the core reaches are the dialog's own widgets, and
// a name the dialog does not have is an error that names it.
class DialogHost : public FakeHost {
 public:
  QPointer<QWidget> Dialog;

  bool Enabled(std::string_view control) const override;
  void SetEnabled(std::string_view control, bool enabled) override;
  void SetVisible(std::string_view control, bool visible) override;
  std::string Text(std::string_view control) const override;
  void SetText(std::string_view control, const std::string& text) override;
  bool Checked(std::string_view control) const override;
  void SetValue(std::string_view control, double value) override;

 private:
  // The dialog's control of a prefixed name; nullptr for a name of the main window.
  QWidget* OnDialog(std::string_view control) const;
};

// The file dialogs answered by the test: each run records its settings and
// takes the next answer (a file name, or nullopt for Cancel).
class ScriptedFileDialogs {
 public:
  ScriptedFileDialogs();
  ~ScriptedFileDialogs();
  ScriptedFileDialogs(const ScriptedFileDialogs&) = delete;
  ScriptedFileDialogs& operator=(const ScriptedFileDialogs&) = delete;

  std::vector<std::optional<QString>> Answers;
  std::vector<TFileDialogSettings> Seen;
};

// The edit's button, clicked as the user clicks it.
inline void ClickEditButton(TVcCustomComboEdit* edit) {
  QTest::mouseClick(edit->Button(), Qt::LeftButton, {}, edit->Button()->rect().center());
}

// The user ticks or unticks item `index` by clicking its box.
inline void ClickCheck(TVcCheckListBox* list, int index) {
  const QRect row = list->ItemRect(index);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(row.left() + 9, row.center().y()));
}

// Shows a dialog made by the test (not modally) and waits until it is the
// active window.
void ShowDialog(QDialog& dialog);

// Runs `command`, which opens a modal dialog, and `inside` once that dialog
// shows; `inside` must close it.
void WhileModal(const std::function<void()>& command, const std::function<void(QDialog&)>& inside);

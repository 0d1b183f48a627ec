/*
 * Joins the FakeHost record with a live Qt dialog. Each DialogHost setter records in FakeHost
 * first and then mirrors the change onto the widget OnDialog finds. Getters read the widget when
 * there is one and otherwise fall back to FakeHost. A control is named "form.name", and only a
 * form equal to Dialog's objectName reaches a widget. ScriptedFileDialogs answers file dialogs
 * from a queue while it lives, and ShowDialog and WhileModal let a test act on a shown or modal
 * dialog.
 */
#include "tests/files/dialogs/DialogTestSupport.h"

#include <QApplication>
#include <QProgressBar>
#include <QStatusBar>
#include <QTimer>

#include <stdexcept>

#include "controls/xp/XPCheckbox.h"

QWidget* DialogHost::OnDialog(std::string_view control) const {
  const auto dot = control.find('.');
  // With no dialog, or a name without a dot, the call is handled by FakeHost alone.
  if (!Dialog || dot == std::string_view::npos) return nullptr;
  const QString form = QString::fromUtf8(control.data(), static_cast<int>(dot));
  const QString name = QString::fromUtf8(control.data() + dot + 1, static_cast<int>(control.size() - dot - 1));
  if (Dialog->objectName() != form) return nullptr;
  auto* widget = Dialog->findChild<QWidget*>(name);
  // A matching form with an unknown control throws, so a misspelt name fails the test instead of
  // falling back to FakeHost.
  if (!widget) throw std::runtime_error("No control named " + std::string(control));
  return widget;
}

bool DialogHost::Enabled(std::string_view control) const {
  if (QWidget* widget = OnDialog(control)) return widget->isEnabled();
  return FakeHost::Enabled(control);
}

void DialogHost::SetEnabled(std::string_view control, bool enabled) {
  FakeHost::SetEnabled(control, enabled);
  if (QWidget* widget = OnDialog(control)) widget->setEnabled(enabled);
}

void DialogHost::SetVisible(std::string_view control, bool visible) {
  FakeHost::SetVisible(control, visible);
  if (QWidget* widget = OnDialog(control)) widget->setVisible(visible);
}

std::string DialogHost::Text(std::string_view control) const {
  // Only a status bar is read from the widget; any other control gives FakeHost's text.
  if (auto* bar = qobject_cast<QStatusBar*>(OnDialog(control))) return bar->currentMessage().toStdString();
  return FakeHost::Text(control);
}

void DialogHost::SetText(std::string_view control, const std::string& text) {
  FakeHost::SetText(control, text);
  if (QWidget* widget = OnDialog(control)) {
    auto* bar = qobject_cast<QStatusBar*>(widget);
    if (!bar) throw std::runtime_error("No text on " + std::string(control));
    bar->showMessage(QString::fromStdString(text));
  }
}

bool DialogHost::Checked(std::string_view control) const {
  if (QWidget* widget = OnDialog(control)) {
    auto* box = dynamic_cast<TVcXPCheckbox*>(widget);
    if (!box) throw std::runtime_error("No check on " + std::string(control));
    return box->Checked();
  }
  return FakeHost::Checked(control);
}

void DialogHost::SetValue(std::string_view control, double value) {
  FakeHost::SetValue(control, value);
  if (QWidget* widget = OnDialog(control)) {
    auto* gauge = qobject_cast<QProgressBar*>(widget);
    if (!gauge) throw std::runtime_error("No value on " + std::string(control));
    // Truncated to int for the progress bar, so 42.9 shows as 42.
    gauge->setValue(static_cast<int>(value));
  }
}

ScriptedFileDialogs::ScriptedFileDialogs() {
  SetFileDialogService([this](FileDialogKind, TFileDialogSettings& settings) {
    Seen.push_back(settings);
    // A dialog beyond the scripted answers fails the test and is answered as cancelled.
    if (Answers.empty()) {
      ADD_FAILURE() << "an unexpected file dialog: " << settings.Title.toStdString();
      return false;
    }
    // Each dialog takes the front answer in order, and an empty optional scripts a cancel. Seen
    // keeps the settings as they were before FileName was filled in.
    const std::optional<QString> answer = Answers.front();
    Answers.erase(Answers.begin());
    if (!answer) return false;
    settings.FileName = *answer;
    return true;
  });
}

ScriptedFileDialogs::~ScriptedFileDialogs() {
  // Nothing may block on a real dialog after the test.
  SetFileDialogService([](FileDialogKind, TFileDialogSettings&) { return false; });
}

void ShowDialog(QDialog& dialog) {
  dialog.show();
  dialog.activateWindow();
  // A failed ASSERT returns only from ShowDialog, so the caller goes on running after a failure.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
}

void WhileModal(const std::function<void()>& command, const std::function<void(QDialog&)>& inside) {
  bool ran = false;
  QTimer poll;
  poll.setInterval(10);
  // The timer fires inside the event loop that the modal dialog runs within command, which is how
  // inside gets its turn while command is blocked. ran limits inside to a single call.
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!dialog || ran) return;
    ran = true;
    inside(*dialog);
  });
  poll.start();
  command();
  // False when command returned without a modal dialog ever being active during a 10 ms poll.
  EXPECT_TRUE(ran) << "no modal dialog showed";
}

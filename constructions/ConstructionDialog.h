#pragma once
#include <QCloseEvent>
#include <QDialog>
#include <QShowEvent>
#include <QStatusBar>
#include <QWidget>

#include <map>

// What the construction dialogs share: a fixed dialog border, centred on the
// desktop, optionally always on top, a help context, released after closing,
// a one-panel status bar that names what the focused control expects, and
// one close routine that runs whichever way the dialog ends (a button, the
// close box, Escape).
class ConstructionDialog : public QDialog {
 public:
  ConstructionDialog(QWidget* parent, const char* name, const char* caption, QSize size, int helpContext,
                     bool stayOnTop);
  ~ConstructionDialog() override;

 protected:
  // Runs once, when the dialog closes.
  virtual void FormClose() {}

  // The status bar along the bottom edge, named as the form names it.
  QStatusBar* AddStatusBar(const char* name);
  // The text the status bar shows while `control` has the focus.
  void SetStatusText(QWidget* control, const char* text) { statusTexts_[control] = text; }

  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void done(int result) override;

 private:
  void CloseOnce();
  void FocusChanged(QWidget* now);

  QStatusBar* statusBar_ = nullptr;
  std::map<const QWidget*, const char*> statusTexts_;
  bool closed_ = false;
  QMetaObject::Connection focusWatch_;
};

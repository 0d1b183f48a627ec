#pragma once
#include <QCloseEvent>
#include <QDialog>
#include <QShowEvent>
#include <QStatusBar>
#include <QWidget>

#include <map>
#include <string_view>
#include <tuple>

#include "controls/buttons/OfficeColorButton.h"
#include "controls/xp/XPButton.h"
#include "model/Host.h"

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

  // What a button at the foot is named and shows.
  struct FootButton {
    const char* Name = nullptr;
    const char* Caption = nullptr;
    const char* Hint = nullptr;
  };
  // The foot of the dialog: the row of buttons at `Top`, Close at the right
  // edge with the command button (none when unnamed) left of it, and the
  // status bar (none when unnamed) below. Enter presses the command button
  // when it is the default; Esc presses Close when it is the cancel button.
  struct Foot {
    int Top = 0;
    FootButton Command = {};
    bool CommandIsDefault = true;
    FootButton Close = {"b_Bezaras", "Close", "Close Window"};
    bool CloseIsCancel = true;
    const char* StatusBar = nullptr;
  };
  // Builds the foot; Close closes the dialog. Returns the command button,
  // Close and the status bar (null where there is none).
  std::tuple<TVcXPButton*, TVcXPButton*, QStatusBar*> AddFoot(const Foot& foot);
  // A click on the button's face takes the colour the Options dialog's
  // colour button `optionsColor` holds.
  static void ClickTakesOptionsColor(TVcOfficeColorButton& button, Host& host, std::string_view optionsColor);
  // The text the status bar shows while `control` has the focus.
  void SetStatusText(QWidget* control, const char* text) { statusTexts_[control] = text; }

  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void done(int result) override;

 private:
  void CloseOnce();
  QStatusBar* AddStatusBar(const char* name);
  void FocusChanged(QWidget* now);

  QStatusBar* statusBar_ = nullptr;
  std::map<const QWidget*, const char*> statusTexts_;
  bool closed_ = false;
  QMetaObject::Connection focusWatch_;
};

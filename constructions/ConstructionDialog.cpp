/*
 * Sets up the frame each construction dialog shares and keeps its status bar in step with the
 * focus. The constructor fixes the name, title, size, border and help context, sets release on
 * close, and subscribes to the application's focus changes. FocusChanged then shows the text
 * SetStatusText registered for the focused control or its nearest registered ancestor. AddFoot
 * places the button row against the right edge and, when it is named, the status bar along the
 * bottom. closeEvent and done both go through CloseOnce, so FormClose runs a single time however
 * the dialog ends.
 */
#include "constructions/ConstructionDialog.h"

#include <QApplication>
#include <QScreen>

#include "controls/forms/FormControls.h"
#include "model/ControlNames.h"
#include "platform/CommandWrapper.h"
#include "platform/DialogWindows.h"
#include "platform/FormBorderStyle.h"
#include "platform/HelpContext.h"
#include "platform/Hints.h"

namespace {

constexpr int kStatusBarHeight = 19;
// The foot's buttons: their size, the gap between them and the margin to
// the right edge.
constexpr int kButtonWidth = 75, kButtonHeight = 25, kButtonGap = 10, kMargin = 8;

}  // namespace

ConstructionDialog::ConstructionDialog(QWidget* parent, const char* name, const char* caption, QSize size,
                                       int helpContext, bool stayOnTop)
    : QDialog(parent) {
  setObjectName(name);
  setWindowTitle(caption);
  setAttribute(Qt::WA_DeleteOnClose);
  resize(size);
  if (stayOnTop) setWindowFlag(Qt::WindowStaysOnTopHint);
  SetFormBorderStyle(*this, bsDialog);
  KeepCaptionReadable(*this);
  SetHelpContext(this, helpContext);
  ::SetShowHint(this, true);
  // The signal is application-wide; FocusChanged narrows it to widgets inside this dialog.
  focusWatch_ = connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { FocusChanged(now); });
}

// Taking down the controls moves the focus, after this part of the dialog
// (its status texts) is gone.
ConstructionDialog::~ConstructionDialog() { disconnect(focusWatch_); }

std::tuple<TVcXPButton*, TVcXPButton*, QStatusBar*> ConstructionDialog::AddFoot(const Foot& foot) {
  // With the animation dialog's width of 504 this gives 504 - 8 - 75 = 421, and a command button
  // would sit at 421 - 10 - 75 = 336.
  const int closeLeft = width() - kMargin - kButtonWidth;
  TVcXPButton* command = nullptr;
  if (foot.Command.Name) {
    const QRect place(closeLeft - kButtonGap - kButtonWidth, foot.Top, kButtonWidth, kButtonHeight);
    command = PlaceButton(this, foot.Command.Name, place, foot.Command.Caption, foot.Command.Hint);
  }
  auto* closeButton = PlaceButton(this, foot.Close.Name, QRect(closeLeft, foot.Top, kButtonWidth, kButtonHeight),
                                  foot.Close.Caption, foot.Close.Hint);
  if (command && foot.CommandIsDefault) command->SetDefault(true);
  if (foot.CloseIsCancel) closeButton->SetCancel(true);
  // A derived dialog may assign OnClick again afterwards, as the animation dialog does.
  closeButton->OnClick = Handler([this] { close(); });
  return {command, closeButton, foot.StatusBar ? AddStatusBar(foot.StatusBar) : nullptr};
}

void ConstructionDialog::ClickTakesOptionsColor(TVcOfficeColorButton& button, Host& host,
                                                std::string_view optionsColor) {
  // The Options control is looked up once, when the handler is bound; button and host are captured
  // by reference and must outlive the handler.
  button.OnClick = Handler([&button, &host, control = OptionsControl(optionsColor)] {
    button.SetSelectedColor(host.Color(control));
  });
}

QStatusBar* ConstructionDialog::AddStatusBar(const char* name) {
  statusBar_ = new QStatusBar(this);
  statusBar_->setObjectName(name);
  statusBar_->setSizeGripEnabled(false);
  // Pinned to the bottom edge at the dialog's size at the time of this call, e.g. 448 - 19 = 429
  // for a height of 448.
  statusBar_->setGeometry(0, height() - kStatusBarHeight, width(), kStatusBarHeight);
  return statusBar_;
}

void ConstructionDialog::FocusChanged(QWidget* now) {
  // A null focus keeps the last message. The walk stops at the dialog, so focus in another window
  // finds nothing, and a control with no registered text leaves the message as it was.
  if (!statusBar_ || !now) return;
  // A spin edit's focus may sit on a child of the control.
  for (QWidget* w = now; w && w != this; w = w->parentWidget()) {
    const auto found = statusTexts_.find(w);
    if (found == statusTexts_.end()) continue;
    statusBar_->showMessage(found->second);
    return;
  }
}

void ConstructionDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Spontaneous shows, which come from the window system, keep the dialog where it is; only the
  // program's own show centres it on its screen.
  if (event->spontaneous()) return;
  if (QScreen* screen = this->screen()) move(screen->geometry().center() - rect().center());
}

void ConstructionDialog::CloseOnce() {
  // closeEvent and done can both arrive for one ending; the flag limits FormClose to the first.
  if (closed_) return;
  closed_ = true;
  FormClose();
}

void ConstructionDialog::closeEvent(QCloseEvent* event) {
  CloseOnce();
  QDialog::closeEvent(event);
}

void ConstructionDialog::done(int result) {
  CloseOnce();
  QDialog::done(result);
}

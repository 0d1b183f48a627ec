/*
 * Shows a modal QMessageBox built from the flags, or hands the whole call to an installed service.
 * The low four bits choose the button set and the next four bits choose the icon. Each button is
 * paired with its answer, and the answer of the button that was clicked is returned.
 */
#include "controls/system/MessageBoxes.h"

#include <QApplication>
#include <QMessageBox>

#include <vector>

namespace {

MessageBoxService& Service() {
  static MessageBoxService service;
  return service;
}

struct Choice {
  QMessageBox::StandardButton Button;
  int Answer;
};

std::vector<Choice> ChoicesOf(unsigned flags) {
  // Any value not listed here, MB_OK (0) among them, gives a single OK button.
  switch (flags & 0xF) {
    case MB_OKCANCEL:
      return {{QMessageBox::Ok, IDOK}, {QMessageBox::Cancel, IDCANCEL}};
    case MB_ABORTRETRYIGNORE:
      return {{QMessageBox::Abort, IDABORT}, {QMessageBox::Retry, IDRETRY}, {QMessageBox::Ignore, IDIGNORE}};
    case MB_YESNOCANCEL:
      return {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}, {QMessageBox::Cancel, IDCANCEL}};
    case MB_YESNO:
      return {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}};
    case MB_RETRYCANCEL:
      return {{QMessageBox::Retry, IDRETRY}, {QMessageBox::Cancel, IDCANCEL}};
    default:
      return {{QMessageBox::Ok, IDOK}};
  }
}

QMessageBox::Icon IconOf(unsigned flags) {
  // MB_YESNO | MB_ICONQUESTION is 0x24: it masks to 0x4 for the buttons and to 0x20 here.
  switch (flags & 0xF0) {
    case MB_ICONERROR:
      return QMessageBox::Critical;
    case MB_ICONQUESTION:
      return QMessageBox::Question;
    case MB_ICONWARNING:
      return QMessageBox::Warning;
    case MB_ICONINFORMATION:
      return QMessageBox::Information;
    default:
      return QMessageBox::NoIcon;
  }
}

}  // namespace

void SetMessageBoxService(MessageBoxService service) { Service() = std::move(service); }

int VcMessageBox(const QString& text, const QString& caption, unsigned flags) {
  // When a service is set, it answers alone and no box is shown.
  if (Service()) return Service()(text, caption, flags);
  QMessageBox box(IconOf(flags), caption.isEmpty() ? QGuiApplication::applicationDisplayName() : caption, text,
                  QMessageBox::NoButton, QApplication::activeWindow());
  const std::vector<Choice> choices = ChoicesOf(flags);
  for (const Choice& choice : choices) box.addButton(choice.Button);
  // Escape and the close button press the last button in the list. That button is Cancel in every
  // set that has one.
  box.setEscapeButton(box.button(choices.back().Button));
  box.exec();
  const QAbstractButton* pressed = box.clickedButton();
  for (const Choice& choice : choices) {
    if (pressed == box.button(choice.Button)) return choice.Answer;
  }
  // The clicked button matched no choice, so the last choice's answer is returned.
  return choices.back().Answer;
}

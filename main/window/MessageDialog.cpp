/*
 * Shows the program's message box, or hands the request to a service that answers in its place.
 * UzenetAblak packs its arguments into a MessageRequest. If a service has been set, the service
 * returns the result; otherwise ShowDialog builds a modal dialog and runs it. The kButtons table
 * drives both the button order and the captions: MessageButtonTexts and ShowDialog walk it in the
 * same order, so each created button lines up with its text. MessageEscapeResult picks what Esc
 * and the close box return, and the MessageDialog subclass routes reject() to that value.
 */
#include "main/window/MessageDialog.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include <array>

#include "platform/DialogWindows.h"

namespace {

// One row per button kind: its flag in the set, its objectName, the text used when no caption is
// given, and the code done() returns.
struct ButtonKind {
  MsgDlgButton Button;
  const char* Name;  // objectName of the dialog's button
  const char* StandardCaption;
  int Result;  // mrNone: the button does not close the dialog
};

// The row order is both the on-screen order and the order captions are handed out.
// MessageButtonTexts and ShowDialog both iterate this table, so they stay in step.
constexpr std::array<ButtonKind, 11> kButtons{{
    {mbYes, "Yes", "&Yes", mrYes},
    {mbNo, "No", "&No", mrNo},
    {mbOK, "OK", "OK", mrOk},
    {mbCancel, "Cancel", "Cancel", mrCancel},
    {mbAbort, "Abort", "&Abort", mrAbort},
    {mbRetry, "Retry", "&Retry", mrRetry},
    {mbIgnore, "Ignore", "&Ignore", mrIgnore},
    {mbAll, "All", "&All", mrAll},
    {mbNoToAll, "NoToAll", "N&o to All", mrNoToAll},
    {mbYesToAll, "YesToAll", "Yes to &All", mrYesToAll},
    {mbHelp, "Help", "&Help", mrNone},
}};

// A function-local static built on first use. An empty std::function here means no service is set,
// so UzenetAblak shows the real dialog.
MessageDialogService& Service() {
  static MessageDialogService service;
  return service;
}

QStyle::StandardPixmap IconOf(MsgDlgType type) {
  switch (type) {
    case MsgDlgType::Warning: return QStyle::SP_MessageBoxWarning;
    case MsgDlgType::Error: return QStyle::SP_MessageBoxCritical;
    case MsgDlgType::Information: return QStyle::SP_MessageBoxInformation;
    case MsgDlgType::Confirmation: return QStyle::SP_MessageBoxQuestion;
  }
  // Reached only when type holds a value outside the four enumerators.
  return QStyle::SP_MessageBoxInformation;
}

// A carriage return (alone or before a line feed) breaks the line.
QString LinesOf(const std::string& text) {
  QString lines = QString::fromStdString(text);
  // The pair is replaced before lone CRs, so "a\r\nb" becomes "a\nb" rather than "a\n\nb".
  lines.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  lines.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return lines;
}

// Esc and the close box end the dialog with the escape result. A button's
// underlined letter presses it, also without Alt, as in a system message
// box: N answers No to "Save Changes to Project?".
class MessageDialog : public QDialog {
 public:
  MessageDialog(int escapeResult, QWidget* parent) : QDialog(parent), escapeResult_(escapeResult) {}
  // Esc and the close box both call reject(). It finishes with the escape result instead of
  // QDialog::Rejected, so the caller gets, for example, mrCancel.
  void reject() override { done(escapeResult_); }

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    // Ctrl and Meta combinations go straight to QDialog. Plain keys and Alt or Shift combinations
    // are matched against the buttons' mnemonics.
    if (!(event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)))
      for (QPushButton* button : findChildren<QPushButton*>()) {
        const QKeySequence mnemonic = QKeySequence::mnemonic(button->text());
        // A caption without '&', such as "OK", gives an empty mnemonic and is skipped. For "&No",
        // the key is N. click() runs the same connection as a mouse press, so the dialog closes
        // with that button's result, or stays open for Help.
        if (!mnemonic.isEmpty() && mnemonic[0].key() == event->key()) return button->click();
      }
    QDialog::keyPressEvent(event);
  }

 private:
  int escapeResult_;
};

int ShowDialog(const MessageRequest& request) {
  // The escape result is fixed from the button set before any button exists.
  MessageDialog dialog(MessageEscapeResult(request.Buttons), DialogOwner());
  dialog.setObjectName("UzenetAblak");
  dialog.setWindowTitle(QString::fromStdString(request.Caption));
  auto* icon = new QLabel(&dialog);
  const int iconSize = dialog.style()->pixelMetric(QStyle::PM_MessageBoxIconSize);
  icon->setPixmap(dialog.style()->standardIcon(IconOf(request.Type)).pixmap(iconSize, iconSize));
  auto* text = new QLabel(LinesOf(request.Text), &dialog);
  text->setObjectName("Message");
  // Plain text, so '<' or '&' in the message shows literally instead of being read as markup.
  text->setTextFormat(Qt::PlainText);

  auto* buttonRow = new QHBoxLayout;
  buttonRow->addStretch();
  // One text per present button, in kButtons order, so next indexes it in step with the loop
  // below.
  const std::vector<std::string> texts = MessageButtonTexts(request.Buttons, request.Captions);
  std::size_t next = 0;
  for (const ButtonKind& kind : kButtons) {
    if (!(request.Buttons & kind.Button)) continue;
    auto* button = new QPushButton(QString::fromStdString(texts[next++]), &dialog);
    button->setObjectName(kind.Name);
    // next is 1 right after the first button is made. The first present kind in table order
    // therefore becomes the default that Enter presses, for example Yes in Yes|No|Cancel.
    if (next == 1) button->setDefault(true);
    const int result = kind.Result;
    // Help has no result of its own: it leaves the question open.
    if (result != mrNone)
      QObject::connect(button, &QPushButton::clicked, &dialog, [&dialog, result] { dialog.done(result); });
    buttonRow->addWidget(button);
  }
  buttonRow->addStretch();

  auto* body = new QHBoxLayout;
  body->addWidget(icon, 0, Qt::AlignTop);
  body->addWidget(text, 1);
  auto* layout = new QVBoxLayout(&dialog);
  layout->addLayout(body);
  layout->addLayout(buttonRow);
  // Sized by its text, not by the user; its caption is read whole.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  // Keeps the layout at least as wide as CaptionFitWidth gives for the title, even when the text
  // and buttons are narrower.
  layout->addStrut(CaptionFitWidth(dialog.windowTitle()));
  // Blocks until done() is called and returns the value passed to it.
  return dialog.exec();
}

}  // namespace

std::vector<std::string> MessageButtonTexts(MsgDlgButtons buttons, const std::vector<std::string>& captions) {
  std::vector<std::string> texts;
  for (const ButtonKind& kind : kButtons) {
    if (!(buttons & kind.Button)) continue;
    // texts.size() is the index of the current present button. For example, Yes|No with captions
    // {"Save"} gives {"Save", "&No"}.
    texts.push_back(texts.size() < captions.size() ? captions[texts.size()] : kind.StandardCaption);
  }
  return texts;
}

int MessageEscapeResult(MsgDlgButtons buttons) {
  // The checks run Cancel first, then No. Yes|No|Cancel gives mrCancel, Yes|No gives mrNo, and
  // Abort|Retry|Ignore falls through to mrOk even though no OK button is shown.
  if (buttons & mbCancel) return mrCancel;
  if (buttons & mbNo) return mrNo;
  return mrOk;
}

// Moved into the shared static. Passing an empty function brings the real dialog back.
void SetMessageDialogService(MessageDialogService service) { Service() = std::move(service); }

int UzenetAblak(const std::string& text, const std::string& caption, MsgDlgType type, MsgDlgButtons buttons,
                const std::vector<std::string>& captions) {
  const MessageRequest request{text, caption, type, buttons, captions};
  // A set service answers without any window being shown.
  if (Service()) return Service()(request);
  return ShowDialog(request);
}

/*
 * Stores a modal result on a control's dialog and ends a visible modal dialog with that result.
 * The click helper runs the button's work between the two steps, guarding the window with a
 * QPointer in case the work deletes it.
 */
#include "platform/ModalResult.h"

#include <QDialog>
#include <QPointer>

void SetFormModalResult(const QWidget* control, TModalResult result) {
  if (auto* dialog = qobject_cast<QDialog*>(control->window())) dialog->setResult(result);
}

void EndModalForm(QWidget* window) {
  auto* dialog = qobject_cast<QDialog*>(window);
  if (dialog && dialog->isModal() && dialog->isVisible() && dialog->result() != mrNone) dialog->done(dialog->result());
}

void ClickWithModalResult(QWidget& button, TModalResult result, const std::function<void()>& work) {
  const QPointer<QWidget> form = button.window();
  SetFormModalResult(&button, result);
  work();
  if (form) EndModalForm(form);
}

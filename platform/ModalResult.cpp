#include "platform/ModalResult.h"

#include <QDialog>

void SetFormModalResult(const QWidget* control, TModalResult result) {
  if (auto* dialog = qobject_cast<QDialog*>(control->window())) dialog->setResult(result);
}

void EndModalForm(QWidget* window) {
  auto* dialog = qobject_cast<QDialog*>(window);
  if (dialog && dialog->isModal() && dialog->isVisible() && dialog->result() != mrNone) dialog->done(dialog->result());
}

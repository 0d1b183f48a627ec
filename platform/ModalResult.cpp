#include "platform/ModalResult.h"

#include <QDialog>

void SetFormModalResult(const QWidget* control, TModalResult result) {
  auto* dialog = qobject_cast<QDialog*>(control->window());
  if (!dialog) return;
  if (result != mrNone && dialog->isModal()) {
    dialog->done(result);
  } else {
    dialog->setResult(result);
  }
}

#include "platform/OwnSettings.h"

// Qt marks every child of a disabled widget disabled too; only the widget's
// own setEnabled(false) forces it.
bool OwnEnabled(const QWidget& widget) { return !widget.testAttribute(Qt::WA_ForceDisabled); }

bool OwnVisible(const QWidget& widget) {
  return !(widget.testAttribute(Qt::WA_WState_ExplicitShowHide) && widget.testAttribute(Qt::WA_WState_Hidden));
}

void SetOwnVisible(QWidget& widget, bool visible) {
  if (visible != OwnVisible(widget)) widget.setVisible(visible);
}

/*
 * Watches every application event without consuming any, and on each context-menu request walks up
 * from the target widget to note the opener.
 */
#include "main/window/PopupOpener.h"

#include <QApplication>
#include <QEvent>
#include <QMenu>

#include "platform/Control.h"

PopupOpener::PopupOpener(QMenu& menu) : QObject(&menu), menu_(menu) { qApp->installEventFilter(this); }

bool PopupOpener::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::ContextMenu || !watched->isWidgetType()) return false;
  for (auto* widget = static_cast<QWidget*>(watched); widget; widget = widget->parentWidget()) {
    const auto* control = dynamic_cast<const Control*>(widget);
    // Widgets that are not controls, or controls without a popup, are passed over. The first
    // control with a popup ends the walk, and it sets the opener only when that popup is this
    // menu.
    if (!control || !control->PopupMenu()) continue;
    if (control->PopupMenu() == &menu_) opener_ = widget;
    break;
  }
  return false;
}

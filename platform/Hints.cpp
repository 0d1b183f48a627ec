/*
 * Decides whether hints show by combining an application-wide switch with a per-widget flag kept
 * in a dynamic property. A widget without the flag takes its parent's answer, up to its window.
 * Switching off also swallows Qt's own tool tip events through an application event filter that is
 * installed once.
 */
#include "platform/Hints.h"

#include <QApplication>
#include <QEvent>
#include <QToolTip>
#include <QVariant>

namespace {

bool& ApplicationSwitch() {
  static bool show = true;
  return show;
}

// Keeps the tool tips that Qt shows by itself away while the switch is off.
class ToolTipBlocker : public QObject {
 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    return event->type() == QEvent::ToolTip && !ApplicationSwitch();
  }
};

// The widget's setting through its parents, whatever the application's.
bool WindowShowHint(const QWidget* widget) {
  const QVariant own = widget->property(kShowHintProperty);
  if (own.isValid()) return own.toBool();
  const QWidget* parent = widget->isWindow() ? nullptr : widget->parentWidget();
  // A window never looks past itself, so a window without the flag answers false, and so does
  // every child of it without one.
  return parent && WindowShowHint(parent);
}

}  // namespace

bool ShowHint(const QWidget* widget) { return ApplicationSwitch() && WindowShowHint(widget); }

void SetShowHint(QWidget* widget, bool show) { widget->setProperty(kShowHintProperty, show); }

bool ParentShowHint(const QWidget* widget) { return !widget->property(kShowHintProperty).isValid(); }

void SetParentShowHint(QWidget* widget, bool follow) {
  if (follow) {
    widget->setProperty(kShowHintProperty, QVariant());
  } else {
    // Freezes the inherited answer.
    widget->setProperty(kShowHintProperty, WindowShowHint(widget));
  }
}

bool ApplicationShowHint() { return ApplicationSwitch(); }

void SetApplicationShowHint(bool show) {
  static ToolTipBlocker* blocker = nullptr;
  // Installed on the first call made once qApp exists; the static pointer keeps it to one filter,
  // owned by the application.
  if (!blocker && qApp) {
    blocker = new ToolTipBlocker;
    blocker->setParent(qApp);
    qApp->installEventFilter(blocker);
  }
  ApplicationSwitch() = show;
  if (!show) QToolTip::hideText();
}

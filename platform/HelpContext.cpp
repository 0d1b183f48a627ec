#include "platform/HelpContext.h"

#include <QTabWidget>
#include <QVariant>

namespace {

constexpr const char* kHelpContextProperty = "vexorHelpContext";

HelpContextHandler& Handler() {
  static HelpContextHandler handler;
  return handler;
}

}  // namespace

int HelpContext(const QWidget* widget) { return widget->property(kHelpContextProperty).toInt(); }

void SetHelpContext(QWidget* widget, int context) { widget->setProperty(kHelpContextProperty, context); }

namespace {

// A widget's own number; a page control without one has the number of the
// page in view, as its tabs hold the keyboard while the page shows.
int OwnHelpContext(const QWidget* widget) {
  if (const int context = HelpContext(widget)) return context;
  const auto* pages = qobject_cast<const QTabWidget*>(widget);
  return pages && pages->currentWidget() ? HelpContext(pages->currentWidget()) : 0;
}

}  // namespace

int HelpContextFor(const QWidget* widget) {
  for (const QWidget* w = widget; w; w = w->parentWidget()) {
    if (const int context = OwnHelpContext(w)) return context;
  }
  return 0;
}

void SetHelpContextHandler(HelpContextHandler handler) { Handler() = std::move(handler); }

bool ShowHelpContextFor(const QWidget* widget) { return ShowHelpContext(HelpContextFor(widget)); }

bool ShowHelpContext(int context, HelpAsker asker) {
  if (context == 0 || !Handler()) return false;
  Handler()(context, asker);
  return true;
}

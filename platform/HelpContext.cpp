#include "platform/HelpContext.h"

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

int HelpContextFor(const QWidget* widget) {
  for (const QWidget* w = widget; w; w = w->parentWidget()) {
    if (const int context = HelpContext(w)) return context;
  }
  return 0;
}

void SetHelpContextHandler(HelpContextHandler handler) { Handler() = std::move(handler); }

bool ShowHelpContextFor(const QWidget* widget) { return ShowHelpContext(widget ? HelpContextFor(widget) : 0); }

bool ShowHelpContext(int context, HelpAsker asker) {
  if (context == 0 || !Handler()) return false;
  Handler()(context, asker);
  return true;
}

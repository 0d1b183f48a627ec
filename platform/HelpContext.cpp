#include "platform/HelpContext.h"

#include <QFileDialog>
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

// The widget whose context F1 shows: the first with one from `widget` up.
const QWidget* HolderOfHelpContext(const QWidget* widget) {
  for (const QWidget* w = widget; w; w = w->parentWidget()) {
    if (HelpContext(w)) return w;
  }
  return nullptr;
}

}  // namespace

int HelpContextFor(const QWidget* widget) {
  const QWidget* holder = HolderOfHelpContext(widget);
  return holder ? HelpContext(holder) : 0;
}

void SetHelpContextHandler(HelpContextHandler handler) { Handler() = std::move(handler); }

bool ShowHelpContextFor(const QWidget* widget) {
  const QWidget* holder = HolderOfHelpContext(widget);
  if (!holder) return false;
  const bool fileDialog = qobject_cast<const QFileDialog*>(holder);
  return ShowHelpContext(HelpContext(holder), fileDialog ? HelpAsker::FileDialog : HelpAsker::Control);
}

bool ShowHelpContext(int context, HelpAsker asker) {
  if (context == 0 || !Handler()) return false;
  Handler()(context, asker);
  return true;
}

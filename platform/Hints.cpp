#include "platform/Hints.h"

#include <QVariant>

namespace {

constexpr const char* kShowHintProperty = "vexorShowHint";

}  // namespace

bool ShowHint(const QWidget* widget) {
  const QVariant own = widget->property(kShowHintProperty);
  if (own.isValid()) return own.toBool();
  const QWidget* parent = widget->isWindow() ? nullptr : widget->parentWidget();
  return parent && ShowHint(parent);
}

void SetShowHint(QWidget* widget, bool show) { widget->setProperty(kShowHintProperty, show); }

bool ParentShowHint(const QWidget* widget) { return !widget->property(kShowHintProperty).isValid(); }

void SetParentShowHint(QWidget* widget, bool follow) {
  if (follow) {
    widget->setProperty(kShowHintProperty, QVariant());
  } else {
    widget->setProperty(kShowHintProperty, ShowHint(widget));
  }
}

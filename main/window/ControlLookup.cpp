#include "main/window/ControlLookup.h"

#include <QApplication>
#include <QMenu>

#include <stdexcept>
#include <string>

namespace {

QString ToQString(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<int>(text.size())); }

// A window of its own inside the form (a dialog the form owns) is another
// form; the form's menus are its own.
bool OwnForm(const QObject& object) {
  const auto* widget = qobject_cast<const QWidget*>(&object);
  return !widget || !widget->isWindow() || qobject_cast<const QMenu*>(widget);
}

QObject* Descendant(const QObject& parent, const QString& name) {
  for (QObject* child : parent.children()) {
    if (!OwnForm(*child)) continue;
    if (child->objectName() == name) return child;
  }
  for (QObject* child : parent.children()) {
    if (!OwnForm(*child)) continue;
    if (QObject* found = Descendant(*child, name)) return found;
  }
  return nullptr;
}

QObject* ChildNamed(QWidget& form, const QString& name) {
  if (form.objectName() == name) return &form;
  return Descendant(form, name);
}

QWidget* FormNamed(const QString& name) {
  for (QWidget* window : QApplication::topLevelWidgets())
    if (window->objectName() == name) return window;
  return nullptr;
}

}  // namespace

QObject* TryFindControl(QWidget& mainWindow, std::string_view name) {
  const std::size_t dot = name.find('.');
  if (dot != std::string_view::npos) {
    QWidget* form = FormNamed(ToQString(name.substr(0, dot)));
    return form ? ChildNamed(*form, ToQString(name.substr(dot + 1))) : nullptr;
  }
  const QString control = ToQString(name);
  if (QObject* found = ChildNamed(mainWindow, control)) return found;
  QWidget* dialog = QApplication::activeModalWidget();
  return dialog && dialog != &mainWindow ? ChildNamed(*dialog, control) : nullptr;
}

QObject& FindControl(QWidget& mainWindow, std::string_view name) {
  if (QObject* found = TryFindControl(mainWindow, name)) return *found;
  throw std::invalid_argument("Control not found: " + std::string(name));
}

#include "main/window/ControlLookup.h"

#include <QApplication>

#include <stdexcept>
#include <string>

namespace {

QString ToQString(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<int>(text.size())); }

QObject* ChildNamed(QWidget& form, const QString& name) {
  if (form.objectName() == name) return &form;
  return form.findChild<QObject*>(name);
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

/*
 * Resolves control names to Qt objects. A dotted name goes to a top-level form by object name; any
 * other name is searched on the main window, skipping separate windows but not menus, and then on
 * the active modal dialog. At every level a parent's direct children are checked before any of
 * them is entered. ControlFinder remembers main-window hits through QPointer and rechecks them
 * before reuse.
 */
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
  // Non-widgets and child widgets belong to the form; a top-level widget belongs only when it is a
  // QMenu, since popup menus are windows in Qt.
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

// Whether the object is the form's own: the form itself or below it with
// no window of its own on the way.
bool InsideForm(const QWidget& form, const QObject& object) {
  // Walks up the parent chain; meeting a separate window before reaching the form means the object
  // is outside it.
  for (const QObject* at = &object; at; at = at->parent()) {
    if (at == &form) return true;
    if (!OwnForm(*at)) return false;
  }
  return false;
}

bool IsFormControlName(std::string_view name) { return name.find('.') != std::string_view::npos; }

QObject* FormControl(std::string_view name) {
  const std::size_t dot = name.find('.');
  QWidget* form = FormNamed(ToQString(name.substr(0, dot)));
  return form ? ChildNamed(*form, ToQString(name.substr(dot + 1))) : nullptr;
}

QObject* ModalDialogControl(QWidget& mainWindow, const QString& name) {
  QWidget* dialog = QApplication::activeModalWidget();
  // The main window as the modal widget is skipped, since it was searched already.
  return dialog && dialog != &mainWindow ? ChildNamed(*dialog, name) : nullptr;
}

QObject& Found(QObject* found, std::string_view name) {
  if (found) return *found;
  throw std::invalid_argument("Control not found: " + std::string(name));
}

}  // namespace

QObject* TryFindControl(QWidget& mainWindow, std::string_view name) {
  if (IsFormControlName(name)) return FormControl(name);
  const QString control = ToQString(name);
  if (QObject* found = ChildNamed(mainWindow, control)) return found;
  return ModalDialogControl(mainWindow, control);
}

QObject& FindControl(QWidget& mainWindow, std::string_view name) { return Found(TryFindControl(mainWindow, name), name); }

QObject& ControlFinder::Find(std::string_view name) {
  if (IsFormControlName(name)) return Found(FormControl(name), name);
  const QString control = ToQString(name);
  if (const auto known = known_.find(name); known != known_.end()) {
    QObject* object = known->second.data();
    // A remembered entry is reused only while the pointer lives, its name is unchanged and it
    // still sits inside the window; otherwise the full walk runs and replaces the entry.
    if (object && object->objectName() == control && InsideForm(mainWindow_, *object)) return *object;
  }
  if (QObject* own = ChildNamed(mainWindow_, control)) {
    known_.insert_or_assign(std::string(name), own);
    return *own;
  }
  // Dialog hits are not remembered, so each such lookup searches the modal dialog again.
  return Found(ModalDialogControl(mainWindow_, control), name);
}

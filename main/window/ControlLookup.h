#pragma once
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <map>
#include <string>
#include <string_view>

// The object a published control name means to the Host: an unprefixed
// name is looked up on the main window, then on the open modal dialog (the
// core reads some dialog controls so); a dialog the window owns is not
// part of the window; "f_Beallitas.cb_CsucsSzin" names a
// control of that form. An unknown name, or a form that is not there,
// raises std::invalid_argument naming it.
QObject& FindControl(QWidget& mainWindow, std::string_view name);

// The same without raising: nullptr when nothing has the name.
QObject* TryFindControl(QWidget& mainWindow, std::string_view name);

// FindControl for one main window that remembers where the window's own
// controls are: every command asks for dozens of them by name, and a walk
// over the window's thousand objects each time costs the open of a
// 100,000-face project a tenth of its time. A remembered control is used
// while it lives, keeps its name and stays inside the window (not inside a
// window of its own); anything else is looked up as FindControl does.
class ControlFinder {
 public:
  explicit ControlFinder(QWidget& mainWindow) : mainWindow_(mainWindow) {}
  QObject& Find(std::string_view name);

 private:
  QWidget& mainWindow_;
  std::map<std::string, QPointer<QObject>, std::less<>> known_;
};

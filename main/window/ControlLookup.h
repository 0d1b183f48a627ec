#pragma once
#include <QObject>
#include <QWidget>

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

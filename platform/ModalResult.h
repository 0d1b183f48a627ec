#pragma once
#include <QWidget>

#include <functional>

#include "platform/core/ModalResults.h"

// Gives the control's window the result when it is a dialog; other windows
// have none. Setting mrNone takes a result back.
void SetFormModalResult(const QWidget* control, TModalResult result);
// A dialog shown modally ends with its result unless that is mrNone. Runs
// after a command has been handled, so that the handler can still take
// the result back and keep the dialog open.
void EndModalForm(QWidget* window);

// The click of a button with a modal result: the dialog takes the result,
// the click's own work runs (it may take the result back, or free the
// button), then EndModalForm.
void ClickWithModalResult(QWidget& button, TModalResult result, const std::function<void()>& work);

#pragma once
#include <QWidget>

#include <functional>

// The answer a dialog ends with, as its buttons give it.
using TModalResult = int;
inline constexpr TModalResult mrNone = 0;
inline constexpr TModalResult mrOk = 1;
inline constexpr TModalResult mrCancel = 2;
inline constexpr TModalResult mrAbort = 3;
inline constexpr TModalResult mrRetry = 4;
inline constexpr TModalResult mrIgnore = 5;
inline constexpr TModalResult mrYes = 6;
inline constexpr TModalResult mrNo = 7;
inline constexpr TModalResult mrAll = 8;
inline constexpr TModalResult mrNoToAll = 9;
inline constexpr TModalResult mrYesToAll = 10;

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

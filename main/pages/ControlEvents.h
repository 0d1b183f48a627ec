#pragma once
#include <functional>

#include "platform/core/VirtualKeys.h"

class QWidget;
class Tf_Main;

// Events of Qt widgets that have no handler slot of their own, and the
// window's command wrapper for handlers that are not actions.

// Runs `handler` as one of the window's commands (silent abort caught, the
// test state reported).
void RunAsCommand(Tf_Main& window, const std::function<void()>& handler);

// A key pressed on the control, before the control sees it; the handler
// returns true when it took the key.
void OnKeyDown(QWidget& control, std::function<bool(int key, TShiftState shift)> handler);
// The control took the focus.
void OnFocusIn(QWidget& control, std::function<void()> handler);
// The control was shown (a page coming to the front).
void OnShow(QWidget& control, std::function<void()> handler);

// Ctrl held without Shift and Alt.
inline bool CtrlAlone(TShiftState shift) { return (shift & (ssShift | ssAlt | ssCtrl)) == ssCtrl; }

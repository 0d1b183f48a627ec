#pragma once
#include <QWidget>

// How a form's window is framed: not at all, by a fixed or a sizeable
// border, by a fixed dialog border, or as a tool window with a small
// caption, fixed or sizeable.
enum TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };

// Frames the window: its kind and frame, and whether the user may resize
// it (a fixed border keeps the present size). The caption's buttons stay as
// the window's hints have them. Meant for a hidden window: Qt hides a shown
// one to frame it anew.
void SetFormBorderStyle(QWidget& form, TFormBorderStyle style);

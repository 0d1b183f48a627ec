#pragma once
#include <QWidget>

#include "platform/core/BorderStyles.h"

// Frames the window: its kind and frame, and whether the user may resize
// it (a fixed border keeps the present size). The caption's buttons stay as
// the window's hints have them, but a dialog has no minimise or maximise
// button. Meant for a hidden window: Qt hides a shown
// one to frame it anew.
void SetFormBorderStyle(QWidget& form, TFormBorderStyle style);

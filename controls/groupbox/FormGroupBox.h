#pragma once
#include <QRect>
#include <QString>
#include <QWidget>

#include "controls/groupbox/GroupBox.h"

// The settings every group box of the program's windows and dialogs has:
// the caption centred in a sunken-raised caption frame, the frame itself a
// space, the window's face colour, and no collapsing (a click on a caption
// must not hide the controls under it).
void ApplyFormLook(TVcgGroupBox& box);

// A group box with that look, named and placed; `name` may be null for a
// box nothing looks up.
TVcgGroupBox* MakeFormGroupBox(QWidget* parent, const char* name, const QRect& geometry, const QString& caption);

#pragma once
#include <QLabel>
#include <QMenu>
#include <QRect>
#include <QWidget>

#include "controls/buttons/OfficeColorButton.h"
#include "controls/flat/FloatEdit.h"
#include "controls/flat/SpinEdit.h"
#include "controls/xp/XPButton.h"
#include "controls/xp/XPCheckbox.h"
#include "platform/core/Colors.h"
#include "controls/forms/FormControls.h"
#include "platform/CommandWrapper.h"

// Builders of the construction dialogs' controls: each named and placed as
// the form has it.

QLabel* Caption(QWidget* parent, const QRect& geometry, const char* text);
TVcXPButton* Button(QWidget* parent, const char* name, const QRect& geometry, const char* caption,
                    const char* hint);
TVcXPCheckbox* CheckBox(QWidget* parent, const char* name, const QRect& geometry, const char* caption,
                        bool checked);
TVcOfficeColorButton* ColorButton(QWidget* parent, const char* name, const QRect& geometry, TColor color);

// A number edit within its range, with `decimals` decimals, showing `value`.
TflFlatFloatEdit* FloatEdit(QWidget* parent, const char* name, const QRect& geometry, double minValue,
                            double maxValue, int decimals, double value);
// The same with up and down buttons stepping by `increment`; the step-size
// menu, when there is one, is its popup menu.
TflFlatFloatSpinEdit* FloatSpinEdit(QWidget* parent, const char* name, const QRect& geometry, double minValue,
                                    double maxValue, int decimals, double increment, double value,
                                    QMenu* stepMenu);
TflFlatSpinEdit* SpinEdit(QWidget* parent, const char* name, const QRect& geometry, int minValue, int maxValue,
                          int value);

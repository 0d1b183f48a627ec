#pragma once
#include <QDialog>
#include <QRect>
#include <QSize>
#include <QString>
#include <QWidget>

#include <string_view>

#include "controls/buttons/OfficeColorButton.h"
#include "controls/label/Label.h"
#include "controls/xp/XPButton.h"
#include "controls/xp/XPCheckbox.h"

// The building blocks the file dialogs share: every child gets its name
// (the one the rest of the program and the tests find it by) and its place.

template <class W>
W* Placed(W* widget, const char* name, const QRect& geometry) {
  widget->setObjectName(name);
  widget->setGeometry(geometry);
  return widget;
}

TVcLabel* MakeLabel(QWidget* parent, const char* name, const QPoint& topLeft, const QString& caption);
TVcXPButton* MakeButton(QWidget* parent, const char* name, const QRect& geometry, const QString& caption,
                        const QString& hint = {});
// A colour button showing `color` selected.
TVcOfficeColorButton* MakeColorButton(QWidget* parent, const char* name, const QRect& geometry, TColor color);
TVcXPCheckbox* MakeCheckBox(QWidget* parent, const char* name, const QRect& geometry, const QString& caption,
                            bool checked);

// The core's UTF-8 texts on the dialogs.
inline QString Utf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A dialog of a fixed client size, centred on the desktop, with its help
// context and hints shown; it frees itself when closed.
void SetUpDialog(QDialog& dialog, const char* name, const QString& caption, QSize clientSize, int helpContext);

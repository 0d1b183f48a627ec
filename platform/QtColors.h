#pragma once
#include <QColor>
#include <QPalette>

#include "platform/core/Colors.h"

// Colour values between the class library's TColor and Qt.

// System colours are resolved through the classic table; clNone gives a
// fully transparent colour.
QColor ToQColor(TColor c);
TColor ToTColor(const QColor& c);

// The palette made of the classic system colours, so that Qt's own widgets
// and the themed drawing use the same colours as the painted controls.
QPalette ClassicPalette();

#pragma once
#include <QFont>

#include "platform/core/FontStyles.h"

// Font styles between the class library's style set and Qt's font.
TFontStyles FontStylesOf(const QFont& font);
// Bold, italic, underline and strike-out set exactly as the set says.
void SetFontStyles(QFont& font, TFontStyles styles);

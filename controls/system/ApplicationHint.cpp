/*
 * Reads and writes the tool-tip background in Qt's application-wide tool-tip palette; later tool
 * tips use it.
 */
#include "controls/system/ApplicationHint.h"

#include <QToolTip>

#include "platform/QtColors.h"

TColor ApplicationHintColor() { return ToTColor(QToolTip::palette().color(QPalette::ToolTipBase)); }

void SetApplicationHintColor(TColor color) {
  QPalette palette = QToolTip::palette();
  palette.setColor(QPalette::ToolTipBase, ToQColor(color));
  QToolTip::setPalette(palette);
}

#include "main/window/ProgramLook.h"

#include <QApplication>
#include <QFont>

#include "platform/QtColors.h"

void ApplyProgramLook() {
  QApplication::setStyle("Fusion");
  QApplication::setPalette(ClassicPalette());
  // Every dialog places its controls in pixels; a desktop font of another
  // size would clip captions and the tables' numbers.
  QFont font("DejaVu Sans");
  font.setPixelSize(11);
  QApplication::setFont(font);
}

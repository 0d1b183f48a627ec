#include "main/window/ProgramLook.h"

#include <QApplication>

#include "platform/QtColors.h"

void ApplyProgramLook() {
  QApplication::setStyle("Fusion");
  QApplication::setPalette(ClassicPalette());
}

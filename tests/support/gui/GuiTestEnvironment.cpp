/*
 * Pins the font, style, palette, decimal separator, theme switch and error reporting for GUI
 * tests, so that their output is the same on every machine. TestFont reuses the font family that
 * PinGuiTestEnvironment loads.
 */
#include <QApplication>
#include <QFontDatabase>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "platform/CommandWrapper.h"
#include "platform/QtColors.h"
#include "platform/ThemeServices.h"
#include "platform/core/NumberText.h"
#include "tests/support/gui/GuiTestEnvironment.h"

namespace {

constexpr const char* kFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr int kFontPixelSize = 11;

// A function-local static holds the family loaded by PinGuiTestEnvironment; until then it is empty
// and TestFont names no family.
QString& FontFamily() {
  static QString family;
  return family;
}

}  // namespace

void PinGuiTestEnvironment() {
  const int id = QFontDatabase::addApplicationFont(kFontFile);
  // A missing font ends the whole run rather than failing one test, since every picture and text
  // size would otherwise depend on the machine's default font.
  if (id < 0) {
    std::fprintf(stderr, "The test font %s is missing (package fonts-dejavu-core).\n", kFontFile);
    std::exit(EXIT_FAILURE);
  }
  // value(0) gives an empty string if the font file declares no family.
  FontFamily() = QFontDatabase::applicationFontFamilies(id).value(0);
  QApplication::setFont(TestFont());
  QApplication::setStyle("Fusion");
  QApplication::setPalette(ClassicPalette());
  SetDecimalSeparator(kTestDecimalSeparator);
  ThemeServices::SetThemesEnabled(true);
  // An exception that reaches the event loop is a test failure, never a
  // modal box that would stop the run.
  SetErrorReporter([](const std::string& message) { ADD_FAILURE() << "Error reported: " << message; });
}

QFont TestFont() {
  QFont font(FontFamily());
  font.setPixelSize(kFontPixelSize);
  font.setStyleStrategy(QFont::NoAntialias);
  return font;
}


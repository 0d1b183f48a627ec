/*
 * Reports whether themes are enabled; any exception becomes ThemeError.
 */
#include "gridview/painting/ThemesSupport.h"

bool ThemesAvailable() {
  try {
    return ThemeServices::ThemesEnabled();
  } catch (...) {
    throw ThemeError();
  }
}

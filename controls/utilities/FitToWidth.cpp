/*
 * Adapts the string-based fitting functions to QString and QFont: converts to a UTF-16 std string,
 * measures with the font's metrics, and converts back.
 */
#include "controls/utilities/FitToWidth.h"

#include "controls/core/utilities/TextFitting.h"
#include "platform/Canvas.h"

QString FitPathToWidth(const QString& path, const QFont& font, int maxWidth) {
  return QString::fromStdU16String(FitPathToWidth(path.toStdU16String(), maxWidth, MetricsOf(font)));
}

QString FitTextToWidth(const QString& text, const QFont& font, int maxWidth) {
  return QString::fromStdU16String(FitTextToWidth(text.toStdU16String(), maxWidth, MetricsOf(font)));
}

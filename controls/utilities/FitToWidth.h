#pragma once
#include <QFont>
#include <QString>

// The text fitting of TextFitting.h, measured in a font.
QString FitPathToWidth(const QString& path, const QFont& font, int maxWidth);
QString FitTextToWidth(const QString& text, const QFont& font, int maxWidth);

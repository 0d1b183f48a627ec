#pragma once
#include <QString>

// Equal texts but for letter case.
inline bool AnsiTextEquals(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

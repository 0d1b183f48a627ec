/*
 * Converts between the bar-separated filter text and Qt's name-filter strings, and maps 1-based
 * filter indexes onto that list.
 */
#include "platform/FileFilters.h"

QStringList NameFiltersFromFilter(const QString& filter) {
  const QStringList parts = filter.split('|');
  QStringList result;
  // Steps over description/pattern pairs; an odd last part has no patterns and is skipped.
  // "Text|*.txt; *.log" gives "Text (*.txt *.log)".
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QStringList patterns;
    for (const QString& pattern : parts[i + 1].split(';')) {
      if (!pattern.trimmed().isEmpty()) patterns << pattern.trimmed();
    }
    const QString description = parts[i].trimmed();
    const QString list = "(" + patterns.join(' ') + ")";
    result << (description.endsWith(list) ? description : description + " " + list);
  }
  return result;
}

QString NameFilterAt(const QStringList& nameFilters, int filterIndex) {
  if (nameFilters.isEmpty()) return {};
  if (filterIndex < 1 || filterIndex > nameFilters.size()) return nameFilters.front();
  return nameFilters[filterIndex - 1];
}

int FilterIndexOf(const QStringList& nameFilters, const QString& nameFilter) {
  // indexOf returns -1 for a missing filter, which becomes index 0.
  return static_cast<int>(nameFilters.indexOf(nameFilter)) + 1;
}

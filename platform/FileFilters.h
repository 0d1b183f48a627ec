#pragma once
#include <QString>
#include <QStringList>

// File-dialog filters written as "Description|*.a;*.b|Other|*.c" in Qt's
// name-filter form "Description (*.a *.b)". A description that already ends
// with its patterns in parentheses is kept as it is. A description without
// patterns at the end of the text is dropped.
QStringList NameFiltersFromFilter(const QString& filter);

// Filter indexes count from 1. An index outside the list selects the first
// filter; a name filter not in the list has index 0.
QString NameFilterAt(const QStringList& nameFilters, int filterIndex);
int FilterIndexOf(const QStringList& nameFilters, const QString& nameFilter);

#pragma once
#include <QString>
#include <QStringList>

class TCustomColumn;
class TCustomGridView;

// Column widths that let a header and a typical cell text be read whole
// in the grid's fonts, whatever the desktop's font makes of them.

// The least width at which the column shows its header caption and the
// text (as the column formats it) whole.
int FittingWidth(const TCustomGridView& grid, const TCustomColumn& column, const QString& typicalText);

// Each column, by creation index, becomes its own least width: at least as
// wide as it is now and as its header and its typical text (one per
// column; an empty or missing one counts the header alone) need. The last
// column on the right then stretches over the width the others leave.
void FitColumns(TCustomGridView& grid, const QStringList& typicalTexts);

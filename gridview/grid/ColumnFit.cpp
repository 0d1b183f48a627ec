/*
 * Measures, in each column's own font, the width its header caption and a formatted typical text
 * need. It raises each column's minimum width to that need or to its current width, whichever is
 * larger.
 */
#include "gridview/grid/ColumnFit.h"

#include <QFontMetrics>

#include <algorithm>

#include "gridview/columns/Columns.h"
#include "gridview/grid/CustomGridView.h"

namespace {

// Room right of a header caption, so that it never touches the separator.
constexpr int kHeaderTextMargin = 2;

}  // namespace

int FittingWidth(const TCustomGridView& grid, const TCustomColumn& column, const QString& typicalText) {
  const QFontMetrics metrics(column.Font());
  // The header needs its caption's start plus the caption's advance plus 2 pixels. An empty
  // typical text adds nothing, so then the header alone counts.
  const int header = grid.HeaderCaptionLeft(column) + metrics.horizontalAdvance(column.Header().Caption()) +
                     kHeaderTextMargin;
  const int cell = typicalText.isEmpty()
                       ? 0
                       : metrics.horizontalAdvance(column.FormatText(typicalText)) + TCustomGridView::kCellTextMargin;
  return std::max(header, cell);
}

void FitColumns(TCustomGridView& grid, const QStringList& typicalTexts) {
  TColumns& columns = grid.Columns();
  for (int i = 0; i < columns.Count(); ++i) {
    TCustomColumn& column = columns.Items(i);
    const QString typical = i < typicalTexts.size() ? typicalTexts[i] : QString();
    column.SetMinWidth(std::max(column.Width(), FittingWidth(grid, column, typical)));
  }
  if (columns.Count() > 0) {
    // The last column by position, not by creation index, gets coAutoSize.
    TCustomColumn& last = columns.ByPosition(columns.Count() - 1);
    last.SetOptions(last.Options() | coAutoSize);
  }
}

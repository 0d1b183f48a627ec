#pragma once
#include <QRegion>

#include <memory>
#include <vector>

#include "gridview/view/GridView.h"

// A grid view that records every region it asks to repaint.
class RecordingGrid : public TGridView {
 public:
  std::vector<QRegion> invalidated;

  // Requests that repaint the whole data area: the table repaints.
  int WholeRepaints() const {
    const TRect data = Geometry().DataArea();
    const QRect area(data.Left, data.Top, data.Width(), data.Height());
    int count = 0;
    for (const QRegion& region : invalidated) count += (QRegion(area) - region).isEmpty() ? 1 : 0;
    return count;
  }

 protected:
  void InvalidateRegion(const QRegion& region) override {
    invalidated.push_back(region);
    TGridView::InvalidateRegion(region);
  }
};

// A column whose rows hold cells of the kind, with a default text.
inline TCustomColumn& AddColumn(TGridView& grid, TCellKind kind, const QString& defaultValue = {}) {
  auto column = std::make_unique<TCustomColumn>();
  column->SetCellKind(kind);
  column->SetColor(clWindow);
  column->SetDefaultValue(defaultValue);
  return grid.Columns().Add(std::move(column));
}

#pragma once
#include "gridview/columns/Column.h"
#include "gridview/columns/ColumnElements.h"
#include "gridview/core/TagMarkup.h"

// A column of text with markup tags (bold, italic, underlined, links, font
// changes and line breaks), drawn as the tags say; it cannot be edited.
class THtmlColumn : public TCustomColumn {
 protected:
  std::unique_ptr<TColumnDisplay> CreateDisplay() override;
};

// Draws the cell's markup. The tags' nesting counts go on from cell to
// cell, as the markup defines; the canvas's font is the cell's again after
// each, so a tag left open does not change how the next cell is drawn
// until a tag is met there.
class THtmlColumnDisplay : public TColumnDisplay {
 public:
  using TColumnDisplay::TColumnDisplay;
  void Draw() override;

  const MarkupCounters& Counters() const { return counters_; }

 private:
  MarkupCounters counters_;
};

#pragma once
#include <QImage>

#include "gridview/columns/Column.h"
#include "gridview/columns/ColumnElements.h"

// A column of whole numbers shown as a rating: Max glyphs in a row, the
// first `value` of them Glyph and the rest EmptyGlyph.
class TRateColumn : public TCustomColumn {
 public:
  TRateColumn();

  void Assign(const TCustomColumn& source) override;

  const QImage& EmptyGlyph() const { return emptyGlyph_; }
  void SetEmptyGlyph(const QImage& glyph) { emptyGlyph_ = glyph; }
  const QImage& Glyph() const { return glyph_; }
  void SetGlyph(const QImage& glyph) { glyph_ = glyph; }
  // A value of 0 shows nothing.
  bool HideWhenEmpty() const { return hideWhenEmpty_; }
  void SetHideWhenEmpty(bool hide);
  int Max() const { return max_; }
  void SetMax(int max);
  // Each glyph's bottom-left pixel colour is left out.
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool transparent);

 protected:
  std::unique_ptr<TColumnDisplay> CreateDisplay() override;

 private:
  QImage emptyGlyph_;
  QImage glyph_;
  int max_ = 5;
  bool hideWhenEmpty_ = false;
  bool transparent_ = false;
};

// The glyphs side by side as one block, placed by the column's alignments.
class TRateColumnDisplay : public TColumnDisplay {
 public:
  using TColumnDisplay::TColumnDisplay;
  void Draw() override;
};

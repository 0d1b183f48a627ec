/*
 * Draws an integer cell as Max glyphs in a row, where places up to the value use Glyph and the
 * rest use EmptyGlyph. The block's size is measured first so that PlaceBox can align it as a
 * whole. The glyphs are then drawn left to right from that corner.
 */
#include "gridview/columns/RateColumn.h"

#include <algorithm>
#include <optional>

#include "gridview/core/CalcProvider.h"
#include "gridview/painting/DrawProvider.h"
#include "platform/QtColors.h"

TRateColumn::TRateColumn() {
  SetCellKind(TCellKind::Integer);
  SetSortType(stNumeric);
  SetDefaultValue(QStringLiteral("0"));
}

void TRateColumn::Assign(const TCustomColumn& source) {
  TCustomColumn::Assign(source);
  const auto* rate = dynamic_cast<const TRateColumn*>(&source);
  if (!rate) return;
  SetEmptyGlyph(rate->emptyGlyph_);
  SetGlyph(rate->glyph_);
  SetMax(rate->max_);
  SetTransparent(rate->transparent_);
}

void TRateColumn::SetHideWhenEmpty(bool hide) {
  if (hide == hideWhenEmpty_) return;
  hideWhenEmpty_ = hide;
  RepaintCells();
}

void TRateColumn::SetMax(int max) {
  if (max == max_) return;
  max_ = max;
  RepaintCells();
}

void TRateColumn::SetTransparent(bool transparent) {
  if (transparent == transparent_) return;
  transparent_ = transparent;
  RepaintCells();
}

std::unique_ptr<TColumnDisplay> TRateColumn::CreateDisplay() { return std::make_unique<TRateColumnDisplay>(*this); }

void TRateColumnDisplay::Draw() {
  const auto& column = static_cast<const TRateColumn&>(Column());
  if (IntegerValue == 0 && column.HideWhenEmpty()) return;
  const auto glyphAt = [&](int place) -> const QImage& {
    return place <= IntegerValue ? column.Glyph() : column.EmptyGlyph();
  };
  int width = 0;
  int height = 0;
  // The width is the sum of the glyph widths and the height is the tallest glyph. For example,
  // value 3 with Max 5 adds three Glyph widths and two EmptyGlyph widths.
  for (int place = 1; place <= column.Max(); ++place) {
    width += glyphAt(place).width();
    height = std::max(height, glyphAt(place).height());
  }
  const TPoint at =
      TCalcProvider::PlaceBox(width, height, column.VerticalAlignment(), column.Alignment(), CellRect, 0);
  int x = at.X;
  for (int place = 1; place <= column.Max(); ++place) {
    const QImage& glyph = glyphAt(place);
    // A null glyph is skipped; it was measured as 0 wide, so it takes up no room in the row.
    if (glyph.isNull()) continue;
    std::optional<TColor> transparent;
    // The colour left out is each glyph's own bottom-left pixel, read afresh for every place.
    if (column.Transparent()) transparent = ToTColor(glyph.pixelColor(0, glyph.height() - 1));
    TDrawProvider::DrawGraphic(Target(), x, at.Y, glyph, transparent);
    x += glyph.width();
  }
}

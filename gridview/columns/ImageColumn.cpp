/*
 * Shows an integer cell as the image of that index in the column's image list, placed by the
 * column's alignments with no margin. Transparent picks drawing through the list or drawing the
 * bare image. Assign takes only the list pointer from another image column.
 */
#include "gridview/columns/ImageColumn.h"

#include "gridview/core/CalcProvider.h"

TImageColumn::TImageColumn() {
  SetCellKind(TCellKind::Integer);
  SetSortType(stNumeric);
  SetDefaultValue(QStringLiteral("0"));
}

void TImageColumn::Assign(const TCustomColumn& source) {
  TCustomColumn::Assign(source);
  if (const auto* image = dynamic_cast<const TImageColumn*>(&source)) SetImages(image->images_);
}

std::unique_ptr<TColumnDisplay> TImageColumn::CreateDisplay() {
  return std::make_unique<TImageColumnDisplay>(*this);
}

void TImageColumnDisplay::Draw() {
  const auto& column = static_cast<const TImageColumn&>(Column());
  const ImageList* images = column.Images();
  // Nothing is drawn without a list, or for an index outside 0..Count-1; for example, value 3 with
  // a three-image list draws nothing.
  if (!images || IntegerValue < 0 || IntegerValue >= images->Count()) return;
  const TPoint at = TCalcProvider::PlaceBox(images->Width(), images->Height(), column.VerticalAlignment(),
                                            column.Alignment(), CellRect, 0);
  if (column.Transparent()) {
    images->Draw(Target(), at.X, at.Y, IntegerValue);
  } else {
    Target().Draw(at.X, at.Y, images->Image(IntegerValue));
  }
}

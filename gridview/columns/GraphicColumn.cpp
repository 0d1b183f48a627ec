/*
 * Draws a picture cell: BorderWidth one-pixel rings around the area left inside Margin, then the
 * cell's QImage fitted into that area by FitPicture. Each setter repaints the cells only when its
 * value really changes.
 */
#include "gridview/columns/GraphicColumn.h"

#include <QImage>

#include "gridview/core/PictureFit.h"

void TGraphicColumn::SetBorderWidth(int width) {
  if (width == borderWidth_) return;
  borderWidth_ = width;
  RepaintCells();
}

void TGraphicColumn::SetMargin(int margin) {
  if (margin == margin_) return;
  margin_ = margin;
  RepaintCells();
}

void TGraphicColumn::SetStretch(bool stretch) {
  if (stretch == stretch_) return;
  stretch_ = stretch;
  RepaintCells();
}

std::unique_ptr<TColumnDisplay> TGraphicColumn::CreateDisplay() {
  return std::make_unique<TGraphicColumnDisplay>(*this);
}

void TGraphicColumnDisplay::Draw() {
  const auto& column = static_cast<const TGraphicColumn&>(Column());
  Canvas& canvas = Target();
  const TRect area = InflateRect(CellRect, -column.Margin(), -column.Margin());
  canvas.Brush.Color = Selected ? HighlightTextColor : clBtnFace;
  canvas.Brush.Style = bsSolid;
  // Ring 1 lies one pixel outside the margin area, so with margin 4 and border width 1 the frame
  // sits 3 pixels inside the cell. A width of 0 draws no frame.
  for (int ring = 1; ring <= column.BorderWidth(); ++ring) canvas.FrameRect(InflateRect(area, ring, ring));
  const auto* picture = static_cast<const QImage*>(DataValue);
  if (!picture || picture->isNull()) return;
  canvas.StretchDraw(FitPicture(area, picture->width(), picture->height(), column.Strecht()), *picture);
}

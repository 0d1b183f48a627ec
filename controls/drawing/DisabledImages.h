#pragma once
#include <QImage>

#include "platform/Canvas.h"
#include "platform/ImageList.h"

// Glyph pictures for disabled buttons and menu items, and glyph strips.

// A picture of the same size on clBtnFace (or the given background): the
// glyph's pixels (those that differ from the transparent colour) embossed,
// in clBtnHighlight one pixel right and down and in clBtnShadow in place.
QImage DisabledBitmap(const QImage& glyph, TColor transparent, TColor background = clBtnFace);

// The mask of the list's image at (x, y) in the shadow colour, first in the
// highlight colour one pixel right and down when `highlight` is set. An
// index outside the list draws nothing.
void DrawDisabledImage(const ImageList& images, Canvas& canvas, int x, int y, int index, bool highlight,
                       TColor shadowColor, TColor highlightColor);

// Cell `index` of a picture made of columns x rows equal cells, counted
// along the rows (counts below 1 count as 1, an index below 0 as 0).
QImage BitmapCell(const QImage& source, int columns, int rows, int index);

#pragma once
#include <QImage>

#include "platform/ImageList.h"

// The pictures on the buttons of the edits: the default images of the file
// and folder edits (a classic and a themed look each), the ellipsis and the
// drop-down arrow.

// One list of 14 x 12 images shared by every edit; made on first use.
ImageList& DefaultEditImages();

enum class DefaultEditGlyph { File, Folder };
// The glyph's index in DefaultEditImages for the present look (themes on
// or off); each look is put in the list once.
int DefaultEditImageIndex(DefaultEditGlyph glyph);

// Three black dots on white (EllipsisGlyphFor), for a button that wide.
QImage EllipsisBitmap(int buttonWidth);
// A small black triangle pointing down, on white.
QImage DropDownArrowBitmap();

#pragma once
#include <QIcon>

#include "platform/ImageList.h"

// An icon of a list image for Qt's buttons: the image itself, and for the
// disabled look the same index of the disabled list, or else the image
// embossed. A null icon for an index outside the list.
QIcon ImageListIcon(const ImageList& images, const ImageList* disabledImages, int index);

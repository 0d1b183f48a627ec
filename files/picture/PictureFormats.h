#pragma once
#include <string>

#include "files/picture/PictureImage.h"

// The bytes of a picture file in each format of the picture export. Each
// raises PictureError when the picture does not fit the format.

// Windows bitmap: 32 bits per pixel, rows bottom-up.
std::string BmpBytes(const PictureImage& image);
// Colour JPEG at quality 75.
std::string JpegBytes(const PictureImage& image);
// Enhanced metafile holding the picture as one bitmap record at (0, 0).
std::string EmfBytes(const PictureImage& image);
// Windows 3.1 metafile (with its placeable header) holding the picture as
// one bitmap record at (0, 0); its coordinates are 16-bit.
std::string WmfBytes(const PictureImage& image);

#pragma once
#include <cstddef>
#include <string>
#include <string_view>

#include "scene/base/EngineErrors.h"
#include "scene/base/RasterImage.h"

// Device-independent bitmap files, the picture format the engine reads and
// writes itself (texture pictures in streams, cube-map files, ".bmp").

// Bytes that are not a bitmap the engine can read. A reader's error: it ends
// the stream that holds the bitmap.
struct EInvalidGraphic : EReadError {
  using EReadError::EReadError;
};

// The picture at the start of `bytes`: uncompressed 1, 4 and 8 bits per
// pixel with a palette, 16 and 32 bits with or without colour masks, 24
// bits; rows bottom-up or top-down. Uncompressed 32-bit pictures keep their
// alpha, and so do masked ones with an alpha mask.
// Everything is checked against the bytes there before anything is
// allocated; EInvalidGraphic "Invalid bitmap: <reason>" otherwise.
TRasterImage DecodeBitmapFile(std::string_view bytes);

// The length the file header at the start of `bytes` declares, for
// bitmaps stored one after another; EInvalidGraphic when it does not fit.
std::size_t BitmapFileLength(std::string_view bytes);

// A file of 24 bits per pixel, or 32 when the picture has alpha; rows
// bottom-up, 96 dpi.
std::string EncodeBitmapFile(const TRasterImage& image);

#include "scene/platform/JpegPicture.h"

#include <jpeglib.h>
#include <jerror.h>

#include <csetjmp>
#include <string>

#include "platform/core/JpegErrors.h"
#include "scene/base/EngineErrors.h"

namespace {

// Decodes into `picture`, which the caller owns, so that the jump out of
// libjpeg skips no destructor in this frame. False with `errors.message`
// set when libjpeg fails.
bool Decompress(std::string_view bytes, JpegErrorManager& errors, QImage& picture) {
  jpeg_decompress_struct info;
  info.err = JpegErrors(errors);
  if (setjmp(errors.jump) != 0) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<unsigned long>(bytes.size()));
  jpeg_read_header(&info, TRUE);
  info.out_color_space = JCS_RGB;
  jpeg_start_decompress(&info);
  picture = QImage(static_cast<int>(info.output_width), static_cast<int>(info.output_height), QImage::Format_RGB888);
  if (picture.isNull()) ERREXIT(&info, JERR_OUT_OF_MEMORY);
  while (info.output_scanline < info.output_height) {
    JSAMPROW row = picture.scanLine(static_cast<int>(info.output_scanline));
    jpeg_read_scanlines(&info, &row, 1);
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return true;
}

}  // namespace

QImage DecodeJpeg(std::string_view bytes) {
  JpegErrorManager errors{};
  QImage picture;
  if (!Decompress(bytes, errors, picture)) throw EEngineError(std::string("JPEG error: ") + errors.message);
  return picture;
}

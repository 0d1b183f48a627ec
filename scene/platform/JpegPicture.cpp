#include "scene/platform/JpegPicture.h"

#include <jerror.h>
#include <jpeglib.h>

#include <csetjmp>
#include <cstdio>
#include <string>

#include "scene/base/EngineErrors.h"

namespace {

// libjpeg reports errors through a callback that must not return; it jumps
// back to the decoding routine.
struct ErrorManager {
  jpeg_error_mgr base;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
};

void OnError(j_common_ptr info) {
  auto* errors = reinterpret_cast<ErrorManager*>(info->err);
  (*info->err->format_message)(info, errors->message);
  std::longjmp(errors->jump, 1);
}

// Decodes into `picture`, which the caller owns, so that the jump out of
// libjpeg skips no destructor in this frame. False with `errors.message`
// set when libjpeg fails.
bool Decompress(std::string_view bytes, ErrorManager& errors, QImage& picture) {
  jpeg_decompress_struct info;
  info.err = jpeg_std_error(&errors.base);
  errors.base.error_exit = OnError;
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
  ErrorManager errors{};
  QImage picture;
  if (!Decompress(bytes, errors, picture)) throw EEngineError(std::string("JPEG error: ") + errors.message);
  return picture;
}

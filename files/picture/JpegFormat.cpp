/*
 * Encodes a checked picture as a quality-75 JPEG through libjpeg and collects the output in a
 * malloc'd block that doubles as it fills. JpegBytes packs the pixels into RGB rows and Compress
 * drives libjpeg with the Destination callbacks. JpegBytes then copies out the written bytes and
 * frees the block whether or not compression succeeded, and turns a failure into PictureError.
 */
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <jpeglib.h>
#include <jerror.h>

#include "files/picture/PictureFormats.h"
#include "platform/core/JpegErrors.h"

namespace {

constexpr int kQuality = 75;
constexpr std::size_t kFirstBlock = 1 << 16;

// A growing malloc'd buffer that stays ours whatever libjpeg does.
struct Destination {
  // Must stay the first member: libjpeg hands the callbacks only a pointer to it, and they cast
  // that pointer back to the whole Destination.
  jpeg_destination_mgr base;
  unsigned char* data;
  std::size_t capacity;
};

void InitDestination(j_compress_ptr info) {
  auto* dest = reinterpret_cast<Destination*>(info->dest);
  dest->data = static_cast<unsigned char*>(std::malloc(kFirstBlock));
  if (dest->data == nullptr) ERREXIT(info, JERR_OUT_OF_MEMORY);
  dest->capacity = kFirstBlock;
  dest->base.next_output_byte = dest->data;
  dest->base.free_in_buffer = dest->capacity;
}

boolean GrowDestination(j_compress_ptr info) {
  auto* dest = reinterpret_cast<Destination*>(info->dest);
  // libjpeg calls this when the buffer is full, so the new space starts at the old capacity. For
  // example, 65536 becomes 131072, and writing resumes at offset 65536 with 65536 bytes free. If
  // realloc fails, the old block stays in data and JpegBytes frees it.
  auto* grown = static_cast<unsigned char*>(std::realloc(dest->data, dest->capacity * 2));
  if (grown == nullptr) ERREXIT(info, JERR_OUT_OF_MEMORY);
  dest->data = grown;
  dest->base.next_output_byte = grown + dest->capacity;
  dest->base.free_in_buffer = dest->capacity;
  dest->capacity *= 2;
  return TRUE;
}

// Nothing to flush: the written bytes stay in data for JpegBytes to measure.
void TermDestination(j_compress_ptr) {}

// Compresses RGB rows (top row first) into `dest`. Only plain data lives in
// this frame, so the jump out of libjpeg skips no destructor. Returns false
// with `errors.message` set when libjpeg fails.
bool Compress(const unsigned char* rgb, int width, int height, JpegErrorManager& errors, Destination& dest) {
  jpeg_compress_struct info;
  info.err = JpegErrors(errors);
  if (setjmp(errors.jump) != 0) {
    jpeg_destroy_compress(&info);
    return false;
  }
  jpeg_create_compress(&info);
  dest.base.init_destination = InitDestination;
  dest.base.empty_output_buffer = GrowDestination;
  dest.base.term_destination = TermDestination;
  info.dest = &dest.base;
  info.image_width = static_cast<JDIMENSION>(width);
  info.image_height = static_cast<JDIMENSION>(height);
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, kQuality, TRUE);
  jpeg_start_compress(&info, TRUE);
  const auto stride = static_cast<std::size_t>(width) * 3;
  while (info.next_scanline < info.image_height) {
    auto* row = const_cast<JSAMPROW>(rgb + static_cast<std::size_t>(info.next_scanline) * stride);
    jpeg_write_scanlines(&info, &row, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  return true;
}

}  // namespace

std::string JpegBytes(const PictureImage& image) {
  CheckPicture(image);
  std::vector<unsigned char> rgb;
  rgb.reserve(image.Pixels.size() * 3);
  for (const std::uint32_t p : image.Pixels) {
    // Alpha is dropped: red, green and blue come from bits 16, 8 and 0 of each 0xAARRGGBB pixel.
    rgb.push_back(static_cast<unsigned char>(p >> 16));
    rgb.push_back(static_cast<unsigned char>(p >> 8));
    rgb.push_back(static_cast<unsigned char>(p));
  }
  JpegErrorManager errors{};
  Destination dest{};
  const bool done = Compress(rgb.data(), image.Width, image.Height, errors, dest);
  std::string bytes;
  // The bytes written are the capacity less what libjpeg left free.
  if (done) bytes.assign(reinterpret_cast<const char*>(dest.data), dest.capacity - dest.base.free_in_buffer);
  std::free(dest.data);
  if (!done) throw PictureError(std::string("JPEG error: ") + errors.message);
  return bytes;
}

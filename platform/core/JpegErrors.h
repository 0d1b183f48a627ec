#pragma once
// libjpeg's errors as the JPEG writer and reader take them; the program
// using this links libjpeg.
#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

// libjpeg reports errors through a callback that must not return: it keeps
// libjpeg's message and jumps back to the routine that called libjpeg,
// whose setjmp on `jump` then cleans up and fails.
struct JpegErrorManager {
  jpeg_error_mgr base;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
};

inline void JpegErrorExit(j_common_ptr info) {
  auto* errors = reinterpret_cast<JpegErrorManager*>(info->err);
  (*info->err->format_message)(info, errors->message);
  std::longjmp(errors->jump, 1);
}

// For the `err` field of a compress or decompress struct.
inline jpeg_error_mgr* JpegErrors(JpegErrorManager& errors) {
  jpeg_error_mgr* manager = jpeg_std_error(&errors.base);
  errors.base.error_exit = JpegErrorExit;
  return manager;
}

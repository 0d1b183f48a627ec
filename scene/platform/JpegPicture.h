#pragma once
#include <QImage>
#include <string_view>

// Decodes JPEG bytes with libjpeg into a 24-bit RGB picture (grey pictures
// come out grey in colour). EEngineError "JPEG error: <libjpeg's message>"
// when the bytes are not a picture it can read.
QImage DecodeJpeg(std::string_view bytes);

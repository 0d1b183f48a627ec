#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Windows-1250 (Central European) code page. Inside the program text is UTF-8;
// files and label fonts use these single bytes.
namespace cp1250 {

// The Unicode code point of one byte. The five bytes the code page leaves
// undefined map to U+0081, U+0083, U+0088, U+0090, U+0098 so they survive a
// round trip unchanged.
char32_t ToUnicode(std::uint8_t byte);

// The byte for a code point, or -1 when the code page cannot hold it.
int FromUnicode(char32_t cp);

std::string ToUtf8(std::string_view bytes);
// The length of ToUtf8(bytes), without making it.
std::size_t Utf8Size(std::string_view bytes);
// Characters outside the code page (and malformed UTF-8) become '?'.
std::string FromUtf8(std::string_view utf8);

}  // namespace cp1250

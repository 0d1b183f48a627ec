#pragma once
#include <string>
#include <string_view>

// Text conversions of the binary filer. Strings on the stream are 8-bit
// Windows-1250 strings; wide (UTF-16) and UTF-8 strings on the stream are
// converted to that code page, a character it cannot hold becoming '?'.

// The 8-bit string of UTF-16 code units; a surrogate pair is one character.
std::string AnsiFromUtf16(std::u16string_view units);

// UTF-16 code units of UTF-8 bytes: the number of bytes of each sequence
// comes from its lead byte alone (continuation bytes are not checked); code
// points past U+10FFFF, and a sequence cut off by the end of the data,
// become U+FFFD.
std::u16string Utf16FromUtf8(std::string_view bytes);

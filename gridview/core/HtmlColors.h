#pragma once
#include <span>
#include <string>
#include <string_view>

#include "platform/core/Colors.h"

// Colour names of HTML text and their colour texts ("#RRGGBB").
struct HtmlColorName {
  const char* Name;  // lower case
  const char* Hex;
};
// "transparent" (white) first, then the extended colour keywords in
// alphabetical order, each in one spelling.
std::span<const HtmlColorName> HtmlColorNames();

// The colour text of a name in any letter case; any other text unchanged.
std::string ColorNameToHex(std::string_view name);

// A colour name or "#RRGGBB" as a colour (0x00BBGGRR). Whatever follows
// the first character is read as hexadecimal, so "abc" gives 0xBC0000;
// text that is not hexadecimal there, or too large, gives clNone.
TColor HtmlToColor(std::string_view text);

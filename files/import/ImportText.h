#pragma once
#include <string>
#include <string_view>
#include <vector>

// Text helpers of the readers.

// The lines of a text: CR, LF and CR LF end a line; a final line break adds
// no empty line.
std::vector<std::string> SorokraBontas(std::string_view text);

// The text without the characters of codes 0..32 at both ends.
std::string_view Levag(std::string_view text);

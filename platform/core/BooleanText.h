#pragma once
#include <string>
#include <string_view>

// The texts of a Boolean value wherever one is shown or typed.
std::string BoolToText(bool value);  // "True" or "False"
// "True" or "False" in any letter case; anything else raises ConvertError
// "'<text>' is not a valid boolean value".
bool ParseBoolean(std::string_view text);
// True exactly for "true" in any letter case.
bool IsTrueText(std::string_view text);

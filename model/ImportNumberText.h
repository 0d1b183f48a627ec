#pragma once
#include <string>

// An imported number text with every '.' turned into the locale's decimal
// separator, ready for the locale-aware conversion.
std::string PontbolTizedesJel(std::string text);

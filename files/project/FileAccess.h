#pragma once
#include <cstdint>
#include <string>
#include <vector>

// The whole content of a file; a failure raises FileReadError naming the
// file and the system's reason.
std::vector<std::uint8_t> ReadWholeFile(const std::string& path);

#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Whole-file reads and writes; failures raise FileAccessError.

std::vector<std::uint8_t> ReadWholeFile(const std::string& path);

// Writes the bytes to a new file beside the target and renames it over the
// target, so a failed write leaves the previous file as it was. An existing
// target keeps its permissions.
void WriteFileAtomically(const std::string& path, std::string_view bytes);

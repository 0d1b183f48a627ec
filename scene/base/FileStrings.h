#pragma once
#include <cstdint>
#include <string>

// Whole files as byte strings.

// The file's bytes; EEngineError "File not found: "<name>"" when it is
// missing.
std::string LoadFileBytes(const std::string& fileName);

// Creates or replaces the file whole; stream errors when it cannot be
// written, the previous file then kept.
void SaveStringToFile(const std::string& fileName, const std::string& bytes);
// The file's bytes; empty when the file does not exist.
std::string LoadStringFromFile(const std::string& fileName);
// 0 when the file does not exist.
std::int64_t SizeOfFile(const std::string& fileName);

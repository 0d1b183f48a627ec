#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

// Files of the running fuzz process. They live in the RAM folder when the
// system has one, because every save syncs its file to the disk.

// The path of this process's file `name`.
std::string FuzzFilePath(const std::string& name);
// Writes the bytes into this process's file `name` and returns its path.
std::string WriteFuzzFile(const std::string& name, const std::uint8_t* data, std::size_t size);
std::string ReadFuzzFile(const std::string& path);

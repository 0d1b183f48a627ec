#pragma once
#include <cstddef>
#include <cstdint>

#include "files/import/ImportModes.h"

// Imports the bytes as a file of the mode into the starting project. A file
// the reader cannot take ends in its conversion error or its index error and
// in no other way; whatever the import leaves has every number in range and
// can be saved and read back the same.
void CheckImport(ImportMode mode, const std::uint8_t* data, std::size_t size);

#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "scene/base/Streams.h"

// The one place through which the engine opens files. Unless the mode is
// fmCreate, a missing file raises EEngineError "File not found: "<name>"".
// The engine reads with fmOpenRead | fmShareDenyWrite and writes with
// fmCreate.
std::unique_ptr<TStream> CreateFileStream(const std::string& fileName, std::uint16_t mode = fmOpenRead | fmShareDenyWrite);
bool FileStreamExists(const std::string& fileName);

/*
 * Opens engine files as TFileStream objects; every mode except fmCreate first checks
 * FileStreamExists, which defers to the platform's FileExists.
 */
#include "scene/base/ApplicationFileIO.h"

#include "platform/core/Paths.h"

std::unique_ptr<TStream> CreateFileStream(const std::string& fileName, std::uint16_t mode) {
  if (mode != fmCreate && !FileStreamExists(fileName))
    throw EEngineError("File not found: \"" + fileName + "\"");
  return std::make_unique<TFileStream>(fileName, mode);
}

bool FileStreamExists(const std::string& fileName) { return FileExists(fileName); }

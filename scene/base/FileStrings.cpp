/*
 * Reads and writes whole files as byte strings through the engine's file streams. A save goes to a
 * side file that is renamed over the target only after every byte is written.
 */
#include "scene/base/FileStrings.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "scene/base/ApplicationFileIO.h"
#include "scene/base/EngineErrors.h"

// Written beside the file and renamed over it: a failed save keeps the
// previous file.
void SaveStringToFile(const std::string& fileName, const std::string& bytes) {
  // The process id keeps concurrent processes saving the same file from sharing one partial file.
  const std::string partial = fileName + "." + std::to_string(::getpid()) + ".saving";
  try {
    CreateFileStream(partial, fmCreate)->WriteBuffer(bytes.data(), bytes.size());
    if (std::rename(partial.c_str(), fileName.c_str()) != 0)
      throw EFCreateError("Cannot create file \"" + fileName + "\". " + std::strerror(errno));
  } catch (...) {
    // On any failure, including a failed rename, the partial file is removed and the error is
    // passed on.
    std::remove(partial.c_str());
    throw;
  }
}

std::string LoadFileBytes(const std::string& fileName) {
  const std::unique_ptr<TStream> stream = CreateFileStream(fileName);
  std::string bytes(static_cast<std::size_t>(stream->Size()), '\0');
  stream->ReadBuffer(bytes.data(), bytes.size());
  return bytes;
}

std::string LoadStringFromFile(const std::string& fileName) {
  // A missing file yields an empty string rather than an error.
  return FileStreamExists(fileName) ? LoadFileBytes(fileName) : std::string();
}

std::int64_t SizeOfFile(const std::string& fileName) {
  return FileStreamExists(fileName) ? CreateFileStream(fileName)->Size() : 0;
}

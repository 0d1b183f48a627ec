#include "scene/base/FileStrings.h"

#include "scene/base/ApplicationFileIO.h"

void SaveStringToFile(const std::string& fileName, const std::string& bytes) {
  CreateFileStream(fileName, fmCreate)->WriteBuffer(bytes.data(), bytes.size());
}

std::string LoadFileBytes(const std::string& fileName) {
  const std::unique_ptr<TStream> stream = CreateFileStream(fileName);
  std::string bytes(static_cast<std::size_t>(stream->Size()), '\0');
  stream->ReadBuffer(bytes.data(), bytes.size());
  return bytes;
}

std::string LoadStringFromFile(const std::string& fileName) {
  return FileStreamExists(fileName) ? LoadFileBytes(fileName) : std::string();
}

std::int64_t SizeOfFile(const std::string& fileName) {
  return FileStreamExists(fileName) ? CreateFileStream(fileName)->Size() : 0;
}

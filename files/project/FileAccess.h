#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Reading files. A failure raises FileReadError naming the file and the
// system's reason.

// A regular file read from its start, piece by piece.
class InputFile {
 public:
  explicit InputFile(const std::string& path);
  ~InputFile();
  InputFile(const InputFile&) = delete;
  InputFile& operator=(const InputFile&) = delete;

  // The size the file had when it was opened.
  std::size_t Size() const { return size_; }
  // Copies up to `size` next bytes to `into`; 0 at the end of the file.
  std::size_t Read(std::uint8_t* into, std::size_t size);

 private:
  std::string path_;
  int fd_ = -1;
  std::size_t size_ = 0;
};

// The whole content of a file.
std::vector<std::uint8_t> ReadWholeFile(const std::string& path);

#pragma once
#include <stdexcept>
#include <string>
#include <string_view>

// An input/output failure; the text names the file and the system's reason.
struct FileWriteError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A file written whole or not at all: the bytes go to a temporary file in
// the target's folder, which Commit() renames over the target. Until then an
// existing target is untouched; a file never committed is removed, and one a
// killed save left behind goes with the next save of the same file.
class AtomicFile {
 public:
  explicit AtomicFile(const std::string& fileName);
  ~AtomicFile();
  AtomicFile(const AtomicFile&) = delete;
  AtomicFile& operator=(const AtomicFile&) = delete;

  void Write(std::string_view bytes);
  void Commit();

 private:
  [[noreturn]] void Fail(const char* action) const;

  std::string target_;
  std::string temp_;
  int fd_ = -1;
};

// Writes `bytes` as the whole content of the file.
void WriteWholeFile(const std::string& fileName, std::string_view bytes);

/*
 * Gives each fuzz process one folder, named with its process id, under /dev/shm when that folder
 * exists and under the system temp folder otherwise. Files are written and read there by name. The
 * folder is made on the first FuzzFilePath call through a function-local static and removed at
 * normal process exit.
 */
#include "fuzz/support/FuzzFiles.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>
#include <unistd.h>

namespace {

// This process's folder, removed with everything in it when the process ends.
class FuzzFolder {
 public:
  FuzzFolder() {
    const std::filesystem::path ram = "/dev/shm";
    const auto base = std::filesystem::is_directory(ram) ? ram : std::filesystem::temp_directory_path();
    // The process id keeps fuzz processes that run in parallel out of each other's files.
    path_ = base / ("vexor-fuzz-" + std::to_string(getpid()));
    std::filesystem::create_directories(path_);
  }
  ~FuzzFolder() {
    // Errors are swallowed so the destructor never throws at exit.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace

std::string FuzzFilePath(const std::string& name) {
  static const FuzzFolder folder;
  return (folder.Path() / name).string();
}

std::string WriteFuzzFile(const std::string& name, const std::uint8_t* data, std::size_t size) {
  const std::string path = FuzzFilePath(name);
  // trunc makes sure a shorter input leaves none of the previous bytes behind. The temporary
  // stream is closed at the end of the statement, before the path is returned.
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  return path;
}

std::string ReadFuzzFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // A file that cannot be opened reads as an empty string.
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

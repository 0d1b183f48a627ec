#include "files/project/ProjectPrefetch.h"

#include <cstdint>
#include <filesystem>
#include <thread>
#include <utility>

#include "files/project/FileAccess.h"
#include "platform/core/ThreadStart.h"

namespace {

// What tells a file changed between the prefetch and the open.
struct FileStamp {
  std::uintmax_t Size = 0;
  std::filesystem::file_time_type Time;
  bool operator==(const FileStamp&) const = default;
};

std::optional<FileStamp> StampOf(const std::string& fileName) {
  std::error_code error;
  FileStamp stamp;
  stamp.Size = std::filesystem::file_size(fileName, error);
  if (error) return std::nullopt;
  stamp.Time = std::filesystem::last_write_time(fileName, error);
  if (error) return std::nullopt;
  return stamp;
}

class Prefetch {
 public:
  ~Prefetch() { Wait(); }

  void Start(const std::string& fileName, double programVersion, AfterPrefetch after) {
    Wait();
    fileName_ = fileName;
    version_ = programVersion;
    after_ = {};
    // Stamped before reading: a change while it reads shows at the take.
    stamp_ = StampOf(fileName);
    if (!stamp_) return;
    after_ = std::move(after);
    thread_ = TryStartThread([this] {
      read_ = ReadProject(fileName_, version_);
      if (after_) after_(*read_);
    });
    if (!thread_.joinable()) after_ = {};
  }

  std::optional<ProjectRead> Take(const std::string& fileName, double programVersion) {
    if (!thread_.joinable()) return std::nullopt;
    Wait();
    after_ = {};
    std::optional<ProjectRead> read = std::exchange(read_, std::nullopt);
    if (fileName != fileName_ || programVersion != version_ || StampOf(fileName) != stamp_) return std::nullopt;
    return read;
  }

 private:
  void Wait() {
    if (thread_.joinable()) thread_.join();
  }

  std::string fileName_;
  double version_ = 0;
  std::optional<FileStamp> stamp_;
  std::optional<ProjectRead> read_;  // written by the thread until joined
  AfterPrefetch after_;              // run by the thread, kept until the take
  std::thread thread_;
};

Prefetch& ThePrefetch() {
  static Prefetch prefetch;
  return prefetch;
}

}  // namespace

void PrefetchProject(const std::string& fileName, double programVersion, AfterPrefetch after) {
  ThePrefetch().Start(fileName, programVersion, std::move(after));
}

ProjectRead ReadProject(const std::string& fileName, double programVersion) {
  ProjectRead read;
  try {
    // Read piece by piece as it is parsed: a large project is never held
    // whole beside its model.
    InputFile file(fileName);
    BinaryReader in(file);
    read.Version = FileVersionOf(in);
    read.Data = DecodeProject(in, programVersion);
  } catch (...) {
    read.Failure = std::current_exception();
  }
  return read;
}

std::optional<ProjectRead> TakePrefetchedProject(const std::string& fileName, double programVersion) {
  return ThePrefetch().Take(fileName, programVersion);
}

#pragma once
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <mutex>
#include <span>
#include <thread>

class InputFile;

// A file read in pieces, each piece read on a thread of its own while the
// one before is parsed. A piece lands behind room for the bytes its parser
// still held of the piece before, so that the two join without copying the
// piece. A small file is read at once on the parsing thread.
class FileReadAhead {
 public:
  // The most bytes still held that join the next piece.
  static constexpr std::size_t kCarryBytes = std::size_t{1} << 16;

  // Reads at most `bytes` bytes on from where the file stands.
  FileReadAhead(InputFile& file, std::size_t bytes);
  ~FileReadAhead();
  FileReadAhead(const FileReadAhead&) = delete;
  FileReadAhead& operator=(const FileReadAhead&) = delete;

  // The next piece with `held` (at most kCarryBytes) joined in front; only
  // `held` at the end of the file. Valid until the next call; a failure to
  // read is raised here.
  std::span<const std::uint8_t> Next(std::span<const std::uint8_t> held);

 private:
  void ReadPiece();
  void Work();

  InputFile& file_;
  std::size_t left_;
  std::unique_ptr<std::uint8_t[]> buffers_[2];
  int filling_ = 0;  // the buffer the next piece goes into
  // Shared with the reading thread.
  std::mutex mutex_;
  std::condition_variable changed_;
  bool wanted_ = true;  // a piece is to be read into `filling_`
  bool stop_ = false;
  std::size_t got_ = 0;
  std::exception_ptr failure_;
  std::thread thread_;
};

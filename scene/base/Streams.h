#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "scene/base/Classes.h"

enum class TSeekOrigin { soBeginning, soCurrent, soEnd };

// A seekable byte stream.
class TStream : public TObject {
 public:
  // Bytes actually moved; fewer than asked at the end of the data.
  virtual std::size_t Read(void* buffer, std::size_t count) = 0;
  virtual std::size_t Write(const void* buffer, std::size_t count) = 0;
  // The new position. A position before the start becomes 0.
  virtual std::int64_t Seek(std::int64_t offset, TSeekOrigin origin) = 0;

  std::int64_t Position() { return Seek(0, TSeekOrigin::soCurrent); }
  void SetPosition(std::int64_t position) { Seek(position, TSeekOrigin::soBeginning); }
  std::int64_t Size();
  // Bytes between the position and the end (0 past the end).
  std::int64_t Remaining();

  // All `count` bytes or EReadError "Stream read error".
  void ReadBuffer(void* buffer, std::size_t count);
  // All `count` bytes or EWriteError "Stream write error".
  void WriteBuffer(const void* buffer, std::size_t count);
};

// A stream over bytes held in memory.
class TStringStream final : public TStream {
 public:
  explicit TStringStream(std::string data = {}) : data_(std::move(data)) {}

  std::size_t Read(void* buffer, std::size_t count) override;
  std::size_t Write(const void* buffer, std::size_t count) override;
  std::int64_t Seek(std::int64_t offset, TSeekOrigin origin) override;

  const std::string& DataString() const { return data_; }

 private:
  std::string data_;
  std::size_t position_ = 0;
};

// Open modes: create (or truncate) for writing, or open with an access mode
// combined with a sharing mode. Sharing modes have no effect on Linux.
inline constexpr std::uint16_t fmCreate = 0xFFFF;
inline constexpr std::uint16_t fmOpenRead = 0x0000;
inline constexpr std::uint16_t fmOpenWrite = 0x0001;
inline constexpr std::uint16_t fmOpenReadWrite = 0x0002;
inline constexpr std::uint16_t fmShareDenyWrite = 0x0020;

// A stream over a file. Raises EFCreateError "Cannot create file "<name>".
// <reason>" or EFOpenError "Cannot open file "<name>". <reason>".
class TFileStream final : public TStream {
 public:
  TFileStream(const std::string& fileName, std::uint16_t mode);
  ~TFileStream() override;

  std::size_t Read(void* buffer, std::size_t count) override;
  std::size_t Write(const void* buffer, std::size_t count) override;
  std::int64_t Seek(std::int64_t offset, TSeekOrigin origin) override;

  const std::string& FileName() const { return fileName_; }

 private:
  std::string fileName_;
  int fd_ = -1;
};

#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "scene/base/Classes.h"
#include "scene/base/Streams.h"

// Type tags of the binary filer: one byte before every value.
namespace FilerTag {
inline constexpr std::uint8_t ListEnd = 0;
inline constexpr std::uint8_t ListBegin = 1;
inline constexpr std::uint8_t Int8 = 2;
inline constexpr std::uint8_t Int16 = 3;
inline constexpr std::uint8_t Int32 = 4;
inline constexpr std::uint8_t Extended = 5;
inline constexpr std::uint8_t String = 6;
inline constexpr std::uint8_t False = 8;
inline constexpr std::uint8_t True = 9;
inline constexpr std::uint8_t LongString = 12;
inline constexpr std::uint8_t WideString = 18;
inline constexpr std::uint8_t Utf8String = 20;
}  // namespace FilerTag

// Writes typed values to a stream it does not own. Strings are UTF-8 in
// memory and Windows-1250 on the stream.
class TVirtualWriter : public TObject {
 public:
  static const TClass& Class();
  const TClass& ClassType() const override { return Class(); }

  explicit TVirtualWriter(TStream& stream) : stream_(stream) {}
  TStream& Stream() const { return stream_; }

  // Raw bytes, without a tag.
  virtual void Write(const void* buffer, std::size_t count) = 0;
  virtual void WriteInteger(std::int32_t value) = 0;
  virtual void WriteBoolean(bool value) = 0;
  virtual void WriteString(const std::string& value) = 0;
  virtual void WriteFloat(double value) = 0;
  virtual void WriteListBegin() = 0;
  virtual void WriteListEnd() = 0;

 private:
  TStream& stream_;
};

// Reads typed values from a stream it does not own.
class TVirtualReader : public TObject {
 public:
  static const TClass& Class();
  const TClass& ClassType() const override { return Class(); }

  explicit TVirtualReader(TStream& stream) : stream_(stream) {}
  TStream& Stream() const { return stream_; }

  // Raw bytes; all of them or EReadError "Stream read error".
  virtual void Read(void* buffer, std::size_t count) = 0;
  // The tag of the next value, left unread.
  virtual std::uint8_t PeekTag() = 0;
  virtual std::int32_t ReadInteger() = 0;
  virtual bool ReadBoolean() = 0;
  virtual std::string ReadString() = 0;
  virtual double ReadFloat() = 0;
  virtual void ReadListBegin() = 0;
  virtual void ReadListEnd() = 0;
  virtual bool AtListEnd() = 0;

  // How many objects are being read inside one another at the read
  // position. Objects that read nested objects keep it, so that a forged
  // stream cannot nest them deeply enough to exhaust the stack.
  int& NestingDepth() { return nestingDepth_; }

 private:
  TStream& stream_;
  int nestingDepth_ = 0;
};

using TVirtualWriterClass = TMetaClass<TVirtualWriter, TStream&>;
using TVirtualReaderClass = TMetaClass<TVirtualReader, TStream&>;

// Integers in the smallest of 1, 2 or 4 bytes, strings up to 255 bytes with
// a 1-byte length and longer ones with a 4-byte length, floats as 10-byte
// extended values; little-endian throughout.
class TBinaryWriter final : public TVirtualWriter {
 public:
  static const TVirtualWriterClass& Class();
  const TClass& ClassType() const override { return Class(); }

  using TVirtualWriter::TVirtualWriter;
  void Write(const void* buffer, std::size_t count) override;
  void WriteInteger(std::int32_t value) override;
  void WriteBoolean(bool value) override;
  void WriteString(const std::string& value) override;
  void WriteFloat(double value) override;
  void WriteListBegin() override;
  void WriteListEnd() override;

 private:
  void WriteTag(std::uint8_t tag) { Write(&tag, 1); }
};

// Reads what TBinaryWriter writes, and also wide (UTF-16) and UTF-8 strings.
// A value of the wrong type raises EReadError "TBinaryReader, read type
// error"; a value cut off by the end of the stream raises EReadError
// "Stream read error". A string longer than the rest of the stream counts
// as cut off; a negative string length is an empty string.
class TBinaryReader final : public TVirtualReader {
 public:
  static const TVirtualReaderClass& Class();
  const TClass& ClassType() const override { return Class(); }

  using TVirtualReader::TVirtualReader;
  void Read(void* buffer, std::size_t count) override;
  std::uint8_t PeekTag() override;
  std::int32_t ReadInteger() override;
  bool ReadBoolean() override;
  std::string ReadString() override;
  double ReadFloat() override;
  void ReadListBegin() override;
  void ReadListEnd() override;
  bool AtListEnd() override;

 private:
  std::uint8_t ReadTag();
  [[noreturn]] void ReadTypeError() const;
  std::int32_t ReadLength();
  // Checks that `bytes` more bytes are there before anything is allocated.
  void RequireBytes(std::int64_t bytes);
  std::string ReadBytes(std::int32_t count);
};

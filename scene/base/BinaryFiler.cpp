/*
 * Implements a tagged binary stream format: each value is a FilerTag byte followed by its payload,
 * and the reader checks the tag before it reads the payload. Integers use the narrowest width that
 * holds them, strings are stored in Windows-1250 and come back as UTF-8, and floats use the
 * 10-byte extended encoding. Reads with a length prefix check the bytes left in the stream before
 * they allocate. PeekTag and AtListEnd read a tag and then seek back.
 */
#include "scene/base/BinaryFiler.h"

#include <bit>
#include <limits>

#include "platform/core/Cp1250.h"
#include "scene/base/ExtendedFloat.h"
#include "scene/base/FilerText.h"

// Values are copied straight from memory, so the stored order is little-endian only on a
// little-endian machine; other targets fail to compile.
static_assert(std::endian::native == std::endian::little, "the filer stores values in memory order");

const TClass& TVirtualWriter::Class() {
  static const TClass c("TVirtualWriter", &TObject::Class());
  return c;
}

const TClass& TVirtualReader::Class() {
  static const TClass c("TVirtualReader", &TObject::Class());
  return c;
}

const TVirtualWriterClass& TBinaryWriter::Class() {
  static const TConcreteClass<TBinaryWriter, TVirtualWriter, TStream&> c("TBinaryWriter", &TVirtualWriter::Class());
  return c;
}

const TVirtualReaderClass& TBinaryReader::Class() {
  static const TConcreteClass<TBinaryReader, TVirtualReader, TStream&> c("TBinaryReader", &TVirtualReader::Class());
  return c;
}

void TBinaryWriter::Write(const void* buffer, std::size_t count) { Stream().WriteBuffer(buffer, count); }

void TBinaryWriter::WriteInteger(std::int32_t value) {
  // 100 is written as tag Int8 plus one byte, 1000 as tag Int16 plus two bytes, and 70000 as tag
  // Int32 plus four bytes.
  if (value >= -128 && value <= 127) {
    WriteTag(FilerTag::Int8);
    const auto v = static_cast<std::int8_t>(value);
    Write(&v, 1);
  } else if (value >= -32768 && value <= 32767) {
    WriteTag(FilerTag::Int16);
    const auto v = static_cast<std::int16_t>(value);
    Write(&v, 2);
  } else {
    WriteTag(FilerTag::Int32);
    Write(&value, 4);
  }
}

void TBinaryWriter::WriteBoolean(bool value) { WriteTag(value ? FilerTag::True : FilerTag::False); }

void TBinaryWriter::WriteString(const std::string& value) {
  // The length is measured after conversion, because a character can take a different number of
  // bytes in Windows-1250 than in UTF-8.
  const std::string bytes = cp1250::FromUtf8(value);
  if (bytes.size() <= 255) {
    WriteTag(FilerTag::String);
    const auto length = static_cast<std::uint8_t>(bytes.size());
    Write(&length, 1);
  } else {
    // The long-string length field is a signed 32-bit value, so larger strings cannot be recorded.
    if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
      throw EWriteError("Stream write error");
    WriteTag(FilerTag::LongString);
    const auto length = static_cast<std::int32_t>(bytes.size());
    Write(&length, 4);
  }
  // The payload follows whichever length prefix was chosen, with no terminator.
  Write(bytes.data(), bytes.size());
}

void TBinaryWriter::WriteFloat(double value) {
  WriteTag(FilerTag::Extended);
  const TExtendedBytes bytes = EncodeExtended(value);
  Write(bytes.data(), bytes.size());
}

void TBinaryWriter::WriteListBegin() { WriteTag(FilerTag::ListBegin); }
void TBinaryWriter::WriteListEnd() { WriteTag(FilerTag::ListEnd); }

void TBinaryReader::Read(void* buffer, std::size_t count) { Stream().ReadBuffer(buffer, count); }

std::uint8_t TBinaryReader::ReadTag() {
  std::uint8_t tag;
  Read(&tag, 1);
  return tag;
}

std::uint8_t TBinaryReader::PeekTag() {
  const std::uint8_t tag = ReadTag();
  // Steps back over the tag just read, which needs a seekable stream.
  Stream().Seek(-1, TSeekOrigin::soCurrent);
  return tag;
}

void TBinaryReader::ReadTypeError() const { throw EReadError(ClassName() + ", read type error"); }

std::int32_t TBinaryReader::ReadInteger() {
  switch (ReadTag()) {
    case FilerTag::Int8: {
      std::int8_t v;
      Read(&v, 1);
      return v;
    }
    case FilerTag::Int16: {
      std::int16_t v;
      Read(&v, 2);
      return v;
    }
    case FilerTag::Int32: {
      std::int32_t v;
      Read(&v, 4);
      return v;
    }
    default:
      // ReadTypeError never returns, so no value is needed after the switch.
      ReadTypeError();
  }
}

bool TBinaryReader::ReadBoolean() {
  switch (ReadTag()) {
    case FilerTag::False:
      return false;
    case FilerTag::True:
      return true;
    default:
      ReadTypeError();
  }
}

std::int32_t TBinaryReader::ReadLength() {
  std::int32_t length;
  Read(&length, 4);
  // A negative length is read as empty rather than refused.
  return length < 0 ? 0 : length;
}

void TBinaryReader::RequireBytes(std::int64_t bytes) {
  if (bytes > Stream().Remaining()) throw EReadError("Stream read error");
}

std::string TBinaryReader::ReadString() {
  switch (ReadTag()) {
    case FilerTag::String: {
      std::uint8_t length;
      Read(&length, 1);
      // A 1-byte length is at most 255, but ReadBytes still checks it against the stream.
      return cp1250::ToUtf8(ReadBytes(length));
    }
    case FilerTag::LongString:
      return cp1250::ToUtf8(ReadBytes(ReadLength()));
    case FilerTag::WideString: {
      const std::int32_t length = ReadLength();
      // Two bytes per UTF-16 unit, computed in 64 bits so that a length near 2^31 cannot overflow.
      RequireBytes(std::int64_t(length) * 2);
      std::u16string units(static_cast<std::size_t>(length), u'\0');
      Read(units.data(), units.size() * 2);
      // Wide text goes through Windows-1250 before it becomes UTF-8, like the other string forms.
      return cp1250::ToUtf8(AnsiFromUtf16(units));
    }
    case FilerTag::Utf8String:
      // UTF-8 text is widened to UTF-16, narrowed to Windows-1250, then converted back to UTF-8,
      // so it matches what the other tags produce.
      return cp1250::ToUtf8(AnsiFromUtf16(Utf16FromUtf8(ReadBytes(ReadLength()))));
    default:
      ReadTypeError();
  }
}

std::string TBinaryReader::ReadBytes(std::int32_t count) {
  // The check comes before the string is sized, so a large forged count fails without allocating.
  RequireBytes(count);
  std::string bytes(static_cast<std::size_t>(count), '\0');
  Read(bytes.data(), bytes.size());
  return bytes;
}

double TBinaryReader::ReadFloat() {
  if (ReadTag() != FilerTag::Extended) ReadTypeError();
  TExtendedBytes bytes;
  Read(bytes.data(), bytes.size());
  return DecodeExtended(bytes);
}

void TBinaryReader::ReadListBegin() {
  if (ReadTag() != FilerTag::ListBegin) ReadTypeError();
}

void TBinaryReader::ReadListEnd() {
  if (ReadTag() != FilerTag::ListEnd) ReadTypeError();
}

// Reads the tag and seeks back, leaving the stream position unchanged.
bool TBinaryReader::AtListEnd() { return PeekTag() == FilerTag::ListEnd; }

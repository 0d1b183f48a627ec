/*
 * Checks TBinaryWriter and TBinaryReader. Each value starts with a one-byte tag: integers take the
 * smallest of tags 2, 3 and 4 (one, two or four bytes, little-endian two's complement), booleans 8
 * and 9, list begin and end 1 and 0, and strings 6 with a one-byte length up to 255 bytes, else 12
 * with a four-byte length. The reader also takes tags 18 and 20 and turns their text into its own
 * code page. Each test writes with Written or builds bytes with Bytes, reads back from a
 * TStringStream, and shows mismatches with Hex.
 */
#include "scene/base/BinaryFiler.h"

#include <gtest/gtest.h>

#include <limits>

#include "SceneBaseTestSupport.h"

namespace {

struct IntegerCase {
  std::int32_t value;
  std::string bytes;
};

TEST(BinaryWriter, IntegersTakeTheSmallestTagAtEveryRangeBoundary) {
  // Each pair of cases sits on either side of a tag boundary: 127 and −128 fit one byte, 128 and
  // −129 need two. For example, 40000 is 0x9C40, beyond 32767, so it takes tag 4 and the bytes 40
  // 9C 00 00.
  const IntegerCase cases[] = {
      {0, Bytes({2, 0})},
      {127, Bytes({2, 0x7F})},
      {-128, Bytes({2, 0x80})},
      {128, Bytes({3, 0x80, 0})},
      {-129, Bytes({3, 0x7F, 0xFF})},
      {32767, Bytes({3, 0xFF, 0x7F})},
      {-32768, Bytes({3, 0, 0x80})},
      {32768, Bytes({4, 0, 0x80, 0, 0})},
      {-32769, Bytes({4, 0xFF, 0x7F, 0xFF, 0xFF})},
      {40000, Bytes({4, 0x40, 0x9C, 0, 0})},
      {std::numeric_limits<std::int32_t>::max(), Bytes({4, 0xFF, 0xFF, 0xFF, 0x7F})},
      {std::numeric_limits<std::int32_t>::min(), Bytes({4, 0, 0, 0, 0x80})},
  };
  for (const auto& c : cases) {
    const std::string written = Written([&](TBinaryWriter& w) { w.WriteInteger(c.value); });
    EXPECT_EQ(Hex(written), Hex(c.bytes)) << c.value;
    TStringStream stream(written);
    TBinaryReader reader(stream);
    EXPECT_EQ(reader.ReadInteger(), c.value);
    // Reading back gives the value and consumes the whole encoding.
    EXPECT_EQ(stream.Remaining(), 0);
  }
}

TEST(BinaryWriter, BooleansListsAndFloats) {
  EXPECT_EQ(Written([](TBinaryWriter& w) { w.WriteBoolean(false); }), Bytes({8}));
  EXPECT_EQ(Written([](TBinaryWriter& w) { w.WriteBoolean(true); }), Bytes({9}));
  EXPECT_EQ(Written([](TBinaryWriter& w) {
              w.WriteListBegin();
              w.WriteListEnd();
            }),
            Bytes({1, 0}));
  EXPECT_EQ(Hex(Written([](TBinaryWriter& w) { w.WriteFloat(-2.5); })),
            Hex(Bytes({5, 0, 0, 0, 0, 0, 0, 0, 0xA0, 0, 0xC0})));
  // Write copies raw bytes with no tag.
  const std::string raw = Written([](TBinaryWriter& w) { w.Write("ab", 2); });
  EXPECT_EQ(raw, "ab");
}

TEST(BinaryWriter, StringsUpTo255BytesHaveAOneByteLength) {
  EXPECT_EQ(Written([](TBinaryWriter& w) { w.WriteString(""); }), Bytes({6, 0}));
  EXPECT_EQ(Written([](TBinaryWriter& w) { w.WriteString("ab"); }), Bytes({6, 2, 'a', 'b'}));
  const std::string s255(255, 'x'), s256(256, 'y');
  EXPECT_EQ(Written([&](TBinaryWriter& w) { w.WriteString(s255); }), Bytes({6, 255}) + s255);
  // At 256 bytes the length no longer fits one byte, so tag 12 carries 256 as the four bytes 0 1 0
  // 0.
  EXPECT_EQ(Written([&](TBinaryWriter& w) { w.WriteString(s256); }), Bytes({12, 0, 1, 0, 0}) + s256);
  // UTF-8 inside, Windows-1250 on the stream.
  EXPECT_EQ(Written([](TBinaryWriter& w) { w.WriteString("\xC5\x91"); }), Bytes({6, 1, 0xF5}));
}

TEST(BinaryReader, ReadsBackEveryValueKind) {
  const std::string data = Written([](TBinaryWriter& w) {
    w.WriteListBegin();
    w.WriteBoolean(true);
    // 300 bytes takes the long form, so the reader must accept both string tags.
    w.WriteString(std::string(300, 'z'));
    w.WriteString("\xC5\x91r");
    w.WriteFloat(0.1);
    w.WriteListEnd();
  });
  TStringStream stream(data);
  TBinaryReader reader(stream);
  reader.ReadListBegin();
  EXPECT_FALSE(reader.AtListEnd());
  EXPECT_TRUE(reader.ReadBoolean());
  EXPECT_EQ(reader.ReadString(), std::string(300, 'z'));
  EXPECT_EQ(reader.PeekTag(), FilerTag::String);
  EXPECT_EQ(reader.PeekTag(), FilerTag::String);  // peeking consumes nothing
  EXPECT_EQ(reader.ReadString(), "\xC5\x91r");
  EXPECT_EQ(reader.ReadFloat(), 0.1);
  // AtListEnd is true once the next tag is the list end, and it reads nothing, since ReadListEnd
  // still succeeds.
  EXPECT_TRUE(reader.AtListEnd());
  reader.ReadListEnd();
  EXPECT_EQ(stream.Remaining(), 0);
}

struct StringCase {
  const char* name;
  std::string bytes;
  std::string text;  // UTF-8
};

TEST(BinaryReader, WideAndUtf8StringsBecomeWindows1250Text) {
  // Tag 18 carries a four-byte character count and then 16-bit little-endian units; tag 20 a
  // four-byte byte count and then UTF-8. Characters outside the code page, surrogates, and
  // four-byte or over-long UTF-8 each come out as "?", and so does a sequence cut off at the end.
  // A negative tag-12 length reads as an empty string.
  const StringCase cases[] = {
      {"wide", Bytes({18, 2, 0, 0, 0, 'a', 0, 0x51, 0x01}), "a\xC5\x91"},
      {"wide outside the code page", Bytes({18, 1, 0, 0, 0, 0x2D, 0x4E}), "?"},
      {"wide surrogate pair", Bytes({18, 2, 0, 0, 0, 0x3D, 0xD8, 0x00, 0xDE}), "?"},
      {"wide lone surrogate", Bytes({18, 1, 0, 0, 0, 0x3D, 0xD8}), "?"},
      {"utf8", Bytes({20, 3, 0, 0, 0, 'a', 0xC5, 0x91}), "a\xC5\x91"},
      {"utf8 four bytes", Bytes({20, 4, 0, 0, 0, 0xF0, 0x9F, 0x98, 0x80}), "?"},
      {"utf8 past U+10FFFF", Bytes({20, 6, 0, 0, 0, 0xFC, 0x84, 0x80, 0x80, 0x80, 0x80}), "?"},
      {"utf8 cut off", Bytes({20, 2, 0, 0, 0, 'a', 0xC5}), "a?"},
      {"utf8 stray continuation", Bytes({20, 1, 0, 0, 0, 0xA0}), "\xC2\xA0"},
      {"negative length", Bytes({12, 0xFF, 0xFF, 0xFF, 0xFF}), ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TStringStream stream(c.bytes);
    TBinaryReader reader(stream);
    EXPECT_EQ(reader.ReadString(), c.text);
    // Each case consumes all its bytes, including the unusable ones.
    EXPECT_EQ(stream.Remaining(), 0);
  }
}

TEST(BinaryReader, WrongTagsAreReadTypeErrors) {
  // Each case starts with a tag the called read does not accept, and every one fails with the same
  // message.
  const std::pair<std::string, std::function<void(TBinaryReader&)>> cases[] = {
      {Bytes({8}), [](TBinaryReader& r) { r.ReadInteger(); }},
      {Bytes({2, 0}), [](TBinaryReader& r) { r.ReadString(); }},
      {Bytes({2, 0}), [](TBinaryReader& r) { r.ReadBoolean(); }},
      {Bytes({2, 0}), [](TBinaryReader& r) { r.ReadFloat(); }},
      {Bytes({0}), [](TBinaryReader& r) { r.ReadListBegin(); }},
      {Bytes({1}), [](TBinaryReader& r) { r.ReadListEnd(); }},
      {Bytes({7}), [](TBinaryReader& r) { r.ReadString(); }},
  };
  for (const auto& [bytes, read] : cases) {
    TStringStream stream(bytes);
    TBinaryReader reader(stream);
    try {
      read(reader);
      ADD_FAILURE() << "no error for " << Hex(bytes);
    } catch (const EReadError& e) {
      EXPECT_STREQ(e.what(), "TBinaryReader, read type error");
    }
  }
}

TEST(BinaryReader, LengthsBeyondTheStreamFailBeforeAllocating) {
  // Each length asks for more than the stream holds: tag 12 with 0x7FFFFFFF bytes, tag 18 with
  // that many wide characters, tag 20 with 0x40000000 bytes, and tag 6 claiming 5 bytes with one
  // present.
  for (const std::string& bytes : {Bytes({12, 0xFF, 0xFF, 0xFF, 0x7F, 'a'}), Bytes({18, 0xFF, 0xFF, 0xFF, 0x7F}),
                                   Bytes({20, 0, 0, 0, 0x40}), Bytes({6, 5, 'a'})}) {
    TStringStream stream(bytes);
    TBinaryReader reader(stream);
    try {
      reader.ReadString();
      ADD_FAILURE() << "no error for " << Hex(bytes);
    } catch (const EReadError& e) {
      EXPECT_STREQ(e.what(), "Stream read error");
    }
  }
}

TEST(BinaryReader, TheEndOfTheStreamIsAReadError) {
  // On an empty stream, peeking the tag, testing for the list end and reading an integer each
  // throw EReadError.
  TStringStream stream;
  TBinaryReader reader(stream);
  EXPECT_THROW(reader.PeekTag(), EReadError);
  EXPECT_THROW(reader.AtListEnd(), EReadError);
  EXPECT_THROW(reader.ReadInteger(), EReadError);
}

}  // namespace

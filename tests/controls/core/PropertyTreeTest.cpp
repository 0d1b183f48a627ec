/*
 * Tests the text form of property trees. PropertyListToText writes each kind of value (string,
 * integer, identifier and nested collection), and PropertyListFromText must rebuild an equal tree.
 * Malformed input is refused with an EPropertyReadError whose message names the offending line,
 * deep nesting is refused rather than recursed into without limit, and the typed accessors throw
 * the same error for a value of the wrong kind.
 */
#include <gtest/gtest.h>

#include <string>

#include "controls/core/dataprovider/DataErrors.h"
#include "controls/core/dataprovider/PropertyTree.h"

namespace {

TEST(PropertyTree, TextRoundTripKeepsEveryKindOfValue) {
  // The string holds every escaped character, along with control bytes and non-ASCII letters. The
  // integer is the lowest 32-bit value. Items holds one element with a nested one-element
  // collection, followed by an empty element.
  const PropertyList tree{
      {"Caption", std::string("Quote \" back\\ tab\t line\n cr\r bell\x07 del\x7f Árvíztűrő")},
      {"Index", std::int64_t{-2147483648}},
      {"Alignment", PropertyIdentifier{"taCenter"}},
      {"Empty", PropertyCollection{}},
      {"Items", PropertyCollection{{{"ClassName", std::string("X")}, {"Sub", PropertyCollection{{}}}}, {}}},
  };
  const std::string text = PropertyListToText(tree);
  // Quote and backslash are escaped, tab, newline and carriage return use letter escapes, and
  // other control bytes use two uppercase hex digits. UTF-8 letters are written as they are.
  // Nested levels indent by two spaces, and an empty collection is written on one line as [].
  EXPECT_EQ(text,
            "Caption = \"Quote \\\" back\\\\ tab\\t line\\n cr\\r bell\\x07 del\\x7F Árvíztűrő\"\n"
            "Index = -2147483648\n"
            "Alignment = taCenter\n"
            "Empty = []\n"
            "Items = [\n"
            "  {\n"
            "    ClassName = \"X\"\n"
            "    Sub = [\n"
            "      {\n"
            "      }\n"
            "    ]\n"
            "  }\n"
            "  {\n"
            "  }\n"
            "]\n");
  // Parsing the written text must give back a tree equal to the original, including the empty
  // elements.
  EXPECT_EQ(PropertyListFromText(text), tree);
}

TEST(PropertyTree, MalformedTextIsRefusedWithItsLine) {
  const struct {
    const char* text;
    const char* message;
  } cases[] = {
      {"A = ", "Line 1: expected a value"},
      {"A \"x\"", "Line 1: expected '='"},
      {"A = 1\n= 2", "Line 2: expected a name"},
      {"A = \"open", "Line 1: unterminated string"},
      {"A = \"line\nbreak\"", "Line 1: unterminated string"},
      {"A = \"\\q\"", "Line 1: unknown escape '\\q'"},
      {"A = \"\\x4\"", "Line 1: expected two hexadecimal digits"},
      {"A = 12ab", "Line 1: invalid number"},
      {"A = 99999999999999999999", "Line 1: invalid number"},
      {"A = [\n  {\n    B = 1\n", "Line 4: expected '}'"},
      {"A = [ B ]", "Line 1: expected '{'"},
      {"A = 1\n}", "Line 2: unexpected '}'"},
      {"A = @", "Line 1: expected a value"},
  };
  // Each text must throw, and what() must equal the expected message exactly, line prefix
  // included.
  for (const auto& c : cases) {
    try {
      PropertyListFromText(c.text);
      ADD_FAILURE() << "accepted: " << c.text;
    } catch (const EPropertyReadError& e) {
      EXPECT_STREQ(e.what(), c.message) << c.text;
    }
  }
}

TEST(PropertyTree, DeeplyNestedCollectionsAreRefusedInsteadOfExhaustingTheStack) {
  std::string text = "A = ";
  // Builds 100000 levels of "[{B = " with nothing closing them, and expects the reader to throw
  // instead of recursing that deep.
  for (int i = 0; i < 100000; ++i) text += "[{B = ";
  EXPECT_THROW(PropertyListFromText(text), EPropertyReadError);
}

TEST(PropertyTree, TypedAccessRefusesAValueOfAnotherKind) {
  const Property number{"ImageIndex", std::int64_t{3}};
  const Property tooBig{"ImageIndex", std::int64_t{1} << 40};
  const Property text{"Items", std::string("x")};
  EXPECT_EQ(IntegerValue(number), 3);
  // 2 to the power 40 fits in the stored int64, but the test expects IntegerValue to refuse it as
  // out of its range.
  EXPECT_THROW(IntegerValue(tooBig), EPropertyReadError);
  EXPECT_THROW(StringValue(number), EPropertyReadError);
  EXPECT_THROW(IdentifierValue(text), EPropertyReadError);
  try {
    CollectionValue(text);
    FAIL();
  } catch (const EPropertyReadError& e) {
    EXPECT_STREQ(e.what(), "Expected collection");
  }
  // The name comparison ignores case but requires the whole name, so a longer name does not match.
  EXPECT_TRUE(IsNamed(number, "imageINDEX"));
  EXPECT_FALSE(IsNamed(number, "ImageIndexes"));
}

}  // namespace

/*
 * Tests the HTML colour table and the two conversions built on it. ColorNameToHex maps a name to
 * its "#RRGGBB" text and returns unknown input unchanged. HtmlToColor turns a name or hex text
 * into a TColor, with the red and blue bytes swapped relative to the text, and gives clNone for
 * names not in the table and hex text that does not fit 32 bits.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <string>

#include "gridview/core/HtmlColors.h"

namespace {

std::string Upper(std::string text) {
  // Casting to unsigned char keeps toupper defined for bytes above 127.
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// Parses the digits after '#' and swaps the red and blue bytes, as TColor keeps red in the low
// byte: "#123456" becomes 0x563412.
TColor Swapped(const char* hex) {
  const auto rgb = static_cast<TColor>(std::stoul(hex + 1, nullptr, 16));
  return ((rgb & 0xFF) << 16) | (rgb & 0xFF00) | (rgb >> 16);
}

TEST(HtmlColors, TheTableHoldsTransparentThenEveryNameOnceInOrder) {
  const auto names = HtmlColorNames();
  // "transparent" plus 140 names.
  ASSERT_EQ(names.size(), 141u);
  EXPECT_STREQ(names[0].Name, "transparent");
  EXPECT_STREQ(names[0].Hex, "#FFFFFF");
  // Starts at index 2 because "transparent" at index 0 is outside the alphabetical order. The
  // strict comparison also rules out duplicate names.
  for (std::size_t i = 2; i < names.size(); ++i) EXPECT_LT(std::strcmp(names[i - 1].Name, names[i].Name), 0) << names[i].Name;
  for (const HtmlColorName& entry : names) {
    ASSERT_EQ(std::strlen(entry.Hex), 7u) << entry.Name;
    EXPECT_EQ(entry.Hex[0], '#');
    EXPECT_EQ(std::string(entry.Hex + 1).find_first_not_of("0123456789ABCDEF"), std::string::npos) << entry.Name;
    // Every name in any letter case, and its colour text, give its colour.
    EXPECT_EQ(ColorNameToHex(Upper(entry.Name)), entry.Hex);
    // Upper-case names must resolve too, so the lookup ignores letter case.
    EXPECT_EQ(HtmlToColor(Upper(entry.Name)), Swapped(entry.Hex)) << entry.Name;
    EXPECT_EQ(HtmlToColor(entry.Hex), Swapped(entry.Hex)) << entry.Name;
  }
}

TEST(HtmlColors, NamesValuesAndFailures) {
  // The first character is skipped without being checked, so "abc" parses "bc". Eight digits keep
  // the top byte in place and swap the outer two of the lower three, while nine overflow. "#" and
  // "" give 0, not clNone.
  const std::pair<const char*, TColor> cases[] = {
      {"Red", 0x0000FF},
      {"RED", 0x0000FF},
      {"#00FF00", 0x00FF00},
      {"#123456", 0x563412},
      {"transparent", clWhite},
      {"lightgrey", 0xD3D3D3},
      {"darkslategray", 0x4F4F2F},
      {"mediumpurple", 0xDB7093},
      {"rebeccapurple", clNone},  // not in the table
      {"grey", clNone},           // one spelling only
      {"lightgray", clNone},
      {"darkgrey", clNone},
      {"#GG0000", clNone},
      {"#12345678", 0x12785634},  // eight digits still fit 32 bits
      {"#123456789", clNone},     // nine do not
      {"abc", 0xBC0000},          // any first character goes, "bc" is hexadecimal
      {"#", 0},
      {"", 0},
  };
  for (const auto& [text, color] : cases) EXPECT_EQ(HtmlToColor(text), color) << text;
  // An unknown name comes back as it was given.
  EXPECT_EQ(ColorNameToHex("NoSuchName"), "NoSuchName");
}

}  // namespace

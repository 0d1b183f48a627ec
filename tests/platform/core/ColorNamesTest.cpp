/*
 * Checks the text form of TColor values in both directions and how system colours resolve to RGB.
 */
#include "platform/core/Colors.h"

#include <gtest/gtest.h>

namespace {

struct NamedColor {
  TColor color;
  const char* text;
};

// Named where the table has a name, "$" and eight hexadecimal digits
// otherwise; both read back to the same value.
constexpr NamedColor kNames[] = {
    {clBlack, "clBlack"},
    {0x000080, "clMaroon"},
    {0x008080, "clOlive"},
    {0x808000, "clTeal"},
    {0xC0C0C0, "clSilver"},
    {0x808080, "clGray"},
    {0xFF00FF, "clFuchsia"},
    {0xFFFFFF, "clWhite"},
    {0x003399, "$00003399"},
    {0xFF6633, "$00FF6633"},
    {0xCC99FF, "$00CC99FF"},
    {clBtnFace, "clBtnFace"},
    {cl3DDkShadow, "cl3DDkShadow"},
    {clInfoBk, "clInfoBk"},
    {clMenuBar, "clMenuBar"},
    {0xFF000019, "$FF000019"},  // a system colour without a name
    {clNone, "clNone"},
    {clDefault, "clDefault"},
};

// Values hold red in the low byte, so 0x000080 reads as maroon and 0x808000 as teal; system
// colours, clNone and clDefault must round-trip as well.
TEST(ColorNames, NameOrHexadecimalValueAndBack) {
  for (const NamedColor& entry : kNames) {
    EXPECT_EQ(ColorToString(entry.color), entry.text);
    EXPECT_EQ(StringToColor(entry.text), entry.color) << entry.text;
  }
}

TEST(ColorNames, ReadingAcceptsAnyCaseAndSignedDecimals) {
  EXPECT_EQ(StringToColor("CLRED"), clRed);
  EXPECT_EQ(StringToColor("$ff"), 0xFFu);
  EXPECT_EQ(StringToColor("255"), 0xFFu);
  // Decimals are signed 32-bit. -16777201 has the bit pattern 0xFF00000F, in the same high-byte
  // range as the unnamed system colour above, while 4294967295 is too large and is refused below.
  EXPECT_EQ(StringToColor("-16777201"), clBtnFace);
}

TEST(ColorNames, ReadingRefusesWhatIsNoColour) {
  // "$" needs at least one and at most eight hexadecimal digits, so "$100000000" with nine fails;
  // a name must match whole, so "clBlue2" fails.
  for (const char* text : {"", "$", "$1G", "clBlue2", "12a", "- 1", "$100000000", "4294967295"}) {
    EXPECT_EQ(StringToColor(text), std::nullopt) << '"' << text << '"';
  }
}

TEST(ColorNames, SystemColoursResolveThroughTheClassicTable) {
  // Each system colour resolves to a fixed RGB value.
  EXPECT_EQ(ColorToRGB(clHotLight), RGB(0, 0, 128));
  EXPECT_EQ(ColorToRGB(clWindowFrame), clBlack);
  EXPECT_EQ(ColorToRGB(cl3DDkShadow), RGB(64, 64, 64));
}

}  // namespace

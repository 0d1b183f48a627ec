/*
 * Checks the numeric-edit helpers against tables of cases. AcceptsNumericKey decides whether a
 * typed key goes through, given the text, the selection and the options. CleanPastedNumber keeps
 * what could have been typed at the insertion point, and CleanNumberText reduces a text to a
 * number before its value is read. ClampNumber, SpinStepUp and SpinStepDown keep values inside Min
 * and Max. Every call passes ',' as the decimal separator, so '.' counts as an ordinary refused
 * character.
 */
#include "gridview/core/NumericTyping.h"

#include <gtest/gtest.h>

#include <string>

#include "gridview/core/NumericRange.h"

namespace {

// Allows a fraction and a sign but nothing more; letters need eoAllowAll, as the "12a" row shows.
constexpr TEditOptions kDefault = eoAllowFloat | eoAllowSigns;

// Each UTF-16 unit is cut to one char, which reads true only for ASCII, and every test text keeps
// to ASCII.
std::string Narrow(const std::u16string& text) { return {text.begin(), text.end()}; }

// The text after typing the key over the selection, as the edit would
// leave it; control keys leave the text alone.
std::string Typed(const std::u16string& text, int selStart, int selLength, char16_t key, TEditOptions options) {
  // A refused key reports "refused" before anything else, so a refused control key such as 1 or 26
  // never reaches the "passed" branch.
  if (!AcceptsNumericKey(text, selStart, selLength, key, options, u',')) return "refused";
  // Control keys below 32 that the filter lets through are handled by the edit itself, so there is
  // no text change to simulate.
  if (key < 32) return "passed";
  std::u16string result = text;
  // The selection is replaced by one copy of the key: "1,2" with start 0 and length 2, typing ',',
  // leaves ",2".
  result.replace(static_cast<std::size_t>(selStart), static_cast<std::size_t>(selLength), 1, key);
  return Narrow(result);
}

TEST(NumericTyping, TheKeyFilterByTextSelectionAndOptions) {
  struct Case {
    std::u16string text;
    int selStart, selLength;
    char16_t key;
    TEditOptions options;
    const char* result;
  };
  // A separator goes in only when the text left outside the selection has none. Removing [1,1]
  // from "1,2" takes its comma, so a new one is allowed, while [2,1] keeps it and is refused. A
  // sign is accepted only at position 0 and only with eoAllowSigns.
  const Case cases[] = {
      {u"12", 2, 0, u'5', kDefault, "125"},
      {u"12", 2, 0, u',', kDefault, "12,"},
      {u"1,2", 3, 0, u',', kDefault, "refused"},  // one separator only
      {u"1,2", 1, 1, u',', kDefault, "1,2"},      // replacing the one it holds
      {u"1,2", 0, 2, u',', kDefault, ",2"},
      {u"1,2", 2, 1, u',', kDefault, "refused"},  // the selection does not hold it
      {u"12", 2, 0, u',', eoAllowSigns, "refused"},
      {u"12", 2, 0, u'.', kDefault, "refused"},  // not the locale's separator
      {u"12", 0, 0, u'-', kDefault, "-12"},
      {u"12", 0, 2, u'+', kDefault, "+"},
      {u"12", 1, 0, u'-', kDefault, "refused"},  // a sign only first
      {u"12", 0, 0, u'-', eoAllowFloat, "refused"},
      {u"12", 2, 0, u'a', kDefault, "refused"},
      {u"12", 2, 0, u' ', kDefault, "refused"},
      {u"12", 2, 0, u'a', eoAllowAll, "12a"},
      {u"12", 2, 0, 3, kDefault, "passed"},   // Ctrl+C
      {u"12", 2, 0, 9, kDefault, "passed"},   // Tab
      {u"12", 2, 0, 22, kDefault, "passed"},  // Ctrl+V
      {u"12", 2, 0, 24, kDefault, "passed"},  // Ctrl+X
      {u"12", 2, 0, 8, kDefault, "passed"},   // Backspace
      {u"12", 2, 0, 1, kDefault, "refused"},  // Ctrl+A
      {u"12", 2, 0, 26, kDefault, "refused"},  // Ctrl+Z
  };
  // On failure the text, the selection and the key's code are printed, since control keys would
  // not show as characters.
  for (const Case& c : cases) {
    EXPECT_EQ(Typed(c.text, c.selStart, c.selLength, c.key, c.options), c.result)
        << Narrow(c.text) << " [" << c.selStart << "," << c.selLength << "] " << static_cast<int>(c.key);
  }
}

// CleanPastedNumber gets the pasted text, the text left once the selection is removed, and the
// offset the paste goes in at.
TEST(NumericTyping, PastedTextKeepsWhatCouldHaveBeenTyped) {
  struct Case {
    std::u16string pasted;
    std::u16string rest;  // the text without the selection
    int at;
    TEditOptions options;
    const char* cleaned;
  };
  // Only the first pasted comma survives ("1,2,3" gives "1,23"), and none survives when the rest
  // already has one. A sign survives only if it lands at offset 0: in " -5" the blank is dropped
  // first, so the '-' still lands at 0, while "-5" pasted at offset 1 loses it.
  const Case cases[] = {
      {u"12a,5", u"", 0, kDefault, "12,5"},
      {u"1,2,3", u"", 0, kDefault, "1,23"},
      {u"1,5", u"3,0", 1, kDefault, "15"},  // the text has its separator
      {u"1.5", u"", 0, kDefault, "15"},
      {u"-5", u"", 0, kDefault, "-5"},
      {u"-5", u"3", 1, kDefault, "5"},
      {u"5-", u"", 0, kDefault, "5"},
      {u" -5", u"", 0, kDefault, "-5"},  // the sign lands at position 0
      {u"-5", u"", 0, eoAllowFloat, "5"},
      {u"1,5", u"", 0, eoAllowSigns, "15"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Narrow(CleanPastedNumber(c.pasted, c.rest, c.at, c.options, u',')), c.cleaned)
        << Narrow(c.pasted) << " into " << Narrow(c.rest) << " at " << c.at;
  }
}

// Text with no digits ("", "-", "+", "none") comes out as "0". "a-5" keeps its sign because the
// letter is dropped before the sign's position is judged, and "--5" keeps only one sign.
TEST(NumericTyping, TheTextCleanedForItsValue) {
  struct Case {
    std::u16string text;
    TEditOptions options;
    const char* cleaned;
  };
  const Case cases[] = {
      {u"12 kg", kDefault, "12"},   {u"1,2,3", kDefault, "1,23"}, {u"-", kDefault, "0"},
      {u"+", kDefault, "0"},        {u"", kDefault, "0"},         {u"none", kDefault, "0"},
      {u"5-", kDefault, "5"},       {u"a-5", kDefault, "-5"},     {u"--5", kDefault, "-5"},
      {u"-5", eoAllowFloat, "5"},   {u"1,5", eoAllowSigns, "15"}, {u"-1,5", kDefault, "-1,5"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Narrow(CleanNumberText(c.text, c.options, u',')), c.cleaned) << Narrow(c.text);
  }
}

// Min always applies, but Max only when it is above zero, so 15 in 0..0 stays 15 while -7 in
// -5..-1 is raised to -5.
TEST(NumericRange, MinAlwaysHoldsMaxOnlyAboveZero) {
  struct Case {
    double value, min, max, clamped;
  };
  const Case cases[] = {
      {15, 0, 10, 10}, {15, 0, 0, 15}, {-3, 0, 10, 0}, {-3, -5, -1, -3}, {-7, -5, -1, -5}, {5, 0, 10, 5},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ClampNumber(c.value, c.min, c.max), c.clamped) << c.value << " in " << c.min << ".." << c.max;
  }
}

// A step is taken whole or not at all: 9.5 up by 1 would pass 10 and stays 9.5, and 0.5 down would
// fall below 0 and stays 0.5. With Max 0 there is no upper bound, so 100 steps up to 101.
TEST(NumericRange, SpinStepsStayWithinMinAndAPositiveMax) {
  struct Case {
    double value, increment, min, max;
    double up, down;
  };
  const Case cases[] = {
      {5, 1, 0, 10, 6, 4},
      {10, 1, 0, 10, 10, 9},          // up would pass Max
      {9.5, 1, 0, 10, 9.5, 8.5},      // a step is whole or nothing
      {0, 1, 0, 10, 1, 0},            // down would fall below Min
      {0.5, 1, 0, 10, 1.5, 0.5},
      {100, 1, 0, 0, 101, 99},        // Max 0: no upper bound
      {-4, 1, -5, 0, -3, -5},
      {-5, 1, -5, 0, -4, -5},
      {0, 0.25, -1, 0.5, 0.25, -0.25},
      {0, 1, 2, 0, 1, 0},             // already below Min: down refused
  };
  // SpinStepUp sees only Max and SpinStepDown only Min, so each row checks both directions from
  // the same value.
  for (const Case& c : cases) {
    EXPECT_EQ(SpinStepUp(c.value, c.increment, c.max), c.up) << c.value << " up, max " << c.max;
    EXPECT_EQ(SpinStepDown(c.value, c.increment, c.min), c.down) << c.value << " down, min " << c.min;
  }
}

}  // namespace

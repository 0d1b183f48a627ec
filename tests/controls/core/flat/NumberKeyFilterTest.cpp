#include <gtest/gtest.h>

#include <string>

#include "controls/core/flat/NumberKeyFilter.h"

namespace {

using Action = NumberKeyAction;

struct KeyCase {
  std::u16string text;
  int selStart, selLength;
  char16_t key;
  int decimals;
  double minValue;
  char16_t separator;
  Action action;
  KeyRefusal refusal;
  std::u16string replaced = {};  // the text after a ReplaceText
  int replacedSelStart = 0;
};

std::string Narrow(const std::u16string& s) { return std::string(s.begin(), s.end()); }

TEST(FilterNumberKey, AcceptsRefusesAndRewritesAsTyped) {
  constexpr auto None = KeyRefusal::None;
  const KeyCase cases[] = {
      {u"12", 2, 0, u'3', 2, 0, u'.', Action::Insert, None},
      // A lone minus becomes "-0" with the 0 selected, with either separator.
      {u"", 0, 0, u'-', 2, -10, u'.', Action::ReplaceText, None, u"-0", 1},
      {u"7", 0, 1, u'-', 2, -10, u',', Action::ReplaceText, None, u"-0", 1},
      {u"", 0, 0, u'-', 2, 0, u'.', Action::Refuse, KeyRefusal::NoNegatives},
      {u"5", 0, 0, u'-', 2, -10, u'.', Action::Insert, None},
      {u"5", 1, 0, u'-', 2, -10, u'.', Action::Refuse, KeyRefusal::MinusNotFirst},
      {u"-5", 0, 0, u'-', 2, -10, u'.', Action::Refuse, KeyRefusal::AlreadyPresent},
      {u"-5", 0, 1, u'-', 2, -10, u'.', Action::Insert, None},  // replacing the selected minus
      // A lone separator becomes 0<sep>0 with the last 0 selected.
      {u"", 0, 0, u'.', 2, 0, u'.', Action::ReplaceText, None, u"0.0", 2},
      {u"", 0, 0, u',', 1, 0, u',', Action::ReplaceText, None, u"0,0", 2},
      {u"", 0, 0, u'.', 0, 0, u'.', Action::Refuse, KeyRefusal::NoDecimals},
      {u"1", 1, 0, u'.', 2, 0, u',', Action::Refuse, KeyRefusal::NotNumberCharacter},
      {u"1", 1, 0, u',', 2, 0, u'.', Action::Refuse, KeyRefusal::NotNumberCharacter},
      {u"1,2", 3, 0, u',', 2, 0, u',', Action::Refuse, KeyRefusal::AlreadyPresent},
      // Decimals 2 and "1.23": no third decimal at the end, but a selected
      // decimal can be replaced and digits before the separator still go in.
      {u"1.23", 4, 0, u'4', 2, 0, u'.', Action::Refuse, KeyRefusal::TooManyDecimals},
      {u"1.23", 3, 1, u'4', 2, 0, u'.', Action::Insert, None},
      {u"1.23", 0, 0, u'4', 2, 0, u'.', Action::Insert, None},
      // A second E is refused, but E and e may both occur; exponent letters
      // count as decimals behind the separator.
      {u"1E5", 3, 0, u'E', 2, 0, u'.', Action::Refuse, KeyRefusal::AlreadyPresent},
      {u"1E5", 3, 0, u'e', 2, 0, u'.', Action::Insert, None},
      {u"1.2", 3, 0, u'E', 2, 0, u'.', Action::Insert, None},
      {u"1.2E", 4, 0, u'5', 2, 0, u'.', Action::Refuse, KeyRefusal::TooManyDecimals},
      {u"1", 1, 0, u'x', 2, -10, u'.', Action::Refuse, KeyRefusal::NotNumberCharacter},
      {u"1", 1, 0, u' ', 2, -10, u'.', Action::Refuse, KeyRefusal::NotNumberCharacter},
      // The checks run in their order: the first one that holds names the refusal.
      {u"-1", 2, 0, u'-', 2, 0, u'.', Action::Refuse, KeyRefusal::AlreadyPresent},
      {u"1.5", 3, 0, u'.', 0, 0, u'.', Action::Refuse, KeyRefusal::AlreadyPresent},
      {u"3", 1, 0, u'-', 2, 0, u'.', Action::Refuse, KeyRefusal::NoNegatives},
      {u"1.2", 3, 0, u'-', 1, -10, u'.', Action::Refuse, KeyRefusal::TooManyDecimals},
      // A selection reaching past the text is cut at its end.
      {u"12", 1, 9, u'5', 2, 0, u'.', Action::Insert, None},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "'" << Narrow(c.text) << "' sel " << c.selStart << "+" << c.selLength
                                    << " key '" << static_cast<char>(c.key) << "' decimals " << c.decimals
                                    << " min " << c.minValue << " separator '"
                                    << static_cast<char>(c.separator) << "'");
    const NumberKeyResult r =
        FilterNumberKey(c.text, c.selStart, c.selLength, c.key, {c.decimals, c.minValue, c.separator});
    EXPECT_EQ(r.Action, c.action);
    EXPECT_EQ(r.Refusal, c.refusal);
    if (c.action == Action::ReplaceText) {
      EXPECT_EQ(Narrow(r.Text), Narrow(c.replaced));
      EXPECT_EQ(r.SelStart, c.replacedSelStart);
      EXPECT_EQ(r.SelLength, 1);
    }
  }
}

struct TextCase {
  std::u16string text;
  int decimals;
  double minValue;
  char16_t separator;
  bool allowed;
};

// What a paste or a drop may leave: exactly the texts typing can reach.
TEST(NumberTextAllowed, KeepsTheTypingRulesForWholeTexts) {
  const TextCase cases[] = {
      {u"", 2, 0, u'.', true},       {u"12", 2, 0, u'.', true},   {u"-1.5", 2, -1, u'.', true},
      {u"-1", 2, 0, u'.', false},    {u"1-", 2, -1, u'.', false}, {u"1.2.3", 2, 0, u'.', false},
      {u"1.234", 2, 0, u'.', false}, {u"1,25", 2, 0, u',', true}, {u"1.2", 2, 0, u',', false},
      {u"1e5E", 2, 0, u'.', true},   {u"1ee", 2, 0, u'.', false}, {u"abc", 2, 0, u'.', false},
      {u"1.5", 0, 0, u'.', false},   {u"1 5", 2, 0, u'.', false}, {u"--1", 2, -1, u'.', false},
  };
  for (const TextCase& c : cases) {
    SCOPED_TRACE(Narrow(c.text));
    EXPECT_EQ(NumberTextAllowed(c.text, {c.decimals, c.minValue, c.separator}), c.allowed);
  }
}

}  // namespace

/*
 * Tests sorting on cells built by CellsFixture. Each fixture has one column of the chosen kind and
 * an integer tag column that keeps each row's starting index, so a test can check that whole rows
 * moved together. The cases cover each sort type's key and the reversal taken when a sorted column
 * is sorted the other way. They also cover full sorts after an edit or on another column, and a
 * sort stopped by ConvertError. A property test then sorts random columns across 10000 seeds.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "fixtures/gridview/CellsFixture.h"
#include "platform/core/NumberText.h"

namespace {

using Texts = std::vector<std::string>;

// One column of the kind holding the texts, and beside it an integer tag
// column numbering the rows as filled.
struct SortFixture : CellsFixture {
  // Column 0 holds the texts in the given kind, and column 1 holds each row's index r as its tag.
  SortFixture(TCellKind kind, const Texts& texts) {
    AddColumn(kind);
    AddColumn(TCellKind::Integer);
    cells.AddRows(static_cast<int>(texts.size()));
    for (int r = 0; r < cells.RowCount(); ++r) {
      cells.GetCell(0, r).SetAsText(texts[r]);
      cells.GetCell(1, r).SetAsInteger(r);
    }
  }
  // Reads through GetAsText, so Boolean cells come back as "True" and "False" whatever text was
  // written.
  Texts Column(int col) {
    Texts texts;
    for (int r = 0; r < cells.RowCount(); ++r) texts.push_back(cells.GetCell(col, r).GetAsText());
    return texts;
  }
};

TEST(Sort, OrdersByEachTypesKey) {
  struct Case {
    TSortType type;
    TCellKind kind;
    bool descending;
    Texts texts;
    Texts sorted;
  };
  // Alphabetic order puts "A" before "a", while case-insensitive order treats them as equal.
  // Numeric order reads "1e2" as 100, placing it last. In the third stIP row the last group weighs
  // most: both keys ending in 2 come before the one ending in 1.
  const Case cases[] = {
      {stAlphabetic, TCellKind::Text, false, {"b", "A", "a"}, {"A", "a", "b"}},
      {stAlphabetic, TCellKind::Text, true, {"b", "A", "a"}, {"b", "a", "A"}},
      {stAlphabetic, TCellKind::Text, false, {"\xEF\xBF\xBD", "\xF0\x9F\x98\x80", "z"},  // U+FFFD, U+1F600
       {"z", "\xF0\x9F\x98\x80", "\xEF\xBF\xBD"}},                                      // as UTF-16 units
      {stCaseInsensitive, TCellKind::Text, false, {"b", "C", "[", "a"}, {"[", "a", "b", "C"}},  // '[' < 'a'
      {stCaseInsensitive, TCellKind::Text, false, {"\xC3\x89", "f", "e"}, {"e", "f", "\xC3\x89"}},  // only A-Z fold
      {stNumeric, TCellKind::Text, false, {"10", "9", "-1,5", "1e2"}, {"-1,5", "9", "10", "1e2"}},
      {stNumeric, TCellKind::Float, true, {"2", "NAN", "-3"}, {"2", "-3", "NAN"}},
      {stBoolean, TCellKind::Text, false, {"TRUE", "false"}, {"false", "TRUE"}},
      {stBoolean, TCellKind::Boolean, true, {"false", "true", "false"}, {"True", "False", "False"}},
      {stDate, TCellKind::Text, false, {"2024-03-05", "1999-12-31 23:59", "2024-03-04 12:00"},
       {"1999-12-31 23:59", "2024-03-04 12:00", "2024-03-05"}},
      {stIP, TCellKind::Text, false, {"4.3.2.1", "1.2.3.4"}, {"1.2.3.4", "4.3.2.1"}},  // greatest key first
      {stIP, TCellKind::Text, true, {"1.2.3.4", "4.3.2.1"}, {"4.3.2.1", "1.2.3.4"}},
      {stIP, TCellKind::Text, false, {"9.9.9.1", "1.1.1.2", "0.0.0.2"}, {"1.1.1.2", "0.0.0.2", "9.9.9.1"}},
  };
  // The numeric and date texts below are read under these separator and date-format settings.
  SetDecimalSeparator('.');
  SetDateFormat({DateOrder::YearMonthDay, '-'});
  for (const Case& c : cases) {
    Texts texts = c.texts;
    // A Float cell cannot take "NAN" as text, so "0" is written first and the NaN value is set
    // directly afterwards.
    if (c.kind == TCellKind::Float)  // NaN is not a number text; write the value
      for (auto& t : texts) t = t == "NAN" ? "0" : t;
    SortFixture f(c.kind, texts);
    if (c.kind == TCellKind::Float)
      for (int r = 0; r < f.cells.RowCount(); ++r)
        if (c.texts[r] == "NAN") f.cells.GetCell(0, r).SetAsFloat(std::numeric_limits<double>::quiet_NaN());
    // Sort takes the column, the type and the direction; Sorted and Descending then report what
    // was done.
    f.cells.Sort(0, c.type, c.descending);
    EXPECT_EQ(f.Column(0), c.sorted) << c.type << " " << c.descending << " " << c.texts[0];
    EXPECT_TRUE(f.cells.Sorted());
    EXPECT_EQ(f.cells.Descending(), c.descending);
  }
}

// Case-insensitive keys for "a" and "A" compare equal, while alphabetic keys put "a" above "A".
TEST(Sort, CaseInsensitiveKeysOfAAndaAreEqual) {
  SortFixture f(TCellKind::Text, {"a", "A"});
  EXPECT_EQ(CompareSortKeys(stCaseInsensitive, f.cells.GetCell(0, 0), f.cells.GetCell(0, 1)), 0);
  EXPECT_GT(CompareSortKeys(stAlphabetic, f.cells.GetCell(0, 0), f.cells.GetCell(0, 1)), 0);
}

// With no rows or one row nothing is compared, so even a numeric sort of "x" succeeds, and the
// column is still recorded as sorted.
TEST(Sort, NoRowOrOneRowOnlyMarksTheColumnSorted) {
  for (const Texts& texts : {Texts{}, Texts{"x"}}) {
    SortFixture f(TCellKind::Text, texts);
    f.cells.Sort(0, stNumeric, true);  // "x" is no number, but is never compared
    EXPECT_TRUE(f.cells.Sorted());
    EXPECT_EQ(f.cells.SortCol(), 0);
    EXPECT_EQ(f.Column(0), texts);
  }
}

// The random source throws, so any pivot draw fails the test. This shows that sorting an
// already-sorted column the other way only reverses the rows.
TEST(Sort, TheOtherDirectionOfASortedColumnReversesTheRows) {
  SortFixture f(TCellKind::Text, {"b", "a", "b", "c", "a"});
  f.cells.Sort(0, stAlphabetic, false);
  const Texts tags = f.Column(1);
  f.cells.SetRandomSource([](int) -> int { throw std::logic_error("a reversal draws no pivot"); });
  f.cells.Sort(0, stAlphabetic, true);
  Texts reversed(tags.rbegin(), tags.rend());
  EXPECT_EQ(f.Column(1), reversed);  // equal keys swap places too: an exact reversal
  f.cells.Sort(0, stAlphabetic, false);
  EXPECT_EQ(f.Column(1), tags);
}

// After an edit, a plain reversal would be wrong here: reversing d, b, c gives c, b, d. So the
// edit must force a full sort.
TEST(Sort, AfterAnEditTheOtherDirectionSortsInFull) {
  SortFixture f(TCellKind::Text, {"b", "a", "c"});
  f.cells.Sort(0, stAlphabetic, false);
  f.cells.GetCell(0, 0).SetAsText("d");  // a, b, c becomes d, b, c
  f.cells.Sort(0, stAlphabetic, true);
  EXPECT_EQ(f.Column(0), (Texts{"d", "c", "b"}));
  // The same direction again sorts in full as well.
  f.cells.GetCell(0, 2).SetAsText("e");
  f.cells.Sort(0, stAlphabetic, true);
  EXPECT_EQ(f.Column(0), (Texts{"e", "d", "c"}));
}

// Column 1 was sorted last, so sorting column 0 gets no reversal shortcut, and SortCol moves to 0.
TEST(Sort, AnotherColumnSortsInFull) {
  SortFixture f(TCellKind::Text, {"b", "a", "c"});
  f.cells.Sort(1, stNumeric, false);
  f.cells.Sort(0, stAlphabetic, true);
  EXPECT_EQ(f.Column(0), (Texts{"c", "b", "a"}));
  EXPECT_EQ(f.cells.SortCol(), 0);
}

// The numeric sort meets "x" and throws, which leaves Sorted and SortCol at their earlier values.
// The rows may be partly reordered, but no cell is lost or doubled.
TEST(Sort, AKeyThatDoesNotConvertStopsTheSortAsFarAsItGot) {
  SortFixture f(TCellKind::Text, {"3", "1", "x", "2", "5", "4"});
  f.cells.Sort(1, stNumeric, true);  // tags 5..0: the column is sorted
  const Texts before = f.Column(0);
  EXPECT_THROW(f.cells.Sort(0, stNumeric, false), ConvertError);
  EXPECT_TRUE(f.cells.Sorted());  // as it was
  EXPECT_EQ(f.cells.SortCol(), 1);
  Texts after = f.Column(0), sortedBefore = before, sortedAfter = after;
  std::sort(sortedBefore.begin(), sortedBefore.end());
  std::sort(sortedAfter.begin(), sortedAfter.end());
  EXPECT_EQ(sortedAfter, sortedBefore);  // every cell still there once
  // In before, the row tagged t sat at index 5 - t, because the tags ran from 5 down to 0.
  for (int r = 0; r < f.cells.RowCount(); ++r)  // rows stayed whole
    EXPECT_EQ(f.Column(0)[r], before[5 - std::stoi(f.Column(1)[r])]) << r;
}

// Up to four digit groups are read. Missing groups are 0, other characters are skipped, and groups
// after the fourth are ignored.
TEST(DottedKey, GroupsOfDigitsFourthFirst) {
  const std::pair<const char*, DottedKey> cases[] = {
      {"", {0, 0, 0, 0}},
      {"1.2.3.4", {1, 2, 3, 4}},
      {"192.168.0.1", {192, 168, 0, 1}},
      {"10.0", {10, 0, 0, 0}},
      {"7", {7, 0, 0, 0}},
      {"a1b.2c", {1, 2, 0, 0}},        // other characters are skipped
      {"1.2.3.4x", {1, 2, 3, 4}},
      {"1.2.3.4.5.6", {1, 2, 3, 4}},   // groups after the fourth are ignored
      {"1.2.3.4.", {1, 2, 3, 4}},
      {"1.2.3.4..", {1, 2, 3, 4}},
  };
  for (const auto& [text, key] : cases) EXPECT_EQ(ParseDottedKey(text), key) << text;
  // A group with no digits before the fourth, or a group too large, throws ConvertError. Text with
  // no dot and no digits throws too, unlike the empty text.
  for (const char* text : {"1..2", "1.2.", ".", "abc", "1.99999999999", "x.1"})
    EXPECT_THROW(ParseDottedKey(text), ConvertError) << text;
}

// Random columns with many equal keys, sorted by every type in both
// directions: the keys come out in order, every cell exactly once, and each
// row's tag travels with it.
TEST(Sort, PropertyKeysInOrderRowsWholeForManySeeds) {
  // The dates and numbers generated below need these settings to be read as keys.
  SetDecimalSeparator('.');
  SetDateFormat({DateOrder::YearMonthDay, '-'});
  const TSortType types[] = {stAlphabetic, stBoolean, stCaseInsensitive, stNumeric, stDate, stIP};
  // Includes the empty text, and pairs each letter with its capital, so case-insensitive sorts
  // meet many equal keys.
  const char* letters[] = {"a", "A", "b", "B", "ab", ""};
  for (std::uint32_t seed = 1; seed <= 10000; ++seed) {
    std::mt19937 random(seed);
    auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    // The type follows the seed, so each of the six types gets about a sixth of the seeds.
    const TSortType type = types[seed % 6];
    // Between 0 and 11 rows, so the one-row and empty cases come up too.
    const int rows = pick(12);
    Texts texts;
    for (int r = 0; r < rows; ++r) {
      switch (type) {
        case stAlphabetic:
        case stCaseInsensitive: texts.push_back(letters[pick(6)]); break;
        case stBoolean: texts.push_back(pick(2) ? "True" : "false"); break;
        case stNumeric: texts.push_back(std::to_string(pick(5) - 2)); break;
        case stDate: texts.push_back("2024-03-0" + std::to_string(1 + pick(3))); break;
        // The groups are small, so many IP keys tie.
        case stIP: texts.push_back(std::to_string(pick(3)) + "." + std::to_string(pick(2)) + ".0." + std::to_string(pick(3))); break;
      }
    }
    for (const bool descending : {false, true}) {
      // A fresh fixture for each direction, built from the same texts.
      SortFixture f(TCellKind::Text, texts);
      // Cells are tracked by address, so the tag check relies on a sort moving the cells
      // themselves together with their rows.
      std::map<const TCell*, int> tagOf;
      for (int r = 0; r < rows; ++r) tagOf[&f.cells.GetCell(0, r)] = r;
      // Pivots come from the seeded generator, so a failing seed replays the same choices.
      f.cells.SetRandomSource([&](int range) { return pick(range); });
      f.cells.Sort(0, type, descending);

      // ascending by the type's pair of tests: at most, except the dotted key's at least
      const int sign = ((type == stIP) != descending) ? -1 : 1;
      std::map<const TCell*, int> seen;
      for (int r = 0; r < rows; ++r) {
        const TCell& cell = f.cells.GetCell(0, r);
        ++seen[&cell];
        ASSERT_EQ(tagOf.at(&cell), f.cells.GetCell(1, r).GetAsInteger()) << "seed " << seed;
        if (r > 0) {
          ASSERT_LE(sign * CompareSortKeys(type, f.cells.GetCell(0, r - 1), cell), 0) << "seed " << seed;
        }
      }
      // As many distinct cells as rows means none was duplicated or lost.
      ASSERT_EQ(seen.size(), static_cast<std::size_t>(rows)) << "seed " << seed;
    }
  }
}

}  // namespace

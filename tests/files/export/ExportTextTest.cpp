/*
 * Checks ExportText, the buffered writer the exporters share. It turns UTF-8 into single code-page
 * bytes, ends lines with CRLF, right-aligns without truncating, can prefix every line and hands
 * large blocks to a sink. The file also checks the number helpers: DecimalDigits, NumberText with
 * six decimals and a point, and VertexTexts with its 1-based lookup and common width.
 */
#include <gtest/gtest.h>

#include "files/export/ExportNumbers.h"
#include "files/export/ExportText.h"
#include "platform/core/NumberText.h"
#include "tests/files/ExportFixtures.h"

using export_fixtures::MakeSolid;

TEST(ExportText, WritesCodePageBytesWithCrLf) {
  ExportText out;
  out.Put("Árvíztűrő ").Put(std::int64_t{-42}).EndLine().Line("x");
  EXPECT_EQ(out.Bytes(), "\xC1rv\xEDzt\xFBr\xF5 -42\r\nx\r\n");
}

TEST(ExportText, RightAlignsWithoutCutting) {
  ExportText out;
  out.PutRight("ab", 4).Put("|").PutRight("abcdef", 4).Put("|").PutRight(7, 3).Put("|").PutRight(12345, 3);
  // Padding is counted in output bytes. The accented letter becomes one byte, so two blanks fill a
  // width of 3.
  out.Put("|").PutRight("ő", 3);  // one byte in the file
  EXPECT_EQ(out.Bytes(), "  ab|abcdef|  7|12345|  \xF5");
}

TEST(ExportText, HandsLargeBlocksToItsSinkAndTheRestOnFlush) {
  std::string received;
  int calls = 0;
  ExportText out([&](std::string_view bytes) {
    received += bytes;
    ++calls;
  });
  const std::string line(1000, 'a');
  // 3000 lines of 1000 letters plus CRLF make 3,006,000 bytes. The sink gets blocks while writing
  // and the rest on Flush, which leaves the buffer empty.
  for (int i = 0; i < 3000; ++i) out.Line(line);
  EXPECT_GE(calls, 2);
  out.Flush();
  EXPECT_EQ(received.size(), 3000u * 1002u);
  EXPECT_TRUE(out.Bytes().empty());
}

TEST(ExportText, DecimalDigits) {
  for (auto [n, d] : std::vector<std::pair<std::int64_t, int>>{
           {0, 1}, {9, 1}, {10, 2}, {99, 2}, {100, 3}, {999999, 6}, {1000000, 7}})
    EXPECT_EQ(DecimalDigits(n), d) << n;
}

TEST(ExportNumbers, NumberTextIsFixedSixDecimalsWithPointInEveryLocale) {
  // A comma decimal separator must not change the output. It is set back to a point afterwards so
  // later tests see the usual separator.
  SetDecimalSeparator(',');
  // -0.0000004 rounds to zero and prints without a sign, while -0.0000006 rounds to -0.000001.
  const std::vector<std::pair<double, const char*>> cases{
      {0.1f, "0.100000"},        {-12.5, "-12.500000"},     {1.0 / 128, "0.007813"},
      {-1.0 / 128, "-0.007813"}, {-0.0, "0.000000"},        {-0.0000004, "0.000000"},
      {-0.0000006, "-0.000001"}, {1e7, "10000000.000000"},
  };
  for (auto [value, text] : cases) EXPECT_EQ(NumberText(value), text) << value;
  SetDecimalSeparator('.');
}

TEST(ExportNumbers, CoordinateWidthIsTheLongestText) {
  EXPECT_EQ(VertexTexts(MakeSolid("e", {})).Width(), 0u);
  const VertexTexts texts(MakeSolid("s", {{1, 2, 3}, {-12.5f, 0, 0.5f}}));
  EXPECT_EQ(texts.Width(), 10u);
  // Of is 1-based, so 2 is the second vertex, and 0 and 3 fall outside the two vertices and throw.
  EXPECT_EQ(texts.Of(2)[0], "-12.500000");
  EXPECT_THROW(texts.Of(0), std::out_of_range);
  EXPECT_THROW(texts.Of(3), std::out_of_range);
}

TEST(ExportText, LinePrefixStartsEveryLineAnEmptyOneToo) {
  ExportText out;
  out.Line("a");
  out.SetLinePrefix("> ");
  // The prefix also starts an empty line and comes before right-aligned fields, whose padding
  // counts only the field itself.
  out.Line("b").EndLine().PutRight(7, 3).Put("c").EndLine().PutRight("ő", 2).EndLine();
  EXPECT_EQ(out.Bytes(), "a\r\n> b\r\n> \r\n>   7c\r\n>  \xF5\r\n");
}

/*
 * Tests of the pieces of the Vexor text tokeniser: splitting on whitespace and commas with
 * double-quote handling, splitting brackets off tokens, dropping # comments and empty tokens, and
 * reporting progress through ImportProgress driven by a fake clock.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "files/import/ImportProgress.h"
#include "files/import/VexorTextTokens.h"
#include "fixtures/FakeHost.h"

namespace {

using Tokens = std::vector<std::string>;

TEST(VexorTextTokens, CommaTextSplitting) {
  const struct {
    const char* text;
    Tokens tokens;
  } cases[] = {
      {"a b\tc\r\nd", {"a", "b", "c", "d"}},
      {"  a , b,c", {"a", "b", "c"}},
      {"a,,b", {"a", "", "b"}},
      {"a,", {"a", ""}},
      {",a", {"", "a"}},
      {"\"x y\" z", {"x y", "z"}},
      {"\"say \"\"hi\"\"\",b", {"say \"hi\"", "b"}},
      {"\"ab\"cd", {"ab", "cd"}},
      {"ab\"cd\"", {"ab\"cd\""}},
      {"\"open to the end", {"open to the end"}},
      {"\"\"", {""}},
      {"", {}},
  };
  // Commas give empty tokens where whitespace does not. A quote opens a quoted token only at a
  // token's start, and doubled quotes inside it stand for one quote.
  for (const auto& c : cases) EXPECT_EQ(SplitCommaSeparated(c.text), c.tokens) << c.text;
  // The embedded NUL separates tokens just as whitespace does.
  EXPECT_EQ(SplitCommaSeparated(std::string("a\0b", 3)), (Tokens{"a", "b"}));
}

TEST(VexorTextTokens, BracketSplitting) {
  const struct {
    const char* token;
    Tokens out;
  } cases[] = {
      {"V:=[", {"V:=", "["}},     {"[1.5", {"[", "1.5"}},  {"2][3", {"2", "]", "[", "3"}},
      {"[", {"["}},               {" x ", {"x"}},          {"", {}},
      {"{}", {"{", "}"}},         {"a b", {"a b"}},        {"[[", {"[", "["}},
  };
  for (const auto& c : cases) {
    Tokens out;
    SplitOffBrackets(c.token, out);
    EXPECT_EQ(out, c.out) << c.token;
  }
}

TEST(VexorTextTokens, CommentsEndAtTheLineBreakAndEmptyTokensVanish) {
  const char* text =
      "Vexor Text # a comment, with [brackets]\r\n"
      "Solid [ # Start\n"
      " V:=[ [0.5,,1, -2 ] ] # 1.\r"
      "]";
  // The empty token between the two commas of "0.5,,1" disappears, and each # comment ends at CR
  // LF, LF or CR.
  EXPECT_EQ(TokensOfVexorText(text, nullptr),
            (Tokens{"Vexor", "Text", "Solid", "[", "V:=", "[", "[", "0.5", "1", "-2", "]", "]", "]"}));
}

TEST(VexorTextTokens, ProgressAtEveryEvenTokenAndTheLast) {
  FakeHost host;
  std::chrono::steady_clock::time_point now{};
  // Each clock read adds 10 ms, so the number of reads, not real time, decides when
  // ProcessMessages runs.
  ImportProgress progress(host, [&] { return now += std::chrono::milliseconds(10); });
  TokensOfVexorText("a b c d e f g", &progress);  // seven tokens: 0, 2, 4, 6 report
  EXPECT_EQ(host.ControlNamed("f_Import.g_Szazalek").Value, 86);  // 6 × 100 / 7
  // One clock step is 10 ms: events are let through only once 30 ms have passed.
  EXPECT_EQ(host.CountCalls("ProcessMessages"), 1);
}

}  // namespace

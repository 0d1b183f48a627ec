/*
 * Tests small string and system utilities. ExtractDelimited cuts a string into parts at a cursor,
 * and IsValidFileName accepts or refuses names. The long and short path forms come back unchanged.
 * The command-line tests cover splitting into parameters with quote handling, counting and
 * indexing them, and splitting off the program name. The text-fitting tests shorten text and paths
 * with an ellipsis, measured by a fixed ten-pixel metric.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/core/utilities/CommandLine.h"
#include "controls/core/utilities/FileNames.h"
#include "controls/core/utilities/StringParts.h"
#include "controls/core/utilities/TextFitting.h"

namespace {

TEST(StringParts, ExtractDelimitedWalksThePartsAndStopsAtTheEnd) {
  const std::string_view text = "/usr;;/opt/a b;";
  std::size_t pos = 0;
  std::vector<std::string> parts;
  while (pos < text.size()) parts.push_back(ExtractDelimited(text, pos, ";,"));
  EXPECT_EQ(parts, (std::vector<std::string>{"/usr", "", "/opt/a b"}));
  EXPECT_EQ(pos, text.size());
  pos = 20;
  EXPECT_EQ(ExtractDelimited(text, pos, ";"), "");
  EXPECT_EQ(pos, 20u) << "a position past the end stays";
  pos = 0;
  EXPECT_EQ(ExtractDelimited("plain", pos, ";"), "plain");
  EXPECT_EQ(pos, 5u);
}

TEST(StringParts, ContainsAnyChar) {
  EXPECT_TRUE(ContainsAnyChar("a;b", ",;"));
  EXPECT_FALSE(ContainsAnyChar("ab", ",;"));
  // An empty set of delimiters never matches, even though the text is not empty.
  EXPECT_FALSE(ContainsAnyChar("ab", ""));
}

TEST(FileNames, Validity) {
  const struct {
    std::string name;
    bool valid;
  } cases[] = {
      {"/home/ann/notes.txt", true},  // folders are part of a file name here
      {"notes.txt", true},
      {"C:\\Data\\notes.txt", true},
      {"with blanks and: colons", true},
      {"", false},
      {"notes*.txt", false},
      {"a?", false},
      {"a<b", false},
      {"a>b", false},
      {"a|b", false},
      {"\"quoted\"", false},
      {std::string("cut\0here", 8), false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsValidFileName(c.name), c.valid) << c.name;
}

TEST(FileNames, LongAndShortFormsAreThePathItself) {
  // Both conversions return the path unchanged, even for folders that do not exist.
  EXPECT_EQ(ExpandToLongPath("/home/ann/Missing Folder/x"), "/home/ann/Missing Folder/x");
  EXPECT_EQ(ShrinkToShortPath("/home/ann/Long Name.project"), "/home/ann/Long Name.project");
}

// Collects parameters until NextCommandLineParam yields an empty one, so the result always ends
// with "". An empty quoted parameter such as "" is skipped rather than returned, so it cannot end
// the loop early.
std::vector<std::string> AllParams(std::string_view line) {
  std::vector<std::string> params;
  std::string param;
  std::size_t at = 0;
  do {
    at = NextCommandLineParam(line, at, param);
    params.push_back(param);
  } while (!param.empty());
  return params;
}

TEST(CommandLine, Parameters) {
  const std::string longName(300, 'x');
  const struct {
    std::string line;
    std::vector<std::string> params;  // ending with the empty one
  } cases[] = {
      {"  \"\" prog \"a b\"", {"prog", "a b", ""}},
      {"abc\"d e\"f next", {"abcd ef", "next", ""}},
      {"\t\"\"  \"\"", {""}},
      {"one \"open quote", {"one", "open quote", ""}},
      {"a\"\"b", {"ab", ""}},
      {"stop\0after", {"stop", ""}},
      {"/tmp/" + longName + " x", {"/tmp/" + longName, "x", ""}},  // no length limit
      {"d\xc3\xa9j\xc3\xa0 vu", {"d\xc3\xa9j\xc3\xa0", "vu", ""}},
  };
  for (const auto& c : cases) EXPECT_EQ(AllParams(c.line), c.params) << c.line;

  const std::string_view line = "prog -a \"b c\"";
  // Parameter indexes start at 0, and an index past the last parameter gives an empty string.
  EXPECT_EQ(CountCommandLineParams(line), 3);
  EXPECT_EQ(CommandLineParam(line, 0), "prog");
  EXPECT_EQ(CommandLineParam(line, 2), "b c");
  EXPECT_EQ(CommandLineParam(line, 3), "");
  EXPECT_EQ(CountCommandLineParams("   "), 0);
}

TEST(CommandLine, SplitRequotesParametersWithBlanks) {
  const struct {
    std::string line;
    TCommandLine split;
  } cases[] = {
      {"app one \"two three\"", {"app", "one \"two three\""}},
      {"\"/opt/my app/run\" x\"y z\" w", {"/opt/my app/run", "\"xy z\" w"}},
      {"app", {"app", ""}},
      {"", {"", ""}},
  };
  for (const auto& c : cases) EXPECT_EQ(SplitCommandLine(c.line), c.split) << c.line;
}

// Ten pixels a character.
TextMetrics FixedMetrics() {
  TextMetrics metrics;
  // Every character is ten pixels wide, so a width in pixels divided by ten is the number of
  // characters that fit.
  metrics.Width = [](std::u16string_view text) { return static_cast<int>(text.size()) * 10; };
  metrics.LineHeight = 12;
  metrics.AverageCharWidth = 10;
  return metrics;
}

TEST(TextFitting, TextsLoseTheirEndBehindAnEllipsis) {
  const struct {
    int width;
    std::u16string fitted;
  } cases[] = {
      {100, u"abcdefghij"}, {99, u"abcdef..."}, {60, u"abc..."}, {59, u"ab..."}, {0, u"..."},
  };
  for (const auto& c : cases) EXPECT_EQ(FitTextToWidth(u"abcdefghij", c.width, FixedMetrics()), c.fitted) << c.width;
}

TEST(TextFitting, PathsKeepTheirLastNameWithinTheWidth) {
  const std::u16string path = u"/home/ann/projects/solid.vxr";
  const TextMetrics metrics = FixedMetrics();
  // The 28-character path needs 280 pixels and fits unchanged. At 200 pixels the start is cut
  // after "/home/a", and the last name is kept after the ellipsis, for 20 characters in all.
  EXPECT_EQ(FitPathToWidth(path, 280, metrics), path);
  EXPECT_EQ(FitPathToWidth(path, 200, metrics), u"/home/a.../solid.vxr");
  // ".../solid.vxr" is 13 characters, or 130 pixels, so from that width up the fitted path must
  // fit and must keep the ellipsis and the last name.
  for (int width = 130; width < 280; ++width) {
    const std::u16string fitted = FitPathToWidth(path, width, metrics);
    EXPECT_LE(metrics.Width(fitted), width);
    EXPECT_TRUE(fitted.ends_with(u".../solid.vxr")) << width;
  }
}

}  // namespace

/*
 * Checks LayOutText, which breaks a UTF-16 text into lines and runs inside a rectangle under DT_
 * flags, and returns the placed lines, a bounding rectangle and a height; AcceleratorChar is
 * checked too. Widths come from a TextMetrics whose Width function measures a run. FixedMetrics
 * makes every expected position easy to work out by hand, Describe flattens a layout into one
 * string for comparison, and KernedWidth makes single-character estimates wrong on purpose.
 */
#include "platform/core/TextLayout.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

// Every character 6 pixels wide, lines 10 high, tab stops every 48 pixels.
TextMetrics FixedMetrics() {
  TextMetrics metrics;
  // With 6 pixels per UTF-16 unit, ten characters exactly fill kBox's 60 pixels.
  metrics.Width = [](std::u16string_view text) { return static_cast<int>(6 * text.size()); };
  metrics.LineHeight = 10;
  metrics.AverageCharWidth = 6;
  return metrics;
}

// Keeps only the low byte of each UTF-16 unit; the cases here use ASCII text, where nothing is
// lost.
std::string Narrow(const std::u16string& text) { return std::string(text.begin(), text.end()); }

// "@y x'text'" per line, runs side by side, the accelerator in brackets.
std::string Describe(const TextLayout& layout) {
  std::string result;
  for (const TextLine& line : layout.Lines) {
    if (!result.empty()) result += " / ";
    result += "@" + std::to_string(line.Y);
    for (const TextRun& run : line.Runs) {
      std::string text = Narrow(run.Text);
      // With Underline 0, the run "File" becomes "[F]ile"; a negative Underline means no
      // accelerator.
      if (run.Underline >= 0) text = text.substr(0, run.Underline) + "[" + text[run.Underline] + "]" + text.substr(run.Underline + 1);
      result += " " + std::to_string(run.X) + "'" + text + "'";
    }
  }
  return result;
}

struct DrawTextCase {
  const char* name;
  std::u16string text;
  TRect rect;
  unsigned flags;
  std::string lines;
  TRect bounds;  // the DT_CALCRECT rectangle
  int height;
};

class DrawTextTable : public ::testing::TestWithParam<DrawTextCase> {};

TEST_P(DrawTextTable, LinesRectangleAndHeight) {
  const DrawTextCase& c = GetParam();
  const TextLayout layout = LayOutText(c.text, c.rect, c.flags, FixedMetrics());
  EXPECT_EQ(Describe(layout), c.lines);
  EXPECT_EQ(layout.Bounds, c.bounds);
  EXPECT_EQ(layout.Height, c.height);
}

// Its 40-pixel height holds four 10-pixel lines.
constexpr TRect kBox = Rect(0, 0, 60, 40);  // ten characters wide

// Worked numbers in kBox: "Hello" is 30 pixels wide, so DT_CENTER gives x = (60-30)/2 = 15 and
// DT_VCENTER gives y = (40-10)/2 = 15, written "@15 15" with y first. Bounds keeps the rectangle's
// top-left corner and takes the size of the text. A 96-pixel text centres at (60-96)/2 = -18.
INSTANTIATE_TEST_SUITE_P(
    Flags, DrawTextTable,
    ::testing::Values(
        DrawTextCase{"LeftTop", u"Hello", kBox, DT_LEFT, "@0 0'Hello'", Rect(0, 0, 30, 10), 10},
        DrawTextCase{"CentredInTheMiddle", u"Hello", kBox, DT_CENTER | DT_VCENTER | DT_SINGLELINE, "@15 15'Hello'",
                     Rect(0, 0, 30, 10), 25},
        DrawTextCase{"RightAtTheBottom", u"Hello", Rect(10, 5, 70, 45), DT_RIGHT | DT_BOTTOM | DT_SINGLELINE,
                     "@35 40'Hello'", Rect(10, 5, 40, 15), 40},
        DrawTextCase{"VerticalPlacementNeedsASingleLine", u"Hello", kBox, DT_VCENTER | DT_BOTTOM, "@0 0'Hello'",
                     Rect(0, 0, 30, 10), 10},
        DrawTextCase{"WiderThanTheBoxCentresAroundIt", u"abcdefghijklmnop", kBox, DT_CENTER | DT_SINGLELINE,
                     "@0 -18'abcdefghijklmnop'", Rect(0, 0, 96, 10), 10},
        DrawTextCase{"LineBreaksWithoutWordBreak", u"a\r\nbb\ncc\rd", kBox, 0, "@0 0'a' / @10 0'bb' / @20 0'cc' / @30 0'd'",
                     Rect(0, 0, 12, 40), 40},
        DrawTextCase{"AFinalLineBreakAddsNoLine", u"a\n", kBox, 0, "@0 0'a'", Rect(0, 0, 6, 10), 10},
        DrawTextCase{"SingleLineKeepsLineBreaks", u"a\nb", kBox, DT_SINGLELINE, "@0 0'a\nb'", Rect(0, 0, 18, 10), 10},
        DrawTextCase{"WordBreakAfterTheLastWordThatFits", u"The quick brown fox", kBox, DT_WORDBREAK,
                     "@0 0'The quick' / @10 0'brown fox'", Rect(0, 0, 54, 20), 20},
        DrawTextCase{"WordBreakDropsTheBlanksAtTheBreak", u"ab    cdefghijk", kBox, DT_WORDBREAK,
                     "@0 0'ab' / @10 0'cdefghijk'", Rect(0, 0, 54, 20), 20},
        DrawTextCase{"AWordWiderThanTheBoxStandsAloneUncut", u"Extraordinarily long", kBox, DT_WORDBREAK,
                     "@0 0'Extraordinarily' / @10 0'long'", Rect(0, 0, 90, 20), 20},
        DrawTextCase{"WordBreakKeepsParagraphs", u"ab\r\ncd ef", Rect(0, 0, 24, 40), DT_WORDBREAK | DT_CENTER,
                     "@0 6'ab' / @10 6'cd' / @20 6'ef'", Rect(0, 0, 12, 30), 30},
        DrawTextCase{"WordBreakIgnoredOnASingleLine", u"The quick brown fox", kBox, DT_WORDBREAK | DT_SINGLELINE,
                     "@0 0'The quick brown fox'", Rect(0, 0, 114, 10), 10},
        DrawTextCase{"PrefixUnderlinesTheNextCharacter", u"&File", kBox, 0, "@0 0'[F]ile'", Rect(0, 0, 24, 10), 10},
        DrawTextCase{"DoubledPrefixIsAnAmpersand", u"Save && E&xit", kBox, 0, "@0 0'Save & E[x]it'",
                     Rect(0, 0, 66, 10), 10},
        DrawTextCase{"OnlyTheFirstPrefixUnderlines", u"&a&b", kBox, 0, "@0 0'[a]b'", Rect(0, 0, 12, 10), 10},
        DrawTextCase{"ALonePrefixAtTheEndShowsNothing", u"Tom&", kBox, 0, "@0 0'Tom'", Rect(0, 0, 18, 10), 10},
        DrawTextCase{"NoPrefixShowsTheAmpersand", u"&File", kBox, DT_NOPREFIX, "@0 0'&File'", Rect(0, 0, 30, 10), 10},
        DrawTextCase{"HiddenPrefixIsNotUnderlined", u"&File", kBox, DT_HIDEPREFIX, "@0 0'File'", Rect(0, 0, 24, 10), 10},
        DrawTextCase{"UnderlineFollowsItsLine", u"ab c&d", Rect(0, 0, 18, 40), DT_WORDBREAK, "@0 0'ab' / @10 0'c[d]'",
                     Rect(0, 0, 12, 20), 20},
        DrawTextCase{"TabsExpandToStopsOfEightCharacters", u"a\tb&c\td", Rect(0, 0, 200, 10), DT_EXPANDTABS,
                     "@0 0'a' 48'b[c]' 96'd'", Rect(0, 0, 102, 10), 10},
        DrawTextCase{"TabsWithoutExpansionAreCharacters", u"a\tb", kBox, 0, "@0 0'a\tb'", Rect(0, 0, 18, 10), 10},
        DrawTextCase{"EndEllipsisCutsCharacters", u"abcdefghijklmnop", kBox, DT_END_ELLIPSIS | DT_SINGLELINE,
                     "@0 0'abcdefg...'", Rect(0, 0, 60, 10), 10},
        DrawTextCase{"EllipsisLeavesAFittingTextAlone", u"abcdefghij", kBox, DT_END_ELLIPSIS | DT_SINGLELINE,
                     "@0 0'abcdefghij'", Rect(0, 0, 60, 10), 10},
        DrawTextCase{"EllipsisKeepsAnEarlyAccelerator", u"&abcdefghijklmnop", kBox, DT_END_ELLIPSIS,
                     "@0 0'[a]bcdefg...'", Rect(0, 0, 60, 10), 10},
        DrawTextCase{"EllipsisDropsACutAccelerator", u"abcdefghij&klmnop", kBox, DT_END_ELLIPSIS,
                     "@0 0'abcdefg...'", Rect(0, 0, 60, 10), 10},
        DrawTextCase{"EllipsisInANarrowBoxIsAllThatShows", u"abcdef", Rect(0, 0, 12, 10), DT_END_ELLIPSIS,
                     "@0 0'...'", Rect(0, 0, 18, 10), 10},
        DrawTextCase{"WordEllipsisCutsAtAWord", u"The quick brown fox", kBox, DT_WORD_ELLIPSIS | DT_SINGLELINE,
                     "@0 0'The...'", Rect(0, 0, 36, 10), 10},
        DrawTextCase{"WordEllipsisCutsALoneWord", u"Extraordinarily", kBox, DT_WORD_ELLIPSIS,
                     "@0 0'Extraor...'", Rect(0, 0, 60, 10), 10},
        DrawTextCase{"EllipsisCutsOnlyTheWideLine", u"The quick Extraordinarily", kBox,
                     DT_WORDBREAK | DT_END_ELLIPSIS, "@0 0'The quick' / @10 0'Extraor...'", Rect(0, 0, 60, 20), 20},
        DrawTextCase{"PathEllipsisKeepsTheFileName", u"/home/user/projects/cube.vxr", Rect(0, 0, 120, 10),
                     DT_PATH_ELLIPSIS, "@0 0'/home/us.../cube.vxr'", Rect(0, 0, 120, 10), 10},
        DrawTextCase{"PathEllipsisCutsAFileNameThatCannotFit", u"/home/user/projects/cube.vxr", kBox,
                     DT_PATH_ELLIPSIS, "@0 0'...ube.vxr'", Rect(0, 0, 60, 10), 10},
        DrawTextCase{"PathEllipsisWithoutAFolderCutsTheEnd", u"abcdefghijklmnop", kBox, DT_PATH_ELLIPSIS,
                     "@0 0'abcdefg...'", Rect(0, 0, 60, 10), 10},
        DrawTextCase{"CalcRectMeasuresFromTheTopLeft", u"ab", Rect(7, 3, 100, 50),
                     DT_CALCRECT | DT_CENTER | DT_VCENTER | DT_SINGLELINE, "@21 47'ab'", Rect(7, 3, 19, 13), 10},
        DrawTextCase{"EmptyTextHasNoSize", u"", kBox, DT_CALCRECT, "", Rect(0, 0, 0, 0), 0},
        DrawTextCase{"AnAmpersandAloneIsEmpty", u"&", kBox, DT_CALCRECT, "", Rect(0, 0, 0, 0), 0}),
    [](const ::testing::TestParamInfo<DrawTextCase>& info) { return std::string(info.param.name); });

// With DT_MODIFYSTRING the shortened text comes back in ModifiedText, but only when the text was
// actually shortened and the flag was given.
TEST(DrawTextModifyString, GivesBackTheShortenedSingleLine) {
  const TRect box = Rect(0, 0, 120, 10);
  const unsigned fitPath = DT_SINGLELINE | DT_CALCRECT | DT_NOPREFIX | DT_PATH_ELLIPSIS | DT_MODIFYSTRING;
  // Pins the combined numeric value of these DT_ constants.
  static_assert(fitPath == 0x14C20);
  const TextLayout fitted = LayOutText(u"/home/user/projects/cube.vxr", box, fitPath, FixedMetrics());
  ASSERT_TRUE(fitted.ModifiedText.has_value());
  // The file name stays whole and the folder part is cut: 20 characters of 6 pixels exactly fill
  // the 120-pixel box.
  EXPECT_EQ(*fitted.ModifiedText, u"/home/us.../cube.vxr");

  EXPECT_FALSE(LayOutText(u"/a/b.vxr", box, fitPath, FixedMetrics()).ModifiedText) << "nothing was shortened";
  EXPECT_FALSE(LayOutText(u"/home/user/projects/cube.vxr", box, DT_SINGLELINE | DT_PATH_ELLIPSIS, FixedMetrics())
                   .ModifiedText)
      << "not asked for";
}

// Digits 7 pixels wide, other characters 3, with 1 pixel taken back
// between two digits, as kerning does: single advances only estimate.
int KernedWidth(std::u16string_view text) {
  int width = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool digit = text[i] >= u'0' && text[i] <= u'9';
    width += digit ? 7 : 3;
    // Example: "99" is 7+7-1 = 13 pixels, and "9," is 7+3 = 10.
    if (digit && i > 0 && text[i - 1] >= u'0' && text[i - 1] <= u'9') --width;
  }
  return width;
}

// The end ellipsis as defined: the longest head that fits with "..."
// after it, trying every head from the longest.
std::u16string LongestFittingHead(const std::u16string& text, int width) {
  // keep counts down from size-1 to 0, so the whole text with "..." after it is never tried, and
  // the bare "..." is the last candidate.
  for (std::size_t keep = text.size(); keep-- > 0;) {
    const std::u16string candidate = text.substr(0, keep) + u"...";
    if (KernedWidth(candidate) <= width) return candidate;
  }
  // The ellipsis alone is returned even when its 9 pixels exceed the width, as with widths 0 and 8
  // below.
  return u"...";
}

TEST(EndEllipsis, KeepsTheLongestFittingHeadWhateverTheEstimate) {
  const std::u16string text = u"999001, 999002, 999003, 999004";
  // The CharAdvance estimates may be close, zero, far too wide or absent; in every case the result
  // must still be the exact longest fitting head.
  const std::vector<std::pair<const char*, std::function<double(char16_t)>>> estimates{
      {"single advances", [](char16_t c) { return c >= u'0' && c <= u'9' ? 7.0 : 3.0; }},
      {"far too narrow", [](char16_t) { return 0.0; }},
      {"far too wide", [](char16_t) { return 100.0; }},
      {"none given", nullptr}};
  for (const auto& [name, estimate] : estimates) {
    TextMetrics metrics;
    metrics.Width = KernedWidth;
    metrics.LineHeight = 10;
    metrics.CharAdvance = estimate;
    // 0 and 8 cannot hold "..." (9 pixels), 9 just holds it, and the last two widths are one pixel
    // short of the full text and exactly its width.
    for (int width : {0, 8, 9, 20, 47, 48, 49, 100, KernedWidth(text) - 1, KernedWidth(text)}) {
      const TextLayout layout = LayOutText(text, Rect(0, 0, width, 10), DT_SINGLELINE | DT_END_ELLIPSIS, metrics);
      ASSERT_EQ(layout.Lines.size(), 1u);
      const std::u16string expected = KernedWidth(text) <= width ? text : LongestFittingHead(text, width);
      EXPECT_EQ(Narrow(layout.Lines[0].Text), Narrow(expected)) << name << ", " << width << " pixels";
      // The reported width must be the real kerned width of the text shown, not a sum of
      // estimates.
      EXPECT_EQ(layout.Lines[0].Width, KernedWidth(expected)) << name << ", " << width << " pixels";
    }
  }
}

TEST(EndEllipsis, MeasuresALongLineAFewTimesOnly) {
  std::u16string text;
  // 100 repeats of the 8-character "999001, " give an 800-character line.
  for (int i = 0; i < 100; ++i) text += u"999001, ";
  int measures = 0;
  TextMetrics metrics;
  // Counts each call of Width, so the test can bound how often the layout measures.
  metrics.Width = [&measures](std::u16string_view run) {
    ++measures;
    return KernedWidth(run);
  };
  // Kerning makes the single advances too wide.
  metrics.CharAdvance = [](char16_t c) { return c >= u'0' && c <= u'9' ? 7.0 : 3.0; };
  metrics.LineHeight = 10;
  // At most 12 measures are allowed at every width, so the cut cannot come from trying heads one
  // by one from the end.
  for (int width : {60, 100, 300, 1000}) {
    measures = 0;
    LayOutText(text, Rect(0, 0, width, 10), DT_SINGLELINE | DT_END_ELLIPSIS, metrics);
    EXPECT_LE(measures, 12) << width << " pixels: the whole line, then heads around the estimate";
  }
}

TEST(AcceleratorChar, IsTheCharacterAfterTheFirstSinglePrefix) {
  EXPECT_EQ(AcceleratorChar(u"&File"), u'F');
  EXPECT_EQ(AcceleratorChar(u"Save && E&xit"), u'x');
  // A doubled prefix stands for a literal ampersand and gives no accelerator; a prefix at the very
  // end has no character to mark.
  EXPECT_EQ(AcceleratorChar(u"&&Both"), std::nullopt);
  EXPECT_EQ(AcceleratorChar(u"Plain"), std::nullopt);
  EXPECT_EQ(AcceleratorChar(u"Trailing&"), std::nullopt);
}

}  // namespace

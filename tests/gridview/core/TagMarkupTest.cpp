#include "gridview/core/TagMarkup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/NumberText.h"

namespace {

// A run of text as drawn, with the font it was drawn in.
struct TextRun {
  std::string text;
  int x, y;
  bool bold, italic, underline;
  TColor color;
  friend bool operator==(const TextRun&, const TextRun&) = default;
};

std::ostream& operator<<(std::ostream& out, const TextRun& r) {
  return out << '"' << r.text << "\" at " << r.x << "," << r.y << (r.bold ? " bold" : "") << (r.italic ? " italic" : "")
             << (r.underline ? " underlined" : "") << " colour " << std::hex << r.color << std::dec;
}

constexpr TColor kTextColor = 0x123456;

// Characters 6 pixels wide, lines 13 high; records every run drawn and
// every font change in order.
class RecordingCanvas : public MarkupCanvas {
 public:
  std::vector<TextRun> runs;
  std::vector<std::string> changes;
  std::string name = "Sans";
  int size = 8;

  void SetBold(bool on) override { bold_ = on; }
  void SetItalic(bool on) override { italic_ = on; }
  void SetUnderline(bool on) override { underline_ = on; }
  void SetFontColor(TColor color) override {
    color_ = color;
    changes.push_back("color " + std::to_string(color));
  }
  void SetFontName(const std::string& n) override {
    name = n;
    changes.push_back("name " + n);
  }
  void SetFontSize(int s) override {
    size = s;
    changes.push_back("size " + std::to_string(s));
  }
  int TextWidth(std::string_view text) override { return 6 * static_cast<int>(text.size()); }
  int TextHeight(std::string_view) override { return 13; }
  void TextOut(int x, int y, std::string_view text) override {
    runs.push_back({std::string(text), x, y, bold_, italic_, underline_, color_});
  }

 private:
  bool bold_ = false, italic_ = false, underline_ = false;
  TColor color_ = kTextColor;
};

constexpr TRect kCell = Rect(10, 20, 200, 40);

struct Drawn {
  RecordingCanvas canvas;
  MarkupCounters counters;
};

TextRun Plain(const std::string& text, int x, int y = 21) { return {text, x, y, false, false, false, kTextColor}; }
TextRun Bold(const std::string& text, int x, int y = 21) { return {text, x, y, true, false, false, kTextColor}; }

TEST(TagMarkup, TagsChangeTheFontOfTheRunsAfterThem) {
  struct Case {
    std::string text;
    std::vector<TextRun> runs;
  };
  const Case cases[] = {
      {"x<b>y</b>z", {Plain("x", 12), Bold("y", 18), Plain("z", 24)}},
      // Nested: the first closing tag leaves one open, so c stays bold.
      {"<b>a<b>b</b>c</b>d", {Bold("a", 12), Bold("b", 18), Bold("c", 24), Plain("d", 30)}},
      {"<B>x</B>y", {Bold("x", 12), Plain("y", 18)}},
      {"<i>x</i>", {{"x", 12, 21, false, true, false, kTextColor}}},
      {"<u>x</u>y", {{"x", 12, 21, false, false, true, kTextColor}, Plain("y", 18)}},
      // A link is underlined in blue; after it the window text colour.
      {"<a>go</a>!", {{"go", 12, 21, false, false, true, 0xFF0000}, {"!", 24, 21, false, false, false, clWindowText}}},
      // With an attribute the link opens twice (at the blank and at the
      // end), so one closing tag leaves it open.
      {"<a href=x>go</a>!", {{"go", 12, 21, false, false, true, 0xFF0000}, {"!", 24, 21, false, false, true, 0xFF0000}}},
      // A slash anywhere in a tag closes it.
      {"<i>a<i/>b", {{"a", 12, 21, false, true, false, kTextColor}, Plain("b", 18)}},
      {"<span>x</span>", {Plain("x", 12)}},
      // A line break: back to the left, one line lower.
      {"a<br>bc<br>d", {Plain("a", 12), Plain("bc", 12, 34), Plain("d", 12, 47)}},
      // No wrapping or clipping: the text runs past the cell's right edge.
      {std::string(40, 'w'), {Plain(std::string(40, 'w'), 12)}},
      // A tag left open at the end is dropped.
      {"ab<b", {Plain("ab", 12)}},
  };
  for (const Case& c : cases) {
    Drawn d;
    DrawMarkup(d.canvas, c.text, kCell, d.counters, {});
    EXPECT_EQ(d.canvas.runs, c.runs) << c.text;
  }
}

TEST(TagMarkup, AFontTagAppliesAtEachBlankAndCountsEachTime) {
  Drawn d;
  DrawMarkup(d.canvas, "<font color=red size=12>x", kCell, d.counters, {});
  // The colour at the blank before size, the size at the tag's end.
  EXPECT_EQ(d.canvas.changes, (std::vector<std::string>{"color 255", "size 12"}));
  EXPECT_EQ(d.counters[MarkupTag::Font], 3);
  ASSERT_EQ(d.canvas.runs.size(), 1u);
  EXPECT_EQ(d.canvas.runs[0].color, clRed);
  EXPECT_EQ(d.canvas.size, 12);
}

TEST(TagMarkup, FontColoursNamesAndSizes) {
  struct Case {
    const char* text;
    FixedTextColor fixed;
    std::vector<std::string> changes;
  };
  const Case cases[] = {
      {"<font color=\"#00FF00\">g", {}, {"color " + std::to_string(0x00FF00)}},
      {"<font color=nosuch>g", {}, {"color " + std::to_string(clNone)}},
      {"<font COLOR=Red>g", {}, {"color 255"}},
      // A selected cell keeps its text colour.
      {"<font color=red>g", {true, 0xABCDEF}, {"color " + std::to_string(0xABCDEF)}},
      {"<font name=\"DejaVu Serif\">g", {}, {"name DejaVu"}},  // the blank applies the tag
      {"<font name=\"Mono\">g", {}, {"name Mono"}},
      {"<font size=\"14\">g</font>", {}, {"size 14"}},
      {"<font href=x>g", {}, {}},
  };
  for (const Case& c : cases) {
    Drawn d;
    DrawMarkup(d.canvas, c.text, kCell, d.counters, c.fixed);
    EXPECT_EQ(d.canvas.changes, c.changes) << c.text;
  }
}

TEST(TagMarkup, ASizeThatIsNoWholeNumberRaises) {
  for (const char* text : {"<font size=big>x", "<font size=1.5>x", "<font size=>x"}) {
    Drawn d;
    EXPECT_THROW(DrawMarkup(d.canvas, text, kCell, d.counters, {}), ConvertError) << text;
  }
}

TEST(TagMarkup, CountersCarryOverToTheNextTextDrawn) {
  MarkupCounters counters;
  RecordingCanvas first;
  DrawMarkup(first, "<b>open", kCell, counters, {});
  EXPECT_EQ(counters[MarkupTag::B], 1);
  RecordingCanvas second;
  DrawMarkup(second, "<b>x</b>y</b>z", kCell, counters, {});
  // Opened twice in all, so the first closing tag keeps y bold.
  EXPECT_EQ(second.runs, (std::vector<TextRun>{Bold("x", 12), Bold("y", 18), Plain("z", 24)}));
  EXPECT_EQ(counters[MarkupTag::B], 0);
}

}  // namespace

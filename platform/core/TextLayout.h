#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Alignment.h"
#include "platform/core/Geometry.h"

// Text placement of the DrawText call: line breaking, alignment, '&'
// accelerator prefixes, tab stops and ellipses, computed from a text-width
// function so that it runs without a window.

inline constexpr unsigned DT_TOP = 0x0;
inline constexpr unsigned DT_LEFT = 0x0;
inline constexpr unsigned DT_CENTER = 0x1;
inline constexpr unsigned DT_RIGHT = 0x2;
inline constexpr unsigned DT_VCENTER = 0x4;      // single line only
inline constexpr unsigned DT_BOTTOM = 0x8;       // single line only
inline constexpr unsigned DT_WORDBREAK = 0x10;
inline constexpr unsigned DT_SINGLELINE = 0x20;
inline constexpr unsigned DT_EXPANDTABS = 0x40;  // tab stops every 8 average characters
inline constexpr unsigned DT_NOCLIP = 0x100;
inline constexpr unsigned DT_CALCRECT = 0x400;   // measure only: the rectangle is given back
inline constexpr unsigned DT_NOPREFIX = 0x800;   // '&' is an ordinary character
inline constexpr unsigned DT_PATH_ELLIPSIS = 0x4000;
inline constexpr unsigned DT_END_ELLIPSIS = 0x8000;
inline constexpr unsigned DT_MODIFYSTRING = 0x10000;  // the caller's text becomes the shortened one
inline constexpr unsigned DT_RTLREADING = 0x20000;
inline constexpr unsigned DT_WORD_ELLIPSIS = 0x40000;
inline constexpr unsigned DT_HIDEPREFIX = 0x100000;  // prefixes removed but not underlined

// The horizontal flag of an alignment: DT_LEFT, DT_RIGHT or DT_CENTER.
constexpr unsigned AlignmentTextFlag(TAlignment alignment) {
  return alignment == taRightJustify ? DT_RIGHT : alignment == taCenter ? DT_CENTER : DT_LEFT;
}

struct TextMetrics {
  std::function<int(std::u16string_view)> Width;  // advance width of a run without tabs
  // A character's own advance, only to estimate where an ellipsis cuts;
  // when empty, Width of the character alone.
  std::function<double(char16_t)> CharAdvance;
  int LineHeight = 0;
  int AverageCharWidth = 0;
};

// A piece of one line drawn at (X, the line's Y); tab stops split a line
// into runs. Underline is the index in Text of the accelerator character.
struct TextRun {
  std::u16string Text;
  int X = 0;
  int Underline = -1;
};

struct TextLine {
  std::u16string Text;  // what the line shows, tabs included
  int Y = 0;
  int Width = 0;
  std::vector<TextRun> Runs;
};

struct TextLayout {
  std::vector<TextLine> Lines;
  TRect Bounds;  // the rectangle DT_CALCRECT gives back
  int Height = 0;  // the result of DrawText
  // The shortened text of a single line cut by an ellipsis, when
  // DT_MODIFYSTRING asks for it.
  std::optional<std::u16string> ModifiedText;
};

TextLayout LayOutText(std::u16string_view text, const TRect& rect, unsigned flags,
                      const TextMetrics& metrics);

// The accelerator of a caption: the character after its first single '&'
// ("&&" stands for '&' itself); nullopt when there is none.
std::optional<char16_t> AcceleratorChar(std::u16string_view caption);

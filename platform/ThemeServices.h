#pragma once
#include <stdexcept>
#include <string_view>

#include "platform/Canvas.h"

// Themed drawing of the standard control parts, shared by the grid and the
// controls. One process-wide switch decides between the themed look (a
// pinned Fusion style, so pictures do not depend on the desktop) and the
// classic drawing each caller does itself when themes are off.

struct ThemeError : std::runtime_error {
  ThemeError() : std::runtime_error("Error in Themes") {}
};

enum class ThemedPart {
  ListViewFrame,   // border of a list or grid
  HeaderItem,      // one column header
  HeaderFiller,    // the header strip right of the last column
  PushButton,
  ToolBarButton,
  CheckBox,
  RadioButton,
  ComboDropDown,   // the drop-down button of a combo box
  SpinUp,
  SpinDown,
  ScrollArrowUp,
  ScrollArrowDown,
  EditFrame,       // border of a single-line edit
};

enum class ThemedState { Normal, Hot, Pressed, Disabled, Defaulted, Focused };
enum class ThemedCheck { Unchecked, Checked, Mixed };

struct ThemedElement {
  ThemedPart Part = ThemedPart::PushButton;
  ThemedState State = ThemedState::Normal;
  ThemedCheck Check = ThemedCheck::Unchecked;
  friend bool operator==(const ThemedElement&, const ThemedElement&) = default;
};

class ThemeServices {
 public:
  // The switch: on unless turned off, and only effective while the style
  // can be made (there is an application object).
  static bool ThemesEnabled();
  static void SetThemesEnabled(bool enabled);

  // The element a theme class, part and state stand for:
  //   "listview" 1/any: list frame;  "header" 1/1-3 and 2/1-3: header item
  //   and filler (normal, hot, pressed);  "button" 1/1-5: push button
  //   (normal, hot, pressed, disabled, defaulted), 2/1-8: radio button and
  //   3/1-12: check box (unchecked, checked, mixed; each normal, hot,
  //   pressed, disabled);  "combobox" 1/1-4 and "spin" 1-2/1-4: drop-down
  //   and spin buttons (normal, hot, pressed, disabled);  "scrollbar" 1/1-8:
  //   arrow up then down;  "edit" 1/1,2,4,5: edit frame (normal, hot,
  //   disabled, focused);  "toolbar" 1/1-4: tool button.
  // Class names ignore letter case. Anything else raises ThemeError.
  static ThemedElement ElementFor(std::string_view className, int part, int state);

  // Raise ThemeError when themes are off or the canvas cannot be drawn on.
  static void DrawElement(Canvas& canvas, const TRect& rect, const ThemedElement& element);
  static void DrawThemedBackground(Canvas& canvas, const TRect& rect, std::string_view className, int part,
                                   int state);
  // Where a button's caption and glyph go inside its themed face.
  static TRect ContentRect(const TRect& rect, const ThemedElement& element);
};

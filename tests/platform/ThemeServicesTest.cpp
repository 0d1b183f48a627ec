/*
 * Tests how a theme class name, part number and state number map to a themed element, and how that
 * element is drawn. ElementFor names the element and throws ThemeError on triples it does not
 * know, and DrawThemedBackground paints through it. A global switch turns themed drawing off, and
 * TearDown turns it back on so each test starts enabled.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/ThemeServices.h"
#include "tests/platform/CanvasTestSupport.h"

namespace {

// Restores the switch the test main pinned.
class ThemeServicesTest : public ::testing::Test {
 protected:
  void TearDown() override { ThemeServices::SetThemesEnabled(true); }
};

// Paints one themed background filling a canvas of the given size, 60 x 18 by default, so images
// can be compared pixel by pixel.
QImage Themed(const char* className, int part, int state, int width = 60, int height = 18) {
  return Paint(width, height, [=](Canvas& canvas) {
    ThemeServices::DrawThemedBackground(canvas, Rect(0, 0, width, height), className, part, state);
  });
}

TEST_F(ThemeServicesTest, HeaderStatesLookDifferent) {
  const QImage normal = Themed("header", 1, 1);
  const QImage hot = Themed("header", 1, 2);
  const QImage pressed = Themed("header", 1, 3);
  EXPECT_FALSE(Ink(normal).isNull());
  EXPECT_NE(normal, hot);
  EXPECT_NE(normal, pressed);
  EXPECT_NE(hot, pressed);
}

TEST_F(ThemeServicesTest, CheckBoxAndButtonStatesLookDifferent) {
  // Part 1 is the push button and part 3 the check box; states 2 to 4 must each look different
  // from state 1.
  for (const int part : {1, 3}) {
    const QImage normal = Themed("button", part, 1, 13, 13);
    for (const int state : {2, 3, 4}) {
      EXPECT_NE(Themed("button", part, state, 13, 13), normal) << "part " << part << " state " << state;
    }
  }
}

TEST_F(ThemeServicesTest, EveryTripleTheControlsUseDraws) {
  struct Triple {
    const char* className;
    int part;
    int state;
  };
  // Class names compare without regard to case, so "Button" and "button", and "LISTVIEW" below,
  // are all accepted.
  const Triple triples[] = {{"listview", 1, 0}, {"header", 2, 1}, {"button", 1, 1}, {"button", 1, 3},
                            {"Button", 3, 5},   {"Button", 3, 7}, {"combobox", 1, 1}, {"spin", 1, 2},
                            {"spin", 2, 3},     {"edit", 1, 1},   {"scrollbar", 1, 5}, {"button", 2, 5}};
  for (const Triple& t : triples) {
    EXPECT_FALSE(Ink(Themed(t.className, t.part, t.state, 20, 16)).isNull())
        << t.className << " " << t.part << "/" << t.state;
  }
  EXPECT_NE(Themed("Button", 3, 1, 13, 13), Themed("Button", 3, 5, 13, 13)) << "checked differs from unchecked";
  EXPECT_NE(Themed("spin", 1, 1, 16, 9), Themed("spin", 2, 1, 16, 9)) << "up differs from down";
}

TEST_F(ThemeServicesTest, TriplesNameTheirElements) {
  EXPECT_EQ(ThemeServices::ElementFor("LISTVIEW", 1, 0), (ThemedElement{ThemedPart::ListViewFrame}));
  EXPECT_EQ(ThemeServices::ElementFor("header", 1, 3), (ThemedElement{ThemedPart::HeaderItem, ThemedState::Pressed}));
  EXPECT_EQ(ThemeServices::ElementFor("header", 2, 1), (ThemedElement{ThemedPart::HeaderFiller}));
  EXPECT_EQ(ThemeServices::ElementFor("button", 1, 5), (ThemedElement{ThemedPart::PushButton, ThemedState::Defaulted}));
  // State 6 is checked and hot, and state 12 is mixed and disabled, so check-box states run in
  // fours per check value; 13 is past the end and is rejected below.
  EXPECT_EQ(ThemeServices::ElementFor("Button", 3, 6),
            (ThemedElement{ThemedPart::CheckBox, ThemedState::Hot, ThemedCheck::Checked}));
  EXPECT_EQ(ThemeServices::ElementFor("Button", 3, 12),
            (ThemedElement{ThemedPart::CheckBox, ThemedState::Disabled, ThemedCheck::Mixed}));
  // Radio part 2 state 5 is checked and normal; the radio has no mixed state, so 2/9 fails below.
  EXPECT_EQ(ThemeServices::ElementFor("button", 2, 5),
            (ThemedElement{ThemedPart::RadioButton, ThemedState::Normal, ThemedCheck::Checked}));
  EXPECT_EQ(ThemeServices::ElementFor("spin", 2, 3), (ThemedElement{ThemedPart::SpinDown, ThemedState::Pressed}));
  // Scrollbar state 6 gives the down arrow, so the arrow's direction comes from the state number,
  // not the part.
  EXPECT_EQ(ThemeServices::ElementFor("scrollbar", 1, 6), (ThemedElement{ThemedPart::ScrollArrowDown, ThemedState::Hot}));
  EXPECT_EQ(ThemeServices::ElementFor("edit", 1, 5), (ThemedElement{ThemedPart::EditFrame, ThemedState::Focused}));
}

TEST_F(ThemeServicesTest, FailuresRaiseErrorInThemes) {
  struct Triple {
    const char* className;
    int part;
    int state;
  };
  // Each kind of mismatch fails: an unknown class, header part 3 and state 4, spin state 0
  // (although listview accepts 0), and edit state 3.
  for (const Triple& t : {Triple{"window", 1, 1}, Triple{"header", 3, 1}, Triple{"header", 1, 4},
                          Triple{"Button", 3, 13}, Triple{"Button", 2, 9}, Triple{"spin", 1, 0}, Triple{"edit", 1, 3}}) {
    try {
      ThemeServices::ElementFor(t.className, t.part, t.state);
      ADD_FAILURE() << t.className << " " << t.part << "/" << t.state << " was accepted";
    } catch (const ThemeError& e) {
      EXPECT_EQ(std::string(e.what()), "Error in Themes");
    }
  }
  // A QPainter that was never begun leaves the canvas unusable, and DrawElement throws instead of
  // drawing.
  QPainter inactive;
  Canvas unpainted(inactive);
  EXPECT_THROW(ThemeServices::DrawElement(unpainted, Rect(0, 0, 4, 4), {}), ThemeError);
}

TEST_F(ThemeServicesTest, TheSwitchTurnsThemedDrawingOff) {
  EXPECT_TRUE(ThemeServices::ThemesEnabled());
  ThemeServices::SetThemesEnabled(false);
  EXPECT_FALSE(ThemeServices::ThemesEnabled());
  // With the switch off, even a known triple throws ThemeError.
  EXPECT_THROW(Themed("header", 1, 1), ThemeError);
}

TEST_F(ThemeServicesTest, ButtonContentLiesInsideTheFace) {
  const TRect face = Rect(0, 0, 73, 21);
  const TRect content = ThemeServices::ContentRect(face, {ThemedPart::PushButton});
  EXPECT_GT(content.Left, face.Left);
  EXPECT_LT(content.Right, face.Right);
  EXPECT_FALSE(content.IsEmpty());
  // A check box has no inset: its content rectangle is the whole face.
  EXPECT_EQ(ThemeServices::ContentRect(face, {ThemedPart::CheckBox}), face);
}

}  // namespace

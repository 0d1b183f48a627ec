/*
 * Checks which frame kind a flat edit and a combo button draw in each state, and how a packed
 * version number is written as text.
 */
#include <gtest/gtest.h>

#include "controls/core/flat/FrameKinds.h"
#include "controls/core/flat/VersionText.h"

namespace {

TEST(FlatEditFrameKind, FlatnessThenActivityThenBorder) {
  struct Case {
    bool flat, focused, hovered, activate, showBorder;
    FlatFrameKind kind;
  };
  const Case cases[] = {
      {false, true, true, true, true, fkClassicSunken}, {false, false, false, false, false, fkClassicSunken},
      {true, true, false, true, true, fkSunken},        {true, false, true, true, false, fkSunken},
      {true, true, true, false, true, fkThinBorder},    {true, false, true, false, false, fkNoBorder},
      {true, false, false, true, true, fkThinBorder},   {true, false, false, true, false, fkNoBorder},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.flat << c.focused << c.hovered << c.activate << c.showBorder);
    // The rows show the order of the checks. A non-flat edit is always classic sunken. A flat edit
    // that is focused or hovered, with activate on, is sunken. Otherwise showBorder picks thin
    // border or no border.
    EXPECT_EQ(FlatEditFrameKind(c.flat, c.focused, c.hovered, c.activate, c.showBorder), c.kind);
  }
}

TEST(ComboButtonFrameKind, DroppedBeforeHovered) {
  // A dropped-down button draws pressed even while hovered.
  EXPECT_EQ(ComboButtonFrameKind(true, true), fkPressedButton);
  EXPECT_EQ(ComboButtonFrameKind(false, true), fkRaised);
  EXPECT_EQ(ComboButtonFrameKind(false, false), fkRaisedInner);
}

TEST(VersionText, HighByteDotLowByte) {
  // 282 is 0x011A, giving high byte 1 and low byte 26, so the text is "1.26".
  EXPECT_EQ(VersionText(282), "1.26");
  EXPECT_EQ(VersionText(524), "2.12");
}

}  // namespace

/*
 * Tests the colour panel and colour button code. This covers the panel geometry worked out from
 * its properties, and the property setters that keep minimums and report changes by name. It also
 * covers Assign between panel and button properties, lookups in the colour table, frame colours
 * worked out from a face colour, button sizing, drop-down placement, and the drop-down form with
 * its drag bar.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/core/buttons/ButtonFrameColors.h"
#include "controls/core/buttons/ColorButtonGeometry.h"
#include "controls/core/buttons/ColorPanelLayout.h"

namespace {

TEST(ColorPanelLayout, DefaultsGiveA158By148Panel) {
  const TVcOfficeColorPanelProperties properties;
  // By default there are 8 columns and 5 rows of 18-pixel cells with no gap, so the width is 14 +
  // 8 * 18 = 158. Cell 9 (row 1, column 1) lies at 7 + 18 = 25 across and 28 + 18 = 46 down, and
  // cell 39 is the last.
  const ColorPanelGeometry g = LayOutColorPanel(properties);
  EXPECT_EQ(g.Width, 158);
  EXPECT_EQ(g.Height, 148);
  EXPECT_TRUE(g.AutoShown);
  EXPECT_EQ(g.AutoButton, Bounds(7, 2, 144, 22));
  EXPECT_EQ(g.Colors[0], Bounds(7, 28, 18, 18));
  EXPECT_EQ(g.Colors[9], Bounds(25, 46, 18, 18));
  EXPECT_EQ(g.Colors[39], Bounds(133, 100, 18, 18));
  EXPECT_TRUE(g.OtherShown);
  EXPECT_EQ(g.OtherButton, Bounds(7, 122, 144, 22));
}

TEST(ColorPanelLayout, SettingsChangeTheGrid) {
  TVcOfficeColorPanelProperties properties;
  properties.SetShowAutoButton(false);
  ColorPanelGeometry g = LayOutColorPanel(properties);
  EXPECT_EQ(g.Height, 148 - 22) << "one button height less";
  EXPECT_FALSE(g.AutoShown);
  EXPECT_EQ(g.Colors[0], Bounds(7, 4, 18, 18)) << "the grid starts at the top";
  EXPECT_EQ(g.OtherButton, Bounds(7, 98, 144, 22));

  properties.SetShowAutoButton(true);
  properties.SetColorSpace(2);
  properties.SetColorSize(20);
  g = LayOutColorPanel(properties);
  // A width made of 14 pixels of margins, 8 cells of 20 and 7 gaps of 2.
  EXPECT_EQ(g.Width, 14 + 8 * 20 + 7 * 2);
  EXPECT_EQ(g.Height, 2 + 4 + 4 + 4 + 5 * 20 + 4 * 2 + 2 * 22);
  // The grid starts at 24 + 4 = 28, and cell 9 is one cell and one gap (22) further in each
  // direction.
  EXPECT_EQ(g.Colors[9], Bounds(7 + 22, 24 + 4 + 22, 20, 20));
}

TEST(ColorPanelProperties, WritersKeepMinimumsAndReportChangesByName) {
  TVcOfficeColorPanelProperties properties;
  std::vector<std::string> changes;
  properties.OnChange = [&changes](std::string_view name) { changes.emplace_back(name); };
  // ColorSize is raised to 18 and TopMargin to 2, which already match the defaults, so neither
  // setter reports. The second SetButtonHeight(30) finds the value stored and is not reported.
  properties.SetColorSize(10);  // raised to 18: no change
  properties.SetButtonHeight(30);
  properties.SetButtonHeight(30);
  properties.SetTopMargin(0);
  properties.SetHorizontalMargin(9);
  properties.SetAutoCaption("");
  properties.SetAutoHint("Default");
  properties.SetAutoColor(clWhite);
  properties.SetShowColorHint(false);
  properties.SetRightClickSelect(false);  // these two report even the same value
  properties.SetSelectIfPopup(false);
  EXPECT_EQ(properties.ColorSize(), 18);
  EXPECT_EQ(properties.TopMargin(), 2);
  EXPECT_EQ(changes, (std::vector<std::string>{"ButtonHeight", "HorizontalMargin", "AutoCaption", "AutoHint",
                                               "AutoColor", "ShowColorHint", "RightClickSelect", "SelectIfPopup"}));
  // OtherCaption has its default text.
  EXPECT_EQ(properties.OtherCaption(), "Other Colors...");
}

TEST(ColorPanelProperties, AssignCopiesSilentlyAndButtonSettingsComeAlongOnlyFromAButton) {
  TVcOfficeColorButtonProperties source;
  source.SetColorSize(24);
  source.SetOtherCaption("More...");
  source.SetArrowWidth(20);
  source.SetShowDragBar(false);

  TVcOfficeColorPanelProperties panel;
  int changes = 0;
  panel.OnChange = [&changes](std::string_view) { ++changes; };
  // Assign copies the panel settings from a button without raising OnChange.
  panel.Assign(source);
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(panel.ColorSize(), 24);
  EXPECT_EQ(panel.OtherCaption(), "More...");

  TVcOfficeColorButtonProperties copy;
  copy.Assign(source);
  EXPECT_EQ(copy.ArrowWidth(), 20);
  EXPECT_FALSE(copy.ShowDragBar());
  TVcOfficeColorButtonProperties fromPanel;
  // Copying from a panel leaves the button-only settings at their defaults: an arrow width of 13
  // and the default drag bar hint.
  fromPanel.Assign(panel);
  EXPECT_EQ(fromPanel.ColorSize(), 24);
  EXPECT_EQ(fromPanel.ArrowWidth(), 13);
  EXPECT_EQ(fromPanel.DragBarHint(), "Drag to floating");
}

TEST(ColorPanelLayout, TheTableHoldsBlueGreenRedValues) {
  // ColorCellOf returns the index of the table entry equal to the colour, or -1 when none matches,
  // as with clDefault.
  EXPECT_EQ(kOfficeColors[1], RGB(0x99, 0x33, 0x00));
  EXPECT_EQ(kOfficeColors[13], clBlue);
  EXPECT_EQ(kOfficeColors[16], clRed);
  EXPECT_EQ(ColorCellOf(0x000080), 8);
  EXPECT_EQ(ColorCellOf(0x123456), -1);
  EXPECT_EQ(ColorCellOf(clDefault), -1);
}

TEST(ButtonFrameColors, FaceLighterAndDarkerBy64WithinTheChannelRange) {
  // Light adds 64 to each channel and Dark subtracts 64, within 0 to 255. From (10, 200, 100) that
  // gives 74, 255 (held) and 164 for Light, and 0 (held), 136 and 36 for Dark.
  EXPECT_EQ(FrameColorsOfFace(0xC0C0C0).Light, clWhite);
  EXPECT_EQ(FrameColorsOfFace(0xC0C0C0).Dark, 0x808080u);
  EXPECT_EQ(FrameColorsOfFace(RGB(10, 200, 100)).Light, RGB(74, 255, 164));
  EXPECT_EQ(FrameColorsOfFace(RGB(10, 200, 100)).Dark, RGB(0, 136, 36));
}

TEST(ColorButtonGeometry, AdjustSizeKeepsTheMinimums) {
  struct Case {
    int width, height, arrow;
    int expectedWidth, expectedHeight, expectedArrow;
  };
  // The arrow is at least 13 wide, the height at least 22, and the width at least arrow + 23, so
  // an arrow of 16 widens a width of 30 to 39. Main and Arrow then split the width, with the arrow
  // on the right.
  const Case cases[] = {
      {20, 10, 13, 36, 22, 13},
      {50, 30, 5, 50, 30, 13},
      {30, 22, 16, 39, 22, 16},
      {36, 22, 13, 36, 22, 13},
  };
  for (const Case& c : cases) {
    const ColorButtonSize size = AdjustColorButtonSize(c.width, c.height, c.arrow);
    EXPECT_EQ(size.Width, c.expectedWidth);
    EXPECT_EQ(size.Height, c.expectedHeight);
    EXPECT_EQ(size.ArrowWidth, c.expectedArrow);
    EXPECT_EQ(size.Main, Rect(0, 0, c.expectedWidth - c.expectedArrow, c.expectedHeight));
    EXPECT_EQ(size.Arrow, Rect(c.expectedWidth - c.expectedArrow, 0, c.expectedWidth, c.expectedHeight));
  }
}

TEST(ColorButtonGeometry, TheDropDownStaysOnTheButtonsScreen) {
  const TRect first = Rect(0, 0, 1280, 1024);
  const TRect second = Rect(1280, 0, 2560, 1024);
  struct Case {
    const char* name;
    TPoint anchor;
    TRect screen;
    TPoint expected;
  };
  // The list opens 22 below the anchor. If its 160 pixels would pass the screen's right edge it
  // moves left (1280 - 160 = 1120), and if its 170 pixels would pass the bottom it opens above
  // (900 - 170 = 730). It never goes left of the screen.
  const Case cases[] = {
      {"below", {100, 100}, first, {100, 122}},
      {"moved left at the right edge", {1200, 100}, first, {1120, 122}},
      {"above at the bottom", {100, 900}, first, {100, 730}},
      {"right edge of the second screen", {2500, 50}, second, {2400, 72}},
      {"not past the left edge", {-50, 100}, first, {0, 122}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PlaceDropDown(c.anchor, 22, 160, 170, c.screen), c.expected) << c.name;
  }
}

TEST(ColorButtonGeometry, TheFormHoldsTheBarAboveThePanel) {
  // With the bar, the client height grows by 13, the bar sits 3 down with a height of 7, and the
  // panel starts at 14; without the bar the panel starts at 1.
  const ColorFormLayout withBar = LayOutColorForm(158, 148, true, 7, 3);
  EXPECT_EQ(withBar.ClientWidth, 158);
  EXPECT_EQ(withBar.ClientHeight, 148 + 13);
  EXPECT_EQ(withBar.Bar, Bounds(0, 3, 158, 7));
  EXPECT_EQ(withBar.PanelPos, (TPoint{0, 14}));
  const ColorFormLayout without = LayOutColorForm(158, 148, false, 7, 3);
  EXPECT_EQ(without.ClientHeight, 148);
  EXPECT_EQ(without.PanelPos, (TPoint{0, 1}));
}

}  // namespace

#pragma once
#include <array>

#include "controls/core/buttons/ColorPanelProperties.h"
#include "platform/core/Geometry.h"

// The grid of a colour panel: its 40 colours and where the panel puts its
// buttons for given settings.

inline constexpr int kColorColumns = 8;
inline constexpr int kColorRows = 5;
inline constexpr int kColorCount = kColorColumns * kColorRows;
// The tags that tell the wide buttons from the colour cells (tags 0..39).
inline constexpr int kAutoButtonTag = 41;
inline constexpr int kOtherButtonTag = 42;

// Row by row, 0x00BBGGRR.
inline constexpr std::array<TColor, kColorCount> kOfficeColors = {
    0x000000, 0x003399, 0x003333, 0x003300, 0x663300, 0x800000, 0x993333, 0x333333, 0x000080, 0x0066FF,
    0x008080, 0x008000, 0x808000, 0xFF0000, 0x996666, 0x808080, 0x0000FF, 0x0099FF, 0x00CC99, 0x669933,
    0xCCCC33, 0xFF6633, 0x800080, 0x999999, 0xFF00FF, 0x00CCFF, 0x00FFFF, 0x00FF00, 0xFFFF00, 0xFFCC00,
    0x663399, 0xC0C0C0, 0xCC99FF, 0x99CCFF, 0x99FFFF, 0xCCFFCC, 0xFFFFCC, 0xFFCC99, 0xFF99CC, 0xFFFFFF,
};

struct ColorPanelGeometry {
  int Width = 0;
  int Height = 0;
  bool AutoShown = false;
  TRect AutoButton;
  std::array<TRect, kColorCount> Colors{};
  bool OtherShown = false;
  TRect OtherButton;
};

// Without the Automatic button the grid starts at the panel's top, and
// the Other button keeps the place and width Automatic would have.
ColorPanelGeometry LayOutColorPanel(const TVcOfficeColorPanelProperties& properties);

// Which colour cell shows the colour first; -1 for none.
int ColorCellOf(TColor color);

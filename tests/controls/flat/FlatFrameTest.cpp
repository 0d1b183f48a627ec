/*
 * Checks DrawFrame pixel by pixel for every frame kind. Drawn paints a kind into a 12 x 12 lime
 * image with Color clAqua and BorderColor clRed, then reads each pixel back as a letter through
 * kColors. The result is compared with a picture built by Expand. Resolved folds 3D light into
 * button face on both sides, so the test holds on platforms where those two system colours are
 * equal. Kinds 0 and 10 must leave the image untouched.
 */
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "controls/flat/FlatFrame.h"
#include "platform/QtColors.h"

namespace {

// A 12 x 12 frame on a lime ground, in the letters of kColors row by row.
using Picture = std::vector<std::string>;

// Lookup compares against ColorToRGB of each entry, so system colours count by their resolved RGB.
// The map iterates in character order, so when two colours resolve alike, the earlier letter wins
// (F before L).
const std::map<char, TColor> kColors = {
    {'.', clLime},         {'C', clAqua},       {'B', clRed},     {'F', clBtnFace},     {'S', clBtnShadow},
    {'H', clBtnHighlight}, {'D', cl3DDkShadow}, {'L', cl3DLight}, {'K', clWindowFrame},
};

// The picture a frame kind draws with Color clAqua and BorderColor clRed;
// rows 2 to 9 repeat the row `middle`.
Picture Expand(const std::string& top, const std::string& second, const std::string& middle,
               const std::string& tenth, const std::string& bottom) {
  // Two edge rows, eight middle rows and two more edge rows give the twelve rows of the image.
  Picture p{top, second};
  for (int row = 2; row < 10; ++row) p.push_back(middle);
  p.push_back(tenth);
  p.push_back(bottom);
  return p;
}

Picture Drawn(int kind) {
  QImage image(12, 12, QImage::Format_RGB32);
  // Lime is the '.' colour, so any pixel the frame leaves alone reads as '.'.
  image.fill(ToQColor(clLime));
  {
    // The painter lives in its own block so painting has ended before the pixels are read.
    QPainter painter(&image);
    Canvas canvas(painter);
    DrawFrame(canvas, Rect(0, 0, 12, 12), kind, clAqua, clRed);
  }
  Picture p;
  for (int y = 0; y < 12; ++y) {
    std::string row;
    for (int x = 0; x < 12; ++x) {
      const TColor c = ToTColor(QColor(image.pixel(x, y)));
      // A colour matching no entry stays '?', which no expected picture contains, so the
      // comparison fails visibly.
      char letter = '?';
      for (const auto& [name, color] : kColors) {
        if (ColorToRGB(color) == c) {
          letter = name;
          break;
        }
      }
      row += letter;
    }
    p.push_back(row);
  }
  return p;
}

// Letters of equal colours (button face and 3D light) compare as equal.
Picture Resolved(Picture p) {
  for (std::string& row : p)
    for (char& c : row) c = c == 'L' ? 'F' : c;
  return p;
}

TEST(DrawFrame, EveryKindPixelExact) {
  const std::map<int, Picture> expected = {
      {fkThinBorder, Expand("BBBBBBBBBBBB", "B..........B", "B..........B", "B..........B", "BBBBBBBBBBBB")},
      {fkSunken, Expand("SSSSSSSSSSSH", "SFFFFFFFFFFH", "SF........FH", "SFFFFFFFFFFH", "HHHHHHHHHHHH")},
      {fkNoBorder, Expand("CCCCCCCCCCCC", "CCCCCCCCCCCC", "CC........CC", "CCCCCCCCCCCC", "CCCCCCCCCCCC")},
      {fkPressedButton,
       Expand("KKKKKKKKKKKK", "K..........K", "K..........K", "K..........K", "KKKKKKKKKKKK")},
      {fkRaisedInner, Expand("HHHHHHHHHHHS", "HFFFFFFFFFFS", "HF........FS", "HFFFFFFFFFFS", "SSSSSSSSSSSS")},
      {fkClassicSunken,
       Expand("SSSSSSSSSSSH", "SDDDDDDDDDLH", "SD........LH", "SLLLLLLLLLLH", "HHHHHHHHHHHH")},
      {fkRaised, Expand("LLLLLLLLLLLD", "LHHHHHHHHHSD", "LH........SD", "LSSSSSSSSSSD", "DDDDDDDDDDDD")},
      {fkFramed, Expand("KKKKKKKKKKKK", "KSSSSSSSSSSK", "KS........SK", "KSSSSSSSSSSK", "KKKKKKKKKKKK")},
      {fkFramed3D, Expand("HHHHHHHHHHHK", "HFFFFFFFFFSK", "HF........SK", "HSSSSSSSSSSK", "KKKKKKKKKKKK")},
  };
  for (const auto& [kind, picture] : expected) {
    SCOPED_TRACE(testing::Message() << "kind " << kind);
    // Both sides go through Resolved, so an expected 'L' matches a drawn 'F' and the reverse.
    EXPECT_EQ(Resolved(Drawn(kind)), Resolved(picture));
  }
  // Kinds outside the known set must draw nothing at all.
  const Picture untouched(12, std::string(12, '.'));
  EXPECT_EQ(Drawn(0), untouched);
  EXPECT_EQ(Drawn(10), untouched);
}

}  // namespace

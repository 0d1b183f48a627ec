/*
 * Checks how TflFlatComboBox paints its border, drop-down button and arrow in each state, and when
 * it fires OnChange. The fixture shows a 100x22 drop-down list with a red border colour. Tests
 * grab it to an image and compare single pixels at computed offsets against colours converted with
 * ColorToRGB.
 */
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include "controls/flat/FlatComboBox.h"
#include "tests/controls/flat/FlatTestSupport.h"

namespace {

class FlatComboFixture : public testing::Test {
 protected:
  void SetUp() override {
    combo_.resize(100, 22);
    combo_.SetStyle(csDropDownList);
    combo_.addItems({"Perspective", "Orthogonal"});
    combo_.SetBorderColor(clRed);
    combo_.show();
  }
  QImage Shot() { return combo_.grab().toImage(); }

  TflFlatComboBox combo_;
};

TEST_F(FlatComboFixture, ButtonSitsAtTheRightInsideTheBorder) {
  // The button is 16 wide and sits 2 in from the right edge: Left = 100 - 16 - 2 = 82, Top 2,
  // Right 98, Bottom 20.
  EXPECT_EQ(combo_.ButtonRect(), Rect(100 - 16 - 2, 2, 98, 20));
  EXPECT_EQ(combo_.Version(), "1.26");
}

// Border and button probed at the outline's corner and the button's
// top-left and bottom-right pixels, in each state.
TEST_F(FlatComboFixture, BorderAndButtonFollowHoverAndDropDown) {
  struct Case {
    const char* what;
    bool hovered, dropped, flat;
    TColor outline, inner, buttonTopLeft, buttonBottomRight;
  };
  // Idle and dropped both draw the red border over a window-coloured ring and differ only in the
  // button. Hovering or turning flat off gives a 3D border, and dropped and not-flat share button
  // colours but differ in border.
  const Case cases[] = {
      {"idle", false, false, true, clRed, clWindow, clBtnHighlight, clBtnShadow},
      {"hovered", true, false, true, clBtnShadow, cl3DDkShadow, cl3DLight, cl3DDkShadow},
      {"dropped", true, true, true, clRed, clWindow, clWindowFrame, clWindowFrame},
      {"not flat", false, false, false, clBtnShadow, cl3DDkShadow, clWindowFrame, clWindowFrame},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    combo_.SetFlat(c.flat);
    Hover(combo_, c.hovered);
    if (c.dropped) combo_.showPopup();
    EXPECT_EQ(combo_.DroppedDown(), c.dropped);
    // The image is grabbed while the popup is open; the popup and hover are then undone so the
    // next case starts idle.
    const QImage image = Shot();
    if (c.dropped) combo_.hidePopup();
    Hover(combo_, false);
    const TRect b = combo_.ButtonRect();
    EXPECT_EQ(Pixel(image, 0, 0), ColorToRGB(c.outline));
    EXPECT_EQ(Pixel(image, 1, 1), ColorToRGB(c.inner));
    EXPECT_EQ(Pixel(image, b.Left, b.Top), ColorToRGB(c.buttonTopLeft));
    EXPECT_EQ(Pixel(image, b.Right - 1, b.Bottom - 1), ColorToRGB(c.buttonBottomRight));
  }
  EXPECT_FALSE(combo_.DroppedDown());
}

TEST_F(FlatComboFixture, ArrowIsBlackOrShadowedGray) {
  const TRect b = combo_.ButtonRect();
  // The arrow's origin lies left of and above the button's centre: with the button at 82..98 by
  // 2..20, x = 82 + 8 - 6 = 84 and y = 2 + 9 - 1 = 10.
  const int x = b.Left + b.Width() / 2 - 6;
  const int y = b.Top + b.Height() / 2 - 1;
  QImage image = Shot();
  EXPECT_EQ(Pixel(image, x + 4, y), clBlack);
  EXPECT_EQ(Pixel(image, x + 8, y), clBlack);
  EXPECT_EQ(Pixel(image, x + 6, y + 2), clBlack);
  // The pixel below the tip is button face, so the black arrow ends at y + 2.
  EXPECT_EQ(Pixel(image, x + 6, y + 3), ColorToRGB(clBtnFace));
  combo_.setEnabled(false);
  image = Shot();
  // Disabled, the arrow turns gray with a white copy one pixel right and down, probed at (x + 9, y
  // + 1) and (x + 7, y + 3).
  EXPECT_EQ(Pixel(image, x + 4, y), RGB(128, 128, 128));
  EXPECT_EQ(Pixel(image, x + 6, y + 2), RGB(128, 128, 128));
  EXPECT_EQ(Pixel(image, x + 9, y + 1), clWhite);
  EXPECT_EQ(Pixel(image, x + 7, y + 3), clWhite);
}

TEST_F(FlatComboFixture, ShowBorderOffUsesTheColour) {
  combo_.SetShowBorder(false);
  combo_.SetColor(clAqua);
  const QImage image = Shot();
  EXPECT_EQ(Pixel(image, 0, 0), clAqua);
  EXPECT_EQ(Pixel(image, 1, 1), clAqua);
}

TEST_F(FlatComboFixture, SimpleStyleHasNoButtonAndATypingEdit) {
  combo_.SetColor(clAqua);
  combo_.SetStyle(csSimple);
  const TRect b = combo_.ButtonRect();
  const QImage image = Shot();
  EXPECT_EQ(Pixel(image, b.Right - 1, b.Bottom - 1), clAqua);
  ASSERT_NE(combo_.lineEdit(), nullptr);
  // csSimple leaves no button, so the edit reaches to 3 in from the right: right() = 100 - 3 - 1 =
  // 96.
  EXPECT_EQ(combo_.lineEdit()->geometry().right(), 100 - 3 - 1);
}

TEST_F(FlatComboFixture, UserChoicesAndTypingFireOnChange) {
  int changes = 0;
  combo_.OnChange = [&changes](QObject*) { ++changes; };
  combo_.setCurrentIndex(1);
  // setCurrentIndex from code does not fire OnChange; the Up key below does.
  EXPECT_EQ(changes, 0) << "the program's choice is no change";
  QTest::keyClick(&combo_, Qt::Key_Up);
  EXPECT_EQ(combo_.currentIndex(), 0);
  EXPECT_EQ(changes, 1);
  combo_.SetStyle(csDropDown);
  ASSERT_NE(combo_.lineEdit(), nullptr);
  EXPECT_LT(combo_.lineEdit()->geometry().right(), combo_.ButtonRect().Left);
  QTest::keyClicks(combo_.lineEdit(), "ab");
  // Each typed character fires OnChange once, taking the count from 1 to 3.
  EXPECT_EQ(changes, 3);
}

}  // namespace

/*
 * Google tests for TVcXPCheckbox: its defaults, toggling by mouse, accelerator and Space with the
 * order against OnClick, and how it looks per theme and draw state. Further checks cover bound
 * lines, the focus rectangle and right-to-left layout. Each test builds its own XPTestWindow and
 * reads colours from grabbed pictures at fixed pixels. The constants at the top hold colours that
 * several cases share.
 */
#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

#include "controls/xp/XPCheckbox.h"
#include "tests/controls/xp/XPTestWindow.h"

namespace {

// Outline of the check square in both themes, except in Office while hot or pressed, which uses
// kOfficeHotOutline.
constexpr TColor kOutline = RGB(24, 81, 132);
constexpr TColor kOfficeHotOutline = RGB(0, 51, 102);
constexpr TColor kWindowsMark = RGB(33, 166, 33);

TEST(XPCheckbox, Defaults) {
  TVcXPCheckbox box;
  EXPECT_EQ(box.size(), QSize(161, 17));
  EXPECT_TRUE(box.TabStop());
  EXPECT_FALSE(box.Checked());
  EXPECT_EQ(box.CheckSize(), 13);
  EXPECT_EQ(box.Spacing(), 3);
  EXPECT_EQ(box.BoundLines(), 0);
}

// A mouse click and then Alt+S each toggle the box, and OnClick must already see the new value:
// true, then false.
TEST(XPCheckbox, OnClickSeesCheckedAlreadyToggled) {
  XPTestWindow form;
  auto* box = new TVcXPCheckbox(form.window.get());
  box->SetCaption("&Smooth");
  std::vector<bool> seen;
  box->OnClick = [&](QObject* sender) { seen.push_back(static_cast<TVcXPCheckbox*>(sender)->Checked()); };
  form.Show();
  form.MoveTo(box, {5, 8});
  // The click goes to the window at the box's point rather than straight to the widget.
  QTest::mouseClick(form.Handle(), Qt::LeftButton, {}, form.At(box, {5, 8}));
  form.edit->setFocus();
  QTest::keyClick(form.edit, Qt::Key_S, Qt::AltModifier);
  EXPECT_EQ(seen, (std::vector<bool>{true, false}));
  EXPECT_FALSE(box->Checked());
  box->SetChecked(true);
  EXPECT_EQ(seen.size(), 2u) << "setting Checked is no click";
}

TEST(XPCheckbox, SpaceTogglesOnRelease) {
  XPTestWindow form;
  auto* box = new TVcXPCheckbox(form.window.get());
  std::vector<bool> seen;
  box->OnClick = [&](QObject*) { seen.push_back(box->Checked()); };
  form.Show();
  box->setFocus();
  // Control+Space, like Shift+Space on the button, must neither press nor toggle.
  QTest::keyPress(box, Qt::Key_Space, Qt::ControlModifier);
  QTest::keyRelease(box, Qt::Key_Space, Qt::ControlModifier);
  EXPECT_FALSE(box->Checked()) << "not with a shift key";

  QTest::keyPress(box, Qt::Key_Space);
  EXPECT_TRUE(box->DrawState() & dsClicked) << "pressed while the key is down";
  EXPECT_FALSE(box->Checked());
  QTest::keyRelease(box, Qt::Key_Space);
  EXPECT_FALSE(box->DrawState() & dsClicked);
  // A third full press and release toggles back, so OnClick has seen true and then false.
  QTest::keyClick(box, Qt::Key_Space);
  EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

// Pixels of the 161 x 17 box at the top left of the window: the outline at
// (2, 2), the face's first row at (3..13, 3), the mark's top-right pixel
// at (11, 5) and its bottom at (7, 11). Hot in the Windows theme, the idle
// face starts again one pixel in (4, 4), inside a ring of the hot face.
TEST(XPCheckbox, LooksOfTheStatesInBothThemes) {
  struct Scene {
    XPTestWindow form;
    TVcXPCheckbox* box = new TVcXPCheckbox(form.window.get());
    Scene(TVcXPTheme theme, bool checked) {
      box->Style().SetTheme(theme);
      box->SetChecked(checked);
      form.Show();
      form.edit->setFocus();
    }
  };
  // Hovers at x 150, inside the 161-pixel control but far to the right of the check square at its
  // left.
  const auto hot = [](Scene& s) { s.form.MoveTo(s.box, {150, 8}); };
  const auto pressed = [](Scene& s) {
    s.form.MoveTo(s.box, {150, 8});
    s.form.Press(s.box, {150, 8});
  };
  const auto idle = [](Scene&) {};
  // In Office, idle, no face is drawn, so the square shows the control's background.
  const TColor face = ColorToRGB(clBtnFace);
  const struct {
    const char* name;
    TVcXPTheme theme;
    bool checked;
    std::function<void(Scene&)> act;
    TColor outline, faceTop, faceInside, mark;
  } cases[] = {
      {"Windows idle", WindowsXP, true, idle, kOutline, kIdleFace, 0, kWindowsMark},
      {"Windows hot: a highlight ring", WindowsXP, true, hot, kOutline, kHotFace, kIdleFace, kWindowsMark},
      {"Windows pressed", WindowsXP, true, pressed, kOutline, kPressedFace, 0, kWindowsMark},
      {"Windows unchecked", WindowsXP, false, idle, kOutline, kIdleFace, 0, 0},
      {"Office idle: no face", OfficeXP, true, idle, kOutline, face, face, clBlack},
      {"Office hot", OfficeXP, true, hot, kOfficeHotOutline, RGB(181, 190, 214), RGB(181, 190, 214), clBlack},
      {"Office pressed: a white mark", OfficeXP, true, pressed, kOfficeHotOutline, RGB(153, 153, 204),
       RGB(153, 153, 204), clWhite},
  };
  for (const auto& c : cases) {
    Scene scene(c.theme, c.checked);
    c.act(scene);
    const QImage picture = scene.box->grab().toImage();
    const auto at = [&](int x, int y) { return ToTColor(picture.pixelColor(x, y)); };
    EXPECT_EQ(at(2, 2), c.outline) << c.name;
    // The outline runs from 2 to 14, 13 pixels, which matches the default CheckSize of 13.
    EXPECT_EQ(at(14, 14), c.outline) << c.name;
    EXPECT_EQ(at(3, 3), c.faceTop) << c.name;
    // A zero in faceInside or mark means that check is skipped. An unchecked box must only lack
    // the mark colour at the mark's pixel.
    if (c.faceInside != 0) {
      EXPECT_EQ(at(4, 4), c.faceInside) << c.name;
    }
    if (c.mark != 0) {
      EXPECT_EQ(at(11, 5), c.mark) << c.name;
      EXPECT_EQ(at(7, 11), c.mark) << c.name;
    } else {
      EXPECT_NE(at(11, 5), kWindowsMark) << c.name;
    }
    // The pixel at (5, 5) inside the mark's square equals its left neighbour, so the mark leaves
    // its corner showing through.
    EXPECT_EQ(at(5, 5), at(4, 5)) << c.name << ": the mark's transparent corner";
  }
}

TEST(XPCheckbox, BoundLinesFocusAndReadingOrder) {
  XPTestWindow form;
  auto* box = new TVcXPCheckbox(form.window.get());
  box->SetCaption("Right to left");
  // With height 17 the top and bottom lines lie on rows 0 and 16; the middle of row 0 shows the
  // line.
  box->SetBoundLines(blTop | blBottom);
  form.Show();
  form.edit->setFocus();
  XPTestWindow::Settle();
  QImage picture = box->grab().toImage();
  EXPECT_EQ(ToTColor(picture.pixelColor(80, 0)), RGB(0, 56, 115));
  EXPECT_EQ(ToTColor(picture.pixelColor(80, 16)), RGB(0, 56, 115));
  EXPECT_EQ(ToTColor(picture.pixelColor(0, 8)), ColorToRGB(clBtnFace)) << "no left line";
  box->Style().SetTheme(OfficeXP);
  picture = box->grab().toImage();
  EXPECT_EQ(ToTColor(picture.pixelColor(80, 0)), RGB(255, 251, 247));

  // With the lines gone and the box focused, the corner pixel (0, 0) is no longer background,
  // because the focus rectangle reaches it.
  box->SetBoundLines(0);
  box->setFocus();
  XPTestWindow::Settle();
  picture = box->grab().toImage();
  EXPECT_NE(ToTColor(picture.pixelColor(0, 0)), ColorToRGB(clBtnFace)) << "a focus rectangle round it all";

  // Right to left, the outline sits at x 158, two pixels in from the right edge (161 - 1 - 2). The
  // left corner shows background, and black caption pixels appear left of x 140.
  box->setLayoutDirection(Qt::RightToLeft);
  picture = box->grab().toImage();
  EXPECT_EQ(ToTColor(picture.pixelColor(158, 2)), kOutline) << "the box two pixels from the right";
  EXPECT_EQ(ToTColor(picture.pixelColor(2, 2)), ColorToRGB(clBtnFace));
  bool textLeftOfBox = false;
  for (int x = 0; x < 140; ++x) textLeftOfBox = textLeftOfBox || ToTColor(picture.pixelColor(x, 8)) == clBlack;
  EXPECT_TRUE(textLeftOfBox);
}

}  // namespace

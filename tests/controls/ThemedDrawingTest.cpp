/*
 * Maps classic frame-control requests (a kind plus DFCS state bits) to theme elements, and checks
 * that themed drawing matches the classic drawing once themes are off. It also covers when a
 * control lets its parent's background show, which style bits a widget keeps, and which widget
 * counts as under the pointer. Themes are a global switch in ThemeServices, so the fixture turns
 * them back on after each test. Table-driven tests print each row's inputs when it fails.
 */
#include <QImage>
#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

#include "controls/drawing/ThemedDrawing.h"
#include "controls/extension/ExControls.h"
#include "controls/extension/HoverTests.h"
#include "platform/FrameControls.h"
#include "platform/QtColors.h"

namespace {

// The switch as the tests pin it, put back afterwards.
class ThemedDrawingTest : public ::testing::Test {
 protected:
  // TearDown runs even after a failed expectation, so a test that switched themes off never leaves
  // later tests in the classic look.
  void TearDown() override { ThemeServices::SetThemesEnabled(true); }
};

TEST_F(ThemedDrawingTest, FrameControlRequestsAndTheirThemeElements) {
  using enum ThemedPart;
  using enum ThemedState;
  using enum ThemedCheck;
  // Each row holds a request and the element it should become, or nullopt where no themed element
  // exists. The table pins precedence: pushed beats hot, inactive beats pushed and drops the
  // check, mono is Defaulted on a push button unless hot, and Mixed on a check box unless checked.
  // Transparent, flat, scroll-left, three-state and menu requests have no element.
  const struct {
    unsigned kind, state;
    std::optional<ThemedElement> element;
  } cases[] = {
      {DFC_SCROLL, DFCS_SCROLLUP, ThemedElement{ScrollArrowUp, Normal}},
      {DFC_SCROLL, DFCS_SCROLLDOWN | DFCS_PUSHED, ThemedElement{ScrollArrowDown, Pressed}},
      {DFC_SCROLL, DFCS_SCROLLUP | DFCS_TRANSPARENT, std::nullopt},
      {DFC_SCROLL, DFCS_SCROLLCOMBOBOX | DFCS_HOT, ThemedElement{ComboDropDown, Hot}},
      {DFC_SCROLL, DFCS_SCROLLLEFT, std::nullopt},
      {DFC_BUTTON, DFCS_BUTTONRADIO | DFCS_CHECKED, ThemedElement{RadioButton, Normal, Checked}},
      {DFC_BUTTON, DFCS_BUTTONRADIO | DFCS_INACTIVE | DFCS_PUSHED, ThemedElement{RadioButton, Disabled, Unchecked}},
      {DFC_BUTTON, DFCS_BUTTONPUSH | DFCS_PUSHED | DFCS_HOT, ThemedElement{PushButton, Pressed}},
      {DFC_BUTTON, DFCS_BUTTONPUSH | DFCS_MONO, ThemedElement{PushButton, Defaulted}},
      {DFC_BUTTON, DFCS_BUTTONPUSH | DFCS_MONO | DFCS_HOT, ThemedElement{PushButton, Hot}},
      {DFC_BUTTON, DFCS_BUTTONPUSH | DFCS_FLAT, std::nullopt},
      {DFC_BUTTON, DFCS_BUTTONPUSH | DFCS_TRANSPARENT, std::nullopt},
      {DFC_BUTTON, DFCS_BUTTONCHECK | DFCS_CHECKED | DFCS_HOT, ThemedElement{CheckBox, Hot, Checked}},
      {DFC_BUTTON, DFCS_BUTTONCHECK | DFCS_CHECKED | DFCS_MONO, ThemedElement{CheckBox, Normal, Checked}},
      {DFC_BUTTON, DFCS_BUTTONCHECK | DFCS_MONO, ThemedElement{CheckBox, Normal, Mixed}},
      {DFC_BUTTON, DFCS_BUTTONCHECK | DFCS_INACTIVE, ThemedElement{CheckBox, Disabled, Unchecked}},
      {DFC_BUTTON, DFCS_BUTTON3STATE, std::nullopt},
      {DFC_MENU, DFCS_MENUCHECK, std::nullopt},
  };
  for (const auto& c : cases) {
    // std::hex prints kind and state as flag bits, which is how the rows are written.
    EXPECT_EQ(ThemedFrameElement(c.kind, c.state), c.element) << std::hex << c.kind << " " << c.state;
  }
}

// Draws the request on a white 16 x 16 image through the themed path, storing in drawn whether
// anything was painted.
QImage FrameControlPicture(unsigned kind, unsigned state, bool* drawn) {
  QImage image(16, 16, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  Canvas canvas(painter);
  TRect rect = Rect(0, 0, 16, 16);
  *drawn = DrawThemedFrameControl(canvas, rect, kind, state);
  return image;
}

TEST_F(ThemedDrawingTest, FrameControlsFallBackToTheClassicLook) {
  const unsigned state = DFCS_BUTTONCHECK | DFCS_CHECKED;
  bool drawn = false;
  const QImage themed = FrameControlPicture(DFC_BUTTON, state, &drawn);
  EXPECT_TRUE(drawn);
  // From here the same themed call must take the classic route, and the result must match
  // DrawFrameControl pixel for pixel.
  ThemeServices::SetThemesEnabled(false);
  const QImage unthemed = FrameControlPicture(DFC_BUTTON, state, &drawn);
  EXPECT_TRUE(drawn);
  QImage classic(16, 16, QImage::Format_RGB32);
  classic.fill(Qt::white);
  {
    QPainter painter(&classic);
    Canvas canvas(painter);
    TRect rect = Rect(0, 0, 16, 16);
    DrawFrameControl(canvas, rect, DFC_BUTTON, state);
  }
  EXPECT_EQ(unthemed, classic);
  EXPECT_NE(themed, classic);
  // A kind past DFC_MENU is known to neither path: the image is still returned, but drawn is
  // false.
  EXPECT_FALSE(FrameControlPicture(DFC_MENU + 10, 0, &drawn).isNull());
  EXPECT_FALSE(drawn) << "what neither can draw reports false";
}

TEST_F(ThemedDrawingTest, TheParentsBackgroundShowsWhenTheColourIsTheParents) {
  TVcExCustomPanel parent;
  parent.SetColor(clBtnFace);
  // By these rows the background shows only with a parent, themes on, and a colour equal to the
  // parent's, also when given as plain RGB. Where the parent's background is needed, the control
  // must also carry csParentBackground.
  const struct {
    const char* name;
    bool parented;
    TColor color;
    bool themes, needsParent, parentStyle, shows;
  } cases[] = {
      {"the parent's colour", true, clBtnFace, true, false, false, true},
      {"the same RGB", true, ColorToRGB(clBtnFace), true, false, false, true},
      {"another colour", true, clWhite, true, false, false, false},
      {"themes off", true, clBtnFace, false, false, false, false},
      {"needing the parent's background without the style", true, clBtnFace, true, true, false, false},
      {"needing the parent's background with the style", true, clBtnFace, true, true, true, true},
      {"no parent", false, clBtnFace, true, false, false, false},
  };
  for (const auto& c : cases) {
    ThemeServices::SetThemesEnabled(c.themes);
    // A new control for each row, so a style included for one row does not carry into the next.
    TVcExCustomControl control(c.parented ? &parent : nullptr);
    if (c.parentStyle) IncludeThemeStyle(&control, csParentBackground);
    EXPECT_EQ(ShowsParentBackground(&control, c.color, c.needsParent), c.shows) << c.name;
  }

  // With the brush in the parent's colour the left half is not painted and keeps its black, while
  // an explicit clRed fills the right half.
  auto* control = new TVcExCustomControl(&parent);
  QImage image(4, 4, QImage::Format_RGB32);
  image.fill(Qt::black);
  QPainter painter(&image);
  Canvas canvas(painter);
  ThemeServices::SetThemesEnabled(true);
  canvas.Brush.Color = clBtnFace;
  DrawThemedBackground(control, canvas, Rect(0, 0, 2, 4), false);
  DrawThemedBackground(control, canvas, Rect(2, 0, 4, 4), false, clRed);
  // The painter is ended so the pixels read below hold everything drawn.
  painter.end();
  EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::black)) << "left to the parent";
  EXPECT_EQ(image.pixelColor(3, 3), QColor(Qt::red));
}

// A fresh widget has no theme style; bits that are not theme styles, such as 0x1, are dropped, and
// later calls add to what is kept.
TEST_F(ThemedDrawingTest, OnlyThemeStylesAreKept) {
  QWidget control;
  EXPECT_EQ(GetThemeStyle(&control), 0u);
  IncludeThemeStyle(&control, csNeedsBorderPaint | 0x1);
  IncludeThemeStyle(&control, csParentBackground);
  EXPECT_EQ(GetThemeStyle(&control), csNeedsBorderPaint | csParentBackground);
}

TEST_F(ThemedDrawingTest, TheMouseIsOverTheControlUnderThePointer) {
  QWidget window;
  window.resize(100, 50);
  auto* left = new QWidget(&window);
  left->setGeometry(0, 0, 50, 50);
  window.show();
  window.activateWindow();
  // The window must be active for IsForegroundTask, and the moves below must go to it.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  EXPECT_TRUE(IsForegroundTask());
  QTest::mouseMove(&window, QPoint(10, 10));
  // Hover changes arrive through delivered events, so the test waits rather than checking at once.
  EXPECT_TRUE(QTest::qWaitFor([&] { return IsMouseOver(left); }));
  QTest::mouseMove(&window, QPoint(80, 10));
  EXPECT_TRUE(QTest::qWaitFor([&] { return !IsMouseOver(left); }));
  // At (80, 10) the pointer lies right of left, which spans x 0 to 49, so only the window is under
  // it.
  EXPECT_TRUE(IsMouseOver(&window));
}

}  // namespace

/*
 * Checks TflFlatEdit's painted frame for combinations of flat, activate, show-border and hover,
 * and that leaving the mouse brings back the idle frame. It also checks that OnKeyDown and
 * OnKeyPress handlers see each key and may change or swallow it. Frames are read from a grab of
 * the widget at the outer corners and at the second ring.
 */
#include <QApplication>
#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

#include "fl/FlatEdit.h"
#include "tests/fl/FlatTestSupport.h"

namespace {

// The frame in each state, probed at the outer ring's top-left and
// bottom-right corners and at the second ring.
TEST(FlatEdit, FrameFollowsHoverAndSettings) {
  struct Case {
    const char* what;
    bool flat, activate, showBorder, hovered;
    TColor outerTopLeft, outerBottomRight, inner;
  };
  const Case cases[] = {
      {"idle", true, true, true, false, clRed, clRed, clAqua},
      {"hovered", true, true, true, true, clBtnShadow, clBtnHighlight, clBtnFace},
      {"hovered, not reacting", true, false, true, true, clRed, clRed, clAqua},
      {"no border", true, true, false, false, clAqua, clAqua, clAqua},
      {"not flat", false, true, true, false, clBtnShadow, clBtnHighlight, cl3DDkShadow},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TflFlatEdit edit;
    edit.resize(60, 20);
    edit.SetColor(clAqua);
    edit.SetBorderColor(clRed);
    edit.SetFlat(c.flat);
    edit.SetActivate(c.activate);
    edit.SetShowBorder(c.showBorder);
    // With activate off, the hover is still recorded by MouseInControl, but the frame stays as
    // when idle.
    Hover(edit, c.hovered);
    EXPECT_EQ(edit.MouseInControl(), c.hovered);
    const QImage image = edit.grab().toImage();
    EXPECT_EQ(Pixel(image, 0, 0), ColorToRGB(c.outerTopLeft));
    EXPECT_EQ(Pixel(image, 59, 19), ColorToRGB(c.outerBottomRight));
    EXPECT_EQ(Pixel(image, 1, 1), ColorToRGB(c.inner));
    EXPECT_EQ(Pixel(image, 30, 10), ColorToRGB(clAqua)) << "the inside shows the edit's colour";
  }
}

TEST(FlatEdit, LeavingTheMouseRestoresTheIdleFrame) {
  TflFlatEdit edit;
  edit.resize(60, 20);
  Hover(edit, true);
  Hover(edit, false);
  EXPECT_FALSE(edit.MouseInControl());
  // Once hover ends, FrameKind reports the thin border again.
  EXPECT_EQ(edit.FrameKind(), fkThinBorder);
  EXPECT_EQ(Pixel(edit.grab().toImage(), 0, 0), ColorToRGB(clBtnShadow))
      << "BorderColor defaults to clBtnShadow";
  EXPECT_EQ(edit.Version(), "1.26");
}

// Keys arrive as key down by code and key press by character; a handler
// can swallow either, or type another character instead.
TEST(FlatEdit, KeyHandlersSeeAndChangeKeys) {
  TflFlatEdit edit;
  std::vector<int> downs;
  QString presses;
  edit.OnKeyDown = [&](TflCustomFlatEdit&, int& key, TShiftState) {
    downs.push_back(key);
    // A key code cleared to 0 in OnKeyDown is dropped, so Delete at the start removes nothing.
    if (key == VK_DELETE) key = 0;
  };
  edit.OnKeyPress = [&](TflCustomFlatEdit&, QChar& key) {
    presses += key;
    // A null QChar swallows x, while a replaced character is typed instead, so "axc" leaves "bc".
    if (key == 'x') key = QChar();
    if (key == 'a') key = 'b';
  };
  QTest::keyClicks(&edit, "axc");
  EXPECT_EQ(edit.text(), "bc");
  QTest::keyClick(&edit, Qt::Key_Home);
  QTest::keyClick(&edit, Qt::Key_Delete);
  EXPECT_EQ(edit.text(), "bc") << "a cleared key code does nothing";
  QTest::keyClick(&edit, Qt::Key_End);
  QTest::keyClick(&edit, Qt::Key_Backspace);
  EXPECT_EQ(edit.text(), "b");
  // Home, Delete and End reach only OnKeyDown, while Backspace also reaches OnKeyPress as '\b'.
  // Key downs carry the upper-case codes.
  EXPECT_EQ(presses, QString("axc\b"));
  EXPECT_EQ(downs, (std::vector<int>{'A', 'X', 'C', VK_HOME, VK_DELETE, VK_END, VK_BACK}));
}

}  // namespace

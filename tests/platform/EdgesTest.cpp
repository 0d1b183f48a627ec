/*
 * Tests DrawEdge, Frame3D and DrawFrameControl on small white pictures painted through Paint.
 * Single pixels are compared with the expected colours, and the rectangles the calls return are
 * checked. A full sheet of every shape is also compared against a stored reference picture.
 */
#include <gtest/gtest.h>

#include "platform/Edges.h"
#include "platform/FrameControls.h"
#include "tests/platform/CanvasTestSupport.h"
#include "tests/support/gui/ReferencePicture.h"

namespace {

// The edge and flags to draw, and the colour expected at six probe pixels, in the order the test
// probes them.
struct EdgeCase {
  unsigned edge;
  unsigned flags;
  TColor topLeft, topRight, bottomLeft, inner, innerRight, middle;
};

// Probes of a 6 x 6 edge: the outer ring's corners, the inner ring's
// top-left and right side, and the pixel in the middle.
TEST(DrawEdge, RingColoursAndCorners) {
  // BF_FLAT draws a clBtnShadow ring around clBtnFace, and BF_MONO draws a clWindowFrame ring
  // around clWindow. Without BF_MIDDLE the middle pixel stays white.
  const EdgeCase cases[] = {
      {EDGE_RAISED, BF_RECT | BF_MIDDLE, cl3DLight, cl3DDkShadow, cl3DDkShadow, clBtnHighlight, clBtnShadow, clBtnFace},
      {EDGE_SUNKEN, BF_RECT | BF_MIDDLE, clBtnShadow, clBtnHighlight, clBtnHighlight, cl3DDkShadow, cl3DLight, clBtnFace},
      {EDGE_ETCHED, BF_RECT, clBtnShadow, clBtnHighlight, clBtnHighlight, clBtnHighlight, clBtnShadow, clWhite},
      {EDGE_BUMP, BF_RECT, cl3DLight, cl3DDkShadow, cl3DDkShadow, cl3DDkShadow, cl3DLight, clWhite},
      {EDGE_RAISED, BF_RECT | BF_FLAT, clBtnShadow, clBtnShadow, clBtnShadow, clBtnFace, clBtnFace, clWhite},
      {EDGE_SUNKEN, BF_RECT | BF_MONO, clWindowFrame, clWindowFrame, clWindowFrame, clWindow, clWindow, clWhite},
  };
  for (const EdgeCase& c : cases) {
    const QImage image = Paint(6, 6, [&c](Canvas& canvas) {
      TRect r = Rect(0, 0, 6, 6);
      EXPECT_TRUE(DrawEdge(canvas, r, c.edge, c.flags));
      EXPECT_EQ(r, Rect(0, 0, 6, 6)) << "unchanged without BF_ADJUST";
    });
    // System colours such as clBtnFace are turned into RGB here, because PixelAt returns plain RGB
    // values.
    const auto rgb = [](TColor color) { return ColorToRGB(color); };
    SCOPED_TRACE(testing::Message() << "edge " << c.edge << " flags " << c.flags);
    EXPECT_EQ(PixelAt(image, 0, 0), rgb(c.topLeft));
    EXPECT_EQ(PixelAt(image, 5, 0), rgb(c.topRight));
    EXPECT_EQ(PixelAt(image, 0, 5), rgb(c.bottomLeft));
    EXPECT_EQ(PixelAt(image, 1, 1), rgb(c.inner));
    EXPECT_EQ(PixelAt(image, 4, 2), rgb(c.innerRight));
    EXPECT_EQ(PixelAt(image, 2, 3), rgb(c.middle));
  }
}

// Only the top and left sides are drawn. (1,6) is the foot of the left side and (6,1) the end of
// the top one, while (6,6) stays white. BF_ADJUST moves just those two sides in by one, giving
// Rect(2, 2, 7, 7). An edge of 0 draws nothing and returns false.
TEST(DrawEdge, SidesAndAdjustedRectangle) {
  const QImage image = Paint(8, 8, [](Canvas& canvas) {
    TRect r = Rect(1, 1, 7, 7);
    EXPECT_TRUE(DrawEdge(canvas, r, BDR_SUNKENOUTER, BF_TOPLEFT | BF_ADJUST));
    EXPECT_EQ(r, Rect(2, 2, 7, 7));
    TRect none = Rect(0, 0, 2, 2);
    EXPECT_FALSE(DrawEdge(canvas, none, 0, BF_RECT));
  });
  EXPECT_EQ(PixelAt(image, 1, 6), ColorToRGB(clBtnShadow));
  EXPECT_EQ(PixelAt(image, 6, 1), ColorToRGB(clBtnShadow));
  EXPECT_EQ(PixelAt(image, 6, 6), clWhite);
}

// With a width of 2, pixels 0 and 1 on the top-left take the first colour and the bottom-right
// ones take the second. The rectangle shrinks by 2 on each side, from 0..8 to 2..6.
TEST(Frame3D, RingsShrinkTheRectangle) {
  const QImage image = Paint(8, 8, [](Canvas& canvas) {
    TRect r = Rect(0, 0, 8, 8);
    Frame3D(canvas, r, clRed, clBlue, 2);
    EXPECT_EQ(r, Rect(2, 2, 6, 6));
  });
  EXPECT_EQ(PixelAt(image, 0, 0), clRed);
  EXPECT_EQ(PixelAt(image, 1, 1), clRed);
  EXPECT_EQ(PixelAt(image, 7, 0), clBlue);
  EXPECT_EQ(PixelAt(image, 6, 6), clBlue);
  EXPECT_EQ(PixelAt(image, 2, 2), clWhite);
}

// DFCS_ADJUSTRECT shrinks a push button's rectangle by 2 on each side. Without it the rectangle is
// kept. A button with state 0x1, a scroll part with state 0x8 and kind 1 all return false.
TEST(DrawFrameControl, AdjustedRectangleAndUnknownShapes) {
  Paint(30, 30, [](Canvas& canvas) {
    TRect push = Rect(0, 0, 20, 10);
    EXPECT_TRUE(DrawFrameControl(canvas, push, DFC_BUTTON, DFCS_BUTTONPUSH | DFCS_ADJUSTRECT));
    EXPECT_EQ(push, Rect(2, 2, 18, 8));
    TRect kept = Rect(0, 0, 16, 16);
    EXPECT_TRUE(DrawFrameControl(canvas, kept, DFC_SCROLL, DFCS_SCROLLDOWN));
    EXPECT_EQ(kept, Rect(0, 0, 16, 16));
    TRect r = Rect(0, 0, 16, 16);
    EXPECT_FALSE(DrawFrameControl(canvas, r, DFC_BUTTON, 0x1));
    EXPECT_FALSE(DrawFrameControl(canvas, r, DFC_SCROLL, 0x8));
    EXPECT_FALSE(DrawFrameControl(canvas, r, 1, 0));
  });
}

// Every edge and frame control on one sheet, compared with the picture
// checked in beside this test. VEXOR_WRITE_REFERENCE=1 writes the picture
// instead (look at it before checking it in).
QImage EdgeSheet() {
  // The first row holds eight edges, then four flag variants of EDGE_RAISED. Each cell is 28 x 16
  // at a 32-pixel step from x 4, so the last one ends at 4 + 11 × 32 + 28 = 384, within the width
  // of 392.
  return Paint(392, 76, [](Canvas& canvas) {
    const unsigned edges[] = {EDGE_RAISED,     EDGE_SUNKEN,     EDGE_ETCHED,     EDGE_BUMP,
                              BDR_RAISEDINNER, BDR_SUNKENOUTER, BDR_RAISEDOUTER, BDR_SUNKENINNER};
    int x = 4;
    for (const unsigned edge : edges) {
      TRect r = Bounds(x, 4, 28, 16);
      DrawEdge(canvas, r, edge, BF_RECT | BF_MIDDLE);
      x += 32;
    }
    for (const unsigned flags : {BF_RECT | BF_FLAT, BF_RECT | BF_MONO, BF_TOPLEFT, BF_BOTTOMRIGHT}) {
      TRect r = Bounds(x, 4, 28, 16);
      DrawEdge(canvas, r, EDGE_RAISED, flags);
      x += 32;
    }
    struct Frame {
      unsigned kind;
      unsigned state;
      int width;
    };
    // Two rows of nine frame controls, each with the width it is drawn at.
    const Frame rows[][9] = {
        {{DFC_BUTTON, DFCS_BUTTONPUSH, 40},
         {DFC_BUTTON, DFCS_BUTTONPUSH | DFCS_PUSHED, 40},
         {DFC_BUTTON, DFCS_BUTTONPUSH | DFCS_CHECKED, 40},
         {DFC_BUTTON, DFCS_BUTTONPUSH | DFCS_FLAT, 40},
         {DFC_BUTTON, DFCS_BUTTONCHECK, 13},
         {DFC_BUTTON, DFCS_BUTTONCHECK | DFCS_CHECKED, 13},
         {DFC_BUTTON, DFCS_BUTTONCHECK | DFCS_CHECKED | DFCS_INACTIVE, 13},
         {DFC_BUTTON, DFCS_BUTTON3STATE | DFCS_CHECKED, 13},
         {DFC_BUTTON, DFCS_BUTTONCHECK | DFCS_FLAT | DFCS_CHECKED, 13}},
        {{DFC_BUTTON, DFCS_BUTTONRADIO, 12},
         {DFC_BUTTON, DFCS_BUTTONRADIO | DFCS_CHECKED, 12},
         {DFC_SCROLL, DFCS_SCROLLUP, 16},
         {DFC_SCROLL, DFCS_SCROLLDOWN | DFCS_PUSHED, 16},
         {DFC_SCROLL, DFCS_SCROLLLEFT | DFCS_INACTIVE, 16},
         {DFC_SCROLL, DFCS_SCROLLRIGHT, 16},
         {DFC_SCROLL, DFCS_SCROLLCOMBOBOX, 16},
         {DFC_MENU, DFCS_MENUCHECK, 13},
         {DFC_MENU, DFCS_MENUBULLET, 13}},
    };
    // Rows start at y 28 and 52. A 40-wide push button is 18 high, and every other control is
    // square, at most 16 high, so the lower row ends by y 70.
    int y = 28;
    for (const auto& row : rows) {
      x = 4;
      for (const Frame& frame : row) {
        TRect r = Bounds(x, y, frame.width, frame.kind == DFC_BUTTON && frame.width == 40 ? 18 : frame.width);
        DrawFrameControl(canvas, r, frame.kind, frame.state);
        x += frame.width + 6;
      }
      y += 24;
    }
  });
}

// VEXOR_PLATFORM_TEST_DIR is prepended at compile time to find the stored picture.
TEST(DrawFrameControl, SheetMatchesTheReferencePicture) {
  ExpectMatchesReference(EdgeSheet(), QStringLiteral(VEXOR_PLATFORM_TEST_DIR "/reference/EdgesAndFrameControls.png"));
}

}  // namespace

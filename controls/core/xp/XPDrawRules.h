#pragma once
#include <cstdint>
#include <functional>

#include "platform/core/ButtonLayout.h"
#include "platform/core/Colors.h"
#include "platform/core/Geometry.h"

// The rules behind the XP-style buttons' and check boxes' looks, free of
// any window: which face a button shows, where its glyph and caption go,
// where a check box puts its box, mark and caption.

// What the pointer, the mouse button and the focus do to a control.
using TXPDrawState = std::uint8_t;
inline constexpr TXPDrawState dsHighlighted = 0x1;  // the pointer is over it
inline constexpr TXPDrawState dsClicked = 0x2;      // pressed by the mouse or the space bar
inline constexpr TXPDrawState dsFocused = 0x4;

enum TVcXPTheme { WindowsXP, OfficeXP };
using TVcXPLayout = TButtonLayout;

// Whether a button shows its coloured (hot or focused) face. Pressed, it
// does while the pointer is off it; otherwise while hot or focused. Unless
// told to ignore it, a Default button that can take the focus also does,
// except while another XP button has the focus (isSibling).
bool IsSpecialDrawState(TXPDrawState state, bool ignoreDefault, bool isDefault, bool canFocus, bool isSibling);

// The grey a pixel becomes in a greyed glyph: the mean of its channels
// lifted by 100, at most 255.
TColor XPGrayColor(TColor rgb);

// Where a button's caption and glyph go.
struct TXPButtonPlacement {
  TRect TextRect;           // the measured caption, centred and pressed in
  TPoint GlyphAt;           // the glyph's top-left corner
  bool AlignRight = false;  // the caption is right-aligned (glyph on the right)
};

// Measures a caption in a rectangle: the rectangle with the caption's
// extent, left and top kept.
using TCaptionMeasure = std::function<TRect(const TRect& bounds, bool alignRight)>;

// The caption and glyph of a width x height button with a glyph of
// glyphWidth x glyphHeight (0 x 0 without one): the caption's rectangle
// makes room for the glyph on its side, the measured caption is centred,
// and both move one pixel right and down while pressed.
TXPButtonPlacement PlaceButtonContent(int width, int height, int glyphWidth, int glyphHeight, TVcXPLayout layout,
                                      int spacing, bool pressed, const TCaptionMeasure& measure);

enum TXPCaptionAlignment { xcaLeft, xcaRight, xcaCenter };

// Where a measured caption goes in its rectangle: moved right for right
// and centre alignment, and down to the middle.
TRect PlaceCaptionRect(const TRect& rect, const TRect& measured, TXPCaptionAlignment alignment);

// The parts of a check box of clientWidth x clientHeight.
struct TXPCheckBoxGeometry {
  TRect Box;          // the outlined square
  TPoint FaceAt;      // where the face gradient goes, inside the outline
  TPoint MarkAt;      // the check mark's top-left corner
  TRect CaptionRect;  // the caption's room
};

TXPCheckBoxGeometry CheckBoxGeometry(int clientWidth, int clientHeight, int checkSize, int spacing, bool rightToLeft);

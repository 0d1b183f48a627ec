#pragma once
#include <QImage>
#include <QString>
#include <QWidget>

#include <cstdint>

#include "controls/core/xp/XPDrawRules.h"
#include "controls/core/xp/XPGradient.h"
#include "platform/Canvas.h"

// The drawing routines of the XP-style controls: gradient pictures, border
// lines, greyed and tinted pictures, the check mark, and captions drawn and
// placed with the control's reading order.

// A generator shared by every dithered gradient.
TRandomSource XPDitherSource();

// The bitmap becomes a width x height picture of the gradient (see
// XPGradientPixels); a size of 0 gives an empty picture.
void XPGradientFill(int width, int height, TColor startColor, TColor endColor, int colorCount, TXPGradientStyle style,
                    bool dithered, QImage& bitmap, const TRandomSource& random = XPDitherSource());

// From (x1, y1) to (x2, y2), the end pixel left out.
void XPDrawLine(Canvas& canvas, int x1, int y1, int x2, int y2);

using TVcXPBoundLines = std::uint8_t;
inline constexpr TVcXPBoundLines blLeft = 0x1;
inline constexpr TVcXPBoundLines blTop = 0x2;
inline constexpr TVcXPBoundLines blRight = 0x4;
inline constexpr TVcXPBoundLines blBottom = 0x8;

// Solid lines in the colour along the chosen sides of the rectangle: the
// left and right ones stop a pixel above the bottom edge, which the bottom
// line covers.
void XPBorderLines(Canvas& canvas, TVcXPBoundLines lines, TColor color, const TRect& rect);

// Every pixel becomes grey (XPGrayColor); transparency is kept.
void XPGrayBitmap(QImage& bitmap);
// Every black pixel becomes the colour; transparency is kept.
void XPTintBlack(QImage& bitmap, TColor color);

// The check box's mark: black on a transparent ground.
QImage XPCheckMarkBitmap();

// Draws the caption in the rectangle with the text flags, or measures it
// with DT_CALCRECT (an empty caption, or a lone "&" shown as an
// accelerator, measures as a blank). Without showAccelChar '&' is plain.
// Disabled, the text is embossed: clBtnHighlight one pixel right and down,
// clBtnShadow in place; enabled it is drawn in the font's colour.
void XPDrawCaption(const QWidget* control, Canvas& canvas, const QString& caption, const TFont& font, bool enabled,
                   bool showAccelChar, TRect& rect, unsigned flags);

// The caption measured and placed in the rectangle by the alignment,
// centred down its height, cut with an ellipsis, on one line or broken at
// words, and drawn.
void XPPlaceCaption(const QWidget* control, Canvas& canvas, const QString& caption, const TFont& font, bool enabled,
                    bool showAccelChar, TXPCaptionAlignment alignment, bool wordWrap, const TRect& rect);

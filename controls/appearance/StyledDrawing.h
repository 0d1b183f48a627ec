#pragma once
#include <QImage>
#include <QString>

#include "controls/core/appearance/AppearanceOptions.h"
#include "platform/Canvas.h"

// The drawing routines behind the appearance options: stepped gradient
// fills and gradient text, text in relief styles, bevelled boxes, glyphs
// with a transparent colour, and recolouring.

// The gradient's stripes (GradientStripes) over the rectangle; diagonal
// stripes are lines of the pen width and style. Nothing on a device of
// fewer than 16 bits per pixel. Qt buffers every paint already, so
// BufferedDraw changes nothing on screen.
void DrawGradientFill(Canvas& canvas, const TVcgGradient& gradient, const TRect& rect, int penWidth,
                      TPenStyle penStyle);

// With an active gradient (16 bits per pixel or more), the text is drawn
// once per pixel row of the rectangle (per column with fgdVertical), each
// time clipped to that row and in the colour of its place between FromColor
// and ToColor, up to PercentFilling; otherwise once in the font's colour.
void GradientText(Canvas& canvas, const TVcgGradient& gradient, const TRect& rect, const QString& text, unsigned flags);

// The text with its top-left corner at (x, y) in the relief style (see
// TextReliefPasses), clipped to the rectangle, on a transparent ground;
// the canvas keeps its font and brush. Without an illumination the shadow
// depth is 2.
void DrawStyledText(Canvas& canvas, int x, int y, const TFont& font, const TVcgIllumination* illumination,
                    TColor shadow, TColor highlight, TColor delineate, TColor text, bool delineated, TglTextStyle style,
                    const QString& caption, const TRect& clip);

// The bevel's lines (PlanBevel) in cl3DDkShadow, clBtnHighlight and
// clBtnShadow, and, unless transparent, the inside filled with the
// colour. Returns the inside.
TRect DrawBevelBox(Canvas& canvas, const TRect& rect, TglSides sides, TBevelCut inner, TBevelCut outer, bool bold,
                   TColor fill, bool transparent);

enum TglDrawState { fdsNormal, fdsDisabled };
enum TglFitMode { fmNone, fmStretch, fmProportional };

// The bitmap at the rectangle's top-left corner moved by (x, y): as it is,
// stretched to the rectangle, or scaled by the smaller of the two ratios.
// With `transparent`, its pixels of the transparent colour leave the
// ground unchanged. Disabled, only its shape (the pixels of any other
// colour) shows, embossed: clBtnHighlight one pixel right and down,
// clBtnShadow in place. An empty bitmap draws nothing.
void DrawGlyph(Canvas& canvas, const QImage& bitmap, const TRect& rect, int x, int y, bool transparent,
               TColor transparentColor, TglDrawState state, TglFitMode fit);

// Every pixel of one colour becomes another.
void ReplaceBitmapColor(QImage& bitmap, TColor from, TColor to);

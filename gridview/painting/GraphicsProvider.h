#pragma once
#include <QString>

#include "gridview/core/ColorMixing.h"
#include "platform/Canvas.h"
#include "platform/core/Alignment.h"

// Drawing routines every part of the grid shares: colours, clipping, button
// faces, focus frames, gradients and text in a rectangle.
struct TGraphicsProvider {
  static TColor MixColors(TColor c1, TColor c2, double ratio) { return ::MixColors(c1, c2, ratio); }
  static TColor BlendColors(TColor c1, TColor c2, int alpha) { return ::BlendColors(c1, c2, alpha); }

  static void SetClip(Canvas& canvas, const TRect& rect) { canvas.SetClip(rect); }

  // The inside in clBtnFace and a one-pixel frame: clBtnHighlight at the top
  // and left; clWindowFrame (pressed) or clBtnShadow at the bottom and right.
  static void DrawButtonFace(Canvas& canvas, const TRect& rect, bool pressed);

  // Solid: a one-pixel clHighlight frame. Otherwise the dotted frame that
  // inverts what it covers, so that drawing it again removes it.
  static void DrawFocus(Canvas& canvas, const TRect& rect, bool solid);

  // Row by row (columns for the horizontal one) from colorFrom at the top
  // (left) towards colorTo, each line in MixColors(colorFrom, colorTo, its
  // offset / the height).
  static void GradientVertical(Canvas& canvas, const TRect& rect, TColor colorTo, TColor colorFrom);
  static void GradientHorizontal(Canvas& canvas, const TRect& rect, TColor colorTo, TColor colorFrom);

  // One line, vertically centred, cut with an ellipsis, without '&'
  // prefixes or clipping, on a clear background; the brush is solid after.
  static void DrawSingleLine(Canvas& canvas, const TRect& rect, const QString& text, bool rightToLeft,
                             TAlignment alignment);
  // Text aligned both ways, broken into words or on one line, without '&'
  // prefixes.
  static void DrawTextBox(Canvas& canvas, const TRect& rect, const QString& text, bool wordWrap,
                          TVerticalAlignment verticalAlignment, TAlignment alignment);
};

/*
 * Three header looks built on the style display. The default one switches each part between theme
 * "header" drawing and classic button faces or a 3D frame, according to Themed. The flat one fills
 * with a colour and draws a grey line at the right and bottom. The old one draws old-style button
 * faces for both headers and corner cells. The default display reports hot tracking when themed
 * and pressed inversion otherwise.
 */
#include "gridview/headers/StyleDisplays.h"

#include "gridview/painting/GraphicsProvider.h"
#include "platform/Edges.h"
#include "platform/ThemeServices.h"

// Themed headers show pressing and hovering through theme states, so inversion is reported only
// when unthemed.
TStyleFeatures TDefaultStyleDisplay::GetFeatures() const { return Themed ? sfHotTracking : sfPressedInversion; }

void TDefaultStyleDisplay::DrawCornerCell(const TRect& rect) {
  if (Themed) {
    ThemeServices::DrawThemedBackground(Target(), rect, "header", 1, 1);
  } else {
    TGraphicsProvider::DrawButtonFace(Target(), rect, false);
  }
}

void TDefaultStyleDisplay::DrawHeaderFiller(const TRect& rect) {
  if (Themed) {
    ThemeServices::DrawThemedBackground(Target(), rect, "header", 2, 1);
  } else {
    // An unthemed filler falls back to the plain fill in the grid's colour.
    TStyleDisplay::DrawHeaderFiller(rect);
  }
}

void TDefaultStyleDisplay::DrawHeaderFrame(const IStyledColumn& column, const TRect& rect) {
  if (Themed) {
    DrawThemedHeaderFrame(column, rect);
  } else {
    DrawClassicHeaderFrame(column, rect);
  }
}

void TDefaultStyleDisplay::DrawClassicHeaderFrame(const IStyledColumn& column, const TRect& rect) {
  // The header colour fills everything inside a one-pixel margin, and the 3D frame is drawn around
  // it in highlight and shadow colours.
  Target().FillRect(InflateRect(rect, -1, -1), column.HeaderLook().Color);
  TRect frame = rect;
  Frame3D(Target(), frame, clBtnHighlight, clBtnShadow, 1);
}

void TDefaultStyleDisplay::DrawThemedHeaderFrame(const IStyledColumn& column, const TRect& rect) {
  // Pressed comes before hot: a pressed header gets state 3, a hot one 2, any other 1.
  const int state = Grid().HeaderPressed(column) ? 3 : Grid().HeaderHot(column) ? 2 : 1;
  ThemeServices::DrawThemedBackground(Target(), rect, "header", 1, state);
}

void TFlatStyleDisplay::DrawCornerCell(const TRect& rect) { DrawFlatHeaderFrame(clBtnFace, rect); }

void TFlatStyleDisplay::DrawHeaderFrame(const IStyledColumn& column, const TRect& rect) {
  DrawFlatHeaderFrame(column.HeaderLook().Color, rect);
}

void TFlatStyleDisplay::DrawFlatHeaderFrame(TColor color, const TRect& rect) {
  Canvas& canvas = Target();
  canvas.FillRect(rect, color);
  // The pen is saved and put back afterwards, so the caller's pen is unchanged.
  const TPen pen = canvas.Pen;
  canvas.Pen = TPen{clGrayText};
  // The grey line runs down the rightmost pixel column, then along the bottom pixel row.
  canvas.MoveTo(rect.Right - 1, rect.Top);
  canvas.LineTo(rect.Right - 1, rect.Bottom - 1);
  canvas.LineTo(rect.Left - 1, rect.Bottom - 1);
  canvas.Pen = pen;
}

void TOldStyleDisplay::DrawCornerCell(const TRect& rect) { TGraphicsProvider::DrawButtonFace(Target(), rect, true); }

void TOldStyleDisplay::DrawHeaderFrame(const IStyledColumn&, const TRect& rect) {
  TGraphicsProvider::DrawButtonFace(Target(), rect, true);
}

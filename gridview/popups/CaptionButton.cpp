/*
 * Paints a caption button: a themed button background, or a flat face with a raised or sunken
 * edge, with the caption centred on one line.
 */
#include "gridview/popups/CaptionButton.h"

#include "gridview/painting/GraphicsProvider.h"
#include "gridview/painting/ThemesSupport.h"
#include "platform/Edges.h"

TCaptionButton::TCaptionButton(const QString& caption, QWidget* parent) : TSmallButton(parent), caption_(caption) {}

void TCaptionButton::Paint(Canvas& canvas, const TRect& client) {
  if (ThemesAvailable()) {
    ThemeServices::DrawThemedBackground(canvas, client, "button", 1, Pressed() ? 3 : 1);
  } else {
    canvas.FillRect(client, clBtnFace);
    TRect edge = client;
    DrawEdge(canvas, edge, Pressed() ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);
  }
  // The font colour is set here because DrawSingleLine draws with the canvas's font.
  canvas.Font.Color = clBtnText;
  TGraphicsProvider::DrawSingleLine(canvas, client, caption_, false, taCenter);
}

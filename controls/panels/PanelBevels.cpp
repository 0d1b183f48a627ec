/*
 * Picks the pair of colours Frame3D draws for each cut. bvSpace uses the panel colour for both, so
 * it takes room without showing light or shade.
 */
#include "controls/panels/PanelBevels.h"

#include "platform/Edges.h"

void DrawPanelBevel(Canvas& canvas, TRect& rect, TBevelCut bevel, int width, TColor panelColor) {
  switch (bevel) {
    case bvNone:
      return;
    case bvLowered:
      Frame3D(canvas, rect, clBtnShadow, clBtnHighlight, width);
      return;
    case bvRaised:
      Frame3D(canvas, rect, clBtnHighlight, clBtnShadow, width);
      return;
    case bvSpace:
      Frame3D(canvas, rect, panelColor, panelColor, width);
      return;
  }
}

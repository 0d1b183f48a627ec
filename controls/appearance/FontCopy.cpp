/*
 * Copies attribute groups of one font onto another, skipping each group whose preserve flag is
 * set. Without hoFollowFont, nothing is copied at all.
 */
#include "controls/appearance/FontCopy.h"

void CopyFontExcept(TFont& destination, const TFont& source, TVcTrackFontOptions options) {
  if (!(options & hoFollowFont)) return;
  if (!(options & hoPreserveColor)) destination.Color = source.Color;
  if (!(options & hoPreserveHeight)) {
    // A font sized in pixels copies its pixel size; otherwise the point size is copied, so the
    // source's sizing unit carries over.
    if (source.pixelSize() > 0) {
      destination.setPixelSize(source.pixelSize());
    } else {
      destination.setPointSizeF(source.pointSizeF());
    }
  }
  if (!(options & hoPreserveName)) destination.setFamily(source.family());
  if (!(options & hoPreservePitch)) destination.setFixedPitch(source.fixedPitch());
  if (!(options & hoPreserveStyle)) {
    destination.setWeight(source.weight());
    destination.setItalic(source.italic());
    destination.setUnderline(source.underline());
    destination.setStrikeOut(source.strikeOut());
  }
}

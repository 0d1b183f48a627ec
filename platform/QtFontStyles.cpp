/*
 * Maps QFont's bold, italic, underline and strike-out flags to and from the TFontStyles bit set;
 * setting clears every flag the set lacks.
 */
#include "platform/QtFontStyles.h"

TFontStyles FontStylesOf(const QFont& font) {
  return static_cast<TFontStyles>((font.bold() ? fsBold : 0) | (font.italic() ? fsItalic : 0) |
                                  (font.underline() ? fsUnderline : 0) | (font.strikeOut() ? fsStrikeOut : 0));
}

void SetFontStyles(QFont& font, TFontStyles styles) {
  font.setBold((styles & fsBold) != 0);
  font.setItalic((styles & fsItalic) != 0);
  font.setUnderline((styles & fsUnderline) != 0);
  font.setStrikeOut((styles & fsStrikeOut) != 0);
}

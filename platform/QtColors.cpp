/*
 * Converts TColor values to and from QColor, resolving system colours to RGB first, and builds a
 * QPalette from the classic system colours. The reverse conversion keeps red, green and blue and
 * drops alpha.
 */
#include "platform/QtColors.h"

QColor ToQColor(TColor c) {
  if (c == clNone) return Qt::transparent;
  const TColor rgb = ColorToRGB(c);
  return QColor(ColorRedByte(rgb), ColorGreenByte(rgb), ColorBlueByte(rgb));
}

TColor ToTColor(const QColor& c) { return RGB(c.red(), c.green(), c.blue()); }

QPalette ClassicPalette() {
  QPalette palette;
  const auto set = [&palette](QPalette::ColorRole role, TColor c) {
    palette.setColor(role, ToQColor(c));
  };
  set(QPalette::Window, clBtnFace);
  set(QPalette::WindowText, clWindowText);
  set(QPalette::Base, clWindow);
  set(QPalette::AlternateBase, clBtnFace);
  set(QPalette::Text, clWindowText);
  set(QPalette::PlaceholderText, clGrayText);
  set(QPalette::Button, clBtnFace);
  set(QPalette::ButtonText, clBtnText);
  set(QPalette::BrightText, clWhite);
  set(QPalette::Light, clBtnHighlight);
  set(QPalette::Midlight, cl3DLight);
  set(QPalette::Mid, clBtnShadow);
  set(QPalette::Dark, clBtnShadow);
  set(QPalette::Shadow, cl3DDkShadow);
  set(QPalette::Highlight, clHighlight);
  set(QPalette::HighlightedText, clHighlightText);
  set(QPalette::ToolTipBase, clInfoBk);
  set(QPalette::ToolTipText, clInfoText);
  // The roles set above share one colour in every group; only these three get a separate disabled
  // colour.
  for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
    palette.setColor(QPalette::Disabled, role, ToQColor(clGrayText));
  }
  return palette;
}

#include "main/window/ToolBarGlyphs.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>

#include "platform/QtColors.h"

namespace {

constexpr int kGlyphSize = 16;

}  // namespace

QIcon StandardGlyph(QStyle::StandardPixmap pixmap) { return QApplication::style()->standardIcon(pixmap); }

QIcon LetterGlyph(const QString& letters) {
  QPixmap tile(kGlyphSize, kGlyphSize);
  tile.fill(Qt::transparent);
  QPainter painter(&tile);
  painter.setPen(ToQColor(clBtnShadow));
  painter.setBrush(ToQColor(clWindow));
  painter.drawRect(0, 0, kGlyphSize - 1, kGlyphSize - 1);
  QFont font = QApplication::font();
  font.setPixelSize(letters.size() > 1 ? 8 : 11);
  font.setBold(true);
  painter.setFont(font);
  painter.setPen(ToQColor(clWindowText));
  painter.drawText(QRect(0, 0, kGlyphSize, kGlyphSize), Qt::AlignCenter, letters);
  return QIcon(tile);
}

#include "main/window/ToolBarGlyphs.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QPointer>

#include <map>
#include <stdexcept>
#include <string>

#include "platform/QtColors.h"

namespace {

constexpr int kGlyphSize = 16;

}  // namespace

QIcon StandardGlyph(QStyle::StandardPixmap pixmap) {
  // The style decodes every picture of an icon each time it is asked for
  // one, and the same icons are asked for again (the four pages' move
  // buttons, the Play button's picture on every start and stop); they are
  // kept for the style that made them, and dropped with the application,
  // which nothing of Qt's may outlive.
  static QPointer<QStyle> madeBy;
  static std::map<QStyle::StandardPixmap, QIcon> icons;
  QStyle* style = QApplication::style();
  if (madeBy != style) {
    icons.clear();
    madeBy = style;
  }
  auto at = icons.find(pixmap);
  if (at == icons.end()) {
    if (icons.empty()) qAddPostRoutine([] { icons.clear(); });
    at = icons.emplace(pixmap, style->standardIcon(pixmap)).first;
  }
  return at->second;
}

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

QIcon ToolBarImage(int index) {
  switch (index) {
    case 21: return StandardGlyph(QStyle::SP_MediaPlay);
    case 22: return StandardGlyph(QStyle::SP_MediaStop);
    case 23: return StandardGlyph(QStyle::SP_MediaPause);
    case 24: return StandardGlyph(QStyle::SP_MediaSeekBackward);
    case 25: return StandardGlyph(QStyle::SP_MediaSeekForward);
    case 26: return LetterGlyph("A");
    default: break;
  }
  throw std::out_of_range("No tool-bar image " + std::to_string(index));
}

#include "main/window/ToolBarGlyphs.h"

#include <QApplication>
#include <QPointer>

#include <map>
#include <stdexcept>
#include <string>

QIcon StandardGlyph(QStyle::StandardPixmap pixmap) {
  // The style decodes every picture of an icon each time it is asked for
  // one, and the same icons are asked for again (the four pages' move
  // buttons, the step buttons' pictures on every start and stop); they are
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

QIcon OwnGlyph(const char* name) { return QIcon(QStringLiteral(":/pictures/%1.svg").arg(QLatin1String(name))); }

QIcon ThemedGlyph(const char* themeName, const char* name) {
  return QIcon::fromTheme(QLatin1String(themeName), OwnGlyph(name));
}

QIcon ToolBarImage(int index) {
  switch (index) {
    case 21: return ThemedGlyph("media-playback-start", "play");
    case 22: return ThemedGlyph("media-playback-stop", "stop");
    case 23: return ThemedGlyph("media-playback-pause", "pause");
    case 24: return StandardGlyph(QStyle::SP_MediaSeekBackward);
    case 25: return StandardGlyph(QStyle::SP_MediaSeekForward);
    case 26: return OwnGlyph("edit-animations");
    default: break;
  }
  throw std::out_of_range("No tool-bar image " + std::to_string(index));
}

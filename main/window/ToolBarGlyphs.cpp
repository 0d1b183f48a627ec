#include "main/window/ToolBarGlyphs.h"

#include <QApplication>
#include <QPointer>

#include <map>
#include <stdexcept>
#include <string>

namespace {

// Icons kept for what they were made from (the style, the icon theme): an
// icon decodes its pictures each time it is made, and the same icons are
// asked for again (the four pages' move buttons, the animation buttons'
// pictures on every start and stop). They are dropped with the
// application, which nothing of Qt's may outlive.
template <typename Source, typename Key>
class KeptIcons {
 public:
  template <typename Make>
  QIcon Get(const Source& source, const Key& key, Make make) {
    if (source != source_) {
      icons_.clear();
      source_ = source;
    }
    if (const auto at = icons_.find(key); at != icons_.end()) return at->second;
    const QIcon icon = make();
    if (icons_.empty()) qAddPostRoutine([] { Instance().icons_.clear(); });
    return icons_.emplace(key, icon).first->second;
  }

  static KeptIcons& Instance() {
    static KeptIcons kept;
    return kept;
  }

 private:
  Source source_{};
  std::map<Key, QIcon> icons_;
};

// Where the desktop's icon theme is looked up: the theme's pictures change
// with it.
QString IconThemeInUse() {
  return QIcon::themeName() + '\n' + QIcon::fallbackThemeName() + '\n' + QIcon::themeSearchPaths().join('\n');
}

using StyleIcons = KeptIcons<QPointer<QStyle>, QStyle::StandardPixmap>;
// Ours by their names, the theme's by "theme name:our name".
using NamedIcons = KeptIcons<QString, QString>;

}  // namespace

QIcon StandardGlyph(QStyle::StandardPixmap pixmap) {
  QStyle* style = QApplication::style();
  return StyleIcons::Instance().Get(style, pixmap, [&] { return style->standardIcon(pixmap); });
}

QIcon OwnGlyph(const char* name) {
  const QString key = QLatin1String(name);
  return NamedIcons::Instance().Get(IconThemeInUse(), key,
                                    [&] { return QIcon(QStringLiteral(":/pictures/%1.svg").arg(key)); });
}

QIcon ThemedGlyph(const char* themeName, const char* name) {
  const QString key = QLatin1String(themeName) + ':' + QLatin1String(name);
  return NamedIcons::Instance().Get(IconThemeInUse(), key,
                                    [&] { return QIcon::fromTheme(QLatin1String(themeName), OwnGlyph(name)); });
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

#include <QFile>
#include <QIcon>
#include <QImage>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

#include <map>

#include "main/window/ToolBarGlyphs.h"
#include "tests/main/MainWindowFixture.h"

namespace {

// A picture as a 16-pixel button shows it at scale 2.
QImage AtScaleTwo(const QIcon& icon) { return icon.pixmap(QSize(16, 16), 2.0).toImage(); }

bool CornersOpaque(const QImage& image) {
  const int right = image.width() - 1, bottom = image.height() - 1;
  for (const QPoint corner : {QPoint(0, 0), QPoint(right, 0), QPoint(0, bottom), QPoint(right, bottom)})
    if (qAlpha(image.pixel(corner)) < 255) return false;
  return true;
}

// Each of the 24 tool buttons shows a picture of its own: drawn sharp at
// scale 2 (32 device pixels, not a 16-pixel picture blown up), not a framed
// tile (whose corners are opaque), and no two buttons alike.
TEST_F(MainWindowTest, EveryToolButtonShowsAPictureOfItsOwn) {
  std::map<QString, QImage> pictures;
  for (auto* bar : window->findChild<QWidget*>("cb_Eszkoztar")->findChildren<QToolBar*>()) {
    for (QAction* action : bar->actions()) {
      if (!qobject_cast<QToolButton*>(bar->widgetForAction(action))) continue;
      SCOPED_TRACE(action->objectName().toStdString());
      ASSERT_FALSE(action->icon().isNull());
      const QImage picture = AtScaleTwo(action->icon());
      EXPECT_EQ(picture.size(), QSize(32, 32));
      EXPECT_FALSE(CornersOpaque(picture));
      for (const auto& [other, seen] : pictures) EXPECT_NE(picture, seen) << "same as " << other.toStdString();
      pictures[action->objectName()] = picture;
    }
  }
  EXPECT_EQ(pictures.size(), 24u);
}

// A freedesktop name takes the desktop's icon theme's picture where the
// theme has one, and ours where it has none.
TEST(ThemedGlyphs, TheThemesPictureElseOurs) {
  QTemporaryDir themes;
  const QString folder = themes.filePath("testtheme/16x16/actions");
  ASSERT_TRUE(QDir().mkpath(folder));
  QFile index(themes.filePath("testtheme/index.theme"));
  ASSERT_TRUE(index.open(QIODevice::WriteOnly));
  index.write("[Icon Theme]\nName=testtheme\nDirectories=16x16/actions\n\n[16x16/actions]\nSize=16\nType=Fixed\n");
  index.close();
  QImage themed(16, 16, QImage::Format_ARGB32);
  themed.fill(Qt::magenta);
  ASSERT_TRUE(themed.save(folder + "/document-new.png"));

  const QStringList searchPaths = QIcon::themeSearchPaths();
  const QString themeName = QIcon::themeName();
  QIcon::setThemeSearchPaths({themes.path()});
  QIcon::setThemeName("testtheme");
  const QImage fromTheme = ThemedGlyph("document-new", "new-project").pixmap(16, 16).toImage();
  const QImage fallback = ThemedGlyph("document-open", "open-project").pixmap(16, 16).toImage();
  QIcon::setThemeName(themeName);
  QIcon::setThemeSearchPaths(searchPaths);

  EXPECT_EQ(fromTheme.convertToFormat(QImage::Format_ARGB32), themed);
  EXPECT_EQ(fallback, OwnGlyph("open-project").pixmap(16, 16).toImage());
  EXPECT_FALSE(OwnGlyph("open-project").isNull());
}

// The animation buttons change pictures on every start and stop: each
// picture is made once and handed out again, not read anew.
TEST(ToolBarImages, EachPictureIsMadeOnce) {
  for (int index = 21; index <= 26; ++index) {
    SCOPED_TRACE(index);
    EXPECT_EQ(ToolBarImage(index).cacheKey(), ToolBarImage(index).cacheKey());
  }
}

}  // namespace

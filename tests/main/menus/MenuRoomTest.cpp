#include <QFontMetrics>
#include <QImage>
#include <QMenu>
#include <QTest>

#include <algorithm>
#include <vector>

#include "controls/menus/PaintedMenu.h"
#include "tests/main/MainWindowFixture.h"

namespace {

constexpr int kFrame = 3;  // the popup's raised border

// Whether a column of the item's band holds anything but the menu's face.
std::vector<bool> InkColumns(const QImage& popup, const QRect& item) {
  const QRgb face = popup.pixel(item.left() + item.width() / 2, item.top());
  std::vector<bool> ink(static_cast<std::size_t>(popup.width()), false);
  for (int x = kFrame; x < popup.width() - kFrame; ++x) {
    for (int y = item.top(); y <= item.bottom(); ++y) {
      if (popup.pixel(x, y) != face) {
        ink[static_cast<std::size_t>(x)] = true;
        break;
      }
    }
  }
  return ink;
}

// Every popup of the main window, shown with no item selected: each item is
// wide enough for its caption, a gap and the popup's widest shortcut in the
// menu's font; a shortcut ends clear of the border, and a check mark keeps
// a gap before its caption.
TEST_F(MainWindowTest, PaintedMenusLeaveRoomForShortcutsAndAfterCheckMarks) {
  const QList<PaintedMenu*> menus = window->findChildren<PaintedMenu*>();
  ASSERT_GE(menus.size(), 10);
  int checkedSeen = 0;
  int shortcutsSeen = 0;
  for (PaintedMenu* menu : menus) {
    if (menu->actions().isEmpty()) continue;
    menu->popup(window->mapToGlobal(QPoint(40, 40)));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
    menu->setActiveAction(nullptr);
    const QImage image = menu->grab().toImage();
    const QFontMetrics metrics(menu->font());
    int widestShortCut = 0;
    for (const QAction* action : menu->actions()) {
      widestShortCut = std::max(widestShortCut, metrics.horizontalAdvance(action->shortcut().toString()));
    }
    for (QAction* action : menu->actions()) {
      if (!action->isVisible() || action->isSeparator()) continue;
      const QRect item = menu->actionGeometry(action);
      const QString caption = action->text().remove(u'&');
      SCOPED_TRACE(caption.toStdString());
      EXPECT_GE(item.width(), metrics.horizontalAdvance(caption) + metrics.horizontalAdvance(u' ') + widestShortCut);
      const std::vector<bool> ink = InkColumns(image, item);
      const auto last = std::find(ink.rbegin(), ink.rend(), true);
      ASSERT_NE(last, ink.rend());
      const int lastInk = static_cast<int>(ink.rend() - last) - 1;
      if (!action->shortcut().isEmpty()) {
        ++shortcutsSeen;
        EXPECT_LE(lastInk, image.width() - kFrame - 3) << "the shortcut reaches the border";
      }
      if (action->isChecked()) {
        ++checkedSeen;
        // The check mark's cell, then blank columns, then the caption.
        const auto checkStart = std::find(ink.begin(), ink.end(), true);
        const auto checkEnd = std::find(checkStart, ink.end(), false);
        const auto caption = std::find(checkEnd, ink.end(), true);
        EXPECT_GE(caption - checkEnd, 3) << "the check mark touches its caption";
      }
    }
    menu->hide();
  }
  EXPECT_GT(shortcutsSeen, 0);
  EXPECT_GT(checkedSeen, 0);
}

}  // namespace

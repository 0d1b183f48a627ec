/*
 * Drives the painted popup and main menu with real mouse and key input in shown, active windows,
 * and checks what reaches the application and what the user sees. F1 on a hovered item passes that
 * item's help context to the help handler; the highlighted item's status tip becomes the
 * application hint; the menu shows its own cursor while open; OnPopup fires as the menu opens; and
 * a bar item is painted raised while hot and sunken while open. The fixture builds one
 * office-style popup with two items, each with a help context and a status tip; Open must run
 * before Hover. TearDown clears the global help handler and hint so no test leaves them to the
 * next.
 */
#include <QApplication>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <vector>

#include "controls/menus/MenuItemProperties.h"
#include "controls/menus/PaintedMenus.h"
#include "controls/system/ApplicationHintText.h"
#include "platform/HelpContext.h"
#include "platform/QtColors.h"

namespace {

// Turns the grabbed pixel into a TColor, so it can be compared with ColorToRGB of a system colour.
TColor PixelAt(const QImage& image, QPoint at) { return ToTColor(image.pixelColor(at)); }

// A window the user works in, with the application's office popup.
class PopupInWindow : public testing::Test {
 protected:
  void SetUp() override {
    window_.resize(300, 200);
    window_.show();
    window_.activateWindow();
    // Hover and key events are sent to the menu, so the window must be active before the menu
    // opens.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
    menu_ = new TVcPopupMenu(&window_);
    menu_->SetStyle(msOffice);
    open_ = menu_->addAction("&Open");
    open_->setStatusTip("Opens a project");
    SetItemHelpContext(open_, 120);
    save_ = menu_->addAction("&Save");
    save_->setStatusTip("Saves the project");
    SetItemHelpContext(save_, 130);
  }
  void TearDown() override {
    SetHelpContextHandler(nullptr);
    SetApplicationHint(QString());
  }

  void Open() {
    // Away from the items: Qt takes no hover near where the pointer was
    // when the menu opened.
    QTest::mouseMove(&window_, QPoint(280, 180));
    // The menu opens at the window's point (20, 20) in screen coordinates;
    // OnPopupFiresAsTheMenuOpensAtItsPoint checks PopupPoint against this same mapping.
    menu_->Popup(window_.mapToGlobal(QPoint(20, 20)).x(), window_.mapToGlobal(QPoint(20, 20)).y());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu_));
  }
  void Hover(QAction* item) {
    QTest::mouseMove(menu_, menu_->actionGeometry(item).center());
    // The highlight arrives through the event loop, so this polls; F1 and the hint both act on the
    // active item.
    QTRY_COMPARE(menu_->activeAction(), item);
  }

  QWidget window_;
  TVcPopupMenu* menu_ = nullptr;
  QAction* open_ = nullptr;
  QAction* save_ = nullptr;
};

TEST_F(PopupInWindow, F1AsksForTheHoveredItemsHelpTopic) {
  std::vector<int> topics;
  // Only the context is recorded; the asker argument is ignored.
  SetHelpContextHandler([&topics](int context, HelpAsker) { topics.push_back(context); });
  Open();
  Hover(save_);
  QTest::keyClick(menu_, Qt::Key_F1);
  Hover(open_);
  QTest::keyClick(menu_, Qt::Key_F1);
  // Contexts arrive in hover order: Save's 130 first, then Open's 120.
  EXPECT_EQ(topics, (std::vector<int>{130, 120}));
  EXPECT_TRUE(menu_->isVisible()) << "help leaves the menu open";
  menu_->hide();
}

TEST_F(PopupInWindow, TheHighlightedItemGivesItsHintAndTheMenuCursor) {
  // The cursor is set before the menu opens and is expected only while the menu is shown.
  menu_->SetCursor(crHandPoint);
  std::vector<QString> hints;
  SetApplicationHintHandler([&hints](const QString& hint) { hints.push_back(hint); });
  Open();
  Hover(save_);
  EXPECT_EQ(ApplicationHint(), "Saves the project");
  EXPECT_EQ(menu_->cursor().shape(), Qt::PointingHandCursor);
  Hover(open_);
  EXPECT_EQ(ApplicationHint(), "Opens a project");
  QTest::keyClick(menu_, Qt::Key_Escape);
  QTRY_VERIFY(!menu_->isVisible());
  EXPECT_EQ(ApplicationHint(), QString()) << "no item highlighted any more";
  EXPECT_EQ(menu_->cursor().shape(), Qt::ArrowCursor);
  // The handler sees each hint change, ending with an empty one when Escape closes the menu.
  EXPECT_EQ(hints, (std::vector<QString>{"Saves the project", "Opens a project", QString()}));
  // TearDown resets the hint but not this handler, so it is cleared here.
  SetApplicationHintHandler(nullptr);
}

TEST_F(PopupInWindow, OnPopupFiresAsTheMenuOpensAtItsPoint) {
  int popups = 0;
  menu_->OnPopup = [&popups](QObject*) { ++popups; };
  Open();
  EXPECT_EQ(popups, 1);
  EXPECT_EQ(menu_->PopupPoint(), window_.mapToGlobal(QPoint(20, 20)));
  menu_->hide();
}

// The office menu bar: the item under the pointer raised, the open one
// sunken, on the button face.
TEST(PaintedMainMenu, BarItemIsRaisedWhileHotAndSunkenWhileOpen) {
  QWidget window;
  auto* bar = new TVcMainMenu(&window);
  bar->SetStyle(msOffice);
  PaintedMenu* file = bar->addMenu("&File");
  file->addAction("Open");
  bar->addMenu("&Edit")->addAction("Undo");
  auto* layout = new QVBoxLayout(&window);
  layout->setContentsMargins(0, 0, 0, 0);
  // setMenuBar puts the bar above the layout's contents, so its item geometry starts at the
  // window's top.
  layout->setMenuBar(bar);
  layout->addStretch();
  window.resize(300, 120);
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

  const QRect item = bar->actionGeometry(bar->actions()[0]);
  const QRect other = bar->actionGeometry(bar->actions()[1]);
  QTest::mouseMove(bar, item.center());
  QTRY_COMPARE(bar->activeAction(), bar->actions()[0]);
  QImage shot = bar->grab().toImage();
  // Raised item: light top-left edge, dark bottom-right edge, button face inside.
  EXPECT_EQ(PixelAt(shot, item.topLeft()), ColorToRGB(clBtnHighlight));
  EXPECT_EQ(PixelAt(shot, item.bottomRight()), ColorToRGB(clBtnShadow));
  EXPECT_EQ(PixelAt(shot, item.center() + QPoint(0, 5)), ColorToRGB(clBtnFace));
  EXPECT_EQ(PixelAt(shot, other.topLeft()), ColorToRGB(clMenu)) << "the other item stays flat";

  QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, item.center());
  QTRY_VERIFY(file->isVisible());
  shot = bar->grab().toImage();
  // Once the File menu is open, the edges swap: shadow at top-left, highlight at bottom-right.
  EXPECT_EQ(PixelAt(shot, item.topLeft()), ColorToRGB(clBtnShadow));
  EXPECT_EQ(PixelAt(shot, item.bottomRight()), ColorToRGB(clBtnHighlight));
  file->hide();
}

}  // namespace

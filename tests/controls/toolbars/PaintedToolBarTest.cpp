/*
 * Tests for TVcToolBar. The first test checks that disabled buttons are painted from the disabled
 * image list, and that the normal image is drawn embossed when there is no such list. The second
 * test checks that a main menu becomes one button per top-level menu, that the buttons follow
 * later additions, that a click drops down the painted submenu, and that a null menu clears the
 * bar. CentreOf reads single pixels from fresh grabs, so each check sees the button as it is after
 * the latest change.
 */
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include "controls/menus/MenuItemProperties.h"
#include "controls/menus/MenuItemStyle.h"
#include "controls/menus/PaintedMenus.h"
#include "controls/menus/PaintedToolBar.h"
#include "platform/QtColors.h"
#include "tests/controls/SolidImages.h"

namespace {

// Grabs the widget anew on every call and returns the colour of its middle pixel, so a state
// change made just before the call shows up in the result.
TColor CentreOf(QWidget* button) {
  const QImage shot = button->grab().toImage();
  return ToTColor(shot.pixelColor(shot.width() / 2, shot.height() / 2));
}

// The move-up and move-down strips beside the tables.
TEST(PaintedToolBar, DisabledButtonsShowTheDisabledListsImage) {
  ImageList images(16, 16);
  AddSolidImage(images, Qt::red);
  ImageList disabled(16, 16);
  AddSolidImage(disabled, Qt::green);
  TVcToolBar bar;
  bar.SetImages(&images);
  bar.SetDisabledImages(&disabled);
  QAction* up = bar.addAction("Up");
  // Only Up gets image 0 at first, and Down stays without an index until the second half of the
  // test.
  SetImageIndex(up, 0);
  QAction* down = bar.addAction("Down");
  bar.resize(100, 30);
  bar.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar));
  QWidget* upButton = bar.widgetForAction(up);
  EXPECT_EQ(CentreOf(upButton), ColorToRGB(clRed));
  // Disabling must repaint from the disabled list, where index 0 is the green image; the test
  // treats Qt::green and clLime as the same colour.
  up->setEnabled(false);
  EXPECT_EQ(CentreOf(upButton), ColorToRGB(clLime));

  SetImageIndex(down, 0);
  down->setEnabled(false);
  // With the disabled list removed, the disabled Down button shows the shadow colour rather than
  // red at its centre.
  bar.SetDisabledImages(nullptr);
  EXPECT_EQ(CentreOf(bar.widgetForAction(down)), ColorToRGB(clBtnShadow)) << "embossed without a disabled list";
}

TEST(PaintedToolBar, AMainMenuBecomesButtonsThatDropDownItsPaintedSubmenus) {
  TVcMainMenu menu;
  menu.SetStyle(msOffice);
  PaintedMenu* file = menu.addMenu("&File");
  file->addAction("Open");
  menu.addMenu("&Edit")->addAction("Undo");
  TVcToolBar bar;
  bar.SetMenu(&menu);
  // Each top-level submenu becomes exactly one action on the bar.
  ASSERT_EQ(bar.actions().size(), 2);
  auto* fileButton = qobject_cast<QToolButton*>(bar.widgetForAction(bar.actions()[0]));
  ASSERT_NE(fileButton, nullptr);
  EXPECT_EQ(fileButton->text(), "File") << "the caption, its accelerator marker taken out";
  // The bar's width is the plain sum of the two buttons' size hints.
  EXPECT_EQ(bar.width(), fileButton->sizeHint().width() + bar.widgetForAction(bar.actions()[1])->sizeHint().width());

  // A menu added after SetMenu gets its own button, so the bar keeps tracking the menu.
  menu.addMenu("&Help");
  EXPECT_EQ(bar.actions().size(), 3) << "the buttons follow the menu";

  bar.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar));
  // The drop-down holds the pointer until it closes.
  bool shown = false;
  // The lambda records whether the submenu is open and then hides it, so that mouseClick can
  // return; passing file as the context object drops the timer if the menu is destroyed first.
  QTimer::singleShot(300, file, [file, &shown] {
    shown = file->isVisible();
    file->hide();
  });
  QTest::mouseClick(bar.widgetForAction(bar.actions()[0]), Qt::LeftButton);
  // QTRY_VERIFY keeps the event loop running until the timer's lambda has set the flag.
  QTRY_VERIFY(shown);
  EXPECT_EQ(file->style(), MenuItemStyle::Instance()) << "painted as the menu paints it";

  // A null menu removes every button the bar made.
  bar.SetMenu(nullptr);
  EXPECT_TRUE(bar.actions().isEmpty());
}

}  // namespace

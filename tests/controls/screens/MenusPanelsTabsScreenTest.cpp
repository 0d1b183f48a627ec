/*
 * Builds a whole window from the painted controls and opens the File menu with the mouse. It
 * hovers one item, then checks on-screen pixels of the menu, the collapsed roll-out and the page
 * control. Pixels are read from a grab of the whole screen, so the popup, a separate top-level
 * window, is in the picture. Widget points are mapped to global coordinates to match that grab.
 * SetUp shows and activates the window only after every control exists, and the test hides the
 * popup at its end.
 */
#include <QApplication>
#include <QScreen>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include "controls/lists/CheckListBox.h"
#include "controls/menus/MenuItemProperties.h"
#include "controls/menus/PaintedMenus.h"
#include "controls/menus/PaintedToolBar.h"
#include "controls/panels/ArrangingPanel.h"
#include "controls/panels/RollOut.h"
#include "controls/tabs/PageControl.h"
#include "platform/QtColors.h"

namespace {

TColor PixelAt(const QImage& image, QPoint at) { return ToTColor(image.pixelColor(at)); }

// An arrow image for the lists of the window.
QImage Arrow(bool up) {
  // Six horizontal lines, each one pixel longer at both ends than the last, make a triangle
  // centred on column 8. It widens downwards from row 4 for up and upwards from row 11 for down.
  QImage picture(16, 16, QImage::Format_RGB32);
  picture.fill(Qt::white);
  QPainter painter(&picture);
  painter.setPen(Qt::darkBlue);
  for (int i = 0; i < 6; ++i) painter.drawLine(8 - i, up ? 4 + i : 11 - i, 8 + i, up ? 4 + i : 11 - i);
  return picture;
}

// A window built as the program builds its own: the office main menu, a
// tool strip, the collapsed "Project Data" roll-out, the data bar, a check
// list and a page control with more tabs than one row holds.
class ControlsWindow : public testing::Test {
 protected:
  void SetUp() override {
    // The white background is passed as the mask colour.
    images_.AddMasked(Arrow(true), clWhite);
    images_.AddMasked(Arrow(false), clWhite);

    menu_ = new TVcMainMenu(&window_);
    menu_->SetStyle(msOffice);
    menu_->SetImages(&images_);
    menu_->SetImageSize({13, 13});
    file_ = menu_->addMenu("&File");
    QAction* open = file_->addAction("&Open Project...");
    open->setShortcut(QKeySequence("Ctrl+O"));
    SetImageIndex(open, 0);
    save_ = file_->addAction("&Save Project");
    save_->setShortcut(QKeySequence("Ctrl+S"));
    file_->setDefaultAction(open);
    file_->addSeparator();
    QAction* axes = file_->addAction("Show &Axes");
    axes->setCheckable(true);
    axes->setChecked(true);
    QAction* exportItem = file_->addAction("&Export");
    // Together with a checked item and a submenu, a disabled item with an image gives the popup
    // each kind of entry.
    exportItem->setEnabled(false);
    SetImageIndex(exportItem, 1);
    file_->addMenu("&Recent Projects")->addAction("cube.vxr");
    menu_->addMenu("&Edit")->addAction("&Undo");
    auto* layout = new QVBoxLayout(&window_);
    layout->setContentsMargins(0, 0, 0, 0);
    // setMenuBar puts the menu above the layout's contents, and the stretch fills the rest.
    layout->setMenuBar(menu_);
    layout->addStretch();

    auto* strip = new TVcToolBar(&window_);
    strip->SetImages(&images_);
    SetImageIndex(strip->addAction("Up"), 0);
    QAction* down = strip->addAction("Down");
    SetImageIndex(down, 1);
    down->setEnabled(false);
    strip->setGeometry(360, 30, 60, 26);

    rollOut_ = new TVcRollOut(&window_);
    rollOut_->SetCaption("Project Data");
    rollOut_->SetButtonHeight(17);
    rollOut_->Colors().SetButtonColor(clBtnHighlight);
    rollOut_->setGeometry(250, 130, 180, 243);
    // Collapsed in SetUp, so the test sees only the strip.
    rollOut_->Collapse();

    auto* bar = new TVcPanel(&window_);
    bar->SetBevelOuter(bvNone);
    bar->SetFlatBorder(true);
    bar->SetCaption("Load/Refresh Data");
    bar->setGeometry(10, 60, 180, 24);

    auto* list = new TVcCheckListBox(&window_);
    list->setGeometry(200, 60, 150, 60);
    for (const char* text : {"Solid #1", "Cube", "Dodecahedron"}) list->Add(text);
    list->SetChecked(1, true);

    pages_ = new TVcPageControl(&window_);
    pages_->SetMultiLine(true);
    pages_->setGeometry(10, 130, 230, 170);
    // Nine captions in 230 pixels of width, which the test expects to wrap into three rows.
    for (const char* caption : {"&General", "View", "Colours", "Lights", "Camera", "Labels", "Files", "Animation",
                                "Help"}) {
      pages_->addTab(new QWidget, caption);
    }
    painter_ = new TVcTabDefaultPainter(&window_);
    // Both gradients start at clBtnHighlight, and inactive tabs end at clBtnShadow. The test looks
    // for these colours on screen.
    painter_->SetActiveColorFrom(clBtnHighlight);
    painter_->SetInactiveColorFrom(clBtnHighlight);
    painter_->SetInactiveColorTo(clBtnShadow);
    pages_->SetTabPainter(painter_);

    window_.resize(440, 320);
    window_.move(40, 40);
    window_.show();
    window_.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
  }

  QImage Screenshot() const {
    // Handles pending paint events first, so the screen shows the present state.
    QApplication::processEvents();
    // Grabs the whole screen rather than the window, so the open popup is included.
    return window_.screen()->grabWindow(0).toImage();
  }
  QPoint OnScreen(const QWidget* widget, QPoint at) const { return widget->mapToGlobal(at); }

  QWidget window_;
  ImageList images_{16, 16};
  TVcMainMenu* menu_ = nullptr;
  PaintedMenu* file_ = nullptr;
  QAction* save_ = nullptr;
  TVcRollOut* rollOut_ = nullptr;
  TVcPageControl* pages_ = nullptr;
  TVcTabDefaultPainter* painter_ = nullptr;
};

TEST_F(ControlsWindow, OpenOfficeMenuCollapsedRollOutAndThreeRowsOfTabs) {
  // The pointer is parked in the window's bottom-right corner first, away from the menu and the
  // tabs.
  QTest::mouseMove(&window_, QPoint(420, 300));
  const QRect fileItem = menu_->actionGeometry(menu_->actions()[0]);
  QTest::mouseClick(menu_, Qt::LeftButton, Qt::NoModifier, fileItem.center());
  // The popup opens through the event loop, so QTRY_VERIFY waits for it.
  QTRY_VERIFY(file_->isVisible());
  QTest::mouseMove(file_, file_->actionGeometry(save_).center());
  QTRY_COMPARE(file_->activeAction(), save_);
  const QImage screen = Screenshot();
  // The picture is also saved to a file so it can be looked at.
  screen.save(QStringLiteral("/tmp/vexor-controls-window.png"));

  // The open bar item is sunken on the button face.
  EXPECT_EQ(PixelAt(screen, OnScreen(menu_, fileItem.topLeft())), ColorToRGB(clBtnShadow));
  EXPECT_EQ(PixelAt(screen, OnScreen(menu_, fileItem.bottomRight())), ColorToRGB(clBtnHighlight));
  // The highlighted popup item, right of its image column.
  const QRect saveItem = file_->actionGeometry(save_);
  // Twenty pixels left of the item's right edge is past the image column. The item's top row there
  // should be in the highlight, and three rows below the item should be the plain menu colour.
  EXPECT_EQ(PixelAt(screen, OnScreen(file_, QPoint(saveItem.right() - 20, saveItem.top() + 1))),
            ColorToRGB(clHighlight));
  EXPECT_EQ(PixelAt(screen, OnScreen(file_, QPoint(saveItem.right() - 20, saveItem.bottom() + 3))),
            ColorToRGB(clMenu));

  // The roll-out is its strip alone: 19 pixels, the window below it.
  EXPECT_EQ(rollOut_->height(), 19);
  // Row 8 is inside the strip, row 18 is its last row, and row 22 lies below the roll-out.
  EXPECT_EQ(PixelAt(screen, OnScreen(rollOut_, QPoint(150, 8))), ColorToRGB(clBtnHighlight));
  EXPECT_EQ(PixelAt(screen, OnScreen(rollOut_, QPoint(150, 18))), ColorToRGB(clBtnHighlight)) << "frame bottom";
  EXPECT_EQ(PixelAt(screen, OnScreen(rollOut_, QPoint(150, 22))), ColorToRGB(clBtnFace));

  // Three rows of tabs, the selected one on the pages, in the active
  // gradient's light top colour.
  ASSERT_EQ(pages_->Rows().RowCount, 3);
  // Tabs[0] is expected to be the selected tab, and row 2 is the row next to the pages.
  const PlacedTab& active = pages_->Rows().Tabs[0];
  EXPECT_EQ(active.Row, 2);
  QWidget* tabBar = pages_->TabBarWidget();
  EXPECT_EQ(PixelAt(screen, OnScreen(tabBar, QPoint(active.Rect.Left + 3, active.Rect.Top))),
            ColorToRGB(clBtnHighlight));
  // Tabs[8] is expected in row 1, not the selected row. A point near its bottom right shows where
  // its gradient ends.
  const PlacedTab& topRow = pages_->Rows().Tabs[8];
  EXPECT_EQ(topRow.Row, 1);
  EXPECT_EQ(PixelAt(screen, OnScreen(tabBar, QPoint(topRow.Rect.Right - 5, topRow.Rect.Bottom - 1))),
            ColorToRGB(clBtnShadow)) << "an inactive tab's gradient ends dark";
  // The popup is hidden before the window is destroyed.
  file_->hide();
}

}  // namespace

/*
 * Tests the page control: its tab rows, page area, selection by click and by Ctrl+Tab, hidden
 * tabs, the tab painter, and hints. The fixture fills a narrow window with eight pages, each
 * holding a line edit, and turns on multi-line tabs. It logs OnChanging and OnChange, and
 * OnChanging answers from allowChange_. Tab positions come from Rows(), whose placed tabs carry
 * their page, row and rectangle, and clicks go to the tab bar widget at a tab's centre.
 * RecordingPainter notes each caption before handing the drawing on to the default painter, so
 * tests can tell which tabs were drawn.
 */
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/tabs/PageControl.h"
#include "platform/KeyRouter.h"
#include "platform/QtColors.h"
#include "platform/TabOrder.h"

namespace {

TColor PixelAt(const QImage& image, int x, int y) { return ToTColor(image.pixelColor(x, y)); }

// Builds the QRect from the TRect's left and top edges and its size.
QRect ToQRect(const TRect& r) { return QRect(r.Left, r.Top, r.Width(), r.Height()); }

// Writes down which page each tab it draws belongs to.
class RecordingPainter : public TVcTabDefaultPainter {
 public:
  using TVcTabDefaultPainter::TVcTabDefaultPainter;
  void DrawTab(TVcPageControl& control, Canvas& canvas, const ImageList* images, int imageIndex,
               const QString& caption, const TRect& rect, bool active, bool enabled) override {
    // The caption is noted before drawing, so the list holds every tab the control asked to draw.
    captions.push_back(caption.toStdString());
    TVcTabDefaultPainter::DrawTab(control, canvas, images, imageIndex, caption, rect, active, enabled);
  }
  std::vector<std::string> captions;
};

// The settings dialog's pages: many tabs in a narrow window.
class PagesInWindow : public testing::Test {
 protected:
  void SetUp() override {
    window_.resize(180, 300);
    control_ = new TVcPageControl(&window_);
    control_->setGeometry(0, 0, 180, 260);
    control_->SetMultiLine(true);
    for (const char* caption : {"&General", "View", "Colours", "Lights", "Camera", "Labels", "Files", "Animation"}) {
      auto* page = new QWidget;
      new QLineEdit(page);
      control_->addTab(page, caption);
    }
    // Each request is logged and answered from allowChange_, so a test can refuse the change.
    control_->OnChanging = [this](QObject*, bool& allow) {
      events_.push_back("changing");
      allow = allowChange_;
    };
    control_->OnChange = [this](QObject*) { events_.push_back("change"); };
    outside_ = new QLineEdit(&window_);
    outside_->setGeometry(0, 270, 100, 20);
    // KeyRouter is installed for the Ctrl+Tab tests.
    KeyRouter::Install(&window_);
    window_.show();
    window_.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
  }

  // A page whose tab is not placed, such as a hidden one, gives (-1,-1). RowOf gives -1 in the
  // same case.
  QPoint TabCentre(int page) const {
    for (const PlacedTab& tab : control_->Rows().Tabs) {
      if (tab.Page == page) return ToQRect(tab.Rect).center();
    }
    return {-1, -1};
  }
  int RowOf(int page) const {
    for (const PlacedTab& tab : control_->Rows().Tabs) {
      if (tab.Page == page) return tab.Row;
    }
    return -1;
  }
  void Click(int page, Qt::MouseButton button = Qt::LeftButton) {
    // Tab rectangles are in the tab bar's coordinates, so the click goes to that widget.
    QTest::mouseClick(control_->TabBarWidget(), button, Qt::NoModifier, TabCentre(page));
  }

  QWidget window_;
  TVcPageControl* control_ = nullptr;
  QLineEdit* outside_ = nullptr;
  std::vector<std::string> events_;
  bool allowChange_ = true;
};

TEST_F(PagesInWindow, TabsWrapIntoRowsAndTheSelectedRowComesNextToThePage) {
  const TabRows& rows = control_->Rows();
  // Eight tabs in 180 pixels are expected to need three rows.
  ASSERT_EQ(rows.RowCount, 3);
  EXPECT_EQ(RowOf(0), 2) << "the first page's row sits on the page";
  Click(7);
  EXPECT_EQ(control_->ActivePageIndex(), 7);
  EXPECT_EQ(RowOf(7), 2);
  EXPECT_EQ(RowOf(0), 0) << "the rows turned round: the first row back at the top";
  const int bar = control_->TabBarHeight();
  const auto pageArea = [this] {
    QWidget* page = control_->ActivePage();
    return QRect(page->mapTo(control_, QPoint(0, 0)), page->size());
  };
  // With the default client border, the page is inset by 4 on each side below the tab bar: 180 - 8
  // wide and 260 - bar - 8 high.
  EXPECT_EQ(pageArea(), QRect(4, bar + 4, 180 - 8, 260 - bar - 8));
  control_->SetClientBorderWidth(1);
  // A border width of 1 insets the page by 1 instead.
  EXPECT_EQ(pageArea(), QRect(1, bar + 1, 180 - 2, 260 - bar - 2));
}

TEST_F(PagesInWindow, ClickingATabAsksThenChangesButADisabledPageIsNotChosen) {
  Click(2);
  EXPECT_EQ(control_->ActivePageIndex(), 2);
  EXPECT_EQ(events_, (std::vector<std::string>{"changing", "change"}));
  events_.clear();
  // The tab of the disabled page 3 ignores clicks without asking OnChanging.
  control_->widget(3)->setEnabled(false);
  Click(3);
  EXPECT_EQ(control_->ActivePageIndex(), 2);
  EXPECT_TRUE(events_.empty()) << "the click is swallowed";
  allowChange_ = false;
  // OnChanging is asked and refuses, so OnChange never comes.
  Click(4);
  EXPECT_EQ(control_->ActivePageIndex(), 2);
  EXPECT_EQ(events_, (std::vector<std::string>{"changing"}));
  allowChange_ = true;
  Click(4, Qt::RightButton);
  EXPECT_EQ(control_->ActivePageIndex(), 2) << "right clicks only with RightClickSelect";
  control_->SetRightClickSelect(true);
  // Even with RightClickSelect on, a right click cannot choose the disabled page 3.
  Click(3, Qt::RightButton);
  EXPECT_EQ(control_->ActivePageIndex(), 2) << "not a disabled page either";
  Click(4, Qt::RightButton);
  EXPECT_EQ(control_->ActivePageIndex(), 4);
  // SetActivePage takes the page widget itself rather than its index.
  control_->SetActivePage(control_->widget(1));
  EXPECT_EQ(control_->ActivePageIndex(), 1);
}

TEST_F(PagesInWindow, CtrlTabStepsRoundTheEnabledShownPages) {
  control_->SetActivePageIndex(7);
  QWidget* inside = control_->widget(7)->findChild<QLineEdit*>();
  inside->setFocus();
  QTest::keyClick(inside, Qt::Key_Tab, Qt::ControlModifier);
  EXPECT_EQ(control_->ActivePageIndex(), 0) << "round from the last page to the first";
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(control_->ActivePageIndex(), 7);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(control_->ActivePageIndex(), 6);
  // Without HandleGlobalTab, Ctrl+Tab pressed in a control outside the page control changes
  // nothing.
  QTest::keyClick(outside_, Qt::Key_Tab, Qt::ControlModifier);
  EXPECT_EQ(control_->ActivePageIndex(), 6) << "outside the control only with HandleGlobalTab";

  control_->SetActivePageIndex(7);
  control_->SetHandleGlobalTab(true);
  // Page 0's tab is hidden and page 1 is disabled. The step from 7 therefore wraps past both to 2,
  // and Ctrl+Shift+Tab from 2 goes back past both to 7.
  control_->SetPageTabVisible(0, false);
  control_->widget(1)->setEnabled(false);
  outside_->setFocus();
  QTest::keyClick(outside_, Qt::Key_Tab, Qt::ControlModifier);
  EXPECT_EQ(control_->ActivePageIndex(), 2) << "round past a hidden tab and a disabled page, from anywhere";
  QTest::keyClick(outside_, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(control_->ActivePageIndex(), 7);
  // Changing pages from outside leaves the focus where it was.
  EXPECT_EQ(QApplication::focusWidget(), outside_);
  control_->SetHandleGlobalTab(false);
}

TEST_F(PagesInWindow, HiddenTabsAreSkippedAndHideAllTabsKeepsTheActivePage) {
  // This painter lives on the stack, so it is taken off the control before the test ends.
  RecordingPainter painter;
  control_->SetTabPainter(&painter);
  for (int page = 3; page < 8; ++page) control_->SetPageTabVisible(page, false);
  control_->SetPageTabVisible(1, false);
  control_->TabBarWidget()->repaint();
  // Only which captions were drawn is checked, so the list is sorted first.
  std::vector<std::string> drawn = painter.captions;
  std::sort(drawn.begin(), drawn.end());
  EXPECT_EQ(drawn, (std::vector<std::string>{"&General", "Colours"}));
  // The two remaining tabs fit in one row.
  EXPECT_EQ(control_->Rows().RowCount, 1);

  control_->SetActivePageIndex(2);
  // HideAllTabs takes the tab bar away but keeps page 2 shown.
  control_->SetHideAllTabs(true);
  EXPECT_EQ(control_->TabBarHeight(), 0);
  EXPECT_EQ(control_->ActivePageIndex(), 2) << "the active page stays";
  EXPECT_TRUE(control_->ActivePage()->isVisible());
  // While all tabs are hidden, the shown page is expected to have no tab stop.
  EXPECT_FALSE(TabStop(control_->ActivePage()));
  control_->SetHideAllTabs(false);
  EXPECT_EQ(control_->Rows().RowCount, 1);
  control_->SetTabPainter(nullptr);
}

TEST_F(PagesInWindow, ThePainterRepaintsItsControlsAndGoesQuietly) {
  // This painter has the window as its parent and is deleted by hand below.
  auto* painter = new RecordingPainter(&window_);
  control_->SetTabPainter(painter);
  // SetTabPainter registers the control with the painter.
  EXPECT_TRUE(painter->IsRegistered(control_));
  QApplication::processEvents();
  // Drawing caused by setting the painter is processed and forgotten, so only the repaint from the
  // colour change is counted.
  painter->captions.clear();
  painter->SetActiveColorFrom(clYellow);
  QApplication::processEvents();
  EXPECT_EQ(painter->captions.size(), 8u) << "every tab drawn again";
  const QImage shot = control_->TabBarWidget()->grab().toImage();
  const QPoint active = ToQRect(control_->Rows().Tabs[0].Rect).topLeft();
  EXPECT_EQ(PixelAt(shot, active.x() + 3, active.y()), ColorToRGB(clYellow));
  // Deleting the painter is expected to clear it from the control, and the grab then paints with
  // no painter set.
  delete painter;
  EXPECT_EQ(control_->TabPainter(), nullptr);
  control_->TabBarWidget()->grab();
}

TEST(TabDefaultPainter, GradientsAndFontsByState) {
  TVcPageControl control;
  control.resize(300, 100);
  for (const char* caption : {"Active", "Inactive", "Disabled"}) control.addTab(new QWidget, caption);
  control.widget(2)->setEnabled(false);
  TVcTabDefaultPainter painter;
  // The active gradient's end is left at its default, which the test expects to be clBtnFace.
  painter.SetActiveColorFrom(clBtnHighlight);
  painter.SetInactiveColorFrom(clBtnHighlight);
  painter.SetInactiveColorTo(clBtnShadow);
  control.SetTabPainter(&painter);
  control.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&control));
  const QImage shot = control.TabBarWidget()->grab().toImage();
  const TabRows& rows = control.Rows();
  const TRect active = rows.Tabs[0].Rect;
  const TRect inactive = rows.Tabs[1].Rect;
  const TRect disabled = rows.Tabs[2].Rect;
  EXPECT_EQ(PixelAt(shot, active.Left + 2, active.Top), ColorToRGB(clBtnHighlight));
  EXPECT_EQ(PixelAt(shot, active.Left + 2, active.Bottom - 1), ColorToRGB(clBtnFace));
  EXPECT_EQ(PixelAt(shot, inactive.Left + 2, inactive.Top), ColorToRGB(clBtnHighlight));
  EXPECT_EQ(PixelAt(shot, inactive.Left + 2, inactive.Bottom - 1), ColorToRGB(clBtnShadow));
  // A disabled tab's top is expected to be clBtnFace, not the start of the inactive gradient.
  EXPECT_EQ(PixelAt(shot, disabled.Left + 2, disabled.Top), ColorToRGB(clBtnFace));
  int highlightText = 0;
  int grayText = 0;
  for (int x = 0; x < shot.width(); ++x) {
    for (int y = 0; y < shot.height(); ++y) {
      highlightText += PixelAt(shot, x, y) == ColorToRGB(clHighlight);
      // Grey text is counted only from the disabled tab's left edge onwards, so grey pixels
      // further left do not count.
      grayText += PixelAt(shot, x, y) == ColorToRGB(clGrayText) && x >= disabled.Left;
    }
  }
  EXPECT_GT(highlightText, 10) << "the active font";
  EXPECT_GT(grayText, 10) << "the disabled font";
}

TEST(PageControlHints, HintSourceChoosesBetweenControlAndPage) {
  QWidget window;
  window.resize(300, 120);
  auto* control = new TVcPageControl(&window);
  control->setGeometry(0, 0, 300, 120);
  auto* first = new QWidget;
  first->setToolTip("Page hint");
  control->addTab(first, "First");
  control->addTab(new QWidget, "Second");
  control->SetHint("Control hint");
  control->SetShowHint(true);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  // Maps the tab bar's origin into the control and adds a point 5 pixels in from the first tab's
  // corner.
  const QPoint firstTab = control->TabBarWidget()->mapTo(control, QRect(0, 0, 0, 0).topLeft()) +
                          QPoint(control->Rows().Tabs[0].Rect.Left + 5, control->Rows().Tabs[0].Rect.Top + 5);
  const QPoint secondTab = QPoint(control->Rows().Tabs[1].Rect.Left + 5, control->Rows().Tabs[1].Rect.Top + 5);
  struct Case {
    TVcHintSource source;
    QPoint at;
    QString shown;
  };
  // On a page without a hint, hsForceChildren shows nothing, while hsPreferChildren falls back to
  // the control's hint.
  const std::vector<Case> cases = {
      {hsForceMain, firstTab, "Control hint"},      {hsForceChildren, firstTab, "Page hint"},
      {hsForceChildren, secondTab, QString()},      {hsPreferChildren, firstTab, "Page hint"},
      {hsPreferChildren, secondTab, "Control hint"}, {hsPreferMain, firstTab, "Control hint"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.source));
    control->SetHintSource(c.source);
    // The previous tip is hidden and waited out, so each case sees only its own tip.
    QToolTip::hideText();
    QTRY_VERIFY(!QToolTip::isVisible());
    // The help event carries both the local and the global position, as a tooltip request from Qt
    // does.
    QHelpEvent help(QEvent::ToolTip, c.at, control->mapToGlobal(c.at));
    QCoreApplication::sendEvent(control, &help);
    // A tip that is not shown reads as an empty string, which matches the case with no hint.
    EXPECT_EQ(QToolTip::isVisible() ? QToolTip::text() : QString(), c.shown);
  }
  QToolTip::hideText();
}

}  // namespace

/*
 * Tests the roll-out, a panel that collapses to a caption strip and expands again. The tests cover
 * its kept heights, placement, alignment, tab stops, mouse and key input, groups, painting and
 * image list. The fixture puts an expanded roll-out at the top of a window, with three line edits
 * inside (one without a tab stop) and one outside. It records OnCollapse and OnExpand in order.
 * The roll-out keeps a collapsed height FCHeight and an expanded height FAHeight, and a resize is
 * stored into the one for its present state.
 */
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/panels/RollOut.h"
#include "platform/KeyRouter.h"
#include "platform/QtColors.h"
#include "platform/TabOrder.h"
#include "tests/controls/SolidImages.h"

namespace {

TColor PixelAt(const QImage& image, int x, int y) { return ToTColor(image.pixelColor(x, y)); }

// The main window's roll-out: "Project Data" along the top.
class RollOutInWindow : public testing::Test {
 protected:
  void SetUp() override {
    window_.resize(400, 400);
    rollOut_ = new TVcRollOut(&window_);
    // The & marks P as the accelerator that Alt+P uses below.
    rollOut_->SetCaption("&Project Data");
    rollOut_->SetButtonHeight(17);
    // The roll-out starts expanded, so this becomes its height at once.
    rollOut_->SetFAHeight(243);
    rollOut_->OnCollapse = [this](QObject*) { events_.push_back("collapse"); };
    rollOut_->OnExpand = [this](QObject*) { events_.push_back("expand"); };
    first_ = new QLineEdit(rollOut_);
    first_->setGeometry(5, 30, 100, 20);
    second_ = new QLineEdit(rollOut_);
    second_->setGeometry(5, 60, 100, 20);
    noStop_ = new QLineEdit(rollOut_);
    noStop_->setGeometry(5, 90, 100, 20);
    // noStop_ has no tab stop before any collapse, so expanding must not give it one.
    SetTabStop(noStop_, false);
    after_ = new QLineEdit(&window_);
    after_->setGeometry(5, 300, 100, 20);
    // KeyRouter is installed before the window is shown, because the Tab and accelerator tests
    // need it.
    KeyRouter::Install(&window_);
    window_.show();
    window_.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
  }

  QWidget window_;
  TVcRollOut* rollOut_ = nullptr;
  QLineEdit* first_ = nullptr;
  QLineEdit* second_ = nullptr;
  QLineEdit* noStop_ = nullptr;
  QLineEdit* after_ = nullptr;
  std::vector<std::string> events_;
};

TEST_F(RollOutInWindow, CollapsesToTheStripAndExpandsToTheKeptHeight) {
  EXPECT_EQ(rollOut_->FCHeight(), 19) << "ButtonHeight 17 gives a collapsed height of 19";
  EXPECT_EQ(rollOut_->height(), 243);
  rollOut_->Collapse();
  EXPECT_EQ(rollOut_->height(), 19);
  EXPECT_EQ(rollOut_->width(), 145) << "only the height changes along a top strip";
  // Calling SetCollapsed(true) on a collapsed roll-out adds no second collapse event, as the
  // recorded events show.
  rollOut_->SetCollapsed(true);
  rollOut_->Expand();
  EXPECT_EQ(rollOut_->height(), 243);
  EXPECT_EQ(events_, (std::vector<std::string>{"collapse", "expand"}));
}

TEST_F(RollOutInWindow, ANewSizeIsKeptForThePresentState) {
  // Resizing while expanded stores the new height as FAHeight.
  rollOut_->resize(200, 180);
  EXPECT_EQ(rollOut_->FAHeight(), 180);
  rollOut_->Collapse();
  // While collapsed, the same kind of resize goes to FCHeight and leaves FAHeight at 180.
  rollOut_->resize(200, 25);
  EXPECT_EQ(rollOut_->FCHeight(), 25);
  EXPECT_EQ(rollOut_->FAHeight(), 180);
  rollOut_->SetFAHeight(150);
  EXPECT_EQ(rollOut_->height(), 25) << "the expanded height waits";
  rollOut_->SetFCHeight(30);
  EXPECT_EQ(rollOut_->height(), 30) << "the collapsed height applies at once";
  rollOut_->Expand();
  EXPECT_EQ(rollOut_->height(), 150);
}

TEST_F(RollOutInWindow, APlacementChangeWhileCollapsedAppliesTheCollapsedWidth) {
  // FCWidth is set while the roll-out is still along the top. Moving it to the left side
  // afterwards is expected to apply this width.
  rollOut_->SetFCWidth(22);
  rollOut_->Collapse();
  rollOut_->SetPlacement(plLeft);
  EXPECT_EQ(rollOut_->width(), 22);
  EXPECT_EQ(rollOut_->ButtonRect(), Rect(1, 1, 16, rollOut_->height() - 1));
  EXPECT_EQ(rollOut_->contentsMargins().left(), 17) << "children start after the strip";
}

TEST_F(RollOutInWindow, AlignedToTheBottomItKeepsItsBottomEdge) {
  rollOut_->SetAlign(alBottom);
  // With alBottom, the bottom edge must stay put while the height drops to 19.
  const int bottom = rollOut_->geometry().bottom();
  rollOut_->Collapse();
  EXPECT_EQ(rollOut_->geometry().bottom(), bottom);
  EXPECT_EQ(rollOut_->height(), 19);
}

TEST_F(RollOutInWindow, TabSkipsCollapsedChildrenAndExpandingRestoresExactlyTheirStops) {
  // The focus is inside the roll-out when it collapses, and it is moved outside before the Tab.
  first_->setFocus();
  rollOut_->Collapse();
  after_->setFocus();
  QTest::keyClick(after_, Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), after_) << "nothing else to stop at";
  // Collapsing has taken the tab stops away from the children.
  EXPECT_FALSE(TabStop(first_));
  EXPECT_FALSE(TabStop(second_));

  rollOut_->Expand();
  EXPECT_TRUE(TabStop(first_));
  EXPECT_TRUE(TabStop(second_));
  EXPECT_FALSE(TabStop(noStop_)) << "it had none before";
  // Tab from after_ now wraps to first_.
  QTest::keyClick(after_, Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), first_);
}

TEST_F(RollOutInWindow, ClicksSpaceAndTheAcceleratorToggle) {
  struct Case {
    bool anywhere;
    QPoint at;
    bool toggles;
  };
  // The strip's button ends above row 16; one more row still counts.
  for (const Case& c : {Case{false, QPoint(60, 8), true}, Case{false, QPoint(60, 16), true},
                        Case{false, QPoint(60, 17), false}, Case{false, QPoint(60, 120), false},
                        Case{true, QPoint(60, 120), true}}) {
    // The trace names the row of each case.
    SCOPED_TRACE(c.at.y());
    rollOut_->SetToggleAnywhere(c.anywhere);
    const bool before = rollOut_->Collapsed();
    QTest::mouseClick(rollOut_, Qt::LeftButton, Qt::NoModifier, c.at);
    // Comparing before with toggles flips the expected state only for the cases that toggle.
    EXPECT_EQ(rollOut_->Collapsed(), before != c.toggles);
    // Each case starts from the expanded state.
    rollOut_->Expand();
  }
  // The loop has left the roll-out expanded, so Space collapses it.
  QTest::keyClick(rollOut_, Qt::Key_Space);
  EXPECT_TRUE(rollOut_->Collapsed());
  after_->setFocus();
  // Alt+P from another control matches the & in the caption. It expands the roll-out and moves the
  // focus to it.
  QTest::keyClick(after_, Qt::Key_P, Qt::AltModifier);
  EXPECT_FALSE(rollOut_->Collapsed());
  EXPECT_EQ(QApplication::focusWidget(), rollOut_) << "the accelerator focuses the roll-out";
}

// A click on a control inside the roll-out that leaves it to its parent
// (as the check boxes and buttons of the project pages do) is the
// control's: the roll-out neither toggles nor takes the focus.
TEST_F(RollOutInWindow, AClickOnAChildIsTheChilds) {
  // With ToggleAnywhere on, a click on the roll-out itself would collapse it.
  rollOut_->SetToggleAnywhere(true);
  auto* child = new QWidget(rollOut_);
  child->setGeometry(5, 120, 100, 20);
  child->setFocusPolicy(Qt::StrongFocus);
  child->show();
  QTest::mouseClick(child, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
  EXPECT_FALSE(rollOut_->Collapsed());
  EXPECT_EQ(QApplication::focusWidget(), child);
}

TEST(RollOutGroup, ExpandingOneCollapsesTheOthersOfItsGroup) {
  QWidget parent;
  std::vector<TVcRollOut*> rollOuts;
  // New roll-outs start expanded, as rollOuts[3] shows.
  for (int i = 0; i < 4; ++i) rollOuts.push_back(new TVcRollOut(&parent));
  // Only the first three roll-outs share group 1.
  for (int i = 0; i < 3; ++i) rollOuts[i]->SetGroupIndex(1);
  rollOuts[0]->Expand();
  EXPECT_FALSE(rollOuts[0]->Collapsed());
  EXPECT_TRUE(rollOuts[1]->Collapsed());
  EXPECT_TRUE(rollOuts[2]->Collapsed());
  EXPECT_FALSE(rollOuts[3]->Collapsed()) << "group 0 groups nothing";
  rollOuts[2]->Expand();
  EXPECT_TRUE(rollOuts[0]->Collapsed());
  EXPECT_FALSE(rollOuts[2]->Collapsed());
}

TEST(RollOutPaint, FrameStripImageAndCaption) {
  TVcRollOut rollOut;
  rollOut.SetButtonHeight(17);
  // The strip colour is set to clBtnHighlight so that it differs from the panel's clBtnFace.
  rollOut.Colors().SetButtonColor(clBtnHighlight);
  ImageList images(16, 16);
  AddSolidImage(images, Qt::red);
  AddSolidImage(images, Qt::blue);
  // Image 0 is red and image 1 is blue.
  rollOut.ImageOptions().SetImages(&images);
  rollOut.SetCaption("Project Data");
  rollOut.resize(145, 243);
  QImage shot = rollOut.grab().toImage();
  EXPECT_EQ(PixelAt(shot, 0, 0), ColorToRGB(clBtnShadow)) << "frame top";
  EXPECT_EQ(PixelAt(shot, 144, 242), ColorToRGB(clBtnHighlight)) << "frame bottom";
  EXPECT_EQ(PixelAt(shot, 140, 10), ColorToRGB(clBtnHighlight)) << "strip";
  EXPECT_EQ(PixelAt(shot, 140, 100), ColorToRGB(clBtnFace)) << "panel";
  // The image is expected at (6,1), so (14,9) is its middle.
  EXPECT_EQ(PixelAt(shot, 6 + 8, 1 + 8), ColorToRGB(clRed)) << "the expanded image";
  int text = 0;
  // Counts text-coloured pixels in the strip, to the right of the image.
  for (int x = 27; x < 140; ++x) {
    for (int y = 2; y < 17; ++y) text += PixelAt(shot, x, y) == ColorToRGB(clWindowText);
  }
  EXPECT_GT(text, 20);
  rollOut.Collapse();
  shot = rollOut.grab().toImage();
  EXPECT_EQ(PixelAt(shot, 6 + 8, 1 + 8), ColorToRGB(clBlue)) << "the collapsed image";
}

// The image options let go of a list that outlives their roll-out.
TEST(RollOutImages, AListOutlivingTheRollOutMayStillChange) {
  ImageList images(16, 16);
  {
    TVcRollOut rollOut;
    // The roll-out goes out of scope before the list changes.
    rollOut.ImageOptions().SetImages(&images);
  }
  AddSolidImage(images, Qt::red);
  EXPECT_EQ(images.Count(), 1);
}

}  // namespace

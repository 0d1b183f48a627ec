/*
 * Drives a TVcOfficeColorPanel shown in a real window through its setter, mouse clicks, a replaced
 * colour dialog and its property settings, and checks the colour, the pressed button, the events
 * raised and the painted pixels. The fixture records each OnColorChange as "change" and each
 * OnColorButtonClick as "click" plus the sender's Tag, in call order, so tests can assert both
 * counts and ordering. Pressed() folds the state of every button into one number, so a single
 * comparison covers the whole panel. Tests that install a colour dialog service rely on TearDown
 * to remove it.
 */
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "controls/buttons/OfficeColorPanel.h"
#include "platform/Control.h"
#include "tests/controls/buttons/ButtonTestSupport.h"

namespace {

// A shown panel in a window, its events written down.
class ColorPanel : public testing::Test {
 protected:
  // The panel is a child of window_, so the window deletes it; nothing else owns it.
  void SetUp() override {
    panel_ = new TVcOfficeColorPanel(&window_);
    // The change handler also checks that the panel itself, not one of its sub-buttons, is the
    // sender.
    panel_->OnColorChange = [this](QObject* sender) {
      EXPECT_EQ(sender, panel_);
      events_.push_back("change");
    };
    panel_->OnColorButtonClick = [this](QObject* sender) {
      // The sender is cast to TVcSubColorButton, so only sub-buttons may raise this event; the Tag
      // tells them apart, e.g. "click 13" for cell 13 and "click 42" for the Other button, as the
      // later tests expect.
      events_.push_back("click " + std::to_string(static_cast<TVcSubColorButton*>(sender)->Tag()));
    };
    window_.resize(200, 200);
    window_.show();
    // Clicks need a window on screen; the ASSERT ends the test here if it never gets exposed.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
  }
  // A service installed through SetColorDialogService stays in place after the test; resetting it
  // here keeps one test's fake dialog out of the next.
  void TearDown() override { SetColorDialogService(nullptr); }

  // -2 for Automatic, -3 for Other, the cell's index, -1 for none.
  int Pressed() const {
    // Automatic is checked first, then Other, then the cells in index order, so if several were
    // down the first in this order would win.
    if (panel_->AutoButton()->Down()) return -2;
    if (panel_->OtherButton()->Down()) return -3;
    for (int i = 0; i < kColorCount; ++i) {
      if (panel_->ColorButton(i)->Down()) return i;
    }
    return -1;
  }
  // Counts only the "change" entries; click entries are ignored.
  int Changes() const { return static_cast<int>(std::count(events_.begin(), events_.end(), "change")); }
  // A left click at (5, 5) in the button's own coordinates.
  void Click(TVcSubColorButton* button) { QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(5, 5)); }

  QWidget window_;
  TVcOfficeColorPanel* panel_ = nullptr;
  std::vector<std::string> events_;
};

TEST_F(ColorPanel, WritingAColourPressesItsButtonAndReportsEveryChange) {
  EXPECT_EQ(panel_->Color(), 0u);
  EXPECT_EQ(Pressed(), -2) << "a new panel shows Automatic";
  // Setting the colour the panel already holds raises no change event.
  panel_->SetColor(clBlack);
  EXPECT_EQ(Changes(), 0) << "black is the colour a new panel holds";
  EXPECT_EQ(Pressed(), -2);

  // Each step sets a colour and gives the button expected to be pressed and the running total of
  // change events.
  struct Step {
    TColor color;
    int pressed;
    int changes;
  };
  // Traced: clDefault presses Automatic and is change 1; 0x000080 presses cell 8 (2); setting it
  // again adds nothing (still 2); 0x123456 matches no cell, so nothing is pressed (-1, 3); black
  // presses cell 0 (4); clDefault presses Automatic again (5).
  const Step steps[] = {
      {clDefault, -2, 1}, {0x000080, 8, 2}, {0x000080, 8, 2}, {0x123456, -1, 3}, {clBlack, 0, 4}, {clDefault, -2, 5},
  };
  for (const Step& step : steps) {
    panel_->SetColor(step.color);
    EXPECT_EQ(panel_->Color(), step.color);
    // std::hex makes a failure message show the colour in hex.
    EXPECT_EQ(Pressed(), step.pressed) << std::hex << step.color;
    EXPECT_EQ(Changes(), step.changes) << std::hex << step.color;
  }
}

TEST_F(ColorPanel, ClickingACellSelectsItsColour) {
  Click(panel_->ColorButton(13));
  // The button's click event comes before the colour change event.
  EXPECT_EQ(events_, (std::vector<std::string>{"click 13", "change"}));
  EXPECT_EQ(panel_->Color(), clBlue);
  EXPECT_EQ(panel_->ClickColorButton(), cbkColorCell);
  EXPECT_EQ(Pressed(), 13);
  // Clicking an already pressed cell neither releases it nor raises another change.
  Click(panel_->ColorButton(13));
  EXPECT_EQ(Pressed(), 13) << "clicking the pressed cell keeps it";
  EXPECT_EQ(Changes(), 1);
  // Automatic selects clDefault and becomes the last clicked button kind.
  Click(panel_->AutoButton());
  EXPECT_EQ(panel_->Color(), clDefault);
  EXPECT_EQ(panel_->ClickColorButton(), cbkAutoButton);
  EXPECT_EQ(Pressed(), -2);
}

TEST_F(ColorPanel, OtherColorsAsksTheColourDialog) {
  // Cell 8 is pressed first, so the colour the dialog is offered can be checked against it.
  panel_->SetColor(0x000080);
  events_.clear();
  std::optional<TColor> answer = 0x123456;
  TColor offered = 0;
  // The fake dialog records the colour it is given; an empty answer acts as Cancel and returns
  // false, otherwise it writes the answer back and returns true. It captures answer by reference,
  // so the test changes the outcome between clicks.
  SetColorDialogService([&answer, &offered](TColor& color, TColorDialogOptions, QStringList&) {
    offered = color;
    if (!answer) return false;
    color = *answer;
    return true;
  });

  // Cancel: nothing changes, the cell stays pressed.
  answer.reset();
  // Even on Cancel the Other button's click event fires (Tag 42) and ClickColorButton becomes
  // cbkOtherButton, but no change is raised.
  Click(panel_->OtherButton());
  EXPECT_EQ(offered, 0x000080u) << "the dialog starts at the selected colour";
  EXPECT_EQ(panel_->ClickColorButton(), cbkOtherButton);
  EXPECT_EQ(events_, (std::vector<std::string>{"click 42"}));
  EXPECT_EQ(panel_->Color(), 0x000080u);
  EXPECT_EQ(Pressed(), 8);

  // OK: the colour is selected and the Other button shows it.
  answer = 0x123456;
  // A colour matching no cell presses the Other button, which takes it as its ButtonColor and
  // shows it as its hint in the "$" plus eight hex digits form.
  Click(panel_->OtherButton());
  EXPECT_EQ(panel_->Color(), 0x123456u);
  EXPECT_EQ(Changes(), 1);
  EXPECT_EQ(Pressed(), -3);
  EXPECT_EQ(panel_->OtherButton()->ButtonColor(), 0x123456u);
  EXPECT_EQ(panel_->OtherButton()->Hint(), "$00123456");

  // OK with a colour of the table presses its cell.
  answer = clRed;
  // clRed matches cell 16, so that cell is pressed instead of Other, yet Other's ButtonColor still
  // takes the answer.
  Click(panel_->OtherButton());
  EXPECT_EQ(Pressed(), 16);
  EXPECT_EQ(panel_->OtherButton()->ButtonColor(), clRed);
}

TEST_F(ColorPanel, ButtonsShowTheirColours) {
  // Held for the whole test, so every Render below is taken with it alive.
  ClassicLook classic;
  // The default size; the layout test below compares its own sizes against these numbers.
  EXPECT_EQ(panel_->size(), QSize(158, 148));
  const QImage image = Render(*panel_);
  const QRect cell1 = panel_->ColorButton(1)->geometry();
  // The hint "$00003399" at cell 1 names the same colour with red in the low byte: 0x99 = 153,
  // 0x33 = 51, hence RGB(153, 51, 0).
  EXPECT_EQ(Pixel(image, cell1.center().x(), cell1.center().y()), RGB(153, 51, 0));
  // Three pixels in from the corner lies the cell's frame rather than its colour.
  EXPECT_EQ(Pixel(image, cell1.left() + 3, cell1.top() + 3), RGB(128, 128, 128)) << "a grey frame";
  // The default colour is painted with its low 24 bits: black.
  const QRect automatic = panel_->AutoButton()->geometry();
  EXPECT_EQ(Pixel(image, automatic.left() + 10, automatic.center().y()), clBlack);
  // A named colour's hint is its name; other colours use the hex form.
  EXPECT_EQ(panel_->ColorButton(0)->Hint(), "clBlack");
  EXPECT_EQ(panel_->ColorButton(1)->Hint(), "$00003399");
  EXPECT_EQ(panel_->AutoButton()->Caption(), "Automatic");
  EXPECT_EQ(panel_->OtherButton()->Caption(), "Other Colors...");

  // Disabling the panel disables its buttons, and a disabled cell paints grey instead of its
  // colour.
  panel_->setEnabled(false);
  EXPECT_FALSE(panel_->ColorButton(1)->isEnabled());
  EXPECT_EQ(Pixel(Render(*panel_), cell1.center().x(), cell1.center().y()), RGB(128, 128, 128));
}

TEST_F(ColorPanel, SettingsLayTheButtonsOutAgain) {
  // An empty auto caption hides the Automatic button and the panel loses 22 pixels of height.
  panel_->Properties().SetAutoCaption("");
  EXPECT_FALSE(panel_->Properties().ShowAutoButton());
  EXPECT_FALSE(panel_->AutoButton()->isVisible());
  EXPECT_EQ(panel_->height(), 148 - 22);
  panel_->Properties().SetOtherCaption("More...");
  EXPECT_EQ(panel_->OtherButton()->Caption(), "More...");
  // Cell width does not follow ColorSize one to one: 10 gives 18 while 20 gives 20.
  panel_->Properties().SetColorSize(10);
  EXPECT_EQ(panel_->ColorButton(0)->width(), 18);
  panel_->Properties().SetColorSize(20);
  EXPECT_EQ(panel_->ColorButton(0)->width(), 20);
  // At cell size 20 the panel is 174 wide, against 158 at the default.
  EXPECT_EQ(panel_->width(), 14 + 160);

  panel_->Properties().SetAutoHint("Default colour");
  EXPECT_EQ(panel_->AutoButton()->Hint(), "Default colour");
  panel_->Properties().SetAutoColor(clWhite);
  EXPECT_EQ(panel_->AutoButton()->ButtonColor(), clWhite);
  // Turning colour hints off hides the cells' hints, but the panel's SetShowHint(true) afterwards
  // turns them back on, so the later call wins.
  panel_->Properties().SetShowColorHint(false);
  EXPECT_FALSE(panel_->ColorButton(5)->ShowHint());
  panel_->SetShowHint(true);
  EXPECT_TRUE(panel_->ColorButton(5)->ShowHint()) << "the panel's ShowHint reaches every button";

  // The requested size is not kept; the panel returns to the size its settings give.
  panel_->resize(300, 300);
  EXPECT_EQ(panel_->size(), QSize(174, 136)) << "the settings decide the size";
}

TEST_F(ColorPanel, TheRightButtonSelectsOnlyWhenAsked) {
  std::vector<TMouseButton> released;
  // OnMouseUp fires for each right click on cell 3, whether it selects or not, which the count of
  // 4 at the end checks.
  panel_->OnMouseUp = [&released, this](QObject* sender, TMouseButton button, TShiftState, int, int) {
    EXPECT_EQ(sender, panel_->ColorButton(3));
    released.push_back(button);
  };
  const auto rightClick = [this] { QTest::mouseClick(panel_->ColorButton(3), Qt::RightButton, {}, QPoint(5, 5)); };
  // With RightClickSelect off, a right click changes nothing.
  rightClick();
  EXPECT_EQ(Changes(), 0);
  panel_->Properties().SetRightClickSelect(true);
  rightClick();
  // Cell 3 holds 0x003300.
  EXPECT_EQ(panel_->Color(), 0x003300u);
  EXPECT_EQ(Changes(), 1);

  // A popup menu up the parents takes the right click ...
  QMenu menu;
  // The popup menu is set through the Control base.
  static_cast<Control&>(*panel_).SetPopupMenu(&menu);
  // Resetting to clDefault lets the next check tell whether the right click selected cell 3.
  panel_->SetColor(clDefault);
  rightClick();
  EXPECT_EQ(panel_->Color(), clDefault);
  // ... unless the panel selects even then.
  panel_->Properties().SetSelectIfPopup(true);
  rightClick();
  EXPECT_EQ(panel_->Color(), 0x003300u);
  EXPECT_EQ(released.size(), 4u);
}

}  // namespace

/*
 * Checks TVcSpeedButton: grouping and AllowAllUp, the press-drag-release cycle, auto-repeat under
 * a manual timer, double clicks, Alt accelerators, drop-down menus and their placement, modal
 * results, glyph counts, frame colours and the flat and hot-track looks. The SpeedButtons fixture
 * lays out three 25 x 25 buttons 30 pixels apart in a shown window, records each OnClick by its
 * index, and Downs() prints their states as D or -. The other tests build their own windows or
 * buttons. Tests that open a menu schedule its closing on a single-shot timer before the click, so
 * the click can return.
 */
#include <QDialog>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "controls/buttons/SpeedButton.h"
#include "controls/menus/PaintedMenus.h"
#include "platform/KeyRouter.h"
#include "tests/controls/buttons/ButtonTestSupport.h"

namespace {

// A window with three speed buttons in a row, shown.
class SpeedButtons : public testing::Test {
 protected:
  void SetUp() override {
    window_.resize(200, 60);
    for (int i = 0; i < 3; ++i) {
      buttons_[i] = new TVcSpeedButton(&window_);
      // Left edges at 10, 40 and 70; each handler captures its button's index.
      buttons_[i]->setGeometry(10 + 30 * i, 10, 25, 25);
      buttons_[i]->OnClick = [this, i](QObject*) { clicks_.push_back(i); };
    }
    window_.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
  }

  std::string Downs() const {
    std::string downs;
    // E.g. "-D-" when only the middle button is down.
    for (const TVcSpeedButton* button : buttons_) downs += button->Down() ? 'D' : '-';
    return downs;
  }

  QWidget window_;
  std::array<TVcSpeedButton*, 3> buttons_{};
  std::vector<int> clicks_;
};

TEST_F(SpeedButtons, GroupMembersReleaseEachOther) {
  struct Case {
    const char* name;
    bool allowAllUp;
    std::vector<int> clicks;
    std::vector<std::string> downs;  // after each click
  };
  // Clicking the down button again releases it only when AllowAllUp is true, giving "---";
  // otherwise it stays down.
  const Case cases[] = {
      {"all up not allowed", false, {0, 1, 1, 2}, {"D--", "-D-", "-D-", "--D"}},
      {"all up allowed", true, {0, 0, 2, 1, 1}, {"D--", "---", "--D", "-D-", "---"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (TVcSpeedButton* button : buttons_) {
      // Leaving the group and joining again releases any button left down by the previous case, as
      // leaving a group does below.
      button->SetGroupIndex(0);
      button->SetGroupIndex(1);
      button->SetAllowAllUp(c.allowAllUp);
    }
    for (std::size_t i = 0; i < c.clicks.size(); ++i) {
      QTest::mouseClick(buttons_[c.clicks[i]], Qt::LeftButton, {}, QPoint(12, 12));
      EXPECT_EQ(Downs(), c.downs[i]) << "after click " << i;
    }
    // Every click fires OnClick, including those that change nothing.
    EXPECT_EQ(clicks_, c.clicks) << "every click clicks";
    clicks_.clear();
  }
}

TEST_F(SpeedButtons, PressingAMemberGivesTheGroupItsAllowAllUp) {
  for (TVcSpeedButton* button : buttons_) button->SetGroupIndex(1);
  buttons_[0]->SetAllowAllUp(true);
  buttons_[2]->SetGroupIndex(2);
  buttons_[2]->SetAllowAllUp(true);
  // Pressing button 1 copies its AllowAllUp (false) to its group, overwriting button 0's true;
  // button 2 in group 2 keeps its own.
  buttons_[1]->SetDown(true);
  EXPECT_FALSE(buttons_[0]->AllowAllUp()) << "copied from the pressed member";
  EXPECT_TRUE(buttons_[2]->AllowAllUp()) << "another group";

  // A member of the same group under another parent is left alone.
  QWidget elsewhere;
  // The stranger shares group 1 but has another parent, so pressing button 0 does not release it.
  TVcSpeedButton stranger(&elsewhere);
  stranger.SetGroupIndex(1);
  stranger.SetDown(true);
  buttons_[0]->SetDown(true);
  EXPECT_TRUE(stranger.Down());
  EXPECT_EQ(Downs(), "D--");
}

TEST_F(SpeedButtons, OutsideAGroupTheButtonIsNeverDown) {
  // Group 0 is no group, so SetDown(true) is ignored.
  buttons_[0]->SetDown(true);
  EXPECT_FALSE(buttons_[0]->Down());
  buttons_[0]->SetGroupIndex(3);
  buttons_[0]->SetDown(true);
  // A down button in a group draws as bsExclusive.
  EXPECT_EQ(buttons_[0]->DrawState(), bsExclusive);
  buttons_[0]->SetGroupIndex(0);
  EXPECT_FALSE(buttons_[0]->Down()) << "leaving the group releases it";
  EXPECT_EQ(buttons_[0]->DrawState(), bsUp);
}

TEST_F(SpeedButtons, AReleaseOutsideDoesNotClick) {
  TVcSpeedButton& button = *buttons_[0];
  // A press draws the button down and starts dragging; x 60 lies outside the 25-pixel button, so
  // the moves toggle it up, down and up, and QTRY waits for each state to be taken.
  QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(12, 12));
  EXPECT_EQ(button.DrawState(), bsDown);
  EXPECT_TRUE(button.Dragging());
  QTest::mouseMove(&button, QPoint(60, 12));
  QTRY_COMPARE(button.DrawState(), bsUp);
  QTest::mouseMove(&button, QPoint(12, 12));
  QTRY_COMPARE(button.DrawState(), bsDown);
  QTest::mouseMove(&button, QPoint(60, 12));
  QTRY_COMPARE(button.DrawState(), bsUp);
  // Released outside, the drag ends without a click.
  QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(60, 12));
  EXPECT_FALSE(button.Dragging());
  EXPECT_TRUE(clicks_.empty());
}

TEST_F(SpeedButtons, AHeldButtonRepeatsAfterThePauseThenAtTheInterval) {
  // Timers are created through this object and ticked by hand; made lists them in creation order.
  ManualRepeatTimers timers;
  TVcSpeedButton& button = *buttons_[0];
  button.SetAllowTimer(true);
  QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(12, 12));
  ASSERT_EQ(timers.made.size(), 1u);
  ManualRepeatTimers::Timer& timer = *timers.made[0];
  EXPECT_TRUE(timer.active);
  // The first wait is 500 and later ones 100; each tick is one click.
  EXPECT_EQ(timer.interval, 500);
  EXPECT_TRUE(clicks_.empty());
  timer.Tick();
  EXPECT_EQ(timer.interval, 100);
  timer.Tick();
  EXPECT_EQ(clicks_.size(), 2u);
  // Leaving the button stops the repeating at the next tick.
  QTest::mouseMove(&button, QPoint(60, 12));
  QTRY_COMPARE(button.DrawState(), bsUp);
  // The tick after leaving the button stops the timer without clicking.
  timer.Tick();
  EXPECT_FALSE(timer.active);
  EXPECT_EQ(clicks_.size(), 2u);
  QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(60, 12));

  // Held and let go inside: the repeats, then the click of the release.
  QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(12, 12));
  // The press restarts the same timer at the longer wait.
  EXPECT_EQ(timer.interval, 500) << "each press waits the pause again";
  timer.Tick();
  QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(12, 12));
  EXPECT_FALSE(timer.active);
  // 4 = the 2 earlier repeats, 1 more repeat and the click of the release.
  EXPECT_EQ(clicks_.size(), 4u);
}

TEST_F(SpeedButtons, ADoubleClickOnAPressedButtonIsReported) {
  int doubles = 0;
  for (TVcSpeedButton* button : buttons_) {
    button->OnDblClick = [&doubles](QObject*) { ++doubles; };
    button->SetGroupIndex(1);
  }
  // A double click: a click, then the second press comes as a double click.
  const auto doubleClick = [](TVcSpeedButton* button) {
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(12, 12));
    QTest::mouseDClick(button, Qt::LeftButton, {}, QPoint(12, 12));
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(12, 12));
  };
  doubleClick(buttons_[1]);
  EXPECT_EQ(doubles, 1);
  // The double click leaves button 1 down.
  EXPECT_TRUE(buttons_[1]->Down()) << "the second press is a press too";
  // In group 0 the button cannot be down, so its double click is not reported.
  buttons_[2]->SetGroupIndex(0);
  doubleClick(buttons_[2]);
  EXPECT_EQ(doubles, 1) << "a button that is not down";
}

TEST_F(SpeedButtons, AltAndTheAcceleratorClick) {
  // The router is installed on the window before any key is sent.
  KeyRouter::Install(&window_);
  buttons_[1]->SetCaption("&Go");
  window_.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
  // Alt+G clicks button 1, whose caption marks G.
  QTest::keyClick(&window_, Qt::Key_G, Qt::AltModifier);
  EXPECT_EQ(clicks_, std::vector<int>{1});
  QTest::keyClick(&window_, Qt::Key_G);
  EXPECT_EQ(clicks_, std::vector<int>{1}) << "not without Alt";
}

TEST_F(SpeedButtons, TheDropDownMenusClosingPressDoesNotOpenItAgain) {
  QMenu menu;
  menu.addAction("First");
  int shown = 0;
  QObject::connect(&menu, &QMenu::aboutToShow, [&shown] { ++shown; });
  TVcSpeedButton& button = *buttons_[0];
  button.SetDropDownMenu(&menu);
  // While the menu is open the user presses the button again.
  QTimer::singleShot(100, [&button, &menu] {
    const QPoint onButton = button.mapToGlobal(QPoint(12, 12));
    QTest::mouseClick(menu.windowHandle(), Qt::LeftButton, {}, menu.mapFromGlobal(onButton));
  });
  QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(12, 12));
  // A second menu would be closed here rather than block the test.
  bool closed = false;
  // Closes any menu still open after 300 ms, and the flag lets qWaitFor end.
  QTimer::singleShot(300, [&menu, &closed] {
    menu.close();
    closed = true;
  });
  ASSERT_TRUE(QTest::qWaitFor([&closed] { return closed; }));
  // One showing, no second one, with the menu opened at the button's bottom-left corner.
  EXPECT_EQ(shown, 1);
  EXPECT_FALSE(menu.isVisible());
  EXPECT_EQ(menu.pos(), button.mapToGlobal(QPoint(0, button.height())));
  // The press that opened the menu leaves no drag behind and raises no OnClick.
  EXPECT_FALSE(button.Dragging());
  EXPECT_TRUE(clicks_.empty()) << "the menu is what the press does";
}

TEST(SpeedButton, TheDropDownMenuOpensWhereItsAlignmentSays) {
  QWidget window;
  window.setGeometry(400, 300, 200, 100);
  auto* button = new TVcSpeedButton(&window);
  button->setGeometry(50, 10, 40, 25);
  TVcPopupMenu menu;
  menu.addAction("A rather long first item");
  button->SetDropDownMenu(&menu);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  const int menuWidth = menu.sizeHint().width();
  // The menu must be wider than the button, or the alignment cases would give the same position.
  ASSERT_GT(menuWidth, button->width());
  const QPoint bottomLeft = button->mapToGlobal(QPoint(0, button->height()));
  const QPoint topRight = button->mapToGlobal(QPoint(button->width(), 0));
  // Traced with a button 40 wide and a menu 150 wide: paRight moves the menu by 40 - 150 = -110,
  // paCenter by 20 - 75 = -55.
  const struct {
    const char* name;
    TVcDropDownMenuPos position;
    TPopupAlignment alignment;
    QPoint expected;
  } cases[] = {
      {"bottom, left", dmpBottom, paLeft, bottomLeft},
      {"bottom, right edges in line", dmpBottom, paRight, bottomLeft + QPoint(button->width() - menuWidth, 0)},
      {"bottom, centred", dmpBottom, paCenter, bottomLeft + QPoint(button->width() / 2 - menuWidth / 2, 0)},
      {"right", dmpRight, paLeft, topRight},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    button->SetMenuPosition(c.position);
    menu.SetAlignment(c.alignment);
    QPoint shownAt;
    // Reads the position the menu was shown at, then closes it so the click returns.
    QTimer::singleShot(100, [&menu, &shownAt] {
      shownAt = menu.pos();
      menu.close();
    });
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(shownAt, c.expected);
    // The menu records the button that opened it.
    EXPECT_EQ(menu.PopupComponent(), button);
  }
}

TEST(SpeedButton, AClickEndsTheDialogWithItsModalResult) {
  QDialog dialog;
  auto* ok = new TVcSpeedButton(&dialog);
  ok->SetModalResult(QDialog::Accepted);
  dialog.setModal(true);
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  // The click hides the dialog with the button's result.
  QTest::mouseClick(ok, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(dialog.result(), QDialog::Accepted);

  // A handler that takes the result back keeps the dialog open.
  ok->OnClick = [&dialog](QObject*) { dialog.setResult(0); };
  dialog.show();
  QTest::mouseClick(ok, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_TRUE(dialog.isVisible());

  // A button without a result of its own clears a stale answer before its
  // handler runs, and an answer the handler gives ends the dialog.
  auto* choose = new TVcSpeedButton(&dialog);
  choose->move(40, 0);
  TModalResult seen = -1;
  // The handler sees mrNone though the dialog held mrOk, and its mrYes ends the dialog.
  choose->OnClick = [&](QObject* sender) {
    seen = dialog.result();
    SetFormModalResult(static_cast<QWidget*>(sender), mrYes);
  };
  dialog.setResult(mrOk);
  QTest::mouseClick(choose, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(seen, mrNone);
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(dialog.result(), mrYes);
}

TEST(SpeedButton, NumGlyphsAboveFiveCountAsFive) {
  TVcSpeedButton button;
  // A count of 7 reads back as 5.
  button.SetNumGlyphs(7);
  EXPECT_EQ(button.NumGlyphs(), 5);
  // Setting a glyph strip of two colours sets the count to 2.
  button.SetGlyph(GlyphStrip({clRed, clBlue}));
  EXPECT_EQ(button.NumGlyphs(), 2);
}

TEST(SpeedButton, FramesAreTheFaceLighterAndDarker) {
  struct Case {
    const char* name;
    bool pressed;
    TButtonStyle style;
    bool flat;
    TColor topLeft, bottomRight, innerBottomRight;
  };
  const TColor light = clWhite, dark = 0x808080, frame = ColorToRGB(clWindowFrame), face = 0xC0C0C0;
  const Case cases[] = {
      {"new style", false, bsNew, false, light, frame, dark},
      {"new style pressed", true, bsNew, false, frame, light, face},
      {"flat", false, bsAutoDetect, true, light, dark, face},
      {"flat pressed", true, bsAutoDetect, true, dark, light, face},
      {"old style", false, bsWin31, false, frame, frame, dark},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Filled with face, so any pixel the frame does not draw reads as face.
    QImage image(20, 20, QImage::Format_RGB32);
    image.fill(ToQColor(face));
    QPainter painter(&image);
    Canvas canvas(painter);
    TRect rect = Rect(0, 0, 20, 20);
    // DrawButtonFrame draws the frame and shrinks rect past it: by 2 on each side when flat, by 3
    // otherwise.
    DrawButtonFrame(canvas, rect, c.pressed, face, c.style, c.flat);
    painter.end();
    // Row 5 is read at the left column, the right column and the column inside it.
    EXPECT_EQ(Pixel(image, 0, 5), c.topLeft);
    EXPECT_EQ(Pixel(image, 19, 5), c.bottomRight);
    EXPECT_EQ(Pixel(image, 18, 5), c.innerBottomRight);
    EXPECT_EQ(rect, c.flat ? Rect(2, 2, 18, 18) : Rect(3, 3, 17, 17));
  }
}

// A flat button's glyph is grey while the mouse is elsewhere, coloured
// under the mouse, embossed when disabled.
TEST(SpeedButton, AFlatButtonShowsItsGlyphGreyUntilHovered) {
  ClassicLook classic;
  QWidget window;
  window.resize(60, 60);
  auto* button = new TVcSpeedButton(&window);
  button->SetFlat(true);
  button->SetGlyph(GlyphStrip({clRed}));
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  // The 16-pixel glyph is centred in the 25-pixel face.
  EXPECT_EQ(Pixel(Render(*button), 12, 10), RGB(76, 76, 76));
  Hover(*button);
  EXPECT_TRUE(button->MouseInControl());
  const QImage hovered = Render(*button);
  EXPECT_EQ(Pixel(hovered, 12, 10), clRed);
  EXPECT_EQ(Pixel(hovered, 0, 0), ColorToRGB(clBtnHighlight)) << "a flat frame while hovered";
  // Disabled, the glyph pixel takes clBtnShadow.
  button->setEnabled(false);
  EXPECT_EQ(Pixel(Render(*button), 12, 10), ColorToRGB(clBtnShadow));
}

TEST(SpeedButton, HotTrackOptionsFillTheButtonWhileHovered) {
  ClassicLook classic;
  QWidget window;
  auto* button = new TVcSpeedButton(&window);
  button->SetHotTrack(true);
  // Only Enabled is set; the expected fill and frame colours are the options' own defaults.
  TVcSpeedButtonHotTrackOptions options;
  options.Enabled = true;
  button->SetHotTrackOptions(options);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  // Before hovering the button shows its plain clBtnFace face.
  EXPECT_EQ(Pixel(Render(*button), 12, 12), ColorToRGB(clBtnFace));
  Hover(*button);
  const QImage hovered = Render(*button);
  EXPECT_EQ(Pixel(hovered, 0, 0), options.FrameColor);
  EXPECT_EQ(Pixel(hovered, 12, 12), options.Color);
}

}  // namespace

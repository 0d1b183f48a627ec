/*
 * Tests the tip dialog: which tip a showing picks and whether Next is on, how Next draws again,
 * how the startup check box reaches OnExecute and OnClose, the form's default texts and geometry,
 * and how each border style sets the window flags. The fixture swaps the form's random source for
 * a script, counting reseeds and recording every range asked for. Its Execute queues the test's
 * code on a zero-delay timer, so the code runs on the shown form while Execute waits, and then
 * rejects the form so Execute returns.
 */
#include <QApplication>
#include <QTimer>

#include <gtest/gtest.h>

#include <deque>
#include <functional>

#include "controls/flat/TipDialog.h"
#include "platform/QtColors.h"

namespace {

// A tip dialog whose random numbers come from a script.
class TipDialogFixture : public testing::Test {
 protected:
  TipDialogFixture() {
    // The first callable counts reseeds; the second records the range it is asked for and hands
    // out the script's next number.
    dialog_.Form().RandomSource = {[this] { ++reseeds_; },
                                   [this](int range) {
                                     ranges_.push_back(range);
                                     // An empty script yields 0, so a draw past the script's end
                                     // still gives an index that is valid for any range of at
                                     // least 1.
                                     const int next = script_.empty() ? 0 : script_.front();
                                     if (!script_.empty()) script_.pop_front();
                                     return next;
                                   }};
  }

  // Runs Execute; `inside` acts on the shown form, which then closes.
  void Execute(const std::function<void(Tfrm_TipOfTheDay&)>& inside) {
    // The form is the timer's context; the zero timeout fires only once Execute is waiting on the
    // shown form, so inside sees it visible.
    QTimer::singleShot(0, &dialog_.Form(), [this, inside] {
      inside(dialog_.Form());
      // Without closing, Execute would not return; a form that inside already closed is left
      // alone.
      if (dialog_.Form().isVisible()) dialog_.Form().reject();
    });
    dialog_.Execute();
  }

  TflTipDialog dialog_;
  std::deque<int> script_;
  std::vector<int> ranges_;
  int reseeds_ = 0;
};

TEST_F(TipDialogFixture, TipsAndTheNextButton) {
  struct Case {
    QStringList tips;
    QString shown;
    bool nextEnabled;
  };
  const Case cases[] = {
      {{}, "Sorry, the list of tips is empty...", false},
      {{"A"}, "A", false},
      {{"A", "B"}, "B", true},
  };
  // One script serves all three cases: the empty list asks for no number, so 0 goes to the one-tip
  // case and 1 picks B in the two-tip case.
  script_ = {0, 1};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tips.join(",").toStdString());
    dialog_.SetTips(c.tips);
    QString shown;
    bool nextEnabled = false;
    Execute([&](Tfrm_TipOfTheDay& form) {
      shown = form.lbl_Tip->text();
      nextEnabled = form.btn_Next->isEnabled();
    });
    EXPECT_EQ(shown, c.shown);
    EXPECT_EQ(nextEnabled, c.nextEnabled);
  }
  // Reseeding happens even for the empty list, which draws nothing; hence ranges of only 1 and 2.
  EXPECT_EQ(reseeds_, 3) << "reseeded at every showing";
  EXPECT_EQ(ranges_, (std::vector<int>{1, 2}));
}

TEST_F(TipDialogFixture, NextDrawsAgainWithoutReseedingAndMayRepeat) {
  dialog_.SetTips({"A", "B", "C"});
  // The showing draws 0 (A); each Next draws again from the same range of 3: 0 gives A once more,
  // 2 gives C.
  script_ = {0, 0, 2};
  QStringList shown;
  Execute([&](Tfrm_TipOfTheDay& form) {
    shown << form.lbl_Tip->text();
    form.btn_Next->click();
    shown << form.lbl_Tip->text();
    form.btn_Next->click();
    shown << form.lbl_Tip->text();
  });
  EXPECT_EQ(shown, (QStringList{"A", "A", "C"}));
  EXPECT_EQ(reseeds_, 1);
  EXPECT_EQ(ranges_, (std::vector<int>{3, 3, 3}));
}

TEST_F(TipDialogFixture, StartupStateBeforeAndAfter) {
  struct Case {
    const char* how;
    std::function<void(Tfrm_TipOfTheDay&)> close;
  };
  const Case cases[] = {
      {"Close button", [](Tfrm_TipOfTheDay& form) { form.btn_Close->click(); }},
      {"window closed", [](Tfrm_TipOfTheDay& form) { form.close(); }},
      {"Escape", [](Tfrm_TipOfTheDay& form) { form.reject(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    // The saved state is off, but OnExecute turns it on before the form shows, so the box appears
    // ticked; the click clears it, and every way of closing must report that cleared state to
    // OnClose exactly once.
    dialog_.SetStartupState(false);
    dialog_.OnExecute = [](TflTipDialog&, bool& state) { state = true; };
    std::vector<bool> closedWith;
    dialog_.OnClose = [&closedWith](TflTipDialog&, bool state) { closedWith.push_back(state); };
    bool tickedWhenShown = false;
    Execute([&](Tfrm_TipOfTheDay& form) {
      tickedWhenShown = form.chk_ShowNextTime->isChecked();
      form.chk_ShowNextTime->click();
      c.close(form);
    });
    EXPECT_TRUE(tickedWhenShown);
    EXPECT_EQ(closedWith, std::vector<bool>{false});
  }
}

TEST(TipDialog, FormLayoutAndForwardedSettings) {
  TflTipDialog dialog;
  Tfrm_TipOfTheDay& form = dialog.Form();
  EXPECT_EQ(form.size(), QSize(432, 220));
  EXPECT_EQ(dialog.Caption(), "Tip of the Day");
  EXPECT_EQ(dialog.Header(), "Did you know...");
  EXPECT_EQ(dialog.NextButton(), "&Next");
  EXPECT_EQ(dialog.CloseButton(), "&Close");
  EXPECT_EQ(dialog.StartupCaption(), "&Show tips at startup");
  EXPECT_EQ(dialog.Version(), "2.12");
  EXPECT_EQ(form.btn_Next->geometry(), QRect(272, 190, 75, 25));
  EXPECT_EQ(form.lbl_Tip->geometry(), QRect(8, 48, 329, 121));
  // Default colours are compared after ColorToRGB, while colours set explicitly read back as
  // given; the image back colour also reaches the separator panel's window palette.
  EXPECT_EQ(dialog.BackColor(), ColorToRGB(clWhite));
  EXPECT_EQ(dialog.ImageBackColor(), ColorToRGB(clBtnText));
  dialog.SetImageBackColor(clNavy);
  EXPECT_EQ(dialog.ImageBackColor(), clNavy);
  EXPECT_EQ(ToTColor(form.Panel_Separator->palette().color(QPalette::Window)), clNavy);
  dialog.SetBackColor(RGB(245, 245, 245));
  EXPECT_EQ(dialog.BackColor(), RGB(245, 245, 245));
  QImage picture(32, 32, QImage::Format_RGB32);
  picture.fill(Qt::red);
  dialog.SetImage(picture);
  picture.fill(Qt::blue);
  // The picture is refilled blue after SetImage, so a red pixel shows the dialog does not share
  // the caller's image.
  EXPECT_EQ(QColor(dialog.Image().pixel(5, 5)), QColor(Qt::red)) << "the dialog keeps its own copy";
}

// Each border style frames the form as its kind of window, fixed or
// sizeable, keeping the caption without buttons and the form's size; the
// form still shows and closes.
TEST_F(TipDialogFixture, BorderStyleFramesTheForm) {
  struct Case {
    TFormBorderStyle style;
    Qt::WindowType kind;
    bool frameless, sizeable;
  };
  const Case cases[] = {
      {bsNone, Qt::Window, true, false},      {bsSingle, Qt::Window, false, false},
      {bsSizeable, Qt::Window, false, true},  {bsToolWindow, Qt::Tool, false, false},
      {bsSizeToolWin, Qt::Tool, false, true}, {bsDialog, Qt::Dialog, false, false},
  };
  Tfrm_TipOfTheDay& form = dialog_.Form();
  EXPECT_EQ(dialog_.BorderStyle(), bsDialog);
  // For every style: frameless only for bsNone, a customized caption with no close button, the 432
  // by 220 size kept, and a fixed size (equal minimum and maximum) unless the style is sizeable.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.style);
    dialog_.SetBorderStyle(c.style);
    EXPECT_EQ(dialog_.BorderStyle(), c.style);
    EXPECT_EQ(form.windowType(), c.kind);
    EXPECT_EQ(form.windowFlags().testFlag(Qt::FramelessWindowHint), c.frameless);
    EXPECT_TRUE(form.windowFlags().testFlag(Qt::CustomizeWindowHint));
    EXPECT_FALSE(form.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_EQ(form.size(), QSize(432, 220));
    EXPECT_EQ(form.minimumSize() == form.maximumSize(), !c.sizeable);
    bool shown = false;
    // Showing under each style proves the flags still let the form appear and let Execute's close
    // hide it.
    Execute([&shown](Tfrm_TipOfTheDay& f) { shown = f.isVisible(); });
    EXPECT_TRUE(shown);
    EXPECT_FALSE(form.isVisible());
  }
}

}  // namespace

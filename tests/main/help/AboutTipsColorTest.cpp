/*
 * Covers the help-menu dialogs: the tip-of-the-day texts and dialog, the About box and splash
 * screen, and the colour picker. A modal dialog blocks its caller, so each test first queues its
 * checks with WhenModal and then makes the blocking call. The queued work runs inside that
 * dialog's event loop, inspects and drives the dialog, and closes it so the call returns. Opening
 * links goes through a replaceable shell service, which the About tests swap for a recorder of
 * URLs.
 */
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "controls/label/Label.h"
#include "controls/buttons/OfficeColorPanel.h"
#include "controls/system/Shell.h"
#include "controls/xp/XPButton.h"
#include "main/help/AboutBox.h"
#include "main/help/ColorPicker.h"
#include "main/help/Tips.h"
#include "platform/HelpContext.h"
#include "platform/ScreenCursor.h"

namespace {

// Runs `work` once the next modal window is up.
void WhenModal(std::function<void(QWidget&)> work) {
  // A zero-delay timer fires only once an event loop runs, here the modal loop started right after
  // WhenModal returns. The work is moved into the lambda so that it outlives this call.
  QTimer::singleShot(0, [work = std::move(work)] {
    QWidget* modal = QApplication::activeModalWidget();
    // If no modal window is up, the test records a failure and returns instead of dereferencing
    // null.
    if (!modal) {
      ADD_FAILURE() << "no modal window";
      return;
    }
    work(*modal);
  });
}

TEST(Tips, TheNineteenTipsWordForWord) {
  const QStringList expected = {
      "The program allows for the editing as well as the viewing and exploration of three dimensional bodies.",
      "There are three types of camera movements which can be used to study the bodies.",
      "The program allows for the definition of constants which can be used when designating the coordinates of all "
      "bodies relevant to the current project. ",
      "The items on the menus can also be accessed by using the shortcuts shown next to menu items.",
      "There are 2 light sources in the program to allow for more realistic visualization of the bodies.",
      "Your project can become more spectacular by turning on the blended-colored vertices, faces and edges option.",
      "By clicking on the background colour button we can load the default background colour, by clicking with the "
      "right mouse button we can set the present background color as default.",
      "To make editing easier the labels of the vertices, edges and sheets can be turned on or off.",
      "The figures can be viewed from a perspective or orthogonal view.",
      "By right clicking on the default color button a pop up menu appears, in which you can set the present color as "
      "the default color. (So you can change the values given in settings.)",
      "You can turn the editing panel and the status menu (allapotsor angol nevet nem tudom) on and off in the view "
      "menu.",
      "The insert menu allows for importing objects from other files.",
      "The program can export your objects into VRML 1.0, Vexor Text and several other 3D formats.",
      "The program allows for importing VRML 1.0 and Vexor Text files. You can access the functions in the "
      "\"File \u00bb Import\" menu.",
      "You can rename solids by highlighting them (clicking on the name of the solid) and pressing ENTER key.",
      "You can delete solids by highlighting (clicking on the name of the solid) and pressing the DELETE key.",
      "You can add a new solid by pressing the INSERT key, in the list of solids.",
      "You can make a copy of a solid with the \"duplicate solid\" function in the \"tools\" menu.",
      "The Addition of edges menu point in the Tools menu will add the bordering edges of the faces automatically.",
  };
  // The count is checked first so that indices 0 to 18 stay in range; failure messages number the
  // tips from 1.
  ASSERT_EQ(TipTexts().size(), 19);
  for (int i = 0; i < 19; ++i) EXPECT_EQ(TipTexts()[i], expected[i]) << "tip " << i + 1;
}

TEST(Tips, TheDialogIsSetUpAndItsBoxGoesIntoTheStartUpSetting) {
  ProjectState state;
  TflTipDialog tips;
  SetUpTips(tips, state);
  EXPECT_EQ(tips.objectName(), "tod_Tippek");
  EXPECT_EQ(tips.Caption(), "Tip of the Day");
  EXPECT_EQ(tips.Header(), "Did you know");
  EXPECT_EQ(tips.NextButton(), "&Next");
  EXPECT_EQ(tips.CloseButton(), "&Close");
  EXPECT_EQ(tips.StartupCaption(), "&Show Tips at Startup");
  EXPECT_EQ(tips.BackColor(), RGB(245, 245, 245));
  EXPECT_EQ(tips.Tips(), TipTexts());
  // The second function always returns 13, so the start-up dialog shows TipTexts()[13], as checked
  // below.
  tips.Form().RandomSource = {[] {}, [](int) { return 13; }};

  // At start-up the box shows the setting; unticked and closed, the
  // setting is off for the next start.
  bool ticked = false;
  QString shownTip;
  WhenModal([&](QWidget& form) {
    auto* box = form.findChild<QCheckBox*>();
    ticked = box->isChecked();
    shownTip = tips.Form().lbl_Tip->text();
    box->setChecked(false);
    tips.Form().btn_Close->click();
  });
  // The call blocks in the dialog. The queued work reads the box, unticks it and closes the
  // dialog, after which the setting passed in is false.
  RunStartupTips(tips, state.TippekIndulaskor);
  EXPECT_TRUE(ticked);
  EXPECT_EQ(shownTip, TipTexts()[13]);
  EXPECT_FALSE(state.TippekIndulaskor);

  // Help > Tip of the Day: ticking it again turns them back on.
  WhenModal([&](QWidget& form) {
    form.findChild<QCheckBox*>()->setChecked(true);
    form.close();
  });
  // The same dialog is opened from the menu. Ticking the box and closing the form sets
  // TippekIndulaskor back to true.
  tips.Execute();
  EXPECT_TRUE(state.TippekIndulaskor);
}

TEST(AboutBox, ANewBoxEachTimeThatAnyCharacterCloses) {
  std::vector<QUrl> opened;
  // Links are recorded and reported as opened, so nothing leaves the test.
  SetShellOpenService([&](const QUrl& url) {
    opened.push_back(url);
    return true;
  });
  // The QPointer turns null once the box is deleted, which shows whether the box freed itself.
  QPointer<Tf_About> first;
  WhenModal([&](QWidget& box) {
    first = dynamic_cast<Tf_About*>(&box);
    ASSERT_TRUE(first);
    EXPECT_EQ(box.windowTitle(), "About");
    EXPECT_EQ(HelpContext(&box), 1);
    auto* picture = box.findChild<QLabel*>("i_About");
    EXPECT_EQ(picture->size(), QSize(300, 230));
    auto* mail = dynamic_cast<TVcLabel*>(box.findChild<QWidget*>("l_EmailCim"));
    auto* home = dynamic_cast<TVcLabel*>(box.findChild<QWidget*>("l_Honlap"));
    EXPECT_EQ(mail->Hint(), QString("mailto: ") + kAuthorMailbox);
    EXPECT_EQ(home->Hint(), kHomePageAddress);
    EXPECT_EQ(mail->cursor().shape(), Cursors(crHandPoint).shape());
    EXPECT_TRUE(picture->geometry().contains(mail->geometry()));
    // Clicks at (2, 2) land inside each label and open its link; then Q closes the box.
    QTest::mouseClick(mail, Qt::LeftButton, {}, QPoint(2, 2));
    QTest::mouseClick(home, Qt::LeftButton, {}, QPoint(2, 2));
    QTest::keyClick(&box, Qt::Key_Q);
  });
  ShowAboutBox(nullptr);
  // Posted deferred deletions are delivered now, so a box that scheduled its own deletion is gone
  // before the check.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(first.isNull()) << "the box frees itself";
  ASSERT_EQ(opened.size(), 2u);
  EXPECT_EQ(opened[0], QUrl(QString("mailto:") + kAuthorMailbox));
  EXPECT_EQ(opened[1], QUrl(kHomePageAddress));

  // The next About makes another box, which OK closes and frees.
  QPointer<QWidget> second;
  bool shown = false;
  WhenModal([&](QWidget& box) {
    second = &box;
    // This is read while the second box is up: the first must already be freed and the new one
    // visible.
    shown = first.isNull() && box.isVisible();
    auto* ok = dynamic_cast<TVcXPButton*>(box.findChild<QWidget*>("b_OK"));
    QTest::mouseClick(ok, Qt::LeftButton, {}, ok->rect().center());
  });
  ShowAboutBox(nullptr);
  EXPECT_TRUE(shown);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(second.isNull());

  OpenHomePage();
  // The home page goes through the same recorder and becomes the third URL.
  ASSERT_EQ(opened.size(), 3u);
  EXPECT_EQ(opened[2], QUrl("http://vexor3d.example.org"));
  // The real shell service is restored for later tests.
  SetShellOpenService(nullptr);
}

TEST(AboutBox, TheSplashIsBorderlessWithoutOkAndReleasedByTheEventLoop) {
  ShowSplash();
  Tf_About* splash = nullptr;
  // When several About windows are top level, the last one found is taken.
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* about = dynamic_cast<Tf_About*>(w)) splash = about;
  ASSERT_NE(splash, nullptr);
  QPointer<Tf_About> watch(splash);
  EXPECT_TRUE(splash->windowFlags() & Qt::FramelessWindowHint);
  EXPECT_FALSE(splash->findChild<QWidget*>("b_OK")->isVisible());
  EXPECT_TRUE(splash->isVisible());
  // Nothing closes the splash here; delivering deferred deletions alone must free it.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(watch.isNull());
}

class ColorPickerTest : public ::testing::Test {
 protected:
  // Each test gets a new picker.
  Tf_GetColor picker;
};

TEST_F(ColorPickerTest, FormAndButtons) {
  EXPECT_EQ(picker.objectName(), "f_GetColor");
  EXPECT_EQ(picker.windowTitle(), "Select Color");
  EXPECT_EQ(picker.size(), QSize(157, 174));
  EXPECT_TRUE(picker.windowFlags() & Qt::WindowStaysOnTopHint);
  auto* cancel = dynamic_cast<TVcXPButton*>(picker.findChild<QWidget*>("b_Megse"));
  auto* ok = dynamic_cast<TVcXPButton*>(picker.findChild<QWidget*>("b_Ok"));
  EXPECT_EQ(cancel->Caption(), "Cancel");
  EXPECT_EQ(ok->Caption(), "OK");
  EXPECT_LT(cancel->x(), ok->x());
  EXPECT_NE(picker.findChild<QWidget*>("ocp_Color"), nullptr);
}

TEST_F(ColorPickerTest, OkAndEnterChooseCancelAndEscKeepTheCallersColour) {
  struct Case {
    std::function<void(QWidget&)> close;
    bool accepted;
  };
  const auto clickButton = [](const char* name) {
    return [name](QWidget& form) {
      QWidget* button = form.findChild<QWidget*>(name);
      QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    };
  };
  const Case cases[] = {
      {clickButton("b_Ok"), true},
      {[](QWidget& form) { QTest::keyClick(&form, Qt::Key_Return); }, true},
      {clickButton("b_Megse"), false},
      {[](QWidget& form) { QTest::keyClick(&form, Qt::Key_Escape); }, false},
  };
  for (const Case& c : cases) {
    // shownAtStart checks that the panel opens on the colour passed in, 0x000000FF, before the
    // user picks green.
    TColor shownAtStart = 0;
    WhenModal([&](QWidget& form) {
      shownAtStart = picker.ColorPanel().Color();
      picker.ColorPanel().SetColor(0x0000FF00);  // the user picks green
      c.close(form);
    });
    const TColor chosen = SzinValasztas(picker, 0x000000FF);
    EXPECT_EQ(shownAtStart, 0x000000FFu);
    // Rendben must match how the form was closed: true for OK and Enter, false for Cancel and
    // Escape.
    EXPECT_EQ(picker.Rendben, c.accepted);
    EXPECT_EQ(chosen, 0x0000FF00u);
    // Each way of closing must hide the picker, so the next case can show it again.
    EXPECT_FALSE(picker.isVisible());
  }
}

}  // namespace

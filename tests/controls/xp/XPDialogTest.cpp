#include <QDialog>
#include <QLineEdit>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <string>

#include "controls/xp/XPButton.h"
#include "platform/QtColors.h"
#include "tests/controls/xp/XPTestWindow.h"

namespace {

// A dialog as the application builds one: a line edit, an OK button that
// is the default one and a Cancel button, each giving its modal result.
struct NameDialog {
  QDialog dialog;
  QLineEdit* name = new QLineEdit(&dialog);
  TVcXPButton* ok = new TVcXPButton(&dialog);
  TVcXPButton* cancel = new TVcXPButton(&dialog);
  std::string log;

  NameDialog() {
    // Away from the windows of test programs running alongside, which a
    // screenshot would show where they overlap.
    dialog.setGeometry(800, 600, 240, 80);
    name->setObjectName("le_Name");
    name->setGeometry(10, 10, 220, 22);
    ok->setObjectName("b_Ok");
    ok->SetCaption("OK");
    ok->move(70, 45);
    ok->SetDefault(true);
    ok->SetModalResult(mrOk);
    ok->OnClick = [this](QObject*) { log += "ok:" + name->text().toStdString() + " "; };
    cancel->setObjectName("b_Cancel");
    cancel->SetCaption("Cancel");
    cancel->move(155, 45);
    cancel->SetCancel(true);
    cancel->SetModalResult(mrCancel);
    cancel->OnClick = [this](QObject*) { log += "cancel "; };
  }
  void Open() {
    dialog.setResult(mrNone);
    dialog.open();
    Activate(&dialog);
    name->setFocus();
  }
  // The top row of a button's face on the screen.
  TColor FaceOnScreen(const TVcXPButton* button) {
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    const QImage shot = dialog.screen()->grabWindow(dialog.winId()).toImage();
    return ToTColor(shot.pixelColor(button->mapTo(&dialog, QPoint(button->width() / 2, 1))));
  }
};

TEST(XPDialog, EnterClicksTheDefaultButtonAndEscapeTheCancelButton) {
  NameDialog d;
  d.Open();
  QTest::keyClicks(d.name, "Box");
  EXPECT_EQ(d.FaceOnScreen(d.ok), RGB(206, 231, 255)) << "the default button shows its role";
  QTest::keyClick(d.name, Qt::Key_Return);
  EXPECT_EQ(d.log, "ok:Box ");
  EXPECT_EQ(d.dialog.result(), mrOk);
  EXPECT_FALSE(d.dialog.isVisible()) << "the result ends the dialog";

  d.log.clear();
  d.Open();
  QTest::keyClick(d.name, Qt::Key_Escape);
  EXPECT_EQ(d.log, "cancel ");
  EXPECT_EQ(d.dialog.result(), mrCancel);
  EXPECT_FALSE(d.dialog.isVisible());
}

TEST(XPDialog, EnterOnAFocusedButtonClicksThatButton) {
  NameDialog d;
  d.Open();
  QTest::keyClick(d.name, Qt::Key_Tab);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), d.cancel);
  EXPECT_EQ(d.FaceOnScreen(d.ok), RGB(255, 255, 255)) << "no default look while another XP button has the focus";
  EXPECT_EQ(d.FaceOnScreen(d.cancel), RGB(206, 231, 255));
  QTest::keyClick(d.cancel, Qt::Key_Return);
  EXPECT_EQ(d.log, "cancel ");
  EXPECT_EQ(d.dialog.result(), mrCancel);
}

// The OK handler refuses an empty name by taking the dialog's result back.
TEST(XPDialog, AClickHandlerCanKeepTheDialogOpen) {
  NameDialog d;
  d.ok->OnClick = [&d](QObject* sender) {
    if (d.name->text().isEmpty()) SetFormModalResult(static_cast<QWidget*>(sender), mrNone);
  };
  d.Open();
  QTest::keyClick(d.name, Qt::Key_Return);
  EXPECT_TRUE(d.dialog.isVisible()) << "no name: the dialog stays";
  EXPECT_EQ(d.dialog.result(), mrNone);
  QTest::keyClicks(d.name, "Cube");
  QTest::keyClick(d.name, Qt::Key_Return);
  EXPECT_FALSE(d.dialog.isVisible());
  EXPECT_EQ(d.dialog.result(), mrOk);
}

}  // namespace

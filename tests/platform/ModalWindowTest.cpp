// A window shown modally, on the tests' virtual X server.
#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include "platform/ModalWindow.h"

namespace {

// Minimised (the window system hides it for a while), the window is still
// what the user answers: the wait goes on until the program hides it, and
// then the other windows take input again.
TEST(ShowModal, AMinimisedWindowIsStillWaitedForAndReleasesTheOthersWhenItHides) {
  QWidget owner;
  owner.resize(300, 200);
  owner.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));
  QDialog window(&owner);
  bool hidden = false;
  QTimer::singleShot(0, &window, [&window] { window.setWindowState(Qt::WindowMinimized); });
  QTimer::singleShot(300, &window, [&] {
    hidden = true;
    window.hide();
  });
  ShowModal(window);
  EXPECT_TRUE(hidden) << "the wait ended while the window was minimised";
  ASSERT_TRUE(QTest::qWaitFor([&] { return hidden; }));
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "the hidden window still blocks the others";
}

}  // namespace

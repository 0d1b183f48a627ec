// Dialog windows that a window manager minimises or maximises, on the
// tests' virtual X server: with no window manager there, the state changes
// are asked for as the window manager's are reported, through the window's
// state, and the application object (the test program's) puts them back.
#include <QDialog>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

bool Minimised(const QWidget& window) { return window.windowState() & Qt::WindowMinimized; }

std::unique_ptr<QWidget> ShownOwner() {
  auto owner = std::make_unique<QWidget>();
  owner->resize(400, 300);
  owner->show();
  EXPECT_TRUE(QTest::qWaitForWindowExposed(owner.get()));
  return owner;
}

TEST(DialogsInView, AMinimisedDialogComesBackOverItsOwnersWhicheverKindItIs) {
  struct Case {
    const char* what;
    std::function<QWidget*(QWidget& owner)> make;
    bool ownedByADialog;
  };
  const Case cases[] = {
      {"dialog", [](QWidget& owner) { return new QDialog(&owner); }, false},
      {"tool window", [](QWidget& owner) { return new QWidget(&owner, Qt::Tool); }, false},
      {"dialog of a dialog", [](QWidget& owner) { return new QDialog(&owner); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::unique_ptr<QWidget> main = ShownOwner();
    // The owners, the top one first, and the dialog.
    std::vector<QWidget*> chain{main.get()};
    if (c.ownedByADialog) chain.push_back(new QDialog(main.get()));
    chain.push_back(c.make(*chain.back()));
    QWidget* dialog = chain.back();
    for (QWidget* window : chain) {
      window->show();
      ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    }
    // The window manager takes the owners along, the top one first.
    main->setWindowState(Qt::WindowMaximized | Qt::WindowMinimized);
    for (QWidget* window : chain) window->setWindowState(window->windowState() | Qt::WindowMinimized);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !Minimised(*dialog); })) << "the dialog comes back";
    EXPECT_EQ(main->windowState(), Qt::WindowMaximized) << "the main window comes back as it was";
    for (QWidget* window : chain) EXPECT_FALSE(Minimised(*window)) << window->metaObject()->className();
    EXPECT_TRUE(QTest::qWaitForWindowActive(dialog)) << "the dialog holds the keyboard";
  }
}

TEST(DialogsInView, OnlyADialogsOwnersComeBackWithIt) {
  const std::unique_ptr<QWidget> owner = ShownOwner();
  const std::unique_ptr<QWidget> other = ShownOwner();
  QDialog dialog(owner.get());
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  other->setWindowState(Qt::WindowMinimized);
  owner->setWindowState(Qt::WindowMinimized);
  dialog.setWindowState(Qt::WindowMinimized);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !Minimised(dialog); }));
  EXPECT_FALSE(Minimised(*owner));
  EXPECT_TRUE(Minimised(*other)) << "a main window the user minimised stays minimised";
}

TEST(DialogsInView, AMaximisedDialogOfFixedSizeGoesBackToItsSizeAResizableOneStays) {
  const std::unique_ptr<QWidget> owner = ShownOwner();
  QDialog fixed(owner.get());
  fixed.setFixedSize(220, 120);
  QDialog resizable(owner.get());
  resizable.resize(220, 120);
  for (QDialog* dialog : {&fixed, &resizable}) {
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
  }
  resizable.setWindowState(Qt::WindowMaximized);
  fixed.setWindowState(Qt::WindowMaximized);
  EXPECT_TRUE(QTest::qWaitFor([&] { return fixed.windowState() == Qt::WindowNoState; }));
  EXPECT_EQ(fixed.size(), QSize(220, 120));
  EXPECT_EQ(resizable.windowState(), Qt::WindowMaximized);
}

}  // namespace

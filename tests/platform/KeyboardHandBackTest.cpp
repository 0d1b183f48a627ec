// The keyboard after a window closes, on the tests' virtual X server, which
// has no window manager to hand it on.
#include <QDialog>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

TEST(KeyboardHandBack, AClosedDialogHandsTheKeyboardToTheWindowThatHeldItBefore) {
  const auto modeless = [](QDialog& dialog) {
    dialog.show();
    dialog.activateWindow();
  };
  const auto modal = [](QDialog& dialog) { dialog.exec(); };
  struct Case {
    const char* what;
    bool parented;
    std::function<void(QDialog&)> open;
  };
  // A box opened while no window held the keyboard has no parent.
  const Case cases[] = {
      {"modeless", true, modeless},
      {"modal", true, modal},
      {"modal without a parent", false, modal},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QWidget opener;
    opener.resize(200, 100);
    opener.show();
    opener.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&opener));
    QDialog dialog(c.parented ? &opener : nullptr);
    // Closed as soon as it holds the keyboard.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, &dialog, [&dialog] {
      if (dialog.isActiveWindow()) dialog.close();
    });
    closer.start(10);
    c.open(dialog);
    ASSERT_TRUE(QTest::qWaitFor([&dialog] { return dialog.isHidden(); }));
    EXPECT_TRUE(QTest::qWaitForWindowActive(&opener));
  }
}

}  // namespace

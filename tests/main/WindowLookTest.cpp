/*
 * Grabs the main window once it has settled and saves it as f_Main.png.
 */
#include <QImage>

#include "tests/main/MainWindowFixture.h"

namespace {

TEST_F(MainWindowTest, ShowsTheWindowAsAUserFirstSeesIt) {
  QTest::qWait(300);
  const QImage shot = window->grab().toImage();
  shot.save("f_Main.png");
}

}  // namespace

// The View menu's keys as a user presses them, with two solids side by
// side: the left one's face turned away from the camera (yellow), the right
// one current (cyan).
#include <QJsonObject>
#include <QTest>

#include <gtest/gtest.h>

#include "tests/e2e/ProgramDriver.h"
#include "tests/e2e/TestProjects.h"

namespace {

constexpr QRgb kYellow = 0xFFFF00, kCyan = 0x00FFFF, kRed = 0xFF0000;

class ViewMenu : public ::testing::Test {
 protected:
  void SetUp() override {
    e2e::WriteProject(program.Path("two.vxr"),
                      {e2e::Square(-3, -1, 2, true, 0x0000FFFF, "Left"), e2e::Square(1, -1, 2, false, 0x00FFFF00, "Right")},
                      {0, 0, 12}, true, 1);
    ASSERT_TRUE(program.Start({program.Path("two.vxr")}));
    ASSERT_TRUE(program.WaitForState([&](const QJsonObject&) { return program.Solids().size() == 2; }));
    view = ProgramDriver::RectOf(program.Control("GLViewer"));
    ASSERT_FALSE(view.isEmpty());
    QTest::qWait(700);
    ASSERT_TRUE(program.Focus());
  }

  // Presses the keys and reads the screen once the view has redrawn.
  QImage After(const QStringList& keys) {
    EXPECT_TRUE(program.Keys(keys));
    QTest::qWait(500);
    return ProgramDriver::Screen();
  }

  // Face pixels of the left and right solid.
  std::pair<int, int> Faces(const QImage& screen) const {
    return {e2e::Count(screen, view, e2e::Exactly(kYellow)), e2e::Count(screen, view, e2e::Exactly(kCyan))};
  }

  ProgramDriver program;
  QRect view;
};

TEST_F(ViewMenu, F4HidesTheCurrentSolidsFacesAndWithF8DownBoth) {
  const auto [left, right] = Faces(ProgramDriver::Screen());
  ASSERT_GT(left, 100);
  ASSERT_GT(right, 100);
  EXPECT_EQ(Faces(After({"F4"})), std::make_pair(left, 0)) << "only the current solid's faces went";
  EXPECT_EQ(Faces(After({"F8", "F4"})), std::make_pair(left, right)) << "both shown";
  EXPECT_EQ(Faces(After({"F4"})), std::make_pair(0, 0)) << "both hidden";
}

TEST_F(ViewMenu, CullingHidesTheFaceTurnedAwayAndShowsItAgain) {
  const auto [left, right] = Faces(ProgramDriver::Screen());
  ASSERT_GT(left, 100);
  EXPECT_EQ(Faces(After({"ctrl+F10"})), std::make_pair(0, right));
  EXPECT_EQ(Faces(After({"ctrl+F9"})), std::make_pair(left, right));
}

TEST_F(ViewMenu, F12RemovesTheAxesAndCtrlPWidensTheView) {
  ASSERT_GT(e2e::Count(ProgramDriver::Screen(), view, e2e::Exactly(kRed)), 20) << "the +X axis";
  EXPECT_EQ(e2e::Count(After({"F12"}), view, e2e::Exactly(kRed)), 0);

  const QRect panel = ProgramDriver::RectOf(program.Control("p_Vezerlok"));
  ASSERT_FALSE(panel.isEmpty());
  ASSERT_TRUE(program.Keys({"ctrl+p"}));
  ASSERT_TRUE(program.WaitForState([&](const QJsonObject&) {
    return !program.Control("p_Vezerlok")["visible"].toBool() &&
           ProgramDriver::RectOf(program.Control("GLViewer")).width() > view.width();
  })) << "the editing panel hides and the view takes its room";
  EXPECT_GE(ProgramDriver::RectOf(program.Control("GLViewer")).width(), view.width() + panel.width() / 2);
}

}  // namespace

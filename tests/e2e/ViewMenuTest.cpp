// The View menu's keys as a user presses them, with two solids side by
// side: the left one's face turned away from the camera (yellow), the right
// one current (cyan).
#include <QJsonObject>

#include <gtest/gtest.h>

#include "fixtures/driver/ProgramDriver.h"
#include "tests/e2e/TestProjects.h"
#include "tests/e2e/UserSteps.h"

namespace {

constexpr QRgb kYellow = 0xFFFF00, kCyan = 0x00FFFF, kRed = 0xFF0000;

class ViewMenu : public ::testing::Test {
 protected:
  void SetUp() override {
    e2e::WriteProject(program.Path("two.vxr"),
                      {e2e::Square(-3, -1, 2, true, 0x0000FFFF, "Left"),
                       e2e::Square(1, -1, 2, false, 0x00FFFF00, "Right")},
                      {0, 0, 12}, true, 1);
    ASSERT_TRUE(program.Start({program.Path("two.vxr")}));
    // The first frame puts the project's camera back, the second draws
    // through it.
    ASSERT_TRUE(program.WaitForState(
        [&](const QJsonObject& state) { return program.Solids().size() == 2 && state["frames"].toInt() >= 2; }));
    view = ProgramDriver::RectOf(program.Control("GLViewer"));
    ASSERT_FALSE(view.isEmpty());
    ASSERT_TRUE(program.Focus());
  }

  // Face pixels of the left and right solid.
  std::pair<int, int> Faces(const QImage& screen) const {
    return {e2e::Count(screen, view, e2e::Exactly(kYellow)), e2e::Count(screen, view, e2e::Exactly(kCyan))};
  }
  // The face pixels once the project's camera shows them: the squares lie
  // mirrored about its line of sight, so they cover as many pixels.
  std::pair<int, int> RestingFaces() {
    return Faces(ScreenWhen([&](const QImage& screen) {
      const auto [left, right] = Faces(screen);
      return left > 100 && left == right;
    }));
  }
  int Red(const QImage& screen) const { return e2e::Count(screen, view, e2e::Exactly(kRed)); }

  // Presses the keys; the face pixels once they are `expected` (or as they
  // stand after kScreenWaitMs).
  std::pair<int, int> FacesAfter(const QStringList& keys, std::pair<int, int> expected) {
    EXPECT_TRUE(program.Keys(keys));
    return Faces(ScreenWhen([&](const QImage& screen) { return Faces(screen) == expected; }));
  }

  // The red (+X axis) pixels after the keys, once there are none.
  int RedAfter(const QStringList& keys) {
    EXPECT_TRUE(program.Keys(keys));
    return Red(ScreenWhen([&](const QImage& screen) { return Red(screen) == 0; }));
  }

  ProgramDriver program;
  QRect view;
};

TEST_F(ViewMenu, F4HidesTheCurrentSolidsFacesAndWithF8DownBoth) {
  const auto [left, right] = RestingFaces();
  ASSERT_GT(left, 100);
  ASSERT_GT(right, 100);
  EXPECT_EQ(FacesAfter({"F4"}, {left, 0}), std::make_pair(left, 0)) << "only the current solid's faces went";
  EXPECT_EQ(FacesAfter({"F8", "F4"}, {left, right}), std::make_pair(left, right)) << "both shown";
  EXPECT_EQ(FacesAfter({"F4"}, {0, 0}), std::make_pair(0, 0)) << "both hidden";
}

TEST_F(ViewMenu, CullingHidesTheFaceTurnedAwayAndShowsItAgain) {
  const auto [left, right] = RestingFaces();
  ASSERT_GT(left, 100);
  EXPECT_EQ(FacesAfter({"ctrl+F10"}, {0, right}), std::make_pair(0, right));
  EXPECT_EQ(FacesAfter({"ctrl+F9"}, {left, right}), std::make_pair(left, right));
}

TEST_F(ViewMenu, F12RemovesTheAxesAndCtrlPWidensTheView) {
  ASSERT_GT(Red(ScreenWhen([&](const QImage& screen) { return Red(screen) > 20; })), 20) << "the +X axis";
  EXPECT_EQ(RedAfter({"F12"}), 0);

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

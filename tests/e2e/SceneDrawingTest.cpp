// The scene as a user sees it: a project opened from the command line and
// drawn in the main window, explored with the mouse and in full screen.
#include <QJsonObject>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

#include "tests/e2e/ProgramDriver.h"
#include "tests/e2e/TestProjects.h"

namespace {

using e2e::Count;
using e2e::Exactly;

constexpr QRgb kRed = 0xFF0000, kYellow = 0xFFFF00, kBlue = 0x0000FF;

class SceneDrawing : public ::testing::Test {
 protected:
  // Opens the project and waits until its solids are drawn.
  void Open(const QString& name, int solids) {
    ASSERT_TRUE(program.Start({program.Path(name)}));
    ASSERT_TRUE(program.WaitForState([&](const QJsonObject&) { return program.Solids().size() == solids; }));
    view = ProgramDriver::RectOf(program.Control("GLViewer"));
    ASSERT_FALSE(view.isEmpty());
    QTest::qWait(700);  // the camera comes back after the first frame
  }

  QImage Screen() const { return ProgramDriver::Screen(); }

  ProgramDriver program;
  QRect view;
};

TEST_F(SceneDrawing, ARedVertexAtTheOriginLandsWhereTheCameraAimsOnBlack) {
  tAlakzat point = e2e::Shown(fixtures::Solid({{0, 0, 0}}), "Point");
  point.CsucsokMutat = 1;
  point.AlapCsucsSzin = 0x000000FF;
  e2e::WriteProject(program.Path("point.vxr"), {point}, {30, 40, 100}, false);
  Open("point.vxr", 1);
  const QImage screen = Screen();
  screen.save("vexor3d-red-vertex.png");
  // The orbit camera aims at the origin: it projects to the view's centre.
  EXPECT_EQ(Count(screen, QRect(view.center() - QPoint(1, 1), QSize(3, 3)), Exactly(kRed)), 9);
  EXPECT_EQ(screen.pixel(view.topLeft() + QPoint(5, 5)) & 0xFFFFFF, 0u);
  EXPECT_LT(Count(screen, view, Exactly(kRed)), 200) << "one point, nothing else red";
}

TEST_F(SceneDrawing, TheAxesShowTheirColoursAlongTheirProjections) {
  const std::array<float, 3> eye{30, 40, 100};
  e2e::WriteProject(program.Path("axes.vxr"), {}, eye, true);
  Open("axes.vxr", 0);
  const QImage screen = Screen();
  screen.save("vexor3d-axes.png");
  // Screen directions of +X and +Y for a camera at `eye` looking at the
  // origin with +Y up.
  const double len = std::hypot(eye[0], eye[1], eye[2]);
  const double f[3] = {-eye[0] / len, -eye[1] / len, -eye[2] / len};
  double r[3] = {f[1] * 0 - f[2] * 1, f[2] * 0 - f[0] * 0, f[0] * 1 - f[1] * 0};
  const double rl = std::hypot(r[0], r[1], r[2]);
  for (double& c : r) c /= rl;
  const double u[3] = {r[1] * f[2] - r[2] * f[1], r[2] * f[0] - r[0] * f[2], r[0] * f[1] - r[1] * f[0]};
  const auto along = [&](int axis, QRgb colour) {
    const double dx = r[axis], dy = -u[axis], dl = std::hypot(dx, dy);
    int found = 0;
    for (int t = 8; t < 80; t += 4) {
      const QPoint p = view.center() + QPoint(static_cast<int>(std::lround(dx / dl * t)),
                                              static_cast<int>(std::lround(dy / dl * t)));
      found += Count(screen, QRect(p - QPoint(1, 1), QSize(3, 3)), Exactly(colour)) > 0;
    }
    return found;
  };
  EXPECT_GE(along(0, kRed), 15) << "+X in the Options dialog's red";
  EXPECT_GE(along(1, kBlue), 15) << "+Y in its blue";
}

TEST_F(SceneDrawing, ARightDragUpZoomsIn) {
  e2e::WriteProject(program.Path("square.vxr"), {e2e::Square(-1, -1, 2, false, 0x0000FFFF, "Square")},
                    {0, 0, 12}, false);
  Open("square.vxr", 1);
  const int before = Count(Screen(), view, Exactly(kYellow));
  ASSERT_GT(before, 100);
  ASSERT_TRUE(program.Drag(view.center() + QPoint(0, 120), view.center() - QPoint(0, 80), 3));
  QTest::qWait(500);
  const int after = Count(Screen(), view, Exactly(kYellow));
  EXPECT_GT(after, before * 1.3) << before << " -> " << after;
}

TEST_F(SceneDrawing, CtrlFShowsTheLabelsOnTheWholeScreenAndEscLeaves) {
  tAlakzat cube = e2e::Shown(fixtures::Cube(), "Cube");
  cube.LapokMutat = cube.LapCimkeMutat = 1;  // black faces, white face numbers
  e2e::WriteProject(program.Path("cube.vxr"), {cube}, {3, 4, 10}, false);
  Open("cube.vxr", 1);
  const QRect menu = ProgramDriver::RectOf(program.Control("mm_MainMenu"));
  ASSERT_TRUE(program.Focus());
  ASSERT_TRUE(program.Keys({"ctrl+f"}));
  QTest::qWait(1500);
  QImage screen = Screen();
  screen.save("vexor3d-full-screen.png");
  EXPECT_GT(Count(screen, screen.rect(), Exactly(0xFFFFFF)), 20) << "the labels";
  EXPECT_EQ(Count(screen, menu, e2e::Lit), 0) << "the full-screen view covers the window";

  ASSERT_TRUE(program.Keys({"Escape"}));
  QTest::qWait(1000);
  screen = Screen();
  EXPECT_GT(Count(screen, menu, e2e::Lit), menu.width() * menu.height() / 2) << "the window is back";
}

}  // namespace

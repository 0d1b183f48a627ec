// The scene as a user sees it: a project opened from the command line and
// drawn in the main window, explored with the mouse and in full screen.
#include <QJsonObject>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

#include "fixtures/driver/ProgramDriver.h"
#include "tests/e2e/TestProjects.h"
#include "tests/e2e/UserSteps.h"

namespace {

using e2e::Count;
using e2e::Exactly;

constexpr QRgb kRed = 0xFF0000, kYellow = 0xFFFF00, kBlue = 0x0000FF;

class SceneDrawing : public ::testing::Test {
 protected:
  // Opens the project and waits until its solids are drawn: the first frame
  // puts the project's camera back, the second draws through it.
  void Open(const QString& name, int solids) {
    ASSERT_TRUE(program.Start({program.Path(name)}));
    ASSERT_TRUE(program.WaitForState([&](const QJsonObject& state) {
      return program.Solids().size() == solids && state["frames"].toInt() >= 2;
    }));
    view = ProgramDriver::RectOf(program.Control("GLViewer"));
    ASSERT_FALSE(view.isEmpty());
  }

  ProgramDriver program;
  QRect view;
};

TEST_F(SceneDrawing, ARedVertexAtTheOriginLandsWhereTheCameraAimsOnBlack) {
  tAlakzat point = e2e::Shown(fixtures::Solid({{0, 0, 0}}), "Point");
  point.CsucsokMutat = 1;
  point.AlapCsucsSzin = 0x000000FF;
  e2e::WriteProject(program.Path("point.vxr"), {point}, {30, 40, 100}, false);
  Open("point.vxr", 1);
  // The orbit camera aims at the origin: it projects to the view's centre.
  const QRect centre(view.center() - QPoint(1, 1), QSize(3, 3));
  const QImage screen = ScreenWhen([&](const QImage& s) { return Count(s, centre, Exactly(kRed)) == 9; });
  screen.save("vexor3d-red-vertex.png");
  EXPECT_EQ(Count(screen, centre, Exactly(kRed)), 9);
  EXPECT_EQ(screen.pixel(view.topLeft() + QPoint(5, 5)) & 0xFFFFFF, 0u);
  EXPECT_LT(Count(screen, view, Exactly(kRed)), 200) << "one point, nothing else red";
}

TEST_F(SceneDrawing, TheAxesShowTheirColoursAlongTheirProjections) {
  const std::array<float, 3> eye{30, 40, 100};
  e2e::WriteProject(program.Path("axes.vxr"), {}, eye, true);
  Open("axes.vxr", 0);
  // Screen directions of +X and +Y for a camera at `eye` looking at the
  // origin with +Y up.
  const double len = std::hypot(eye[0], eye[1], eye[2]);
  const double f[3] = {-eye[0] / len, -eye[1] / len, -eye[2] / len};
  double r[3] = {f[1] * 0 - f[2] * 1, f[2] * 0 - f[0] * 0, f[0] * 1 - f[1] * 0};
  const double rl = std::hypot(r[0], r[1], r[2]);
  for (double& c : r) c /= rl;
  const double u[3] = {r[1] * f[2] - r[2] * f[1], r[2] * f[0] - r[0] * f[2], r[0] * f[1] - r[1] * f[0]};
  const auto along = [&](const QImage& screen, int axis, QRgb colour) {
    const double dx = r[axis], dy = -u[axis], dl = std::hypot(dx, dy);
    int found = 0;
    for (int t = 8; t < 80; t += 4) {
      const QPoint p = view.center() + QPoint(static_cast<int>(std::lround(dx / dl * t)),
                                              static_cast<int>(std::lround(dy / dl * t)));
      found += Count(screen, QRect(p - QPoint(1, 1), QSize(3, 3)), Exactly(colour)) > 0;
    }
    return found;
  };
  const QImage screen =
      ScreenWhen([&](const QImage& s) { return along(s, 0, kRed) >= 15 && along(s, 1, kBlue) >= 15; });
  screen.save("vexor3d-axes.png");
  EXPECT_GE(along(screen, 0, kRed), 15) << "+X in the Options dialog's red";
  EXPECT_GE(along(screen, 1, kBlue), 15) << "+Y in its blue";
}

TEST_F(SceneDrawing, ARightDragUpZoomsIn) {
  e2e::WriteProject(program.Path("square.vxr"), {e2e::Square(-1, -1, 2, false, 0x0000FFFF, "Square")},
                    {0, 0, 12}, false);
  Open("square.vxr", 1);
  const int before = Count(ScreenWhen([&](const QImage& s) { return Count(s, view, Exactly(kYellow)) > 100; }), view,
                           Exactly(kYellow));
  ASSERT_GT(before, 100);
  ASSERT_TRUE(program.Drag(view.center() + QPoint(0, 120), view.center() - QPoint(0, 80), 3));
  const int after = Count(ScreenWhen([&](const QImage& s) { return Count(s, view, Exactly(kYellow)) > before * 1.3; }),
                          view, Exactly(kYellow));
  EXPECT_GT(after, before * 1.3) << before << " -> " << after;
}

TEST_F(SceneDrawing, CtrlFShowsTheLabelsOnTheWholeScreenAndEscLeaves) {
  tAlakzat cube = e2e::Shown(fixtures::Cube(), "Cube");
  cube.LapokMutat = cube.LapCimkeMutat = 1;  // black faces, white face numbers
  e2e::WriteProject(program.Path("cube.vxr"), {cube}, {3, 4, 10}, false);
  Open("cube.vxr", 1);
  const QRect menu = ProgramDriver::RectOf(program.Control("mm_MainMenu"));
  ASSERT_TRUE(program.Focus());
  const int frames = program.State()["frames"].toInt();
  ASSERT_TRUE(program.Keys({"ctrl+f"}));
  // The full-screen window holds the keyboard, which Esc needs, and has
  // drawn.
  ASSERT_TRUE(program.WaitForState([&](const QJsonObject& state) {
    return state["window"] != "f_Main" && state["active"].toBool() && state["frames"].toInt() > frames;
  }));
  const auto labels = [&](const QImage& s) { return Count(s, s.rect(), Exactly(0xFFFFFF)); };
  QImage screen = ScreenWhen([&](const QImage& s) { return labels(s) > 20 && Count(s, menu, e2e::Lit) == 0; });
  screen.save("vexor3d-full-screen.png");
  EXPECT_GT(labels(screen), 20) << "the labels";
  EXPECT_EQ(Count(screen, menu, e2e::Lit), 0) << "the full-screen view covers the window";

  ASSERT_TRUE(program.Keys({"Escape"}));
  ASSERT_TRUE(program.WaitForState([&](const QJsonObject& state) { return state["window"] == "f_Main"; }));
  const auto back = [&](const QImage& s) { return Count(s, menu, e2e::Lit) > menu.width() * menu.height() / 2; };
  screen = ScreenWhen(back);
  EXPECT_GT(Count(screen, menu, e2e::Lit), menu.width() * menu.height() / 2) << "the window is back";
}

}  // namespace

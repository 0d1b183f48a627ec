// A user animates a cube: Animation > Edit Animations adds "Rotate around Y
// Axis" from 0 to 90 by 15; Ctrl+A plays and pauses, Step Forward moves the
// cube by one increment, Stop gives back the picture it started from.
//
// The cube's eight corners have colours of their own, so each is found on
// the screen. The camera is measured from the resting picture (the
// projection that takes the corners to where they show); a corner of the
// animated cube must show where that camera puts the corner moved by
// AnimationModelMatrix, the run followed tick by tick on a copy of the
// project with the program's own stepper.
#include <QFile>
#include <QJsonObject>
#include <QTest>

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "constructions/core/animation/AnimationMatrix.h"
#include "files/project/ProjectFile.h"
#include "fixtures/FakeHost.h"
#include "fixtures/driver/ProgramDriver.h"
#include "model/animation/AnimationStepper.h"
#include "tests/e2e/UserSteps.h"

namespace {

using Vec3 = std::array<double, 3>;

// The corners of a cube of side 2 about the origin, and their colours
// (0x00BBGGRR), far apart from each other and from the grey edges.
constexpr std::array<Vec3, 8> kCorners{{{-1, -1, -1}, {1, -1, -1}, {1, 1, -1}, {-1, 1, -1},
                                        {-1, -1, 1}, {1, -1, 1}, {1, 1, 1}, {-1, 1, 1}}};
constexpr std::array<TColor, 8> kCornerColors{0x000000FF, 0x0000FF00, 0x00FF0000, 0x0000FFFF,
                                              0x00FFFF00, 0x00FF00FF, 0x00FFFFFF, 0x000080FF};
constexpr TColor kEdgeColor = 0x00606060;

QColor ToColor(TColor c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

tAlakzat Cube() {
  tAlakzat a;
  a.Nev = "Cube";
  for (std::size_t i = 0; i < kCorners.size(); ++i) {
    tCsucs v;
    v.X = static_cast<float>(kCorners[i][0]);
    v.Y = static_cast<float>(kCorners[i][1]);
    v.Z = static_cast<float>(kCorners[i][2]);
    v.KonstansX = v.KonstansY = v.KonstansZ = KonstansNincs;
    v.ElojelX = v.ElojelY = v.ElojelZ = '+';
    v.Szin = kCornerColors[i];
    a.Csucsok.push_back(v);
  }
  const int ends[12][2] = {{1, 2}, {2, 3}, {3, 4}, {4, 1}, {5, 6}, {6, 7}, {7, 8}, {8, 5}, {1, 5}, {2, 6}, {3, 7}, {4, 8}};
  for (const auto& e : ends) {
    tEl edge;
    edge.Csucs1 = e[0];
    edge.Csucs2 = e[1];
    edge.Szin = kEdgeColor;
    a.Elek.push_back(edge);
  }
  a.AlapCsucsSzin = kCornerColors[6];
  a.AlapElSzin = kEdgeColor;
  a.CsucsMeretAlak = 12;
  a.ElVastagsagAlak = 1;
  a.SzinesCsucsok = 1;
  // Faces would hide the corners behind them.
  a.Lathato = a.CsucsokMutat = a.ElekMutat = 1;
  return a;
}

// The step the user adds, as the dialog stores it.
tAnimLepes UsersStep() {
  tAnimLepes step;
  step.Tipus = AnimRotateY;
  step.Veg = 90;
  step.Novekmeny = 15;
  step.Irany = 1;
  return step;
}

// The camera as a 3x4 projection (last entry 1) from world points to screen
// pixels, fitted to the points by least squares; nullopt when they do not
// determine it.
using Projection = std::array<double, 12>;

std::optional<Projection> FitProjection(const std::vector<Vec3>& world, const std::vector<QPointF>& screen) {
  if (world.size() < 6) return std::nullopt;
  // Normal equations of the eleven unknowns.
  double m[11][12] = {};
  const auto addRow = [&](const std::array<double, 11>& row, double rhs) {
    for (int i = 0; i < 11; ++i) {
      for (int j = 0; j < 11; ++j) m[i][j] += row[i] * row[j];
      m[i][11] += row[i] * rhs;
    }
  };
  for (std::size_t k = 0; k < world.size(); ++k) {
    const auto [x, y, z] = world[k];
    const double u = screen[k].x(), v = screen[k].y();
    addRow({x, y, z, 1, 0, 0, 0, 0, -u * x, -u * y, -u * z}, u);
    addRow({0, 0, 0, 0, x, y, z, 1, -v * x, -v * y, -v * z}, v);
  }
  for (int c = 0; c < 11; ++c) {
    int pivot = c;
    for (int r = c + 1; r < 11; ++r)
      if (std::abs(m[r][c]) > std::abs(m[pivot][c])) pivot = r;
    if (std::abs(m[pivot][c]) < 1e-12) return std::nullopt;
    std::swap(m[c], m[pivot]);
    for (int r = 0; r < 11; ++r) {
      if (r == c) continue;
      const double f = m[r][c] / m[c][c];
      for (int j = c; j < 12; ++j) m[r][j] -= f * m[c][j];
    }
  }
  Projection p{};
  for (int i = 0; i < 11; ++i) p[static_cast<std::size_t>(i)] = m[i][11] / m[i][i];
  p[11] = 1;
  return p;
}

QPointF Project(const Projection& p, const Vec3& w) {
  const double h = p[8] * w[0] + p[9] * w[1] + p[10] * w[2] + p[11];
  return {(p[0] * w[0] + p[1] * w[1] + p[2] * w[2] + p[3]) / h, (p[4] * w[0] + p[5] * w[1] + p[6] * w[2] + p[7]) / h};
}

// A point moved by a column-major modelling matrix.
Vec3 Moved(const AnimMatrix& m, const Vec3& w) {
  Vec3 out{};
  for (int r = 0; r < 3; ++r)
    out[static_cast<std::size_t>(r)] = m[static_cast<std::size_t>(r)] * w[0] + m[static_cast<std::size_t>(4 + r)] * w[1] +
                                       m[static_cast<std::size_t>(8 + r)] * w[2] + m[static_cast<std::size_t>(12 + r)];
  return out;
}

// Where each corner shows in the view: the middle of the pixels of its
// colour, nullopt when too few show (hidden or run together with another).
std::array<std::optional<QPointF>, 8> FindCorners(const QImage& screen, const QRect& view) {
  std::array<double, 8> sx{}, sy{};
  std::array<int, 8> n{};
  for (int y = view.top(); y <= view.bottom(); ++y)
    for (int x = view.left(); x <= view.right(); ++x) {
      const QColor c = screen.pixelColor(x, y);
      for (std::size_t i = 0; i < kCornerColors.size(); ++i) {
        const QColor want = ToColor(kCornerColors[i]);
        if (std::abs(c.red() - want.red()) <= 24 && std::abs(c.green() - want.green()) <= 24 &&
            std::abs(c.blue() - want.blue()) <= 24) {
          sx[i] += x;
          sy[i] += y;
          ++n[i];
        }
      }
    }
  std::array<std::optional<QPointF>, 8> found;
  for (std::size_t i = 0; i < found.size(); ++i)
    if (n[i] >= 20) found[i] = QPointF(sx[i] / n[i], sy[i] / n[i]);
  return found;
}

double Distance(QPointF a, QPointF b) { return std::hypot(a.x() - b.x(), a.y() - b.y()); }

class Animation : public ::testing::Test {
 protected:
  void SetUp() override {
    const QString path = program_.Path("cube.vxr");
    SceneBlock scene;
    scene.Perspektiv = 1;
    // A camera off every diagonal of the cube, so no two corners meet.
    scene.KameraPoz = {4, 3, 9};
    const tAlakzat cube = Cube();
    const std::string bytes = EncodeProject(std::span(&cube, 1), 0, scene, ProjectState{}.FajlVerzio);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes.data(), static_cast<qint64>(bytes.size())), static_cast<qint64>(bytes.size()));
    file.close();
    ASSERT_TRUE(program_.Start({path})) << "the program shows its main window";
    // The first frame puts the project's camera back, the second draws
    // through it.
    ASSERT_TRUE(program_.WaitForState([this](const QJsonObject& state) {
      return program_.Solids() == QStringList{"Cube"} && state["frames"].toInt() >= 2;
    })) << "the cube is opened from the command line";
    view_ = ProgramDriver::RectOf(program_.Control("GLViewer"));
    ASSERT_FALSE(view_.isEmpty());
  }

  // The view on the screen once it has held still for a moment: the state
  // last read is drawn, what is left is the screen catching up.
  QImage SteadyView() {
    QImage last = ProgramDriver::Screen().copy(view_);
    for (int tries = 0; tries < 50; ++tries) {
      QTest::qWait(100);
      QImage now = ProgramDriver::Screen().copy(view_);
      if (now == last) return now;
      last = std::move(now);
    }
    return last;
  }

  bool Shows(const QString& control, const QString& text) {
    return program_.WaitForState([&](const QJsonObject&) { return program_.Control(control)["text"] == text; });
  }

  bool Enabled(const QString& control) { return program_.Control(control)["enabled"].toBool(); }

  // Clicks an edit, replaces its text with `text`.
  bool Enter(const QString& edit, const QString& text) {
    return program_.Click(edit) && program_.Keys({"ctrl+a"}) && program_.Type(text);
  }

  ProgramDriver program_;
  QRect view_;
};

TEST_F(Animation, AddedTurnPlaysPausesStepsAndStopsBackToTheRestingPicture) {
  // Animation > Edit Animations; Enter on the grid's last row adds a step.
  ASSERT_TRUE(program_.Focus());
  ASSERT_TRUE(program_.Keys({"alt+a"}));
  ASSERT_TRUE(program_.WaitForState([this](const QJsonObject&) {
    return program_.Control("mi_AnimacioBeallitas")["visible"].toBool();
  })) << "the Animation menu drops down";
  ASSERT_TRUE(program_.Click("mi_AnimacioBeallitas"));
  ASSERT_TRUE(program_.WaitForWindow("f_Animacio")) << "the Animations dialog opens";
  ASSERT_TRUE(program_.WaitForState([](const QJsonObject& state) { return state["focus"] == "sg_Animaciok"; }))
      << "the grid takes the keyboard";
  ASSERT_TRUE(program_.Keys({"Return"}));
  ASSERT_TRUE(program_.WaitForState([this](const QJsonObject&) { return Enabled("cb_Transzformacio"); }))
      << "Enter on the new row starts an add";
  ASSERT_TRUE(program_.Keys({"Down", "Down", "Down", "Down"}));
  ASSERT_TRUE(Shows("cb_Transzformacio", "Rotate around Y Axis"));
  ASSERT_TRUE(Enter("se_KezdoErtek", "0"));
  ASSERT_TRUE(Enter("se_VegErtek", "90"));
  ASSERT_TRUE(Enter("se_LepesKoz", "15"));
  ASSERT_TRUE(program_.Click("b_MozgasRogzites"));
  ASSERT_TRUE(program_.WaitForState([this](const QJsonObject&) { return !Enabled("b_MozgasRogzites"); }))
      << "the step is stored";
  // Half a second a tick, so a pause is taken at a known tick.
  ASSERT_TRUE(Enter("se_LepesIntervall", "500"));
  ASSERT_TRUE(program_.Click("b_Bezaras"));
  ASSERT_TRUE(program_.WaitForWindow("f_Main")) << "OK closes the dialog";
  QFile settings(program_.SettingsPath());
  ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
  EXPECT_TRUE(settings.readAll().contains("Options\\Racsok\\Animaciok]")) << "the dialog's widths are saved";

  // The picture at rest, and the camera measured on it.
  const QImage resting = SteadyView();
  resting.save("vexor3d-animation-resting.png");
  const auto restingCorners = FindCorners(resting, resting.rect());
  std::vector<Vec3> world;
  std::vector<QPointF> screen;
  for (std::size_t i = 0; i < kCorners.size(); ++i)
    if (restingCorners[i]) {
      world.push_back(kCorners[i]);
      screen.push_back(*restingCorners[i]);
    }
  ASSERT_EQ(world.size(), kCorners.size()) << "every corner shows at rest";
  const std::optional<Projection> camera = FitProjection(world, screen);
  ASSERT_TRUE(camera);
  for (std::size_t k = 0; k < world.size(); ++k)
    ASSERT_LT(Distance(Project(*camera, world[k]), screen[k]), 1.5) << "the camera measured fits corner " << k;

  // Ctrl+A plays: the picture changes.
  ASSERT_TRUE(program_.Focus());
  ASSERT_TRUE(program_.Keys({"ctrl+a"}));
  ASSERT_TRUE(Shows("mi_AnimacioStart", "Pause Animation")) << "Ctrl+A plays";
  QImage moving;
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        moving = ProgramDriver::Screen().copy(view_);
        return moving != resting;
      },
      kScreenWaitMs))
      << "a later screenshot differs from the resting one";
  moving.save("vexor3d-animation-playing.png");

  // Ctrl+A pauses; Step Forward becomes usable.
  ASSERT_TRUE(program_.Keys({"ctrl+a"}));
  ASSERT_TRUE(Shows("mi_AnimacioStart", "Play Animation")) << "Ctrl+A pauses";
  EXPECT_TRUE(Enabled("tb_Next"));
  EXPECT_TRUE(Enabled("tb_Stop"));
  const QImage paused = SteadyView();

  // The run followed on a copy of the project: the tick it paused at is
  // the one whose corners show, among the first ticks (each a new angle).
  ProjectState copy;
  copy.Alakzatok = {Cube()};
  copy.Alakzatok[0].AnimLepesek = {UsersStep()};
  copy.Alakzatok[0].AnimAllapotok.resize(1);
  copy.AlakzatSzam = 1;
  PrepareAnimation(copy);
  FakeHost host;
  const auto pausedCorners = FindCorners(paused, paused.rect());
  const auto error = [&](const ProjectState& s, const std::array<std::optional<QPointF>, 8>& shown) {
    const AnimMatrix m = AnimationModelMatrix(s, 0);
    double worst = 0;
    int compared = 0;
    for (std::size_t i = 0; i < kCorners.size(); ++i)
      if (shown[i]) {
        worst = std::max(worst, Distance(Project(*camera, Moved(m, kCorners[i])), *shown[i]));
        ++compared;
      }
    return compared >= 4 ? worst : 1e9;
  };
  int tick = 0;
  while (tick < 6 && error(copy, pausedCorners) > 2.0) {
    AnimacioLeptetes(copy, host, StepForward);
    ++tick;
  }
  ASSERT_LE(error(copy, pausedCorners), 2.0) << "the paused picture is one of the run's first ticks";
  ASSERT_GE(tick, 1);

  // Step Forward: every corner shown moves to where the next tick's
  // matrix and the camera put it.
  ASSERT_TRUE(program_.Click("tb_Next"));
  AnimacioLeptetes(copy, host, StepForward);
  QImage stepped;
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        stepped = ProgramDriver::Screen().copy(view_);
        return stepped != paused;
      },
      kScreenWaitMs))
      << "Step Forward moves the cube";
  stepped = SteadyView();
  stepped.save("vexor3d-animation-stepped.png");
  const auto steppedCorners = FindCorners(stepped, stepped.rect());
  EXPECT_LE(error(copy, steppedCorners), 2.0) << "the corners stand where the next tick puts them";
  // The probed corner: the top front right one, in sight all along.
  ASSERT_TRUE(pausedCorners[6] && steppedCorners[6]);
  const QPointF expected = Project(*camera, Moved(AnimationModelMatrix(copy, 0), kCorners[6]));
  EXPECT_LE(Distance(*steppedCorners[6], expected), 2.0);
  EXPECT_GE(Distance(*steppedCorners[6], *pausedCorners[6]), 5.0) << "it moved by a visible step";

  // Stop: the resting picture, pixel for pixel.
  ASSERT_TRUE(program_.Keys({"ctrl+alt+a"}));
  ASSERT_TRUE(program_.WaitForState([this](const QJsonObject&) { return !Enabled("tb_Stop"); })) << "stopped";
  EXPECT_FALSE(Enabled("tb_Next"));
  const QImage stopped = SteadyView();
  stopped.save("vexor3d-animation-stopped.png");
  EXPECT_EQ(stopped, resting);
}

}  // namespace

// A unit cube built as a new user builds it in the solid the program starts
// with: its eight vertices typed into the vertex editors, its six faces
// ticked in the Faces page's vertex list, kept by File > Save Solid. The
// file equals, byte for byte, the one the editing core writes for the same
// cube.
#include <QFile>
#include <QJsonArray>
#include <QTest>

#include <array>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "files/project/SolidFiles.h"
#include "fixtures/FakeHost.h"
#include "model/ProjectLifecycle.h"
#include "tests/e2e/EditorSteps.h"
#include "tests/e2e/UserSteps.h"

namespace {

const std::vector<std::array<int, 3>> kCorners = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0},
                                                  {0, 0, 1}, {1, 0, 1}, {0, 1, 1}, {1, 1, 1}};
const std::vector<std::vector<std::int32_t>> kFaces = {{1, 3, 4, 2}, {5, 6, 8, 7}, {1, 2, 6, 5},
                                                       {3, 7, 8, 4}, {1, 5, 7, 3}, {2, 4, 8, 6}};

// The same cube through the core's own add routines, written by the core:
// the solid of `saved` (its name and settings) emptied of its elements,
// which the core adds again.
QByteArray CoreBuiltCube(const std::string& saved, const std::string& path) {
  ProjectState state;
  FakeHost host;
  host.Project = &state;
  UjAlakzatFelvetel(state, host, "");
  AlakzatFajlBetoltes(state, host, saved);
  tAlakzat& solid = state.Current();
  if (solid.Csucsok.size() != 8) return {};
  solid.Csucsok.clear();
  solid.Elek.clear();
  solid.Lapok.clear();
  if (!EnterSolidThroughEditors(state, host, kCorners, kFaces)) return {};
  AlakzatFajlMentes(state, path);
  QFile file(QString::fromStdString(path));
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// One program for the suite, the cube typed into it once: the tests leave
// it as they found it (a save, a modify ended by Esc).
class CubeByHand : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    program_ = new ProgramDriver;
    built_ = BuildCube();
  }
  static void TearDownTestSuite() {
    delete program_;
    program_ = nullptr;
  }
  void SetUp() override { ASSERT_TRUE(built_) << "the cube typed by hand"; }

  static bool Shows(const QString& control) {
    return program_->WaitForState([&](const QJsonObject&) { return program_->Control(control)["visible"].toBool(); });
  }
  // A wait that failed leaves what the screen showed.
  static bool Seen(bool found) {
    if (!found) {
      ProgramDriver::Screen().save("cube-by-hand-failure.png");
      ADD_FAILURE() << "the screen is in cube-by-hand-failure.png; window "
                    << program_->State()["window"].toString().toStdString();
    }
    return found;
  }
  // The page brought to the front by its tab: its table takes the focus on
  // the new row. The keyboard is the main window's again: a test before may
  // have left it with a dialog that closed.
  static bool ShowPage(const QString& page) {
    return Shows(page + ".tab") && program_->Focus() && program_->Click(page + ".tab");
  }

  // The cube typed and ticked into the solid the program starts with; true
  // when every step was taken.
  static bool BuildCube() {
    // Tall enough for the eight vertices of the check-lists.
    if (!program_->Start() || !program_->Resize(1200, 980) || !program_->Focus()) return false;
    // The program starts with a solid to build in.
    const auto startSolid = [](const QJsonObject&) { return program_->Solids() == QStringList{"Solid #1."}; };
    if (!Seen(program_->WaitForState(startSolid))) return false;
    TypeSolid(*program_, kCorners, kFaces);
    return !HasFailure();
  }

  static ProgramDriver* program_;
  static bool built_;
};

ProgramDriver* CubeByHand::program_ = nullptr;
bool CubeByHand::built_ = false;

TEST_F(CubeByHand, EightVerticesAndSixFacesByKeysAndClicksSaveAsTheCoreWritesThem) {
  const QString saved = program_->Path("cube.vxa");
  ASSERT_TRUE(ChooseMenuItem(*program_, "alt+f", "mi_AlakzatMentes"));
  // The name typed over the proposed one.
  ASSERT_TRUE(Seen(SaveByFileDialog(*program_, "Save Solid", saved, saved)));

  QFile file(saved);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray byHand = file.readAll();
  const QByteArray byCore = CoreBuiltCube(saved.toStdString(), program_->Path("core-cube.vxa").toStdString());
  ASSERT_FALSE(byCore.isEmpty());
  EXPECT_EQ(byHand.size(), byCore.size());
  EXPECT_TRUE(byHand == byCore) << "the saved cube differs from the core's";
}

// The face colour as the lit scene shows it: red well above the rest.
bool FaceRed(QRgb p) { return qRed(p) >= 96 && qGreen(p) < 64 && qBlue(p) < 64; }
bool Background(QRgb p) { return (p & 0xFFFFFF) == 0; }

// The pixels of the view that show the faces.
std::vector<QPoint> FacePixels(const QImage& screen, const QRect& view) {
  std::vector<QPoint> pixels;
  for (int y = view.top(); y <= view.bottom(); ++y)
    for (int x = view.left(); x <= view.right(); ++x)
      if (FaceRed(screen.pixel(x, y))) pixels.push_back({x, y});
  return pixels;
}

TEST_F(CubeByHand, TheFacesShowInTheirColourOnBlackAndAVertexBeingModifiedOutlinesItsFaces) {
  const QRect view = ProgramDriver::RectOf(program_->Control("GLViewer"));
  ASSERT_FALSE(view.isEmpty());
  QImage shown;
  std::vector<QPoint> faces;
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        shown = ProgramDriver::Screen();
        faces = FacePixels(shown, view);
        return faces.size() > 1000;
      },
      kScreenWaitMs))
      << "the cube's faces in their red";
  shown.save("cube-by-hand-faces.png");
  EXPECT_TRUE(Background(shown.pixel(view.topLeft() + QPoint(4, 4))));
  EXPECT_TRUE(Background(shown.pixel(view.topRight() + QPoint(-4, 4))));

  // Vertex 2 at (1, 0, 0) modified: its three faces become outlines, and
  // where the line of sight crosses two of them the background shows.
  ASSERT_TRUE(ShowPage("ts_Csucsok"));
  for (int row = 8; row > 1; --row) ASSERT_TRUE(program_->Keys({"Up"}));
  ASSERT_TRUE(program_->Keys({"Return"}));
  ASSERT_TRUE(Seen(program_->WaitForState(
      [&](const QJsonObject&) { return program_->Control("fe_UjCsucsX")["enabled"].toBool(); })));
  EXPECT_TRUE(program_->Control("fe_UjCsucsX")["text"].toString().startsWith("1"));
  QImage modified;
  std::vector<QPoint> opened;
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        modified = ProgramDriver::Screen();
        opened.clear();
        for (const QPoint& p : faces)
          if (Background(modified.pixel(p))) opened.push_back(p);
        return opened.size() > 100;
      },
      kScreenWaitMs))
      << "the faces of vertex 2 are drawn as outlines";
  modified.save("cube-by-hand-outlines.png");
  // Inside the opened region, nearest its middle and clear of the lines
  // now drawn through it (the outlines, the X axis behind), a square that
  // showed the faces' red shows the background.
  long long sx = 0, sy = 0;
  for (const QPoint& p : opened) {
    sx += p.x();
    sy += p.y();
  }
  const QPoint middle(static_cast<int>(sx / static_cast<long long>(opened.size())),
                      static_cast<int>(sy / static_cast<long long>(opened.size())));
  const auto square = [](const QImage& image, QPoint centre, bool (*test)(QRgb)) {
    for (int dy = -3; dy <= 3; ++dy)
      for (int dx = -3; dx <= 3; ++dx)
        if (!test(image.pixel(centre + QPoint(dx, dy)))) return false;
    return true;
  };
  std::optional<QPoint> probe;
  for (const QPoint& p : opened) {
    if (!square(modified, p, Background) || !square(shown, p, FaceRed)) continue;
    if (!probe || (p - middle).manhattanLength() < (*probe - middle).manhattanLength()) probe = p;
  }
  ASSERT_TRUE(probe.has_value()) << "a face's inside opened to the background";

  // Esc ends the modify: the faces are filled again.
  ASSERT_TRUE(program_->Keys({"Escape"}));
  EXPECT_TRUE(QTest::qWaitFor([&] { return square(ProgramDriver::Screen(), *probe, FaceRed); }, kScreenWaitMs));
}

}  // namespace

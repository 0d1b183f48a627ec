// Labels as a user sees them: a cube's face numbers drawn with the Options
// dialog's label font, larger with a larger size, and a character above 127
// (Windows-1250 byte 0xF5, "ő") drawn from its own glyph.
#include <QFile>
#include <QJsonObject>

#include <gtest/gtest.h>

#include "fixtures/driver/ProgramDriver.h"
#include "tests/e2e/TestProjects.h"
#include "tests/e2e/UserSteps.h"

namespace {

constexpr QRgb kWhite = 0xFFFFFF;

// A face showing its label in white on black, labelled `label`.
tAlakzat Labelled(tAlakzat a, const std::string& name, const std::string& label) {
  a = e2e::Shown(std::move(a), name);
  a.LapokMutat = a.LapCimkeMutat = 1;
  for (tLap& face : a.Lapok) face.Szin = 0;
  if (!label.empty()) {
    a.LapCimkek = {label};
    a.Lapok[0].Cimke = 1;
  }
  return a;
}

// The white label pixels of the view once the project is drawn, with the
// label font at `size` pixels.
int WhitePixels(const std::vector<tAlakzat>& solids, int size, QRect* viewOut = nullptr, QImage* screenOut = nullptr) {
  ProgramDriver program;
  QFile settings(program.SettingsPath());
  if (!settings.open(QIODevice::ReadOnly)) return -1;
  QByteArray text = settings.readAll();
  settings.close();
  const QByteArray hex = QByteArray::number(size, 16).rightJustified(8, '0');
  text.replace("\"SzamMeret\"=dword:00000010", "\"SzamMeret\"=dword:" + hex);
  if (!settings.open(QIODevice::WriteOnly | QIODevice::Truncate) || settings.write(text) != text.size()) return -1;
  settings.close();
  e2e::WriteProject(program.Path("labels.vxr"), solids, {0, 0, 12}, false);
  if (!program.Start({program.Path("labels.vxr")})) return -1;
  const int count = static_cast<int>(solids.size());
  // The first frame puts the project's camera back, the second draws
  // through it.
  if (!program.WaitForState([&](const QJsonObject& state) {
        return program.Solids().size() == count && state["frames"].toInt() >= 2;
      }))
    return -1;
  const QRect view = ProgramDriver::RectOf(program.Control("GLViewer"));
  const QImage screen = ScreenWhen([&](const QImage& s) { return e2e::Count(s, view, e2e::Exactly(kWhite)) > 0; });
  if (viewOut) *viewOut = view;
  if (screenOut) *screenOut = screen;
  return e2e::Count(screen, view, e2e::Exactly(kWhite));
}

TEST(LabelFont, ACubesLabelsGrowWithTheFontSize) {
  const std::vector<tAlakzat> cube{Labelled(fixtures::Cube(), "Cube", "")};
  const int small = WhitePixels(cube, 16);
  const int large = WhitePixels(cube, 32);
  EXPECT_GT(small, 20) << "the face numbers are drawn";
  EXPECT_GT(large, small * 2) << small << " -> " << large;
}

TEST(LabelFont, TheByteF5IsDrawnFromItsOwnGlyph) {
  const auto square = [](float left, const std::string& label) {
    return Labelled(fixtures::Polygon({{left, -1, 0}, {left + 2, -1, 0}, {left + 2, 1, 0}, {left, 1, 0}}),
                    "Square", label);
  };
  QRect view;
  QImage screen;
  ASSERT_GT(WhitePixels({square(-3, "o"), square(1, "\xC5\x91")}, 32, &view, &screen), 0);
  screen.save("vexor3d-labels.png");
  const QRect left(view.topLeft(), QSize(view.width() / 2, view.height()));
  const QRect right(QPoint(view.center().x(), view.top()), view.bottomRight());
  const int plain = e2e::Count(screen, left, e2e::Exactly(kWhite));
  const int accented = e2e::Count(screen, right, e2e::Exactly(kWhite));
  EXPECT_GT(plain, 10);
  EXPECT_GT(accented, plain + 4) << "the double acute above the o: " << plain << " vs " << accented;
}

}  // namespace

#pragma once
#include <QImage>
#include <QRect>
#include <QString>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "files/project/ProjectFiles.h"
#include "fixtures/UserProject.h"
#include "fixtures/model/GeometryFixtures.h"
#include "model/geometry/FaceAnalysis.h"
#include "model/geometry/Normals.h"

// Projects the end-to-end tests open, written by the program's own project
// writer as a user's file holds them: unlit solids drawn in plain colours
// (the new project's lights switched off), seen by the orbit camera from
// `camera` towards the origin.
namespace e2e {

// A solid showing only what the test turns on.
inline tAlakzat Shown(tAlakzat a, const std::string& name) {
  a.Nev = name;
  a.Lathato = 1;
  a.CsucsokMutat = a.ElekMutat = a.LapokMutat = 0;
  a.CsucsMeretAlak = 9;
  a.ElVastagsagAlak = 1;
  return a;
}

// A square in the plane z = 0, counter-clockwise seen from +Z unless
// `awayFromPlusZ`, with its faces shown in `colour`.
inline tAlakzat Square(float left, float bottom, float size, bool awayFromPlusZ, TColor colour,
                       const std::string& name) {
  const float r = left + size, t = bottom + size;
  std::vector<fixtures::P> corners{{left, bottom, 0}, {r, bottom, 0}, {r, t, 0}, {left, t, 0}};
  if (awayFromPlusZ) corners = {corners[0], corners[3], corners[2], corners[1]};
  tAlakzat a = Shown(fixtures::Polygon(corners), name);
  a.LapokMutat = 1;
  a.Lapok[0].Szin = colour;
  return a;
}

inline void WriteProject(const QString& path, std::vector<tAlakzat> solids, const std::array<float, 3>& camera,
                         bool axes, int current = 0) {
  UserProject project;
  for (tAlakzat& solid : solids) project.Add(std::move(solid));
  ProjectState& state = project.State;
  FakeHost& host = project.Host;
  state.AktAlakzat = current;
  state.KoordTengelyMutat = axes;
  state.Feny1.Be = state.Feny2.Be = 0;
  host.NamedCameras["GLC_Koruljar"] = camera;
  host.NamedCameras["GLC_Szabad"] = camera;
  if (state.AlakzatSzam > 0) LapokElemzese(state, host, 0, state.AlakzatSzam - 1);
  for (int i = 0; i < state.AlakzatSzam; ++i) NormalisokSzamitasa(state, i);
  ProjectMentes(state, host, path.toStdString());
}

// The pixels of `rect` in `image` for which `take` holds.
inline int Count(const QImage& image, const QRect& rect, const std::function<bool(QRgb)>& take) {
  int n = 0;
  const QRect inside = rect & image.rect();
  for (int y = inside.top(); y <= inside.bottom(); ++y)
    for (int x = inside.left(); x <= inside.right(); ++x) n += take(image.pixel(x, y));
  return n;
}

inline std::function<bool(QRgb)> Exactly(QRgb colour) {
  return [colour](QRgb p) { return (p & 0xFFFFFF) == (colour & 0xFFFFFF); };
}

inline bool Lit(QRgb p) { return (p & 0xFFFFFF) != 0; }

}  // namespace e2e

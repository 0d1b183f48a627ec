#include "constructions/core/revolution/SolidOfRevolution.h"

#include <cmath>
#include <numbers>
#include <stdexcept>

#include "constructions/core/ConstructedVertex.h"
#include "constructions/core/FaceSigns.h"
#include "constructions/core/Refusal.h"
#include "model/CheckedAccess.h"
#include "model/ProjectLifecycle.h"
#include "model/geometry/Normals.h"
#include "model/tables/TableFilling.h"
#include "platform/core/CoordinateBound.h"

namespace {

constexpr const char* kSolidName = "Rotational Solid";
constexpr const char* kParameterError = "Error in the Parameters";

// The dialog's spin edits hold the counts within their ranges.
void CheckCounts(int n, int m) {
  if (n < 3 || n > 150 || m < 2 || m > 150) throw std::invalid_argument("Polygon or segment count out of range");
}

class RevolutionBuilder {
 public:
  RevolutionBuilder(tAlakzat& a, const RevolutionOptions& options) : a_(a), options_(options) {}

  void AddVertex(long double x, long double y, long double z) {
    a_.Csucsok.push_back(ConstructedVertex(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z),
                                           a_.AlapCsucsSzin));
  }
  void AddEdge(int v1, int v2) {
    if (!options_.AddEdges) return;
    tEl edge;
    edge.Csucs1 = v1;
    edge.Csucs2 = v2;
    edge.Szin = a_.AlapElSzin;
    a_.Elek.push_back(edge);
  }
  void AddFace(std::vector<std::int32_t> vertices) {
    if (!options_.AddFaces) return;
    tLap face;
    face.Csucsok = std::move(vertices);
    face.Szin = a_.AlapLapSzin;
    face.Konvex = 1;
    a_.Lapok.push_back(std::move(face));
  }

 private:
  tAlakzat& a_;
  const RevolutionOptions& options_;
};

double Radian(double degrees) { return degrees * std::numbers::pi / 180; }

}  // namespace

void BuildSolidOfRevolution(tAlakzat& a, int n, int m, double radius, const RevolutionOptions& options) {
  CheckCounts(n, m);
  if (!WithinCoordinateBound(radius)) throw std::invalid_argument("Radius out of range");
  a.CsucsMeretAlak = options.VertexSize;
  a.ElVastagsagAlak = options.EdgeWidth;
  a.CsucsCimkeMutat = 0;
  a.AlapCsucsSzin = options.VertexColor;
  a.AlapElSzin = options.EdgeColor;
  a.AlapLapSzin = options.FaceColor;
  a.AlapFolia = 0;
  a.SimaArnyalas = 0;

  RevolutionBuilder e(a, options);
  const int h = n / 2;
  const int odd = n % 2;
  const int p = h + odd - 1;
  const int m1 = m - 1;
  const bool closedCircle = m >= 3;  // closing faces and full rings need at least three segments

  // The profile: vertex 0 turned by k * a in the XY plane.
  e.AddVertex(0, static_cast<float>(radius), 0);
  const long double x0 = a.Csucsok[0].X, y0 = a.Csucsok[0].Y;
  const double angle = Radian(360.0 / n);
  for (int k = 1; k <= h; ++k) {
    const long double c = std::cos(static_cast<long double>(k * angle));
    const long double s = std::sin(static_cast<long double>(k * angle));
    e.AddVertex(c * x0 - s * y0, s * x0 + c * y0, 0);
    e.AddEdge(k, k + 1);
  }

  // Copies of the profile about the Y axis, each ring closed. With fewer than
  // three segments only the lowest side of an odd polygon gets its edge.
  // Every copied profile vertex is copied, even one that a tiny radius puts
  // on the axis: skipping it would leave the formulas pointing at vertices
  // that were never made.
  for (int j = 1; j <= p; ++j) {
    const long double x = a.Csucsok[static_cast<std::size_t>(j)].X;
    const long double y = a.Csucsok[static_cast<std::size_t>(j)].Y;
    const long double z = a.Csucsok[static_cast<std::size_t>(j)].Z;
    const auto copy = [&](int s) { return (j - 1) * m1 + h + s + 1; };
    const bool ringEdge = closedCircle || (odd == 1 && j == p);
    for (int s = 1; s <= m1; ++s) {
      const double beta = Radian(s * 360.0 / m);
      const long double c = std::cos(static_cast<long double>(beta));
      const long double sn = std::sin(static_cast<long double>(beta));
      e.AddVertex(c * x + sn * z, y, c * z - sn * x);
      if (!ringEdge) continue;
      if (s == 1) e.AddEdge(j + 1, copy(1));
      if (s > 1 && s < m1) e.AddEdge(copy(s - 1), copy(s));
      if (s == m1 && m1 > 1) {
        e.AddEdge(copy(m1), j + 1);
        e.AddEdge(copy(m1 - 1), copy(m1));
      }
    }
  }

  // Top cap around vertex 1.
  const auto t = [&](int s) { return h + 1 + s; };
  for (int s = 1; s <= m1; ++s) {
    e.AddEdge(1, t(s));
    e.AddFace({s == 1 ? 2 : t(s - 1), t(s), 1});
  }
  if (closedCircle) e.AddFace({h + m, 2, 1});

  if (odd == 0) {
    // Bottom cap around the pole H + 1 and the ring of profile vertex H - 1.
    const auto u = [&](int s) { return (h - 2) * m1 + h + 1 + s; };
    for (int s = 1; s <= m1; ++s) {
      e.AddEdge(h + 1, u(s));
      e.AddFace({s == 1 ? h : u(s - 1), h + 1, u(s)});
    }
    if (closedCircle) e.AddFace({u(m1), h + 1, h});
  } else if (closedCircle) {
    // Bottom M-gon: the ring of the last profile vertex.
    std::vector<std::int32_t> base{h + 1};
    for (int s = m1; s >= 1; --s) base.push_back((h - 1) * m1 + h + 1 + s);
    e.AddFace(std::move(base));
  }

  // Bands between profile vertices t and t + 1.
  for (int band = 1; band <= h - 2 + odd; ++band) {
    const auto pp = [&](int s) { return (band - 1) * m1 + h + 1 + s; };
    const auto q = [&](int s) { return band * m1 + h + 1 + s; };
    for (int s = 1; s <= m1; ++s) {
      e.AddEdge(pp(s), q(s));
      e.AddFace({s == 1 ? band + 1 : pp(s - 1), s == 1 ? band + 2 : q(s - 1), q(s), pp(s)});
    }
    if (closedCircle) e.AddFace({pp(m1), q(m1), band + 2, band + 1});
  }
}

void ForgastestGeneralas(ProjectState& state, Host& host, int n, int m, double radius,
                         const RevolutionOptions& options) {
  CheckCounts(n, m);
  if (!(radius > 0)) Refuse(host, "The Radius must be Greater than 0!", kParameterError);
  if (radius > kMaxCoordinate) Refuse(host, "The Radius is too Large!", kParameterError);
  host.SetBusyCursor(true);
  const bool emptyCurrent = HasCurrentSolid(state) && state.Current().Csucsok.empty();
  if (emptyCurrent) state.Current().Nev = kSolidName;
  else UjAlakzatFelvetel(state, host, kSolidName);

  BuildSolidOfRevolution(state.Current(), n, m, radius, options);
  ComputeFaceSigns(state, state.AktAlakzat);
  NormalisokSzamitasa(state, state.AktAlakzat);

  LoadProjectViews(state, host);
  host.MenukEngedelyezese();
  Modositas(state, host);
  host.SzerkesztoMezokTorlese();
  host.SetBusyCursor(false);
  host.Repaint();
}

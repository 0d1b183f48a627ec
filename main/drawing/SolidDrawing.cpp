#include <string>

#include "constructions/core/animation/AnimationMatrix.h"
#include "main/drawing/SceneColors.h"
#include "main/drawing/SceneFrame.h"

bool FoliaRejtett(const tAlakzat& a, std::uint8_t folia) {
  return folia != 0 && folia <= a.Foliak.size() && a.Foliak[folia - 1u].Lathato != 1;
}

namespace {

// Element numbers inside records are 1-based.
const tCsucs* Vertex(const tAlakzat& a, std::int32_t number) {
  if (number < 1 || number > static_cast<std::int32_t>(a.Csucsok.size())) return nullptr;
  return &a.Csucsok[static_cast<std::size_t>(number - 1)];
}

}  // namespace

bool SceneDrawing::Frame::SolidShown(int i) const {
  if (!in_.CsakAktivLathato) return state_.Alakzatok[static_cast<std::size_t>(i)].Lathato == 1;
  if (!state_.DualisNyitva) return i == state_.AktAlakzat;
  // The dual's source, and the dual itself while it is shown (last solid).
  return i == in_.DualisForras || (state_.AlakzatSzam != in_.DualisEredetiSzam && i == state_.AlakzatSzam - 1);
}

SceneDrawing::Frame::Point SceneDrawing::Frame::Coordinates(const tCsucs& c) const {
  Point p{c.X, c.Y, c.Z};
  if (!konstansKovetes_) return p;
  const std::uint8_t indexes[3] = {c.KonstansX, c.KonstansY, c.KonstansZ};
  const char signs[3] = {c.ElojelX, c.ElojelY, c.ElojelZ};
  for (std::size_t k = 0; k < 3; ++k)
    if (indexes[k] < state_.KonstansBetuk.size() && state_.KonstansBetuk[indexes[k]] == in_.KonstansBetu[0])
      p[k] = signs[k] == '+' ? in_.KonstansErtek : -in_.KonstansErtek;
  return p;
}

SceneDrawing::Frame::Point SceneDrawing::Frame::Corner(int i, const tAlakzat& a, int number) const {
  if (i == state_.AktAlakzat && number == state_.SzerkCsucs)
    return {state_.UjCsucs.X, state_.UjCsucs.Y, state_.UjCsucs.Z};
  return Coordinates(a.Csucsok[static_cast<std::size_t>(number - 1)]);
}

void SceneDrawing::Frame::NumberLabel(const Point& anchor, const std::vector<std::string>& labels, std::int32_t cimke,
                                      int index) {
  if (cimke < 1) {
    Label(anchor, std::to_string(index + 1));
  } else if (cimke <= static_cast<std::int32_t>(labels.size())) {
    Label(anchor, labels[static_cast<std::size_t>(cimke - 1)]);
  }
  // A label number past the list names no label: nothing is drawn.
}

void SceneDrawing::Frame::Solid(int i) {
  const tAlakzat& a = state_.Alakzatok[static_cast<std::size_t>(i)];
  if (state_.AnimElokeszitve) {
    gl_.PushMatrix();
    gl_.MultMatrixd(AnimacioModellMatrix(state_, i).data());
  }
  if (in_.CsucsSimitas || in_.ElSimitas) {
    states_.EnableCached(TGLState::stAlphaTest);
    states_.EnableCached(TGLState::stBlend);
  }
  ModelColor(a.AlapCsucsSzin);
  const bool shown = SolidShown(i);
  if (shown && a.CsucsokMutat) Vertices(i, a);
  if (shown && a.ElekMutat) Edges(i, a);
  if (in_.CsucsSimitas || in_.ElSimitas) {
    states_.DisableCached(TGLState::stAlphaTest);
    states_.DisableCached(TGLState::stBlend);
  }
  Lighting(AnyLight());
  if (state_.Feny1.Be) gl_.Enable(GL_LIGHT0);
  if (state_.Feny2.Be) gl_.Enable(GL_LIGHT1);
  if (shown && a.LapokMutat) Faces(i, a);
  Lighting(false);
  if (state_.AnimElokeszitve) gl_.PopMatrix();
}

void SceneDrawing::Frame::Vertices(int i, const tAlakzat& a) {
  const bool labels = a.CsucsCimkeMutat && !state_.KonstansSzerkesztes;
  const bool akt = i == state_.AktAlakzat;
  const Point alapSzin = ::ModelColor(a.AlapCsucsSzin);
  bool sized = false;
  for (std::size_t j = 0; j < a.Csucsok.size(); ++j) {
    const tCsucs& c = a.Csucsok[j];
    if ((akt && static_cast<std::int32_t>(j) + 1 == state_.SzerkCsucs) || FoliaRejtett(a, c.Folia)) continue;
    // Set with the first point drawn: a solid that draws none leaves the
    // size in force, as the guide point may rely on.
    if (!sized) {
      PointSize(a.CsucsMeretAlak);
      sized = true;
    }
    batch_.Begin(GL_POINTS);
    batch_.Add(Coordinates(c), a.SzinesCsucsok ? ::ModelColor(c.Szin) : alapSzin);
    if (labels) {
      ModelColor(in_.UseCsucsSzin ? (a.SzinesCsucsok ? c.Szin : in_.AlakCsucsSzin) : in_.CsucsSzamSzin);
      NumberLabel({c.X, c.Y, c.Z}, a.CsucsCimkek, c.Cimke, static_cast<int>(j));
    }
  }
  batch_.Flush();
}

void SceneDrawing::Frame::Edges(int i, const tAlakzat& a) {
  const bool labels = a.ElCimkeMutat && !state_.KonstansSzerkesztes;
  const bool akt = i == state_.AktAlakzat;
  LineWidth(a.ElVastagsagAlak);
  for (std::size_t j = 0; j < a.Elek.size(); ++j) {
    const tEl& el = a.Elek[j];
    if ((akt && static_cast<std::int32_t>(j) + 1 == state_.SzerkEl) || FoliaRejtett(a, el.Folia)) continue;
    const tCsucs* v1 = Vertex(a, el.Csucs1);
    const tCsucs* v2 = Vertex(a, el.Csucs2);
    if (!v1 || !v2) continue;
    batch_.Begin(GL_LINES);
    const Point szin = ::ModelColor(a.SzinesElek ? v1->Szin : el.Szin);
    batch_.Add(Corner(i, a, el.Csucs1), szin);
    batch_.Add(Corner(i, a, el.Csucs2), a.SzinesElek ? ::ModelColor(v2->Szin) : szin);
    if (labels) {
      ModelColor(in_.UseElSzin ? el.Szin : in_.ElSzamSzin);
      NumberLabel({(v1->X + v2->X) / 2, (v1->Y + v2->Y) / 2, (v1->Z + v2->Z) / 2}, a.ElCimkek, el.Cimke,
                  static_cast<int>(j));
    }
  }
  batch_.Flush();
}

void SceneDrawing::Frame::Faces(int i, const tAlakzat& a) {
  const bool akt = i == state_.AktAlakzat;
  for (std::size_t j = 0; j < a.Lapok.size(); ++j) {
    const tLap& lap = a.Lapok[j];
    if ((akt && static_cast<std::int32_t>(j) + 1 == state_.SzerkLap) || FoliaRejtett(a, lap.Folia)) continue;
    Face(i, a, lap);
    if (a.LapCimkeMutat && !state_.KonstansSzerkesztes && !lap.Csucsok.empty()) {
      Lighting(false);
      ModelColor(in_.UseLapSzin ? lap.Szin : in_.LapSzamSzin);
      double sum[3] = {0, 0, 0};
      int n = 0;
      for (std::int32_t number : lap.Csucsok)
        if (const tCsucs* c = Vertex(a, number)) {
          sum[0] += c->X, sum[1] += c->Y, sum[2] += c->Z;
          ++n;
        }
      if (n > 0)
        NumberLabel({static_cast<float>(sum[0] / n), static_cast<float>(sum[1] / n), static_cast<float>(sum[2] / n)},
                    a.LapCimkek, lap.Cimke, static_cast<int>(j));
      Lighting(AnyLight());
    }
  }
  batch_.Flush();
}

void SceneDrawing::Frame::Face(int i, const tAlakzat& a, const tLap& lap) {
  const Point lapSzin = ::ModelColor(lap.Szin);
  // Adds the corner of a vertex number with the given normal (the vertex's
  // own under smooth shading); false for a number that names no vertex.
  const auto corner = [&](std::int32_t number, const Point& normal) {
    const tCsucs* c = Vertex(a, number);
    if (!c) return false;
    batch_.Add(Corner(i, a, number), a.SzinesLapok ? ::ModelColor(c->Szin) : lapSzin,
               a.SimaArnyalas ? Point{c->NX, c->NY, c->NZ} : normal);
    return true;
  };
  if (lap.Onmetszo || lap.Kiemelt || lap.NemSik) {
    LineWidth(in_.AlakElVastagsag);
    Lighting(false);
    batch_.Begin(GL_LINE_LOOP);
    for (std::int32_t number : lap.Csucsok) corner(number, {});
    batch_.Flush();
  } else if (lap.Konvex) {
    Lighting(AnyLight());
    batch_.Begin(GL_TRIANGLES, AnyLight());
    const std::uint32_t first = batch_.Count();
    std::uint32_t count = 0;
    for (std::int32_t number : lap.Csucsok) count += corner(number, {lap.NX, lap.NY, lap.NZ});
    batch_.Polygon(first, count);
  } else if (!lap.Haromszogek.empty()) {
    Lighting(AnyLight());
    batch_.Begin(GL_TRIANGLES, AnyLight());
    for (const tHaromszog& h : lap.Haromszogek) {
      if (!Vertex(a, h.Csucs1) || !Vertex(a, h.Csucs2) || !Vertex(a, h.Csucs3)) continue;
      const Point normal{h.NX, h.NY, h.NZ};
      const std::uint32_t first = batch_.Count();
      corner(h.Csucs1, normal), corner(h.Csucs2, normal), corner(h.Csucs3, normal);
      batch_.Triangle(first, first + 1, first + 2);
    }
  }
}

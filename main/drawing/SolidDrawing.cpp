#include <string>

#include "constructions/core/animation/AnimationMatrix.h"
#include "main/drawing/SceneColors.h"
#include "main/drawing/SceneFrame.h"

namespace {

// Elements are read in order, each a cache miss of its own in a solid of a
// million: asking for one some elements ahead hides most of the wait.
template <class T>
void Prefetch(const std::vector<T>& elements, std::size_t j) {
  constexpr std::size_t kAhead = 32;
  if (j + kAhead < elements.size()) {
    const char* at = reinterpret_cast<const char*>(&elements[j + kAhead]);
    __builtin_prefetch(at);
    if constexpr (sizeof(T) > 64) __builtin_prefetch(at + 64);
  }
}

bool AnyLayerHidden(const tAlakzat& a) {
  for (const tFolia& folia : a.Foliak)
    if (folia.Lathato != 1) return true;
  return false;
}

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

SceneDrawing::Frame::Point SceneDrawing::Frame::FollowingConstant(const tCsucs& c) const {
  Point p{c.X, c.Y, c.Z};
  const std::uint8_t indexes[3] = {c.KonstansX, c.KonstansY, c.KonstansZ};
  const char signs[3] = {c.ElojelX, c.ElojelY, c.ElojelZ};
  for (std::size_t k = 0; k < 3; ++k)
    if (indexes[k] < state_.KonstansBetuk.size() && state_.KonstansBetuk[indexes[k]] == in_.KonstansBetu[0])
      p[k] = signs[k] == '+' ? in_.KonstansErtek : -in_.KonstansErtek;
  return p;
}

std::int32_t SceneDrawing::Frame::EditedVertex(int i) const { return i == state_.AktAlakzat ? state_.SzerkCsucs : 0; }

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
  const std::int32_t edited = EditedVertex(i);
  const bool layers = AnyLayerHidden(a), szinesCsucsok = a.SzinesCsucsok;
  const Point alapSzin = ::ModelColor(a.AlapCsucsSzin);
  bool sized = false;
  for (std::size_t j = 0; j < a.Csucsok.size(); ++j) {
    const tCsucs& c = a.Csucsok[j];
    Prefetch(a.Csucsok, j);
    if (static_cast<std::int32_t>(j) + 1 == edited || (layers && FoliaRejtett(a, c.Folia))) continue;
    // Set with the first point drawn: a solid that draws none leaves the
    // size in force, as the guide point may rely on.
    if (!sized) {
      PointSize(a.CsucsMeretAlak);
      sized = true;
    }
    batch_.Begin(GL_POINTS);
    batch_.Add(Coordinates(c), szinesCsucsok ? ::ModelColor(c.Szin) : alapSzin);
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
  const std::int32_t edited = EditedVertex(i);
  LineWidth(a.ElVastagsagAlak);
  for (std::size_t j = 0; j < a.Elek.size(); ++j) {
    const tEl& el = a.Elek[j];
    if ((akt && static_cast<std::int32_t>(j) + 1 == state_.SzerkEl) || FoliaRejtett(a, el.Folia)) continue;
    const tCsucs* v1 = Vertex(a, el.Csucs1);
    const tCsucs* v2 = Vertex(a, el.Csucs2);
    if (!v1 || !v2) continue;
    batch_.Begin(GL_LINES);
    const Point szin = ::ModelColor(a.SzinesElek ? v1->Szin : el.Szin);
    batch_.Add(Corner(*v1, el.Csucs1, edited), szin);
    batch_.Add(Corner(*v2, el.Csucs2, edited), a.SzinesElek ? ::ModelColor(v2->Szin) : szin);
    if (labels) {
      ModelColor(in_.UseElSzin ? el.Szin : in_.ElSzamSzin);
      NumberLabel({(v1->X + v2->X) / 2, (v1->Y + v2->Y) / 2, (v1->Z + v2->Z) / 2}, a.ElCimkek, el.Cimke,
                  static_cast<int>(j));
    }
  }
  batch_.Flush();
}

void SceneDrawing::Frame::Faces(int i, const tAlakzat& a) {
  const bool labels = a.LapCimkeMutat && !state_.KonstansSzerkesztes;
  // The face being modified (1-based) is left out; none but in the current
  // solid.
  const std::int32_t skipped = i == state_.AktAlakzat ? state_.SzerkLap : 0;
  const bool layers = AnyLayerHidden(a), lit = AnyLight();
  const FaceCornerStyle style{a, EditedVertex(i), !konstansKovetes_};
  for (std::size_t j = 0; j < a.Lapok.size(); ++j) {
    const tLap& lap = a.Lapok[j];
    Prefetch(a.Lapok, j);
    if (static_cast<std::int32_t>(j) + 1 == skipped || (layers && FoliaRejtett(a, lap.Folia))) continue;
    // The outline test comes before the convex one.
    if (lap.Onmetszo || lap.Kiemelt || lap.NemSik) {
      Outline(style, lap);
    } else if (lap.Konvex) {
      Lighting(lit);
      batch_.Begin(GL_TRIANGLES, lit);
      const std::uint32_t first = batch_.Count();
      batch_.Polygon(first, FaceCorners(style, lap.Csucsok.data(), lap.Csucsok.size(), ::ModelColor(lap.Szin),
                                        {lap.NX, lap.NY, lap.NZ}));
    } else if (!lap.Haromszogek.empty()) {
      Lighting(lit);
      batch_.Begin(GL_TRIANGLES, lit);
      Triangles(style, lap);
    }
    if (labels && !lap.Csucsok.empty()) {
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
      Lighting(lit);
    }
  }
  batch_.Flush();
}

void SceneDrawing::Frame::Outline(const FaceCornerStyle& style, const tLap& lap) {
  LineWidth(in_.AlakElVastagsag);
  Lighting(false);
  batch_.Begin(GL_LINE_LOOP);
  FaceCorners(style, lap.Csucsok.data(), lap.Csucsok.size(), ::ModelColor(lap.Szin), {});
  batch_.Flush();
}

void SceneDrawing::Frame::Triangles(const FaceCornerStyle& style, const tLap& lap) {
  const Point lapSzin = ::ModelColor(lap.Szin);
  for (const tHaromszog& h : lap.Haromszogek) {
    const std::int32_t numbers[3] = {h.Csucs1, h.Csucs2, h.Csucs3};
    if (!Vertex(style.Solid, h.Csucs1) || !Vertex(style.Solid, h.Csucs2) || !Vertex(style.Solid, h.Csucs3)) continue;
    const std::uint32_t first = batch_.Count();
    FaceCorners(style, numbers, 3, lapSzin, {h.NX, h.NY, h.NZ});
    batch_.Triangle(first, first + 1, first + 2);
  }
}

std::uint32_t SceneDrawing::Frame::FaceCorners(const FaceCornerStyle& style, const std::int32_t* numbers,
                                               std::size_t count, const Point& szin, const Point& normal) {
  VertexBatch::Corner* out = batch_.Room(static_cast<std::uint32_t>(count));
  const tCsucs* vertices = style.Solid.Csucsok.data();
  const std::size_t size = style.Solid.Csucsok.size();
  const bool szinesLapok = style.Solid.SzinesLapok, simaArnyalas = style.Solid.SimaArnyalas;
  std::uint32_t written = 0;
  // One loop per way of placing corners, so the usual one tests nothing.
  const auto write = [&](auto position) {
    for (std::size_t k = 0; k < count; ++k) {
      const std::int32_t number = numbers[k];
      // Numbers below 1 wrap past the list.
      const std::size_t index = static_cast<std::uint32_t>(number) - 1u;
      if (index >= size) continue;
      const tCsucs& c = vertices[index];
      VertexBatch::Corner& corner = out[written++];
      corner.Position = position(c, number);
      corner.Color = szinesLapok ? ::ModelColor(c.Szin) : szin;
      corner.Normal = simaArnyalas ? Point{c.NX, c.NY, c.NZ} : normal;
    }
  };
  if (style.Stored)
    write([](const tCsucs& c, std::int32_t) { return Point{c.X, c.Y, c.Z}; });
  else
    write([&](const tCsucs& c, std::int32_t number) { return Corner(c, number, style.Edited); });
  batch_.Added(written);
  return written;
}

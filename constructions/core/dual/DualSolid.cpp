#include "constructions/core/dual/DualSolid.h"

#include <algorithm>
#include <stdexcept>

#include "constructions/core/ConstructedVertex.h"
#include "constructions/core/dual/DualSolidFace.h"
#include "constructions/core/dual/DualSolidPolarity.h"
#include "constructions/core/dual/DualSolidVertexWalk.h"
#include "model/geometry/Normals.h"
#include "model/geometry/VertexReading.h"
#include "platform/core/NumberText.h"

namespace {

constexpr const char* kStatusz = "f_Dualis.sb_Dualis";
constexpr const char* kHibaKep = "f_Dualis.l_Hiba";
// Pending window events are let through once every this many faces.
constexpr int kUzenetKoz = 1000;

const tAlakzat& SourceSolid(const ProjectState& state, const DualisAllapot& dualis) {
  if (dualis.DualisForras < 0 || dualis.DualisForras >= dualis.DualisEredetiSzam ||
      dualis.DualisForras >= static_cast<int>(state.Alakzatok.size()))
    throw std::out_of_range("The source of the dual is not a solid of the project");
  return state.Alakzatok[static_cast<std::size_t>(dualis.DualisForras)];
}

// The 0-based dual vertex index of every source face; -1 for a listed face.
std::vector<std::int32_t> DualVertexIndices(std::size_t lapSzam, const std::vector<std::int32_t>& kozepSikLapok) {
  std::vector<std::int32_t> dualIndex(lapSzam, -1);
  std::size_t listedSeen = 0;
  std::int32_t next = 0;
  for (std::size_t i = 0; i < lapSzam; ++i) {
    if (listedSeen < kozepSikLapok.size() && kozepSikLapok[listedSeen] == static_cast<std::int32_t>(i)) {
      ++listedSeen;
      continue;
    }
    dualIndex[i] = next++;
  }
  return dualIndex;
}

// The first two faces in both ascending lists; -1 where there is none.
std::pair<std::int32_t, std::int32_t> FirstTwoCommonFaces(const std::vector<std::int32_t>& a,
                                                          const std::vector<std::int32_t>& b) {
  std::int32_t found[2] = {-1, -1};
  int count = 0;
  for (std::size_t i = 0, j = 0; i < a.size() && j < b.size() && count < 2;) {
    if (a[i] < b[j]) ++i;
    else if (b[j] < a[i]) ++j;
    else {
      found[count++] = a[i];
      ++i;
      ++j;
    }
  }
  return {found[0], found[1]};
}

void AddDualEdges(const tAlakzat& forras, tAlakzat& d, const std::vector<std::vector<std::int32_t>>& lapjai,
                  const std::vector<std::int32_t>& dualIndex, TColor szin) {
  const auto lapLista = [&](std::int32_t csucs) -> const std::vector<std::int32_t>* {
    if (csucs < 1 || static_cast<std::size_t>(csucs) > lapjai.size()) return nullptr;
    return &lapjai[static_cast<std::size_t>(csucs - 1)];
  };
  for (const tEl& el : forras.Elek) {
    const auto* la = lapLista(el.Csucs1);
    const auto* lb = lapLista(el.Csucs2);
    if (!la || !lb) continue;
    const auto [f1, f2] = FirstTwoCommonFaces(*la, *lb);
    if (f1 < 0 || f2 < 0) continue;
    const std::int32_t d1 = dualIndex[static_cast<std::size_t>(f1)], d2 = dualIndex[static_cast<std::size_t>(f2)];
    if (d1 < 0 || d2 < 0) continue;
    tEl uj;
    uj.Csucs1 = d1 + 1;
    uj.Csucs2 = d2 + 1;
    uj.Szin = szin;
    d.Elek.push_back(uj);
  }
}

void AddDualFaces(const tAlakzat& forras, tAlakzat& d, const std::vector<std::vector<std::int32_t>>& lapjai,
                  const std::vector<std::int32_t>& dualIndex, TColor szin) {
  for (std::size_t v = 0; v < lapjai.size(); ++v) {
    const auto& csucsLapjai = lapjai[v];
    if (csucsLapjai.size() < 3) continue;
    if (std::any_of(csucsLapjai.begin(), csucsLapjai.end(),
                    [&](std::int32_t f) { return dualIndex[static_cast<std::size_t>(f)] < 0; }))
      continue;
    for (const auto& lanc : FaceChains(forras, static_cast<std::int32_t>(v + 1), csucsLapjai)) {
      if (lanc.size() < 3) continue;
      std::vector<std::int32_t> csucsSzamok;
      csucsSzamok.reserve(lanc.size());
      for (std::int32_t f : lanc) csucsSzamok.push_back(dualIndex[static_cast<std::size_t>(f)] + 1);
      AddDualFace(d, csucsSzamok, szin);
    }
  }
}

// Marks a run as under way for its whole length, also when it ends in an error.
class RunningFlag {
 public:
  explicit RunningFlag(DualisAllapot& dualis) : dualis_(dualis) { dualis_.Fut = true; }
  ~RunningFlag() { dualis_.Fut = false; }
  RunningFlag(const RunningFlag&) = delete;
  RunningFlag& operator=(const RunningFlag&) = delete;

 private:
  DualisAllapot& dualis_;
};

}  // namespace

void DualisCsucsSzamitas(ProjectState& state, Host& host, DualisAllapot& dualis, const DualisParameterek& p) {
  if (dualis.Fut) return;
  const RunningFlag futas(dualis);
  host.SetBusyCursor(true);
  host.SetText(kStatusz, "Calculating Dual Solid Dat...");
  dualis.DualisMunka.Csucsok.clear();
  dualis.KozepSikLapok.clear();
  host.SetVisible(kHibaKep, false);

  const tAlakzat& forras = SourceSolid(state, dualis);
  for (std::size_t i = 0; i < forras.Lapok.size(); ++i) {
    const int lap = static_cast<int>(i);
    std::optional<Vec3> polus;
    if (!KozeppontLapSikjabanE(forras, lap, p.Kozeppont)) {
      const auto& csucsok = forras.Lapok[i].Csucsok;
      polus = PoleOfFacePlane(HaromPontSik(forras, csucsok), StoredVertex(forras, csucsok[0]), p.Kozeppont, p.Sugar);
    }
    if (polus) {
      dualis.DualisMunka.Csucsok.push_back(ConstructedVertex(polus->X, polus->Y, polus->Z, p.CsucsSzin));
    } else {
      dualis.KozepSikLapok.push_back(lap);
      host.SetVisible(kHibaKep, true);
    }
    if (lap % kUzenetKoz == 0) host.ProcessMessages();
  }

  // The dual always starts from a fresh solid; nothing of an earlier preview survives.
  const auto index = static_cast<std::size_t>(dualis.DualisEredetiSzam);
  state.Alakzatok.resize(index);
  tAlakzat& d = state.Alakzatok.emplace_back();
  state.AlakzatSzam = dualis.DualisEredetiSzam + 1;
  d.AlapCsucsSzin = p.CsucsSzin;
  d.AlapElSzin = p.ElSzin;
  d.AlapLapSzin = p.LapSzin;
  d.CsucsMeretAlak = p.CsucsMeret;
  d.ElVastagsagAlak = p.ElVastagsag;
  d.CsucsokMutat = p.CsucsokMutat ? 1 : 0;
  d.ElekMutat = p.ElekMutat ? 1 : 0;
  d.LapokMutat = p.LapokMutat ? 1 : 0;
  d.CsucsCimkeMutat = 0;
  d.Lathato = 1;
  d.Nev = "Dual of " + state.Alakzatok[static_cast<std::size_t>(dualis.DualisForras)].Nev;
  d.Csucsok = dualis.DualisMunka.Csucsok;
}

void DualisTopologia(ProjectState& state, Host& host, DualisAllapot& dualis, const DualisParameterek& p) {
  if (dualis.Fut) return;
  const tAlakzat& forras = SourceSolid(state, dualis);
  tAlakzat& d = state.Alakzatok.at(static_cast<std::size_t>(dualis.DualisEredetiSzam));
  const auto lapjai = FacesOfVertices(forras);
  const auto dualIndex = DualVertexIndices(forras.Lapok.size(), dualis.KozepSikLapok);
  AddDualEdges(forras, d, lapjai, dualIndex, p.ElSzin);
  AddDualFaces(forras, d, lapjai, dualIndex, p.LapSzin);
  NormalisokSzamitasa(state, dualis.DualisEredetiSzam);
  host.SetText(kStatusz, "Ready");
  host.SetBusyCursor(false);
}

std::string DualDescription(const std::string& elozoLeiras, double x, double y, double z, double sugar) {
  return elozoLeiras + "Dual Solid Produced by Spherical Polarity\rSphere Info:\rCentre: [" +
         FormatFixedLocal(x, 2) + " ; " + FormatFixedLocal(y, 2) + " ; " + FormatFixedLocal(z, 2) +
         "]\rRadius: " + FormatFixedLocal(sugar, 2) + "\r\r";
}

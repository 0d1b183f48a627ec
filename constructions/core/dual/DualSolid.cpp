/*
 * Builds the dual of one solid in two calls sharing a DualState. DualisCsucsSzamitas walks the
 * source faces in order, storing a pole for each face whose plane misses the centre and listing
 * the rest. It then replaces every solid from DualisEredetiSzam on with a fresh dual holding only
 * those poles. DualisTopologia numbers the poles by face, skipping listed faces, and adds an edge
 * per source edge and a face per source vertex from the faces incident to them.
 */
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

constexpr const char* kStatusBar = "f_Dualis.sb_Dualis";
constexpr const char* kErrorLabel = "f_Dualis.l_Hiba";
// Pending window events are let through once every this many faces.
constexpr int kMessageInterval = 1000;

// Throws unless the source index is a solid that existed before the dual was appended.
const tAlakzat& SourceSolid(const ProjectState& state, const DualState& dual) {
  if (dual.DualisForras < 0 || dual.DualisForras >= dual.DualisEredetiSzam ||
      dual.DualisForras >= static_cast<int>(state.Alakzatok.size()))
    throw std::out_of_range("The source of the dual is not a solid of the project");
  return state.Alakzatok[static_cast<std::size_t>(dual.DualisForras)];
}

// The 0-based dual vertex index of every source face; -1 for a listed face.
std::vector<std::int32_t> DualVertexIndices(std::size_t faceCount, const std::vector<std::int32_t>& midPlaneFaces) {
  // Faces 0–4 with {1, 3} listed give {0, -1, 1, -1, 2}, matching the order the poles were pushed.
  std::vector<std::int32_t> dualIndex(faceCount, -1);
  std::size_t listedSeen = 0;
  std::int32_t next = 0;
  for (std::size_t i = 0; i < faceCount; ++i) {
    // Only the next listed entry is compared, so the list must be ascending, as the pole loop
    // leaves it.
    if (listedSeen < midPlaneFaces.size() && midPlaneFaces[listedSeen] == static_cast<std::int32_t>(i)) {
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
  // Merge walk: a = {0, 2, 5}, b = {2, 3, 5} gives (2, 5); a third common face is never read.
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

void AddDualEdges(const tAlakzat& source, tAlakzat& d, const std::vector<std::vector<std::int32_t>>& incidentFaces,
                  const std::vector<std::int32_t>& dualIndex, TColor color) {
  const auto faceList = [&](std::int32_t vertex) -> const std::vector<std::int32_t>* {
    // A vertex number outside 1..size yields no list, and its edge is skipped.
    if (vertex < 1 || static_cast<std::size_t>(vertex) > incidentFaces.size()) return nullptr;
    return &incidentFaces[static_cast<std::size_t>(vertex - 1)];
  };
  for (const tEl& edge : source.Elek) {
    const auto* la = faceList(edge.Csucs1);
    const auto* lb = faceList(edge.Csucs2);
    if (!la || !lb) continue;
    const auto [f1, f2] = FirstTwoCommonFaces(*la, *lb);
    if (f1 < 0 || f2 < 0) continue;
    const std::int32_t d1 = dualIndex[static_cast<std::size_t>(f1)], d2 = dualIndex[static_cast<std::size_t>(f2)];
    // An edge touching a face without a pole has no dual edge.
    if (d1 < 0 || d2 < 0) continue;
    tEl added;
    // Dual vertex numbers are 1-based.
    added.Csucs1 = d1 + 1;
    added.Csucs2 = d2 + 1;
    added.Szin = color;
    d.Elek.push_back(added);
  }
}

void AddDualFaces(const tAlakzat& source, tAlakzat& d, const std::vector<std::vector<std::int32_t>>& incidentFaces,
                  const std::vector<std::int32_t>& dualIndex, TColor color) {
  for (std::size_t v = 0; v < incidentFaces.size(); ++v) {
    const auto& vertexFaces = incidentFaces[v];
    // Vertices on fewer than three faces, or on any face without a pole, give no dual face.
    if (vertexFaces.size() < 3) continue;
    if (std::any_of(vertexFaces.begin(), vertexFaces.end(),
                    [&](std::int32_t f) { return dualIndex[static_cast<std::size_t>(f)] < 0; }))
      continue;
    // Each chain of at least three faces becomes one dual face, its poles in chain order.
    for (const auto& chain : FaceChains(source, static_cast<std::int32_t>(v + 1), vertexFaces)) {
      if (chain.size() < 3) continue;
      std::vector<std::int32_t> vertexNumbers;
      vertexNumbers.reserve(chain.size());
      for (std::int32_t f : chain) vertexNumbers.push_back(dualIndex[static_cast<std::size_t>(f)] + 1);
      AddDualFace(d, vertexNumbers, color);
    }
  }
}

// Marks a run as under way for its whole length, also when it ends in an error.
class RunningFlag {
 public:
  // Set in the constructor and cleared in the destructor, so an exception from SourceSolid cannot
  // leave the flag set.
  explicit RunningFlag(DualState& dual) : dual_(dual) { dual_.Running = true; }
  ~RunningFlag() { dual_.Running = false; }
  RunningFlag(const RunningFlag&) = delete;
  RunningFlag& operator=(const RunningFlag&) = delete;

 private:
  DualState& dual_;
};

}  // namespace

void DualisCsucsSzamitas(ProjectState& state, Host& host, DualState& dual, const DualParameters& p) {
  if (dual.Running) return;
  const RunningFlag running(dual);
  // The busy cursor and status text stay until DualisTopologia resets them.
  host.SetBusyCursor(true);
  host.SetText(kStatusBar, "Calculating Dual Solid Dat...");
  dual.DualisMunka.Csucsok.clear();
  dual.KozepSikLapok.clear();
  host.SetVisible(kErrorLabel, false);

  const tAlakzat& source = SourceSolid(state, dual);
  for (std::size_t i = 0; i < source.Lapok.size(); ++i) {
    const int face = static_cast<int>(i);
    std::optional<Vec3> pole;
    // A face whose plane holds the centre, or for which no pole comes back, is listed instead of
    // given a vertex.
    if (!KozeppontLapSikjabanE(source, face, p.Center)) {
      const auto& vertices = source.Lapok[i].Csucsok;
      pole = PoleOfFacePlane(HaromPontSik(source, vertices), StoredVertex(source, vertices[0]), p.Center, p.Radius);
    }
    if (pole) {
      dual.DualisMunka.Csucsok.push_back(ConstructedVertex(pole->X, pole->Y, pole->Z, p.VertexColor));
    } else {
      dual.KozepSikLapok.push_back(face);
      host.SetVisible(kErrorLabel, true);
    }
    // Faces 0, 1000, 2000 and so on let window events through, which is why Running guards
    // re-entry.
    if (face % kMessageInterval == 0) host.ProcessMessages();
  }

  // The dual always starts from a fresh solid; nothing of an earlier preview survives.
  const auto index = static_cast<std::size_t>(dual.DualisEredetiSzam);
  // Drops every solid at or after DualisEredetiSzam, including an earlier preview.
  state.Alakzatok.resize(index);
  tAlakzat& d = state.Alakzatok.emplace_back();
  state.AlakzatSzam = dual.DualisEredetiSzam + 1;
  d.AlapCsucsSzin = p.VertexColor;
  d.AlapElSzin = p.EdgeColor;
  d.AlapLapSzin = p.FaceColor;
  d.CsucsMeretAlak = p.VertexSize;
  d.ElVastagsagAlak = p.EdgeWidth;
  d.CsucsokMutat = p.ShowVertices ? 1 : 0;
  d.ElekMutat = p.ShowEdges ? 1 : 0;
  d.LapokMutat = p.ShowFaces ? 1 : 0;
  d.CsucsCimkeMutat = 0;
  d.Lathato = 1;
  // Read by index again: the resize and emplace_back may have moved the solids, so the `source`
  // reference is not used.
  d.Nev = "Dual of " + state.Alakzatok[static_cast<std::size_t>(dual.DualisForras)].Nev;
  d.Csucsok = dual.DualisMunka.Csucsok;
}

void DualisTopologia(ProjectState& state, Host& host, DualState& dual, const DualParameters& p) {
  if (dual.Running) return;
  const tAlakzat& source = SourceSolid(state, dual);
  // at() throws when the vertex pass has not created the dual.
  tAlakzat& d = state.Alakzatok.at(static_cast<std::size_t>(dual.DualisEredetiSzam));
  const auto incidentFaces = FacesOfVertices(source);
  // Both runs must see the same source and listed faces, or the dual vertex numbers miss the
  // poles.
  const auto dualIndex = DualVertexIndices(source.Lapok.size(), dual.KozepSikLapok);
  AddDualEdges(source, d, incidentFaces, dualIndex, p.EdgeColor);
  AddDualFaces(source, d, incidentFaces, dualIndex, p.FaceColor);
  NormalisokSzamitasa(state, dual.DualisEredetiSzam);
  host.SetText(kStatusBar, "Ready");
  host.SetBusyCursor(false);
}

std::string DualDescription(const std::string& previousDescription, double x, double y, double z, double radius) {
  // Lines end with a carriage return; the block ends with an empty line.
  return previousDescription + "Dual Solid Produced by Spherical Polarity\rSphere Info:\rCentre: [" +
         FormatFixedLocal(x, 2) + " ; " + FormatFixedLocal(y, 2) + " ; " + FormatFixedLocal(z, 2) +
         "]\rRadius: " + FormatFixedLocal(radius, 2) + "\r\r";
}

/*
 * Fixes a transformed working copy into the project in one of three ways: as a new solid appended
 * after the others, joined into its source solid, or written over the source's coordinates.
 * Joining runs BindVertices first, whose Renumbering maps each copy vertex number to a source
 * number. BindEdges and BindFaces then append renumbered copies of the edges and faces through
 * that map. Carried labels become primed entries appended to the source's label lists, and every
 * path ends by recomputing the changed solid's face signs and normals.
 */
#include "constructions/core/transformations/TransformFixing.h"

#include <array>
#include <cmath>
#include <cstring>
#include <unordered_map>
#include <vector>

#include "constructions/core/ConstructedVertex.h"
#include "constructions/core/FaceSigns.h"
#include "constructions/core/labelling/LabelLists.h"
#include "constructions/core/labelling/LabelPriming.h"
#include "model/editing/VertexMerge.h"
#include "model/geometry/Normals.h"

namespace {

// Joining lets pending window events through at vertex and edge indices 0, 100, 200 and so on.
constexpr std::size_t kEventsEvery = 100;

tAlakzat& Solid(ProjectState& state, int index) { return state.Alakzatok.at(static_cast<std::size_t>(index)); }

void Finish(ProjectState& state, int solid) {
  ComputeFaceSigns(state, solid);
  NormalisokSzamitasa(state, solid);
}

// --- Binding -------------------------------------------------------------------

// Exact coordinates as a hash key; -0 and +0 compare equal, so they share a key.
struct PointKey {
  std::array<std::uint32_t, 3> Bits;
  bool operator==(const PointKey&) const = default;
};

std::uint32_t Bits(float f) {
  f += 0.0f;  // -0 becomes +0
  std::uint32_t b;
  std::memcpy(&b, &f, sizeof b);
  return b;
}

PointKey KeyOf(const tCsucs& v) { return {{Bits(v.X), Bits(v.Y), Bits(v.Z)}}; }
// NaN coordinates are kept out of the map: NaN never equals itself and its bit patterns can vary,
// so such a copy vertex is always appended, never shared.
bool Comparable(const tCsucs& v) { return !std::isnan(v.X) && !std::isnan(v.Y) && !std::isnan(v.Z); }

struct PointKeyHash {
  std::size_t operator()(const PointKey& k) const {
    std::uint64_t h = 1469598103934665603ull;
    for (std::uint32_t b : k.Bits) h = (h ^ b) * 1099511628211ull;
    return static_cast<std::size_t>(h);
  }
};

// The label a copy element carries into the source solid: a new primed
// entry of the source's list, or none.
std::int32_t PrimedLabel(std::vector<std::string>& labels, const std::vector<std::string>& copyLabels,
                         std::int32_t copyLabel, bool priming) {
  // Without priming no label is carried, and 0 stands for none; a copy label with no text also
  // gives 0.
  if (!priming) return 0;
  const std::string* text = LabelTextOf(copyLabels, copyLabel);
  if (!text) return 0;
  // The returned number is the list's new size, the 1-based position of the entry just pushed: a
  // list of 4 labels gives 5.
  labels.push_back(VesszosCimke(*text));
  return static_cast<std::int32_t>(labels.size());
}

// New numbers of the copy's vertices in the source solid (index = copy number).
class Renumbering {
 public:
  explicit Renumbering(std::size_t copyCount, std::int32_t sourceCount)
      : number_(copyCount + 1, 0), sourceCount_(sourceCount) {}

  void Shared(std::size_t copyNumber, std::int32_t sourceNumber) {
    number_[copyNumber] = sourceNumber;
    ++shared_;
  }
  void Appended(std::size_t copyNumber) {
    // Appended vertices follow the source's original ones in copy order, skipping shared ones.
    // With 10 source vertices and copy vertex 1 shared with source 4, copy vertex 2 gets 2 + 10 -
    // 1 = 11 and copy vertex 3 gets 12. This holds only when Shared and Appended are called in
    // ascending copy order, as BindVertices does.
    number_[copyNumber] = static_cast<std::int32_t>(copyNumber) + sourceCount_ - shared_;
  }
  // Numbers outside the copy follow the same rule with every shared vertex below them.
  std::int32_t operator()(std::int32_t v) const {
    if (v >= 1 && static_cast<std::size_t>(v) < number_.size()) return number_[static_cast<std::size_t>(v)];
    // With 10 source vertices, 1 shared and a 3-vertex copy, v = 5 lies beyond the table and gives
    // 5 + 10 - 1 = 14.
    return v + sourceCount_ - (v > 0 ? shared_ : 0);
  }

 private:
  std::vector<std::int32_t> number_;
  std::int32_t sourceCount_;
  std::int32_t shared_ = 0;
};

// Scanning the source vertices for every copy vertex is quadratic; a map
// from each exact point to the last source vertex there finds the same one.
Renumbering BindVertices(tAlakzat& a, Host& host, const tAlakzat& work, bool priming) {
  const auto c0 = static_cast<std::int32_t>(a.Csucsok.size());
  std::unordered_map<PointKey, std::int32_t, PointKeyHash> lastAt;  // the last source vertex at a point
  for (std::int32_t m = 1; m <= c0; ++m) {
    const tCsucs& v = a.Csucsok[static_cast<std::size_t>(m - 1)];
    // Ascending m overwrites earlier entries, so the map keeps the last source vertex at each
    // point.
    if (Comparable(v)) lastAt[KeyOf(v)] = m;
  }
  Renumbering renumber(work.Csucsok.size(), c0);
  for (std::size_t k = 0; k < work.Csucsok.size(); ++k) {
    if (k % kEventsEvery == 0) host.ProcessMessages();
    const tCsucs& copy = work.Csucsok[k];
    // Only original source vertices are in the map, so two copy vertices at one point are both
    // appended here; coincidence among them is left to the vertex merge JoinIntoSource runs
    // afterwards.
    const auto found = Comparable(copy) ? lastAt.find(KeyOf(copy)) : lastAt.end();
    if (found != lastAt.end()) {
      const std::int32_t m = found->second;
      renumber.Shared(k + 1, m);
      std::string* sourceText = LabelTextOf(a.CsucsCimkek, a.Csucsok[static_cast<std::size_t>(m - 1)].Cimke);
      const std::string* copyText = LabelTextOf(work.CsucsCimkek, copy.Cimke);
      if (priming && sourceText && copyText) AppendLabel(*sourceText, VesszosCimke(*copyText));
      continue;
    }
    tCsucs v = ConstructedVertex(copy.X, copy.Y, copy.Z, copy.Szin);
    v.Cimke = PrimedLabel(a.CsucsCimkek, work.CsucsCimkek, copy.Cimke, priming);
    a.Csucsok.push_back(v);
    renumber.Appended(k + 1);
  }
  return renumber;
}

void BindEdges(tAlakzat& a, Host& host, const tAlakzat& work, const Renumbering& renumber, bool priming) {
  for (std::size_t k = 0; k < work.Elek.size(); ++k) {
    if (k % kEventsEvery == 0) host.ProcessMessages();
    const tEl& copy = work.Elek[k];
    tEl e;
    e.Csucs1 = renumber(copy.Csucs1);
    e.Csucs2 = renumber(copy.Csucs2);
    e.Szin = copy.Szin;
    e.Cimke = PrimedLabel(a.ElCimkek, work.ElCimkek, copy.Cimke, priming);
    a.Elek.push_back(e);
  }
}

void BindFaces(tAlakzat& a, const tAlakzat& work, const Renumbering& renumber, bool priming) {
  for (const tLap& copy : work.Lapok) {
    tLap l;
    l.Csucsok.reserve(copy.Csucsok.size());
    for (std::int32_t v : copy.Csucsok) l.Csucsok.push_back(renumber(v));
    for (const tHaromszog& t : copy.Haromszogek) {
      tHaromszog h;
      h.Csucs1 = renumber(t.Csucs1), h.Csucs2 = renumber(t.Csucs2), h.Csucs3 = renumber(t.Csucs3);
      l.Haromszogek.push_back(h);
    }
    // The image of a face keeps its colour.
    l.Szin = copy.Szin;
    l.Konvex = copy.Konvex, l.Onmetszo = copy.Onmetszo, l.Kiemelt = copy.Kiemelt;
    l.Cimke = PrimedLabel(a.LapCimkek, work.LapCimkek, copy.Cimke, priming);
    a.Lapok.push_back(std::move(l));
  }
}

}  // namespace

void FixAsNewSolid(ProjectState& state, int source, const tAlakzat& work) {
  // Every property is read from src before the array is resized or grown below, since either can
  // reallocate and leave src dangling.
  const tAlakzat& src = Solid(state, source);
  tAlakzat added;
  added.Nev = "Transformated " + src.Nev;
  added.AlapCsucsSzin = src.AlapCsucsSzin, added.AlapElSzin = src.AlapElSzin, added.AlapLapSzin = src.AlapLapSzin;
  added.CsucsMeretAlak = src.CsucsMeretAlak, added.ElVastagsagAlak = src.ElVastagsagAlak;
  added.CsucsCimkeMutat = src.CsucsCimkeMutat;
  added.CsucsokMutat = src.CsucsokMutat, added.ElekMutat = src.ElekMutat, added.LapokMutat = src.LapokMutat;
  added.Lathato = src.Lathato;
  added.SzinesCsucsok = src.SzinesCsucsok, added.SzinesElek = src.SzinesElek, added.SzinesLapok = src.SzinesLapok;
  added.SimaArnyalas = src.SimaArnyalas;
  added.Leiras = src.Leiras;

  // The working copy's elements already carry just what the new solid
  // takes (layer 0, no normals); only their labels stay behind.
  added.Csucsok = work.Csucsok;
  added.Elek = work.Elek;
  added.Lapok = work.Lapok;
  // The new solid gets no label lists, so label numbers copied from the working copy would point
  // nowhere.
  for (tCsucs& v : added.Csucsok) v.Cimke = 0;
  for (tEl& e : added.Elek) e.Cimke = 0;
  for (tLap& l : added.Lapok) l.Cimke = 0;

  // The array never holds an element past the count.
  state.Alakzatok.resize(static_cast<std::size_t>(state.AlakzatSzam));
  state.Alakzatok.push_back(std::move(added));
  ++state.AlakzatSzam;
  // The new solid's index is the old count, reached as AlakzatSzam - 1 after the increment.
  Finish(state, state.AlakzatSzam - 1);
}

void JoinIntoSource(ProjectState& state, Host& host, int source, const tAlakzat& work, bool priming) {
  tAlakzat& a = Solid(state, source);
  const Renumbering renumber = BindVertices(a, host, work, priming);
  BindEdges(a, host, work, renumber, priming);
  BindFaces(a, work, renumber, priming);
  ComputeFaceSigns(state, source);
  // Coincident vertices are merged after face signs are computed and before normals, so the
  // normals are computed on the merged solid.
  AzonosCsucsokSzurese(state, source);
  NormalisokSzamitasa(state, source);
}

void OverwriteSource(ProjectState& state, int source, const tAlakzat& work) {
  tAlakzat& a = Solid(state, source);
  // Only the first min(counts) vertices are written; extra copy vertices are ignored and extra
  // source vertices keep their coordinates.
  const std::size_t n = std::min(a.Csucsok.size(), work.Csucsok.size());
  for (std::size_t i = 0; i < n; ++i) {
    a.Csucsok[i].X = work.Csucsok[i].X;
    a.Csucsok[i].Y = work.Csucsok[i].Y;
    a.Csucsok[i].Z = work.Csucsok[i].Z;
  }
  Finish(state, source);
}

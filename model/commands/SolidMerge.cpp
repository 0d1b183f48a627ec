#include "model/commands/SolidMerge.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "model/BusyCursor.h"
#include "model/Messages.h"
#include "model/ProjectLifecycle.h"
#include "model/editing/DeleteCommands.h"
#include "model/geometry/Normals.h"
#include "model/tables/TableFilling.h"

namespace {

const std::string kCr = "\r";

// The header a merged description starts with: "[i] »".
std::string Header(int i) { return "[" + std::to_string(i) + "] \u00BB"; }

// A vertex position as its exact bits, -0 and +0 made one.
struct PositionKey {
  std::uint32_t X, Y, Z;
  bool operator==(const PositionKey&) const = default;
};

struct PositionHash {
  std::size_t operator()(const PositionKey& k) const {
    std::uint64_t h = k.X;
    h = h * 0x9E3779B97F4A7C15ull ^ k.Y;
    h = h * 0x9E3779B97F4A7C15ull ^ k.Z;
    return static_cast<std::size_t>(h ^ (h >> 29));
  }
};

std::uint32_t Bits(float value) {
  value += 0.0f;  // -0 becomes +0
  std::uint32_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

bool Comparable(const tCsucs& v) { return !std::isnan(v.X) && !std::isnan(v.Y) && !std::isnan(v.Z); }

PositionKey KeyOf(const tCsucs& v) { return {Bits(v.X), Bits(v.Y), Bits(v.Z)}; }

// The receiving solid's vertices by exact position, the highest number
// standing for each position.
class VertexIndex {
 public:
  // Takes in the receiving solid's vertices from number `indexed_` + 1 on.
  void CatchUp(const std::vector<tCsucs>& vertices) {
    for (; indexed_ < vertices.size(); ++indexed_)
      if (Comparable(vertices[indexed_])) numbers_[KeyOf(vertices[indexed_])] = static_cast<std::int32_t>(indexed_ + 1);
  }
  // The number of the matching vertex, 0 for none.
  std::int32_t Find(const tCsucs& v) const {
    if (!Comparable(v)) return 0;
    const auto it = numbers_.find(KeyOf(v));
    return it == numbers_.end() ? 0 : it->second;
  }

 private:
  std::unordered_map<PositionKey, std::int32_t, PositionHash> numbers_;
  std::size_t indexed_ = 0;
};

// Brings solid `s` (1-based position i in the array) over into `r`.
class SolidMerger {
 public:
  SolidMerger(tAlakzat& r, const tAlakzat& s, Host& host) : r_(r), s_(s), host_(host) {}

  void Run(VertexIndex& index, int i) {
    n_ = static_cast<std::int32_t>(r_.Csucsok.size());
    host_.ProcessMessages();
    index.CatchUp(r_.Csucsok);
    // The layers come along only while the receiving solid stays within
    // 255; otherwise the elements go to the base layer.
    layerShift_ = static_cast<int>(r_.Foliak.size());
    layersFit_ = r_.Foliak.size() + s_.Foliak.size() <= static_cast<std::size_t>(MaxLayerCount);

    newNumber_.assign(s_.Csucsok.size() + 1, 0);
    for (std::size_t j = 0; j < s_.Csucsok.size(); ++j) {
      const tCsucs& v = s_.Csucsok[j];
      if (const std::int32_t match = index.Find(v)) {
        newNumber_[j + 1] = match;
        ++matched_;
        continue;
      }
      tCsucs copy = v;
      copy.Folia = Layer(v.Folia);
      copy.Cimke = 0;
      copy.NX = copy.NY = copy.NZ = 0;
      r_.Csucsok.push_back(copy);
      newNumber_[j + 1] = static_cast<std::int32_t>(r_.Csucsok.size());
    }

    host_.ProcessMessages();
    for (const tEl& e : s_.Elek) {
      tEl copy = e;
      copy.Csucs1 = Renumber(e.Csucs1);
      copy.Csucs2 = Renumber(e.Csucs2);
      copy.Folia = Layer(e.Folia);
      copy.Cimke = 0;
      r_.Elek.push_back(copy);
    }

    host_.ProcessMessages();
    for (const tLap& f : s_.Lapok) {
      tLap copy = f;
      for (std::int32_t& number : copy.Csucsok) number = Renumber(number);
      for (tHaromszog& t : copy.Haromszogek) {
        t.Csucs1 = Renumber(t.Csucs1);
        t.Csucs2 = Renumber(t.Csucs2);
        t.Csucs3 = Renumber(t.Csucs3);
        t.NX = t.NY = t.NZ = 0;
      }
      copy.Folia = Layer(f.Folia);
      copy.NX = copy.NY = copy.NZ = 0;
      copy.Cimke = 0;
      r_.Lapok.push_back(std::move(copy));
    }

    host_.ProcessMessages();
    if (layersFit_)
      for (const tFolia& layer : s_.Foliak) r_.Foliak.push_back({layer.Lathato, layer.Nev});

    r_.Leiras += kCr + Header(i) + kCr + s_.Leiras + kCr;
    r_.Eredet += kCr + Header(i) + kCr + s_.Eredet + kCr;
  }

 private:
  // A layer of `s` on the receiving solid: the base layer stays; a layer of
  // `s` moves past the receiving solid's own when they came along, else
  // (or when `s` has no such layer) to the base layer.
  std::uint8_t Layer(std::uint8_t layer) const {
    if (layer == 0 || !layersFit_ || layer > s_.Foliak.size()) return 0;
    return static_cast<std::uint8_t>(layer + layerShift_);
  }

  // A vertex number of `s` in the receiving solid. Numbers that name no
  // vertex of `s` follow the unmatched vertices' rule v + N - c.
  std::int32_t Renumber(std::int32_t v) const {
    if (v >= 1 && static_cast<std::size_t>(v) < newNumber_.size()) return newNumber_[static_cast<std::size_t>(v)];
    return v + n_ - (v < 1 ? 0 : matched_);
  }

  tAlakzat& r_;
  const tAlakzat& s_;
  Host& host_;
  std::vector<std::int32_t> newNumber_;  // by vertex number of `s`
  std::int32_t n_ = 0;
  std::int32_t matched_ = 0;
  int layerShift_ = 0;
  bool layersFit_ = false;
};

// Removes every edge joining the same two vertices as an earlier one, in
// either order; the order of the rest stays.
void RemoveRepeatedEdges(std::vector<tEl>& edges) {
  std::unordered_set<std::uint64_t> seen;
  seen.reserve(edges.size());
  std::erase_if(edges, [&](const tEl& e) {
    const auto lo = static_cast<std::uint32_t>(std::min(e.Csucs1, e.Csucs2));
    const auto hi = static_cast<std::uint32_t>(std::max(e.Csucs1, e.Csucs2));
    return !seen.insert((static_cast<std::uint64_t>(lo) << 32) | hi).second;
  });
}

// The vertex list read from its smallest rotation on: equal for two lists
// exactly when one is the other read from another starting position.
std::vector<std::int32_t> SmallestRotation(const std::vector<std::int32_t>& list) {
  const std::size_t n = list.size();
  std::size_t best = 0;
  for (std::size_t s = 1; s < n; ++s) {
    if (list[s] > list[best]) continue;
    for (std::size_t k = 0; k < n; ++k) {
      const std::int32_t a = list[(s + k) % n], b = list[(best + k) % n];
      if (a != b) {
        if (a < b) best = s;
        break;
      }
    }
  }
  std::vector<std::int32_t> rotated(n);
  for (std::size_t k = 0; k < n; ++k) rotated[k] = list[(best + k) % n];
  return rotated;
}

struct ListHash {
  std::size_t operator()(const std::vector<std::int32_t>& list) const {
    std::uint64_t h = list.size();
    for (std::int32_t v : list) h = (h ^ static_cast<std::uint32_t>(v)) * 0x100000001B3ull;
    return static_cast<std::size_t>(h ^ (h >> 31));
  }
};

// Removes every face whose vertex list is an earlier face's in the same
// cyclic order (any starting vertex); a reversed list is another face.
void RemoveRepeatedFaces(std::vector<tLap>& faces) {
  std::unordered_set<std::vector<std::int32_t>, ListHash> seen;
  seen.reserve(faces.size());
  std::erase_if(faces, [&](const tLap& f) { return !seen.insert(SmallestRotation(f.Csucsok)).second; });
}

}  // namespace

void MergeSolids(ProjectState& state, Host& host) {
  if (EditPending(state) || state.AlakzatSzam < 1 || state.Alakzatok.empty()) return;
  host.AnimacioStop();
  tAlakzat& r = state.Alakzatok[0];
  r.Leiras = Header(1) + kCr + r.Leiras + kCr;
  r.Eredet = Header(1) + kCr + r.Eredet + kCr;
  const int count = std::min(state.AlakzatSzam, static_cast<std::int32_t>(state.Alakzatok.size()));
  if (count < 2) {
    ShowOkMessage(host, "There is only One Solid in the Project!", "Not Enough Data", MsgDlgType::Warning);
    return;
  }

  BusyCursor busy(host);
  VertexIndex index;
  for (int i = 2; i <= count; ++i)
    SolidMerger(r, state.Alakzatok[static_cast<std::size_t>(i - 1)], host).Run(index, i);
  host.ProcessMessages();
  RemoveRepeatedEdges(r.Elek);
  host.ProcessMessages();
  RemoveRepeatedFaces(r.Lapok);

  state.AktAlakzat = 0;
  state.Alakzatok.resize(1);
  state.AlakzatSzam = 1;
  NormalisokSzamitasa(state, 0);
  CsucsAdatokBetoltese(state, host);
  ElAdatokBetoltese(state, host);
  LapAdatokBetoltese(state, host);
  FoliaAdatokBetoltese(state, host);
  LeirasBetoltese(state, host);
  AlakzatListaBetoltese(state, host);
  AlakzatBeallitasokBetoltese(state, host);
  Modositas(state, host);
  host.Repaint();
}

#include "model/editing/EdgesFromFaces.h"

#include <algorithm>
#include <cstdint>
#include <unordered_set>

#include "model/BusyCursor.h"
#include "model/CheckedAccess.h"
#include "model/ProjectLifecycle.h"
#include "model/tables/TableFilling.h"

namespace {

// The unordered pair of vertex numbers an edge joins, as one key.
std::uint64_t PairKey(std::int32_t a, std::int32_t b) {
  const auto lo = static_cast<std::uint32_t>(std::min(a, b));
  const auto hi = static_cast<std::uint32_t>(std::max(a, b));
  return (static_cast<std::uint64_t>(hi) << 32) | lo;
}

}  // namespace

int AppendEdgesFromFaces(tAlakzat& solid) {
  // Every edge joins its pair once in the index, the ones appended here
  // too, so a side shared by two faces gets one edge: what a scan of the
  // edge list before each append would find.
  std::unordered_set<std::uint64_t> joined;
  joined.reserve(solid.Elek.size() * 2 + solid.Lapok.size() * 4);
  for (const tEl& edge : solid.Elek) joined.insert(PairKey(edge.Csucs1, edge.Csucs2));

  int appended = 0;
  const auto join = [&](std::int32_t from, std::int32_t to) {
    if (!joined.insert(PairKey(from, to)).second) return;
    solid.Elek.push_back(tEl{from, to, solid.AlapElSzin, 0, 0});
    ++appended;
  };
  for (const tLap& face : solid.Lapok) {
    if (face.Onmetszo != 0 || face.Csucsok.empty()) continue;
    const std::vector<std::int32_t>& v = face.Csucsok;
    for (std::size_t j = 1; j < v.size(); ++j) join(v[j - 1], v[j]);
    join(v.back(), v.front());
  }
  return appended;
}

void EdgesFromFaces(ProjectState& state, Host& host, bool allSolids) {
  {
    BusyCursor busy(host);
    const bool currentOnly = !allSolids && HasCurrentSolid(state);
    if (allSolids) {
      for (int i = 0; i < state.AlakzatSzam; ++i) AppendEdgesFromFaces(state.Alakzatok[static_cast<std::size_t>(i)]);
    } else if (currentOnly) {
      AppendEdgesFromFaces(state.Current());
    }
    ElAdatokBetoltese(state, host);
    host.SzerkesztoMezokTorlese();
    // The other solids' kept arrays stay when only the current one got edges.
    if (currentOnly)
      Modositas(state, host, state.AktAlakzat);
    else
      Modositas(state, host);
  }
  host.Repaint();
}

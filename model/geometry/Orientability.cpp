/*
 * Tests whether the current solid's faces can be given one consistent orientation and, on request,
 * reverses faces to reach it. EdgeAdjacency lists, once, the faces that share an edge key with
 * each face. LapIranyitasTerjesztes walks these depth first from a marked face, deriving each
 * neighbour's mark from the way the shared edge runs in both faces, and stops at the first
 * contradiction. CheckSurfaceOrientability seeds face 0, runs the walk and asks the user;
 * LapokIranyitasa then reverses the faces marked to invert, refreshes their table rows and
 * recomputes the normals.
 */
#include "model/geometry/Orientability.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "model/BusyCursor.h"
#include "model/ControlNames.h"
#include "model/ProjectLifecycle.h"
#include "model/geometry/FaceReversal.h"
#include "model/geometry/Normals.h"
#include "model/geometry/Predicates.h"
#include "model/tables/UpdateBracket.h"

namespace {

const std::vector<std::int32_t>& FaceList(const ProjectState& state, int face) {
  return state.Current().Lapok.at(static_cast<std::size_t>(face)).Csucsok;
}

// For every face, the faces that share an edge with it (either direction),
// in ascending order. Every face with a non-zero `KozosElIranya` is among them.
class EdgeAdjacency {
 public:
  explicit EdgeAdjacency(const tAlakzat& solid) {
    const std::size_t faces = solid.Lapok.size();
    std::vector<std::pair<std::uint64_t, std::int32_t>> edgeFaces;  // (edge key, face)
    for (std::size_t f = 0; f < faces; ++f) {
      const auto& list = solid.Lapok[f].Csucsok;
      // Each edge, including the closing one from the last vertex to the first, is stored as an
      // undirected key with its face.
      for (std::size_t i = 0; i < list.size(); ++i)
        edgeFaces.emplace_back(Key(list[i], list[(i + 1) % list.size()]), static_cast<std::int32_t>(f));
    }
    std::sort(edgeFaces.begin(), edgeFaces.end());

    std::vector<std::pair<std::int32_t, std::int32_t>> pairs;  // (face, neighbour)
    for (std::size_t lo = 0; lo < edgeFaces.size();) {
      std::size_t hi = lo;
      while (hi < edgeFaces.size() && edgeFaces[hi].first == edgeFaces[lo].first) ++hi;
      // Each ordered pair of distinct faces on one edge is recorded, so both faces see each other;
      // a face that lies on an edge twice is not its own neighbour.
      for (std::size_t x = lo; x < hi; ++x)
        for (std::size_t y = lo; y < hi; ++y)
          if (edgeFaces[x].second != edgeFaces[y].second) pairs.emplace_back(edgeFaces[x].second, edgeFaces[y].second);
      lo = hi;
    }
    std::sort(pairs.begin(), pairs.end());
    // Without this, faces sharing several edges would be listed more than once.
    pairs.erase(std::unique(pairs.begin(), pairs.end()), pairs.end());

    // The neighbours of face f sit from start_[f] up to start_[f + 1]: pairs (0,1), (0,2), (1,0)
    // with three faces give start_ = {0, 2, 3, 3}.
    start_.assign(faces + 1, 0);
    for (const auto& p : pairs) ++start_[static_cast<std::size_t>(p.first) + 1];
    for (std::size_t f = 0; f < faces; ++f) start_[f + 1] += start_[f];
    neighbours_.reserve(pairs.size());
    for (const auto& p : pairs) neighbours_.push_back(p.second);
  }

  std::size_t Begin(int face) const { return start_[static_cast<std::size_t>(face)]; }
  std::size_t End(int face) const { return start_[static_cast<std::size_t>(face) + 1]; }
  int Neighbour(std::size_t index) const { return neighbours_[index]; }

 private:
  static std::uint64_t Key(std::int32_t a, std::int32_t b) {
    // The smaller number goes in the high half, so (a, b) and (b, a) share a key.
    const auto lo = static_cast<std::uint32_t>(std::min(a, b)), hi = static_cast<std::uint32_t>(std::max(a, b));
    return (static_cast<std::uint64_t>(lo) << 32) | hi;
  }

  std::vector<std::size_t> start_;
  std::vector<std::int32_t> neighbours_;
};

// An edge that runs the same way in both faces needs different marks; an edge that runs opposite
// ways needs equal marks.
bool Conflicts(std::uint8_t direction, char markK, char markF) {
  return (direction == SharedEdgeSameWay && markK == markF) || (direction == SharedEdgeOppositeWays && markK != markF);
}

char MarkFor(std::uint8_t direction, char markF) {
  const bool invert = (direction == SharedEdgeSameWay && markF == OrientationKeep) ||
                      (direction == SharedEdgeOppositeWays && markF == OrientationInvert);
  return invert ? OrientationInvert : OrientationKeep;
}

}  // namespace

// Returns at the first vertex of a found in b whose follower in b also neighbours it in a; the
// directions of any other shared edges are not compared.
std::uint8_t KozosElIranya(const ProjectState& state, int a, int b) {
  const auto& fa = FaceList(state, a);
  const auto& fb = FaceList(state, b);
  for (std::size_t i = 0; i < fa.size(); ++i)
    for (std::size_t j = 0; j < fb.size(); ++j) {
      if (fb[j] != fa[i]) continue;
      const std::int32_t next = AtPosition(fb, static_cast<long long>(j) + 1);
      if (next == AtPosition(fa, static_cast<long long>(i) + 1)) return SharedEdgeSameWay;
      if (next == AtPosition(fa, static_cast<long long>(i) - 1)) return SharedEdgeOppositeWays;
    }
  return NoSharedEdge;
}

std::uint8_t LapIranyitasTerjesztes(ProjectState& state, int f) {
  const EdgeAdjacency adjacency(state.Current());
  auto& marks = state.LapIranyitas;
  // Each frame is a face whose neighbours are being visited and the next
  // neighbour to visit, as the recursion would hold them.
  std::vector<std::pair<int, std::size_t>> stack{{f, adjacency.Begin(f)}};
  while (!stack.empty()) {
    auto& [face, next] = stack.back();
    if (next == adjacency.End(face)) {
      stack.pop_back();
      continue;
    }
    // next is advanced before the push below, which may move the frames and leave face and next
    // dangling.
    const int k = adjacency.Neighbour(next++);
    // The adjacency matches edge keys only; the direction is read from the vertex lists, and
    // NoSharedEdge skips the pair.
    const std::uint8_t direction = KozosElIranya(state, k, face);
    if (direction == NoSharedEdge) continue;
    char& markK = marks.at(static_cast<std::size_t>(k));
    const char markF = marks.at(static_cast<std::size_t>(face));
    if (markK != OrientationUnvisited) {
      // The first contradiction ends the walk and leaves the marks only partly set.
      if (Conflicts(direction, markK, markF)) return 0;
      continue;
    }
    markK = MarkFor(direction, markF);
    stack.emplace_back(k, adjacency.Begin(k));
  }
  return 1;
}

void LapokIranyitasa(ProjectState& state, Host& host) {
  auto& faces = state.Current().Lapok;
  ITable& table = host.Table(f_Main::sg_Lapok);
  UpdateBracket bracket(table);
  for (std::size_t k = 0; k < faces.size() && k < state.LapIranyitas.size(); ++k) {
    if (state.LapIranyitas[k] != OrientationInvert) continue;
    tLap& face = faces[k];
    ReverseFace(face);
    // Column 1 shows the reversed numbers, and column 2 shows the new sign.
    table.SetCellText(1, static_cast<int>(k), FaceNumbersText(face));
    table.SetCellText(2, static_cast<int>(k), std::string(1, face.Elojel));
  }
  // ReverseFace leaves normals alone, so they are recomputed for the current solid.
  NormalisokSzamitasa(state, state.AktAlakzat);
  Modositas(state, host);
}

bool ElLetezik(const ProjectState& state, int solid, int face, int p, int q) {
  const tAlakzat& a = state.Alakzatok.at(static_cast<std::size_t>(solid));
  const auto& list = a.Lapok.at(static_cast<std::size_t>(face)).Csucsok;
  // Positions p and q of the face become vertex numbers, and the solid's edge list is searched for
  // that edge in either direction.
  const std::int32_t u = AtPosition(list, p), v = AtPosition(list, q);
  return std::any_of(a.Elek.begin(), a.Elek.end(), [&](const tEl& e) {
    return (e.Csucs1 == u && e.Csucs2 == v) || (e.Csucs1 == v && e.Csucs2 == u);
  });
}

void CheckSurfaceOrientability(ProjectState& state, Host& host) {
  host.AnimacioStop();
  if (state.AktAlakzat < 0 || state.AktAlakzat >= static_cast<int>(state.Alakzatok.size())) return;
  const std::size_t faces = state.Current().Lapok.size();
  if (faces < 4) {
    host.UzenetAblak("There is Not Enought Data to Perform the Check!", "Not Enough Data", MsgDlgType::Warning, mbOK,
                     {"OK"});
    return;
  }
  BusyCursor busy(host);
  // Face 0 is kept as it is, and the walk starts there.
  state.LapIranyitas.assign(faces, OrientationUnvisited);
  state.LapIranyitas[0] = OrientationKeep;
  bool ok = LapIranyitasTerjesztes(state, 0) == 1;
  // A face the walk never reached has no chain of shared edges to face 0, and it counts as a
  // failure.
  if (std::find(state.LapIranyitas.begin(), state.LapIranyitas.end(), OrientationUnvisited) != state.LapIranyitas.end())
    ok = false;

  const std::string name = state.Current().Nev;
  if (!ok) {
    host.UzenetAblak("The Surface of the \"" + name + "\" cannot be Oriented!", "Checking Orientation",
                     MsgDlgType::Information, mbOK, {"OK"});
    return;
  }
  const int answer = host.UzenetAblak(
      "The Surface of the \"" + name + "\" can be Oriented!\r\rAre You Want to Arrange the Faces' Orientation?",
      "Checking Orientation", MsgDlgType::Confirmation, mbOK | mbCancel, {"&Yes", "&No"});
  if (answer == mrOk) {
    LapokIranyitasa(state, host);
    Modositas(state, host);
    host.Repaint();
  }
}

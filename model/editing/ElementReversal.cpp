/*
 * Turns edges and faces round in place and writes the changed cells straight into the tables,
 * without opening an edit. After the change, Finish reports it for the current solid through
 * Modositas and repaints the view. All three entry points refuse when there is no element row
 * current or while an edit is pending.
 */
#include "model/editing/ElementReversal.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "model/CheckedAccess.h"
#include "model/ProjectLifecycle.h"
#include "model/commands/ElementTables.h"
#include "model/editing/DeleteCommands.h"
#include "model/geometry/FaceReversal.h"
#include "model/geometry/Normals.h"
#include "model/geometry/Predicates.h"

namespace {

// A current solid, the table's current row on an element, no edit pending.
bool Allowed(const ProjectState& state, Host& host, ElementKind kind) {
  return GuardedCurrentRow(state, host, kind) && !EditPending(state);
}

void Finish(ProjectState& state, Host& host) {
  Modositas(state, host, state.AktAlakzat);
  host.Repaint();
}

}  // namespace

bool ReverseSelectedEdges(ProjectState& state, Host& host) {
  if (!Allowed(state, host, ElementKind::Edge)) return false;
  std::vector<tEl>& edges = CurrentSolid(state).Elek;
  ITable& table = host.Table(EdgesTable.Control);
  {
    // The bracket closes with this block, so the table updates finish before Finish repaints.
    UpdateBracket bracket(table);
    for (int e : SelectedElementRows(table, edges.size())) {
      tEl& edge = edges[static_cast<std::size_t>(e)];
      // Example: an edge from vertex 3 to vertex 7 becomes 7 to 3; columns 1 and 2 show the two
      // ends.
      std::swap(edge.Csucs1, edge.Csucs2);
      table.SetCellText(1, e, std::to_string(edge.Csucs1));
      table.SetCellText(2, e, std::to_string(edge.Csucs2));
    }
  }
  Finish(state, host);
  return true;
}

bool ReverseSelectedFaces(ProjectState& state, Host& host) {
  if (!Allowed(state, host, ElementKind::Face)) return false;
  const int solidIndex = state.AktAlakzat;
  ITable& table = host.Table(FacesTable.Control);
  std::vector<std::int32_t> touched;
  {
    UpdateBracket bracket(table);
    for (int f : SelectedElementRows(table, CurrentSolid(state).Lapok.size())) {
      tLap& face = CurrentSolid(state).Lapok[static_cast<std::size_t>(f)];
      // The face is reversed first, so its normal below is computed from the new vertex order.
      ReverseFace(face);
      table.SetCellText(FaceVerticesColumn, f, FaceNumbersText(face));
      table.SetCellText(FaceSignColumn, f, std::string(1, face.Elojel));
      const Vec3 normal = FaceNormal(state, solidIndex, f);
      face.NX = normal.X;
      face.NY = normal.Y;
      face.NZ = normal.Z;
      // A vertex shared by several reversed faces is listed once for each of them.
      touched.insert(touched.end(), face.Csucsok.begin(), face.Csucsok.end());
    }
  }
  // Vertex normals are recomputed once, after all selected faces are reversed.
  VertexNormalsOf(state, solidIndex, touched);
  Finish(state, host);
  return true;
}

bool RotateCurrentFace(ProjectState& state, Host& host, RotateDirection direction) {
  const std::optional<int> row = GuardedCurrentRow(state, host, ElementKind::Face);
  if (!row || EditPending(state)) return false;
  tLap& face = CurrentSolid(state).Lapok[static_cast<std::size_t>(*row)];
  std::vector<std::int32_t>& list = face.Csucsok;
  // An empty list is skipped, because rotating by begin()+1 needs at least one entry.
  if (!list.empty()) {
    // Example: [1,2,3,4] becomes [2,3,4,1] with Front and [4,1,2,3] with Back.
    if (direction == RotateDirection::Front)
      std::rotate(list.begin(), list.begin() + 1, list.end());
    else
      std::rotate(list.rbegin(), list.rbegin() + 1, list.rend());
  }
  host.Table(FacesTable.Control).SetCellText(FaceVerticesColumn, *row, FaceNumbersText(face));
  Finish(state, host);
  return true;
}

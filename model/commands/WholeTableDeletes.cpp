/*
 * Implements the whole-list deletes of the vertex, edge, face and layer tables. The edge, face and
 * layer deletes share GuardedAndConfirmed, which runs the edit-pending and current-row guards
 * before asking the question. Each command changes the current solid, marks the project modified,
 * repaints, and moves the affected table to its first row. It returns false only when it stopped
 * before changing anything.
 */
#include "model/commands/WholeTableDeletes.h"

#include <numeric>
#include <vector>

#include "model/CheckedAccess.h"
#include "model/Messages.h"
#include "model/ProjectLifecycle.h"
#include "model/commands/ElementTables.h"
#include "model/editing/DeleteCommands.h"
#include "model/editing/LayerEditing.h"
#include "model/editing/VertexDeletion.h"
#include "model/geometry/Normals.h"
#include "model/tables/TableFilling.h"

namespace {

const char* const kAreYouSure = "Are You Sure You Want to Delete?";

// The guard of the menu commands, then the question.
bool GuardedAndConfirmed(const ProjectState& state, Host& host, ElementKind kind, const std::string& text,
                         const char* caption) {
  // GuardedCurrentRow yields an empty optional when there is no usable row, so the question is
  // never shown in that case.
  if (EditPending(state) || !GuardedCurrentRow(state, host, kind)) return false;
  return ConfirmYesNo(host, text, caption);
}

}  // namespace

bool RemoveUnusedVertices(ProjectState& state, Host& host) {
  if (EditPending(state) || !HasCurrentSolid(state)) return false;
  const tAlakzat& solid = CurrentSolid(state);
  // The array is indexed by 1-based vertex number, so slot 0 stays unused.
  std::vector<char> used(solid.Csucsok.size() + 1, 0);
  const auto use = [&](std::int32_t number) {
    // Numbers outside 1..vertex count are ignored and mark nothing.
    if (number >= 1 && static_cast<std::size_t>(number) < used.size()) used[static_cast<std::size_t>(number)] = 1;
  };
  for (const tEl& edge : solid.Elek) {
    use(edge.Csucs1);
    use(edge.Csucs2);
  }
  for (const tLap& face : solid.Lapok)
    for (std::int32_t number : face.Csucsok) use(number);
  std::vector<int> unused;
  for (std::size_t number = 1; number < used.size(); ++number)
    if (!used[number]) unused.push_back(static_cast<int>(number) - 1);

  // An empty list deletes nothing, but the project is still marked modified below.
  DeleteVertices(state, host, unused);
  Modositas(state, host);
  CsucsAdatokBetoltese(state, host);
  ElAdatokBetoltese(state, host);
  LapAdatokBetoltese(state, host);
  host.Repaint();
  host.Table(VerticesTable.Control).SetCurrentRow(0);
  return true;
}

bool DeleteAllEdges(ProjectState& state, Host& host) {
  if (!GuardedAndConfirmed(state, host, ElementKind::Edge, kAreYouSure, "Delete All Edges")) return false;
  CurrentSolid(state).Elek.clear();
  ElAdatokBetoltese(state, host);
  Modositas(state, host);
  host.Repaint();
  host.Table(EdgesTable.Control).SetCurrentRow(0);
  return true;
}

bool DeleteAllFaces(ProjectState& state, Host& host) {
  if (!GuardedAndConfirmed(state, host, ElementKind::Face, kAreYouSure, "Delete All Faces")) return false;
  CurrentSolid(state).Lapok.clear();
  // No face is left to give a vertex its normal.
  NormalisokSzamitasa(state, state.AktAlakzat);
  LapAdatokBetoltese(state, host);
  Modositas(state, host);
  host.Repaint();
  host.Table(FacesTable.Control).SetCurrentRow(0);
  return true;
}

bool DeleteAllLayers(ProjectState& state, Host& host) {
  if (!GuardedAndConfirmed(state, host, ElementKind::Layer,
                           std::string("If You Delete the Layers, the Vertices, Edges and Faces will be Moved to the "
                                       "0th Layer!\r\r") +
                               kAreYouSure,
                           "Delete All Layers"))
    return false;
  tAlakzat& solid = CurrentSolid(state);
  // The list holds every layer index from 0 to the layer count minus 1.
  std::vector<int> all(solid.Foliak.size());
  std::iota(all.begin(), all.end(), 0);
  // Every element above the base layer goes to it, its layer cell showing
  // "0", and so does the solid's default layer.
  DeleteLayers(state, host, all);
  // The layer table keeps its new row only; the layer spin edits are
  // narrowed to the base layer.
  FoliaAdatokBetoltese(state, host);
  Modositas(state, host);
  host.Repaint();
  host.Table(LayersTable.Control).SetCurrentRow(0);
  return true;
}

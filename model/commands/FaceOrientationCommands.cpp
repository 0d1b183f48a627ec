/*
 * Reverses faces in a menu scope, updating their table cells and the solid's normals. Also inverts
 * the row selection of an element table without touching the model.
 */
#include "model/commands/FaceOrientationCommands.h"

#include <string>

#include "model/CheckedAccess.h"
#include "model/ProjectLifecycle.h"
#include "model/geometry/FaceReversal.h"
#include "model/geometry/Normals.h"

void ReverseFaceOrientation(ProjectState& state, Host& host, MenuScope scope) {
  const std::optional<int> row = GuardedCurrentRow(state, host, ElementKind::Face);
  if (!row) return;
  std::vector<tLap>& faces = CurrentSolid(state).Lapok;
  ITable& table = host.Table(FacesTable.Control);
  ForRowsInScope(
      table, faces.size(), scope, *row, [](int) { return false; },
      [&](int j) {
        tLap& face = faces[static_cast<std::size_t>(j)];
        ReverseFace(face);
        table.SetCellText(FaceVerticesColumn, j, FaceNumbersText(face));
        table.SetCellText(FaceSignColumn, j, std::string(1, face.Elojel));
      });
  // Normals are recomputed once for the whole solid after all faces in scope have turned.
  NormalisokSzamitasa(state, state.AktAlakzat);
  Modositas(state, host);
  host.Repaint();
}

void InvertSelection(ProjectState& state, Host& host, ElementKind kind) {
  if (!HasCurrentSolid(state)) return;
  const std::size_t count = ElementCount(CurrentSolid(state), kind);
  ITable& table = host.Table(LayoutOf(kind).Control);
  // No modification or repaint follows, as only the table's selection changes.
  for (int row = 0; static_cast<std::size_t>(row) < count; ++row) table.SetRowSelected(row, !table.RowSelected(row));
}

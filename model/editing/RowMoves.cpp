/*
 * Moves the selected rows of the vertex, edge or face table one place. A Reordering describes the
 * affected window as the old position for each new position, and Apply permutes the records by it.
 * After a vertex move, RenumberVertices rewrites the references, and RewriteMovedRows refreshes
 * the changed rows. The selection, the up and down buttons and the modified flag are then updated,
 * in that order.
 */
#include "model/editing/RowMoves.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "model/CheckedAccess.h"
#include "model/ControlNames.h"
#include "model/ProjectLifecycle.h"
#include "model/editing/DeleteCommands.h"
#include "model/geometry/FaceReversal.h"
#include "model/tables/CellTexts.h"
#include "model/tables/UpdateBracket.h"

namespace {

struct ButtonNames {
  const char* Up;
  const char* Down;
};

ButtonNames ButtonsOf(ElementKind kind) {
  switch (kind) {
    case ElementKind::Vertex: return {f_Main::tb_CsucsFel, f_Main::tb_CsucsLe};
    case ElementKind::Edge: return {f_Main::tb_ElFel, f_Main::tb_ElLe};
    // Every kind other than Vertex and Edge gets the face buttons.
    default: return {f_Main::tb_LapFel, f_Main::tb_LapLe};
  }
}

// The positions [First, First + Order.size()) after the move: Order[k] is
// the old position of what now stands at First + k.
struct Reordering {
  int First = 0;
  std::vector<int> Order;

  bool Moved(int k) const { return Order[static_cast<std::size_t>(k)] != First + k; }
  int Size() const { return static_cast<int>(Order.size()); }
};

// Each selected row exchanged with its upper (lower) neighbour in turn,
// top down (bottom up), as the rows would be exchanged one by one.
Reordering ReorderingOf(const std::vector<int>& selected, MoveDirection direction) {
  Reordering r;
  const bool up = direction == MoveDirection::Up;
  // The window runs from one row above the first selected row to the last selected row (up), or
  // from the first selected row to one row below the last (down). Example: Up with {2, 3, 5} gives
  // First 1 and Order [1, 2, 3, 4, 5], and the swaps turn it into [2, 3, 1, 5, 4]. The caller
  // supplies a non-empty ascending list with room at the moving end.
  r.First = up ? selected.front() - 1 : selected.front();
  const int last = up ? selected.back() : selected.back() + 1;
  for (int p = r.First; p <= last; ++p) r.Order.push_back(p);
  const auto at = [&](int p) -> int& { return r.Order[static_cast<std::size_t>(p - r.First)]; };
  if (up) {
    for (int i : selected) std::swap(at(i), at(i - 1));
  } else {
    for (auto i = selected.rbegin(); i != selected.rend(); ++i) std::swap(at(*i), at(*i + 1));
  }
  return r;
}

template <class Element>
void Apply(std::vector<Element>& elements, const Reordering& r) {
  std::vector<Element> moved;
  moved.reserve(r.Order.size());
  // The window is copied out first, so no element is read after it has been overwritten.
  for (int old : r.Order) moved.push_back(std::move(elements[static_cast<std::size_t>(old)]));
  for (int k = 0; k < r.Size(); ++k) elements[static_cast<std::size_t>(r.First + k)] = std::move(moved[static_cast<std::size_t>(k)]);
}

// Every reference to a moved vertex takes the vertex's new number, in one
// pass over the edges, faces and triangles; the edge-end and "Vertices"
// cells it changes show numbers.
void RenumberVertices(tAlakzat& solid, Host& host, const Reordering& r) {
  std::vector<std::int32_t> newNumber(r.Order.size());
  // newNumber is indexed by the old offset in the window and holds the 1-based new number. In the
  // example above, Order[0] is 2, so old vertex 3 (offset 1) becomes vertex 2.
  for (int k = 0; k < r.Size(); ++k)
    newNumber[static_cast<std::size_t>(r.Order[static_cast<std::size_t>(k)] - r.First)] = r.First + k + 1;
  const auto renumber = [&](std::int32_t& number) {
    // Numbers are 1-based, and the 64-bit difference cannot overflow. Numbers outside the window
    // stay as they are, and the result tells whether the number changed.
    const std::int64_t k = static_cast<std::int64_t>(number) - 1 - r.First;
    if (k < 0 || k >= r.Size()) return false;
    const std::int32_t renumbered = newNumber[static_cast<std::size_t>(k)];
    if (renumbered == number) return false;
    number = renumbered;
    return true;
  };

  ITable& edges = host.Table(EdgesTable.Control);
  UpdateBracket edgeBracket(edges);
  const int edgeRows = edges.RowCount();
  for (int e = 0; e < static_cast<int>(solid.Elek.size()); ++e) {
    tEl& edge = solid.Elek[static_cast<std::size_t>(e)];
    // Edge ends are written to columns 1 and 2 only when they changed and the row exists.
    if (renumber(edge.Csucs1) && e < edgeRows) edges.SetCellText(1, e, std::to_string(edge.Csucs1));
    if (renumber(edge.Csucs2) && e < edgeRows) edges.SetCellText(2, e, std::to_string(edge.Csucs2));
  }

  ITable& faces = host.Table(FacesTable.Control);
  UpdateBracket faceBracket(faces);
  const int faceRows = faces.RowCount();
  for (int f = 0; f < static_cast<int>(solid.Lapok.size()); ++f) {
    tLap& face = solid.Lapok[static_cast<std::size_t>(f)];
    bool changed = false;
    for (std::int32_t& v : face.Csucsok) changed |= renumber(v);
    // Triangle corners have no cell, so their changes do not mark the face as changed.
    for (tHaromszog& t : face.Haromszogek) {
      renumber(t.Csucs1);
      renumber(t.Csucs2);
      renumber(t.Csucs3);
    }
    if (changed && f < faceRows) faces.SetCellText(FaceVerticesColumn, f, FaceNumbersText(face));
  }
}

// The rows whose element changed show the records: own name and cells.
void RewriteMovedRows(const ProjectState& state, ITable& table, ElementKind kind, const Reordering& r) {
  const tAlakzat& solid = CurrentSolid(state);
  const int rows = table.RowCount();
  for (int k = 0; k < r.Size(); ++k) {
    const int row = r.First + k;
    // Rows whose element is unchanged, or that lie beyond the table, are left alone.
    if (!r.Moved(k) || row >= rows) continue;
    const auto index = static_cast<std::size_t>(row);
    switch (kind) {
      case ElementKind::Vertex:
        table.SetCellText(LabelColumn, row, OwnName(solid.CsucsCimkek, solid.Csucsok[index].Cimke, row + 1));
        WriteVertexCells(table, row, state, solid.Csucsok[index]);
        break;
      case ElementKind::Edge:
        table.SetCellText(LabelColumn, row, OwnName(solid.ElCimkek, solid.Elek[index].Cimke, row + 1));
        WriteEdgeCells(table, row, solid, solid.Elek[index]);
        break;
      default:
        table.SetCellText(LabelColumn, row, OwnName(solid.LapCimkek, solid.Lapok[index].Cimke, row + 1));
        WriteFaceCells(table, row, solid, solid.Lapok[index]);
        break;
    }
  }
}

}  // namespace

MoveButtonStates MoveButtonsFor(const ProjectState& state, const ITable& table, ElementKind kind, int row) {
  if (!HasCurrentSolid(state)) return {};
  const int count = static_cast<int>(ElementCount(CurrentSolid(state), kind));
  if (count <= 1 || row < 0 || row >= count || row >= table.RowCount()) return {};
  return {row >= 1 && !table.RowSelected(0), row < count - 1 && !table.RowSelected(count - 1)};
}

void UpdateMoveButtons(const ProjectState& state, Host& host, ElementKind kind) {
  const ITable& table = host.Table(LayoutOf(kind).Control);
  const MoveButtonStates buttons = MoveButtonsFor(state, table, kind, table.CurrentRow());
  const ButtonNames names = ButtonsOf(kind);
  host.SetEnabled(names.Up, buttons.Up);
  host.SetEnabled(names.Down, buttons.Down);
}

bool MoveSelectedRows(ProjectState& state, Host& host, ElementKind kind, MoveDirection direction) {
  // A pending edit holds an element number that a move would make wrong.
  if (!HasCurrentSolid(state) || EditPending(state)) return false;
  tAlakzat& solid = CurrentSolid(state);
  const std::size_t count = ElementCount(solid, kind);
  ITable& table = host.Table(LayoutOf(kind).Control);
  const std::vector<int> selected = SelectedElementRows(table, count);
  const bool up = direction == MoveDirection::Up;
  if (selected.empty() || (up && selected.front() == 0) ||
      (!up && selected.back() == static_cast<int>(count) - 1))
    return false;

  const Reordering r = ReorderingOf(selected, direction);
  WithElements(solid, kind, [&](auto& elements) { Apply(elements, r); });
  if (kind == ElementKind::Vertex) RenumberVertices(solid, host, r);

  UpdateBracket bracket(table);
  RewriteMovedRows(state, table, kind, r);
  const int step = up ? -1 : 1;
  const int current = table.CurrentRow() + step;
  table.SetCurrentRow(current);
  table.SetRowSelected(current, false);
  // All old selections are cleared before the new ones are set, because a block's old and new
  // ranges overlap. For {2, 3} moving up, setting rows 1 and 2 and then clearing row 2 would lose
  // it.
  for (int i : selected) table.SetRowSelected(i, false);
  for (int i : selected) table.SetRowSelected(i + step, true);

  // The buttons are judged after the selection is rebuilt, since MoveButtonsFor reads whether the
  // first and last rows are selected.
  UpdateMoveButtons(state, host, kind);
  Modositas(state, host, state.AktAlakzat);
  host.Repaint();
  return true;
}

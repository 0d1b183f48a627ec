/*
 * Reacts to ticks in the edge and face vertex check-lists, and seeds those lists when a modify
 * starts. Each handler counts the ticked items inside an UpdateBracket and records the chosen
 * vertex numbers in the state (UjElCsucs1/UjElCsucs2 or UjLapCsucsok). It then rewrites the
 * matching cells of the current edges or faces table row, sets which items stay clickable and
 * repaints. The modify functions start from the edited edge's ends or from the stored
 * UjLapCsucsok, so that list must already hold the face's vertices.
 */
#include "model/editing/VertexChoice.h"

#include <algorithm>
#include <string>
#include <vector>

#include "model/CheckedAccess.h"
#include "model/ControlNames.h"
#include "model/geometry/Predicates.h"
#include "model/tables/CellTexts.h"
#include "model/tables/TableLayouts.h"
#include "model/tables/UpdateBracket.h"

namespace {

// Column indexes of the start and end point cells in the edges table.
constexpr int kStartColumn = 1, kEndColumn = 2;

int TickedCount(const IItemList& list) {
  int n = 0;
  for (int i = 0; i < list.Count(); ++i) n += list.Checked(i) ? 1 : 0;
  return n;
}

void EnableAll(IItemList& list) {
  for (int i = 0; i < list.Count(); ++i) list.SetItemEnabled(i, true);
}

// Writes a cell of the table's current row, when it has one.
void SetCurrentRowCell(ITable& table, int column, const std::string& text) {
  const int row = table.CurrentRow();
  if (row >= 0 && row < table.RowCount()) table.SetCellText(column, row, text);
}

// Every chosen vertex but the last greyed: choices come back in reverse order.
void DisableChosenButLast(IItemList& list, const std::vector<std::int32_t>& chosen) {
  // Items are vertex numbers minus one: chosen {4, 2, 7} greys items 3 and 1 and leaves item 6 as
  // it was.
  for (std::size_t i = 0; i + 1 < chosen.size(); ++i) list.SetItemEnabled(chosen[i] - 1, false);
}

// Item v - 1 enabled exactly when vertex v lies in the plane of the first
// three vertices of `UjLapCsucsok`.
void EnableByPlane(const ProjectState& state, const Host& host, IItemList& list) {
  const SubjectPlane plane(state, EditedVertexReader(state, host), state.AktAlakzat);
  for (int i = 0; i < list.Count(); ++i) list.SetItemEnabled(i, plane.Contains(i + 1));
}

}  // namespace

void EdgeVertexToggled(ProjectState& state, Host& host, int item) {
  const tAlakzat& solid = CurrentSolid(state);
  IItemList& list = host.ItemList(f_Main::clb_ElCsucsok);
  ITable& table = host.Table(EdgesTable.Control);
  {
    UpdateBracket bracket(list);
    const int n = TickedCount(list);
    if (n == 0) {
      state.UjElCsucs1 = 0;
      state.UjElCsucs2 = 0;
      SetCurrentRowCell(table, kStartColumn, "?");
      SetCurrentRowCell(table, kEndColumn, "?");
    } else if (n == 1) {
      // The one still ticked: after the start point is unticked, the former
      // end point becomes the start point.
      int ticked = 0;
      while (!list.Checked(ticked)) ++ticked;
      state.UjElCsucs1 = ticked + 1;
      EnableAll(list);
      SetCurrentRowCell(table, kStartColumn, VertexName(solid, state.UjElCsucs1));
      SetCurrentRowCell(table, kEndColumn, "?");
      state.SegedElMutat = false;
      // A vertex already joined to the start point cannot be the end point,
      // unless only through the edge being modified.
      const int edited = state.ElSzerkesztes ? state.SzerkEl - 1 : -1;
      for (int e = 0; e < static_cast<int>(solid.Elek.size()); ++e) {
        if (e == edited) continue;
        const tEl& edge = solid.Elek[static_cast<std::size_t>(e)];
        if (edge.Csucs1 == state.UjElCsucs1)
          list.SetItemEnabled(edge.Csucs2 - 1, false);
        else if (edge.Csucs2 == state.UjElCsucs1)
          list.SetItemEnabled(edge.Csucs1 - 1, false);
      }
    } else if (n == 2) {
      // The start point stays as it was recorded when one vertex was ticked; the toggled item
      // becomes the end point.
      state.UjElCsucs2 = item + 1;
      for (int i = 0; i < list.Count(); ++i)
        if (!list.Checked(i)) list.SetItemEnabled(i, false);
      SetCurrentRowCell(table, kStartColumn, VertexName(solid, state.UjElCsucs1));
      SetCurrentRowCell(table, kEndColumn, VertexName(solid, state.UjElCsucs2));
      state.SegedElMutat = true;
    }
  }
  host.Repaint();
}

void FaceVertexToggled(ProjectState& state, Host& host, int item) {
  const tAlakzat& solid = CurrentSolid(state);
  IItemList& list = host.ItemList(f_Main::clb_LapCsucsok);
  std::vector<std::int32_t>& chosen = state.UjLapCsucsok;
  {
    UpdateBracket bracket(list);
    const int n = TickedCount(list);
    // n already counts the new tick, so with chosen {3, 5}, ticking item 0 gives n = 3, a resize
    // to three and {3, 5, 1}.
    if (list.Checked(item)) {
      chosen.resize(static_cast<std::size_t>(n));
      chosen.back() = item + 1;
    } else {
      // Searching from the back removes the latest occurrence; next(last).base() is the forward
      // iterator of that element.
      const auto last = std::find(chosen.rbegin(), chosen.rend(), item + 1);
      if (last != chosen.rend()) chosen.erase(std::next(last).base());
    }

    std::string text;
    // The text ends with ';' as well, e.g. "A;B;C;" for three vertices named A, B and C.
    for (std::int32_t v : chosen) text += VertexName(solid, v) + ";";
    SetCurrentRowCell(host.Table(FacesTable.Control), FaceVerticesColumn, text);

    if (n == 1) {
      state.SegedLapMutat = false;
      // Re-enables the single remaining vertex, which was greyed while it was not the last of two.
      list.SetItemEnabled(chosen.front() - 1, true);
    } else if (n == 2) {
      state.SegedLapMutat = true;
      EnableAll(list);
      DisableChosenButLast(list, chosen);
    } else if (n >= 3) {
      // From three vertices on, only vertices in the plane may be added.
      EnableByPlane(state, host, list);
      DisableChosenButLast(list, chosen);
    }
  }
  host.Repaint();
}

void TickEdgeVerticesForModify(ProjectState& state, Host& host) {
  // at() throws std::out_of_range when SzerkEl names no edge of the current solid.
  const tEl& edge = CurrentSolid(state).Elek.at(static_cast<std::size_t>(state.SzerkEl - 1));
  IItemList& list = host.ItemList(f_Main::clb_ElCsucsok);
  {
    UpdateBracket bracket(list);
    for (int i = 0; i < list.Count(); ++i) {
      const bool end = i + 1 == edge.Csucs1 || i + 1 == edge.Csucs2;
      list.SetChecked(i, end);
      list.SetItemEnabled(i, end);
    }
  }
  state.UjElCsucs1 = edge.Csucs1;
  state.UjElCsucs2 = edge.Csucs2;
}

void TickFaceVerticesForModify(ProjectState& state, Host& host) {
  IItemList& list = host.ItemList(f_Main::clb_LapCsucsok);
  const std::vector<std::int32_t>& chosen = state.UjLapCsucsok;
  UpdateBracket bracket(list);
  // The plane decides first; the loop below then enables every chosen vertex, even one that lies
  // outside the plane.
  EnableByPlane(state, host, list);
  for (int i = 0; i < list.Count(); ++i) list.SetChecked(i, false);
  for (std::int32_t v : chosen) {
    list.SetItemEnabled(v - 1, true);
    list.SetChecked(v - 1, true);
  }
  DisableChosenButLast(list, chosen);
  // Needed when the last vertex also occurs earlier in the list, since DisableChosenButLast has
  // just greyed it; the empty check keeps back() off an empty list.
  if (!chosen.empty()) list.SetItemEnabled(chosen.back() - 1, true);
}

/*
 * Sets and clears element labels of the current solid. Label texts live in one list per kind on
 * the solid. An element's Cimke holds the 1-based position of its text, and DeleteLabels sets it
 * to 0. EditLabel always appends a new text rather than replacing one; DeleteLabels clears only
 * the links and leaves the texts in the list. Vertex labels also appear in both vertex check lists
 * and in edge and face cells, so both commands update those.
 */
#include "model/commands/LabelCommands.h"

#include <string>
#include <vector>

#include "model/CheckedAccess.h"
#include "model/ControlNames.h"
#include "model/ProjectLifecycle.h"
#include "model/editing/VertexDeletion.h"
#include "model/tables/CellTexts.h"
#include "model/tables/UpdateBracket.h"

namespace {

std::vector<std::string>& LabelsOf(tAlakzat& solid, ElementKind kind) {
  // Any kind other than vertex or edge gets the face labels.
  return kind == ElementKind::Vertex ? solid.CsucsCimkek : kind == ElementKind::Edge ? solid.ElCimkek : solid.LapCimkek;
}

const char* PromptOf(ElementKind kind) {
  return kind == ElementKind::Vertex ? "Vertex Label:" : kind == ElementKind::Edge ? "Edge Label:" : "Face Label:";
}

std::int32_t& LabelNumber(tAlakzat& solid, ElementKind kind, int row) {
  return WithElements(solid, kind, [&](auto& elements) -> std::int32_t& {
    // at() throws for a row past the elements; the returned reference lets callers write the link.
    return elements.at(static_cast<std::size_t>(row)).Cimke;
  });
}

constexpr const char* kVertexLists[] = {f_Main::clb_ElCsucsok, f_Main::clb_LapCsucsok};

// Item `row` of both vertex check lists, when the lists hold it.
void SetVertexItems(Host& host, int row, const std::string& text) {
  for (const char* name : kVertexLists) {
    IItemList& list = host.ItemList(name);
    // Rows past a list's count are skipped.
    if (row < list.Count()) list.SetText(row, text);
  }
}

// The items of these rows in both vertex check lists show their numbers
// again, each list in one update.
void ShowVertexNumbers(Host& host, const std::vector<int>& rows) {
  for (const char* name : kVertexLists) {
    IItemList& list = host.ItemList(name);
    UpdateBracket bracket(list);
    for (int row : rows)
      if (row < list.Count()) list.SetText(row, std::to_string(row + 1));
  }
}

// Rewrites the edge-end and face-list cells that name any vertex marked in
// `renamed` (indexed by vertex number): one pass over each table.
void RefreshVertexNames(const tAlakzat& solid, Host& host, const std::vector<char>& renamed) {
  const auto marked = [&](std::int32_t number) {
    // renamed is indexed by vertex number, so index 0 is unused and numbers outside it count as
    // unmarked.
    return number >= 1 && static_cast<std::size_t>(number) < renamed.size() && renamed[static_cast<std::size_t>(number)];
  };
  ITable& edges = host.Table(EdgesTable.Control);
  {
    UpdateBracket bracket(edges);
    for (int row = 0; static_cast<std::size_t>(row) < solid.Elek.size(); ++row) {
      const tEl& edge = solid.Elek[static_cast<std::size_t>(row)];
      // Columns 1 and 2 hold the names of the edge's two ends.
      if (marked(edge.Csucs1)) edges.SetCellText(1, row, VertexName(solid, edge.Csucs1));
      if (marked(edge.Csucs2)) edges.SetCellText(2, row, VertexName(solid, edge.Csucs2));
    }
  }
  ITable& faces = host.Table(FacesTable.Control);
  UpdateBracket bracket(faces);
  for (int row = 0; static_cast<std::size_t>(row) < solid.Lapok.size(); ++row) {
    const tLap& face = solid.Lapok[static_cast<std::size_t>(row)];
    for (std::int32_t number : face.Csucsok)
      if (marked(number)) {
        faces.SetCellText(FaceVerticesColumn, row, FaceVerticesText(solid, face));
        // One marked vertex is enough to rewrite the whole cell, so the scan of this face stops.
        break;
      }
  }
}

}  // namespace

void EditLabel(ProjectState& state, Host& host, ElementKind kind) {
  const std::optional<int> row = GuardedCurrentRow(state, host, kind);
  if (!row) return;
  tAlakzat& solid = CurrentSolid(state);
  std::vector<std::string>& labels = LabelsOf(solid, kind);
  const std::int32_t number = *row + 1;
  const std::string current = OwnName(labels, LabelNumber(solid, kind, *row), number);
  const std::string text = host.InputBox("Specify Label", PromptOf(kind), current);
  // The own number and the label already there change nothing: a cancelled
  // box must not append the label once more.
  if (text.empty() || text == std::to_string(number) || text == current) return;

  // With two labels already in the list, the new text becomes the third and the element's link
  // becomes 3.
  labels.push_back(text);
  LabelNumber(solid, kind, *row) = static_cast<std::int32_t>(labels.size());
  host.Table(LayoutOf(kind).Control).SetCellText(LabelColumn, *row, text);
  if (kind == ElementKind::Vertex) {
    SetVertexItems(host, *row, text);
    ElCimkekFrissitese(state, host, number);
    LapCimkekFrissitese(state, host, number);
  }
  Modositas(state, host);
  host.Repaint();
}

void DeleteLabels(ProjectState& state, Host& host, ElementKind kind) {
  if (!HasCurrentSolid(state)) return;
  tAlakzat& solid = CurrentSolid(state);
  ITable& table = host.Table(LayoutOf(kind).Control);
  const std::vector<int> rows = SelectedElementRows(table, ElementCount(solid, kind));
  // Sized one past the vertex count for 1-based numbers, and empty for other kinds.
  std::vector<char> renamed(kind == ElementKind::Vertex ? solid.Csucsok.size() + 1 : 0, 0);
  {
    UpdateBracket bracket(table);
    for (int row : rows) {
      LabelNumber(solid, kind, row) = 0;
      table.SetCellText(LabelColumn, row, std::to_string(row + 1));
      if (kind == ElementKind::Vertex) renamed[static_cast<std::size_t>(row) + 1] = 1;
    }
  }
  // The check lists and the edge and face cells change only for vertex labels, and only when at
  // least one row was cleared.
  if (kind == ElementKind::Vertex && !rows.empty()) {
    ShowVertexNumbers(host, rows);
    RefreshVertexNames(solid, host, renamed);
  }
  // The project is marked modified even when no row was selected.
  Modositas(state, host);
  host.Repaint();
}

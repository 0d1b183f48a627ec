/*
 * Maps an element kind to its table layout, colour and layer columns and element count, and finds
 * the rows a menu command may act on. Any kind other than vertex and edge gets the face columns.
 * Any kind other than vertex, edge or face gets the layer table and the layer count.
 */
#include "model/commands/ElementTables.h"

#include "model/CheckedAccess.h"

const TableLayout& LayoutOf(ElementKind kind) {
  switch (kind) {
    case ElementKind::Vertex: return VerticesTable;
    case ElementKind::Edge: return EdgesTable;
    case ElementKind::Face: return FacesTable;
    default: return LayersTable;
  }
}

int ColorColumnOf(ElementKind kind) {
  return kind == ElementKind::Vertex ? VertexColorColumn
         : kind == ElementKind::Edge ? EdgeColorColumn
                                     : FaceColorColumn;
}

int LayerColumnOf(ElementKind kind) {
  return kind == ElementKind::Vertex ? VertexLayerColumn
         : kind == ElementKind::Edge ? EdgeLayerColumn
                                     : FaceLayerColumn;
}

std::size_t ElementCount(const tAlakzat& solid, ElementKind kind) {
  switch (kind) {
    case ElementKind::Vertex: return solid.Csucsok.size();
    case ElementKind::Edge: return solid.Elek.size();
    case ElementKind::Face: return solid.Lapok.size();
    default: return solid.Foliak.size();
  }
}

std::optional<int> GuardedCurrentRow(const ProjectState& state, Host& host, ElementKind kind) {
  if (!HasCurrentSolid(state)) return std::nullopt;
  const std::size_t count = ElementCount(CurrentSolid(state), kind);
  if (count == 0) return std::nullopt;
  const int row = host.Table(LayoutOf(kind).Control).CurrentRow();
  // Rows at or past the element count are the new row; with 3 vertices, row 3 gives nullopt.
  if (row < 0 || static_cast<std::size_t>(row) >= count) return std::nullopt;
  return row;
}

std::vector<int> SelectedElementRows(const ITable& table, std::size_t elementCount) {
  std::vector<int> rows;
  // Only rows below elementCount are checked, which keeps the new row out.
  for (int row = 0; static_cast<std::size_t>(row) < elementCount; ++row)
    if (table.RowSelected(row)) rows.push_back(row);
  return rows;
}

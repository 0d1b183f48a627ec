#pragma once
#include <optional>
#include <vector>

#include "model/Host.h"
#include "model/ProjectState.h"
#include "model/tables/TableLayouts.h"
#include "model/tables/UpdateBracket.h"

// What the context menus of the four element tables share: which table,
// which of its columns, which rows a command acts on.

enum class ElementKind { Vertex, Edge, Face, Layer };

// The rows a command changes: the current row, every element sharing the
// current row's value, the selected element rows, or every element.
enum class MenuScope { CurrentRow, SameValue, SelectedRows, All };

const TableLayout& LayoutOf(ElementKind kind);
// The colour and layer columns of the vertex, edge and face tables.
int ColorColumnOf(ElementKind kind);
int LayerColumnOf(ElementKind kind);

std::size_t ElementCount(const tAlakzat& solid, ElementKind kind);

// Calls `f` with the solid's vertices, edges or faces.
template <class F>
decltype(auto) WithElements(tAlakzat& solid, ElementKind kind, F&& f) {
  switch (kind) {
    case ElementKind::Vertex: return f(solid.Csucsok);
    case ElementKind::Edge: return f(solid.Elek);
    default: return f(solid.Lapok);
  }
}

// The guard of the menu commands: a current solid with at least one element
// of the kind, and the table's current row on an element (not the new row).
// The current row, or nullopt when the command must do nothing.
std::optional<int> GuardedCurrentRow(const ProjectState& state, Host& host, ElementKind kind);

// The selected element rows, ascending; a selected new row is ignored.
std::vector<int> SelectedElementRows(const ITable& table, std::size_t elementCount);

// Calls `set`(j) for every element row j in scope, `same`(j) telling whether
// element j shares the current row's value. A scope of several rows is
// written inside one update bracket of the table.
template <class Same, class Set>
void ForRowsInScope(ITable& table, std::size_t elementCount, MenuScope scope, int currentRow, Same same, Set set) {
  if (scope == MenuScope::CurrentRow) {
    set(currentRow);
    return;
  }
  const std::vector<int> selected =
      scope == MenuScope::SelectedRows ? SelectedElementRows(table, elementCount) : std::vector<int>{};
  UpdateBracket bracket(table);
  if (scope == MenuScope::SelectedRows) {
    for (int j : selected) set(j);
    return;
  }
  for (int j = 0; static_cast<std::size_t>(j) < elementCount; ++j)
    if (scope == MenuScope::All || same(j)) set(j);
}

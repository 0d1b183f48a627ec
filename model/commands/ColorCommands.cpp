/*
 * Recolours vertices, edges or faces of the current solid from a table's context menu, writing
 * each new colour to the element and to its colour cell.
 */
#include "model/commands/ColorCommands.h"

#include "model/CheckedAccess.h"
#include "model/ProjectLifecycle.h"

void ChangeColors(ProjectState& state, Host& host, ElementKind kind, MenuScope scope, const ColorChooser& chooser) {
  const std::optional<int> row = GuardedCurrentRow(state, host, kind);
  if (!row) return;
  tAlakzat& solid = CurrentSolid(state);
  ITable& table = host.Table(LayoutOf(kind).Control);
  const int column = ColorColumnOf(kind);
  WithElements(solid, kind, [&](auto& elements) {
    // rowColor is copied before any write, so SameValue still compares with the old colour after
    // the current row has been recoloured.
    const TColor rowColor = elements[static_cast<std::size_t>(*row)].Szin;
    const std::optional<TColor> chosen = chooser(scope == MenuScope::All ? elements.front().Szin : rowColor);
    if (!chosen) return;
    const auto set = [&](int j) {
      elements[static_cast<std::size_t>(j)].Szin = *chosen;
      table.SetCellColor(column, j, *chosen);
    };
    ForRowsInScope(
        table, elements.size(), scope, *row,
        [&](int j) { return elements[static_cast<std::size_t>(j)].Szin == rowColor; }, set);
    Modositas(state, host);
    host.Repaint();
  });
}

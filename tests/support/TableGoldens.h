#pragma once
#include <functional>
#include <string>
#include <vector>

#include "model/Host.h"
#include "model/ProjectState.h"
#include "model/tables/TableLayouts.h"

// The golden fills of the data tables: a project with everything a cell can
// show, and the fills written cell by cell as the fillers wrote them before
// the tables took row sources, to compare with what the sources show.
namespace table_goldens {

// One solid of several thousand elements: labelled and numbered elements,
// coordinates bound to constants (with a sign, or to a letter no longer in
// the letter set) or plain with ties and negative zero, colours, layers
// (some hidden), faces of three to seven vertices and each face's sign, and
// constants.
ProjectState Project();

// The table of `layout` cleared and written cell by cell for the current
// solid, its new-entry row last.
void FillEagerly(const ProjectState& state, const TableLayout& layout, ITable& table);
// The vertex check lists' texts written one by one.
std::vector<std::string> VertexNamesEagerly(const ProjectState& state);

// Every cell of a table as "text|colour|bold|check", row by row, as `cellAt`
// reads it (text, colour, bold and check state of the cell).
std::vector<std::string> Cells(int rows, int columns, const std::function<TableCell(int col, int row)>& cellAt);

}  // namespace table_goldens

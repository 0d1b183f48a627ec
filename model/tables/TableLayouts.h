/*
 * Describes the columns of the five data tables as constexpr data. Each TableLayout names its grid
 * control and views a fixed array of ColumnLayout entries, each giving a header, a kind and a
 * typical text used to size the column. DataTables lists all five for code that handles every grid
 * alike. The index constants at the end name columns by position and hold only while the arrays
 * keep their order.
 */
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "model/ControlNames.h"

// The columns of the main window's five data tables. The window builds its
// grids from these and the fillers write cells in this column order.

enum class ColumnKind {
  Text,
  RunningNumber,  // the grid numbers its rows itself; never written
  CheckBox,
};

// An entry given only a header takes the Text kind and an empty Typical, so the header alone sets
// the width, as with the "C" colour columns.
struct ColumnLayout {
  std::string_view Header;
  ColumnKind Kind = ColumnKind::Text;
  // A long cell text of the usual kind, which the column is made wide
  // enough to show whole; empty where the header is the widest.
  std::string_view Typical = {};
};

struct TableLayout {
  std::string_view Control;
  // The span views one of the static arrays below, which live for the whole program, so copies of
  // a TableLayout never dangle.
  std::span<const ColumnLayout> Columns;
  int ColumnCount() const { return static_cast<int>(Columns.size()); }
};

namespace table_layout_detail {
// Typical texts used for width only: a four-digit number and a signed coordinate in the
// six-decimal form the cells use.
inline constexpr std::string_view kNumber = "1000";
inline constexpr std::string_view kCoordinate = "-10.000000";
inline constexpr std::array<ColumnLayout, 6> kVertices{{{"Label", ColumnKind::Text, kNumber},
                                                        {"X", ColumnKind::Text, kCoordinate},
                                                        {"Y", ColumnKind::Text, kCoordinate},
                                                        {"Z", ColumnKind::Text, kCoordinate},
                                                        {"C"},
                                                        {"Layer", ColumnKind::Text, "100"}}};
inline constexpr std::array<ColumnLayout, 5> kEdges{{{"Label", ColumnKind::Text, kNumber},
                                                     {"SP.", ColumnKind::Text, kNumber},
                                                     {"EP.", ColumnKind::Text, kNumber},
                                                     {"C"},
                                                     {"Layer", ColumnKind::Text, "100"}}};
inline constexpr std::array<ColumnLayout, 5> kFaces{{{"Label", ColumnKind::Text, kNumber},
                                                     {"Vertices", ColumnKind::Text, "10;11;12;13"},
                                                     {"Q", ColumnKind::Text, "+"},
                                                     {"C"},
                                                     {"Layer", ColumnKind::Text, "100"}}};
inline constexpr std::array<ColumnLayout, 3> kLayers{{
    {"#", ColumnKind::RunningNumber, "100"}, {"Visible", ColumnKind::CheckBox}, {"Name"}}};
inline constexpr std::array<ColumnLayout, 3> kConstants{{{"#", ColumnKind::RunningNumber, "26"},
                                                         {"Constant Letter", ColumnKind::Text, "A"},
                                                         {"Constant Value", ColumnKind::Text, kCoordinate}}};
}  // namespace table_layout_detail

inline constexpr TableLayout VerticesTable{f_Main::sg_Csucsok, table_layout_detail::kVertices};
inline constexpr TableLayout EdgesTable{f_Main::sg_Elek, table_layout_detail::kEdges};
inline constexpr TableLayout FacesTable{f_Main::sg_Lapok, table_layout_detail::kFaces};
inline constexpr TableLayout LayersTable{f_Main::sg_Foliak, table_layout_detail::kLayers};
inline constexpr TableLayout ConstantsTable{f_Main::sg_Konstansok, table_layout_detail::kConstants};

inline constexpr std::array<const TableLayout*, 5> DataTables{&VerticesTable, &EdgesTable, &FacesTable, &LayersTable,
                                                              &ConstantsTable};

// Columns shared by the element tables.
inline constexpr int LabelColumn = 0;
// These follow the array order: in kVertices, Label, X, Y and Z take 0 to 3, so colour is 4 and
// layer is 5. Reordering an array must move its constants too.
inline constexpr int VertexColorColumn = 4, VertexLayerColumn = 5;
inline constexpr int EdgeColorColumn = 3, EdgeLayerColumn = 4;
inline constexpr int FaceVerticesColumn = 1, FaceSignColumn = 2, FaceColorColumn = 3, FaceLayerColumn = 4;
// Column 0 of the layer table is the running number, which is never written, so the writable
// columns start at 1.
inline constexpr int LayerVisibleColumn = 1, LayerNameColumn = 2;

#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "model/Host.h"
#include "model/ProjectState.h"
#include "model/tables/RowTexts.h"
#include "model/tables/TableLayouts.h"
#include "platform/core/TextBuffer.h"

// The texts the data tables show for the model, and the row writers shared by
// the fillers and by the edits that update single rows. Each text is also
// built by appending to a buffer, so that whole tables are formatted without
// a string per cell.

// An element in its own row: its label when it has one (`Cimke` >= 1),
// otherwise its 1-based number.
std::string OwnName(const std::vector<std::string>& labels, std::int32_t label, std::int32_t number);
void AppendOwnName(TextBuffer& out, const std::vector<std::string>& labels, std::int32_t label, std::int32_t number);

// Vertex `number` named inside another element's cell: its label when its
// `Cimke` is not 0, otherwise its number.
std::string VertexName(const tAlakzat& solid, std::int32_t number);
void AppendVertexName(TextBuffer& out, const tAlakzat& solid, std::int32_t number);

// The vertex names of a face in boundary order, joined by ";".
std::string FaceVerticesText(const tAlakzat& solid, const tLap& face);

// The texts of a row from column 1 on, the colour cell's empty text included.
// Vertex: X, Y, Z, colour, layer. Edge: end vertex names, colour, layer.
// Face: vertex names, sign, colour, layer.
void AddVertexTexts(RowTexts& texts, const ProjectState& state, const tCsucs& vertex);
void AddEdgeTexts(RowTexts& texts, const tAlakzat& solid, const tEl& edge);
void AddFaceTexts(RowTexts& texts, const tAlakzat& solid, const tLap& face);
inline constexpr std::size_t kVertexTexts = 5, kEdgeTexts = 4, kFaceTexts = 4;
// The most texts a row of any table has.
inline constexpr std::size_t kMaxRowTexts = 6;

// Every text of `texts` into consecutive cells of a row from `column` on.
void WriteRowTexts(ITable& table, int row, int column, const RowTexts& texts);

// Columns 1 to 3 of a vertex row.
void WriteVertexCoordinates(ITable& table, int row, const ProjectState& state, const tCsucs& vertex);
// Columns 1 to 5 of a vertex row: coordinates, colour cell, layer.
void WriteVertexCells(ITable& table, int row, const ProjectState& state, const tCsucs& vertex);
// Columns 1 to 4 of an edge row: end vertex names, colour cell, layer.
void WriteEdgeCells(ITable& table, int row, const tAlakzat& solid, const tEl& edge);
// Columns 1 to 4 of a face row: vertex names, sign, colour cell, layer.
void WriteFaceCells(ITable& table, int row, const tAlakzat& solid, const tLap& face);

// Appends the new-entry row: column 0 bold (with `number` unless the column
// numbers itself), "?" in every other column. Returns its row.
int AppendNewEntryRow(ITable& table, const TableLayout& layout, std::int32_t number);

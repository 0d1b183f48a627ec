#include "model/tables/CellTexts.h"

#include <charconv>
#include <iterator>

#include "model/CheckedAccess.h"
#include "platform/core/NumberText.h"

std::string OwnName(const std::vector<std::string>& labels, std::int32_t cimke, std::int32_t number) {
  return cimke < 1 ? std::to_string(number) : LabelAt(labels, cimke);
}

namespace {

// VertexName appended to a text, without a string of its own.
void AppendVertexName(std::string& text, const tAlakzat& solid, std::int32_t number) {
  const tCsucs& vertex = VertexAt(solid, number);
  if (vertex.Cimke != 0) {
    text += LabelAt(solid.CsucsCimkek, vertex.Cimke);
    return;
  }
  char digits[12];
  text.append(digits, std::to_chars(std::begin(digits), std::end(digits), number).ptr);
}

}  // namespace

std::string VertexName(const tAlakzat& solid, std::int32_t number) {
  std::string name;
  AppendVertexName(name, solid, number);
  return name;
}

std::string CoordinateText(const ProjectState& state, float value, std::uint8_t konstans, char elojel) {
  if (konstans < state.KonstansBetuk.size()) {
    const char letter = state.KonstansBetuk[konstans];
    if (state.KonstansBetuHalmaz.test(static_cast<unsigned char>(letter)))
      return elojel == '-' ? std::string{'-', letter} : std::string{letter};
  }
  return FormatFixedLocal(value, 6);
}

std::string FaceVerticesText(const tAlakzat& solid, const tLap& face) {
  std::string text;
  text.reserve(8 * face.Csucsok.size());
  for (std::size_t k = 0; k < face.Csucsok.size(); ++k) {
    if (k > 0) text += ';';
    AppendVertexName(text, solid, face.Csucsok[k]);
  }
  return text;
}

void WriteColorCell(ITable& table, int column, int row, TColor color) {
  table.SetCellColor(column, row, color);
  table.SetCellText(column, row, "");
}

void WriteVertexCoordinates(ITable& table, int row, const ProjectState& state, const tCsucs& vertex) {
  table.SetCellText(1, row, CoordinateText(state, vertex.X, vertex.KonstansX, vertex.ElojelX));
  table.SetCellText(2, row, CoordinateText(state, vertex.Y, vertex.KonstansY, vertex.ElojelY));
  table.SetCellText(3, row, CoordinateText(state, vertex.Z, vertex.KonstansZ, vertex.ElojelZ));
}

void WriteVertexCells(ITable& table, int row, const ProjectState& state, const tCsucs& vertex) {
  WriteVertexCoordinates(table, row, state, vertex);
  WriteColorCell(table, CsucsSzinOszlop, row, vertex.Szin);
  table.SetCellText(CsucsFoliaOszlop, row, std::to_string(vertex.Folia));
}

void WriteEdgeCells(ITable& table, int row, const tAlakzat& solid, const tEl& edge) {
  table.SetCellText(1, row, VertexName(solid, edge.Csucs1));
  table.SetCellText(2, row, VertexName(solid, edge.Csucs2));
  WriteColorCell(table, ElSzinOszlop, row, edge.Szin);
  table.SetCellText(ElFoliaOszlop, row, std::to_string(edge.Folia));
}

void WriteFaceCells(ITable& table, int row, const tAlakzat& solid, const tLap& face) {
  table.SetCellText(LapCsucsokOszlop, row, FaceVerticesText(solid, face));
  table.SetCellText(LapElojelOszlop, row, face.Elojel ? std::string(1, face.Elojel) : std::string());
  WriteColorCell(table, LapSzinOszlop, row, face.Szin);
  table.SetCellText(LapFoliaOszlop, row, std::to_string(face.Folia));
}

int AppendNewEntryRow(ITable& table, const TableLayout& layout, std::int32_t number) {
  table.AddRows(1);
  const int row = table.RowCount() - 1;
  table.SetCellBold(0, row);
  if (layout.Columns[0].Kind != ColumnKind::RunningNumber) table.SetCellText(0, row, std::to_string(number));
  for (int column = 1; column < layout.ColumnCount(); ++column) table.SetCellText(column, row, "?");
  return row;
}

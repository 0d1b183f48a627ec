/*
 * Formats the cell texts of the vertex, edge and face tables and writes single rows into a table.
 * Each Add function appends a row's texts to a RowTexts, closing each text with EndText.
 * WriteRowTexts then hands all of them to the table at once, starting at a given column. The Write
 * helpers start at column 1 and set the colour cell's colour separately, because its text stays
 * empty. Names and face vertex lists come in a string form and an appending form that share one
 * path.
 */
#include "model/tables/CellTexts.h"

#include <array>
#include <string_view>

#include "model/CheckedAccess.h"
#include "platform/core/NumberText.h"

namespace {

// A coordinate: the letter of its constant ("-" in front for a '-' sign) when
// it is bound to a constant the project still defines, otherwise its value
// as "0.000000" with the given separator.
void AppendCoordinateText(TextBuffer& out, const ProjectState& state, float value, std::uint8_t constant,
                          char sign, char separator) {
  // A constant index past the letter list, or a letter missing from the defined set, falls back to
  // the stored value. For example, 1.5 with ',' gives "1,500000".
  if (constant < state.KonstansBetuk.size()) {
    const char letter = state.KonstansBetuk[constant];
    if (state.KonstansBetuHalmaz.test(static_cast<unsigned char>(letter))) {
      if (sign == '-') out.Append('-');
      out.Append(letter);
      return;
    }
  }
  AppendFixed(out, value, 6, separator);
}

void AddCoordinateTexts(RowTexts& texts, const ProjectState& state, const tCsucs& vertex) {
  // One read of the process-wide separator per row, not per number.
  const char separator = DecimalSeparator();
  AppendCoordinateText(texts.Out(), state, vertex.X, vertex.KonstansX, vertex.ElojelX, separator);
  texts.EndText();
  AppendCoordinateText(texts.Out(), state, vertex.Y, vertex.KonstansY, vertex.ElojelY, separator);
  texts.EndText();
  AppendCoordinateText(texts.Out(), state, vertex.Z, vertex.KonstansZ, vertex.ElojelZ, separator);
  texts.EndText();
}

// The colour cell's empty text and the layer number that close every element row.
void AddColourAndLayer(RowTexts& texts, std::uint8_t layer) {
  // This closes an empty text for the colour cell before the layer number.
  texts.EndText();
  AppendInteger(texts.Out(), layer);
  texts.EndText();
}

void AppendFaceVertices(TextBuffer& out, const tAlakzat& solid, const tLap& face) {
  for (std::size_t k = 0; k < face.Csucsok.size(); ++k) {
    // The separator goes only between names. A face without vertices gives an empty text, and
    // unlabelled vertices 1, 2 and 3 give "1;2;3".
    if (k > 0) out.Append(';');
    AppendVertexName(out, solid, face.Csucsok[k]);
  }
}

}  // namespace

std::string OwnName(const std::vector<std::string>& labels, std::int32_t label, std::int32_t number) {
  TextBuffer name;
  AppendOwnName(name, labels, label, number);
  return std::string(name.View());
}

void AppendOwnName(TextBuffer& out, const std::vector<std::string>& labels, std::int32_t label, std::int32_t number) {
  // A label number below 1 means no label, so the number is shown instead.
  if (label < 1)
    AppendInteger(out, number);
  else
    out.Append(LabelAt(labels, label));
}

std::string VertexName(const tAlakzat& solid, std::int32_t number) {
  TextBuffer name;
  AppendVertexName(name, solid, number);
  return std::string(name.View());
}

void AppendVertexName(TextBuffer& out, const tAlakzat& solid, std::int32_t number) {
  const tCsucs& vertex = VertexAt(solid, number);
  // Unlike AppendOwnName, any nonzero label, a negative one included, goes to LabelAt. Only 0
  // falls back to the number.
  if (vertex.Cimke != 0)
    out.Append(LabelAt(solid.CsucsCimkek, vertex.Cimke));
  else
    AppendInteger(out, number);
}

std::string FaceVerticesText(const tAlakzat& solid, const tLap& face) {
  TextBuffer text;
  AppendFaceVertices(text, solid, face);
  return std::string(text.View());
}

void AddVertexTexts(RowTexts& texts, const ProjectState& state, const tCsucs& vertex) {
  AddCoordinateTexts(texts, state, vertex);
  AddColourAndLayer(texts, vertex.Folia);
}

void AddEdgeTexts(RowTexts& texts, const tAlakzat& solid, const tEl& edge) {
  AppendVertexName(texts.Out(), solid, edge.Csucs1);
  texts.EndText();
  AppendVertexName(texts.Out(), solid, edge.Csucs2);
  texts.EndText();
  AddColourAndLayer(texts, edge.Folia);
}

void AddFaceTexts(RowTexts& texts, const tAlakzat& solid, const tLap& face) {
  AppendFaceVertices(texts.Out(), solid, face);
  texts.EndText();
  // A zero sign character appends nothing, which leaves the sign cell empty.
  if (face.Elojel) texts.Out().Append(face.Elojel);
  texts.EndText();
  AddColourAndLayer(texts, face.Folia);
}

void WriteRowTexts(ITable& table, int row, int column, const RowTexts& texts) {
  std::array<std::string_view, kMaxRowTexts> views;
  // texts.Count() must not exceed kMaxRowTexts, since first() takes that many views from the fixed
  // array.
  const auto used = std::span(views).first(texts.Count());
  texts.ViewsOf(0, used);
  table.SetRowTexts(row, column, used);
}

void WriteVertexCoordinates(ITable& table, int row, const ProjectState& state, const tCsucs& vertex) {
  RowTexts texts;
  AddCoordinateTexts(texts, state, vertex);
  WriteRowTexts(table, row, 1, texts);
}

void WriteVertexCells(ITable& table, int row, const ProjectState& state, const tCsucs& vertex) {
  RowTexts texts;
  AddVertexTexts(texts, state, vertex);
  WriteRowTexts(table, row, 1, texts);
  table.SetCellColor(VertexColorColumn, row, vertex.Szin);
}

void WriteEdgeCells(ITable& table, int row, const tAlakzat& solid, const tEl& edge) {
  RowTexts texts;
  AddEdgeTexts(texts, solid, edge);
  WriteRowTexts(table, row, 1, texts);
  table.SetCellColor(EdgeColorColumn, row, edge.Szin);
}

void WriteFaceCells(ITable& table, int row, const tAlakzat& solid, const tLap& face) {
  RowTexts texts;
  AddFaceTexts(texts, solid, face);
  WriteRowTexts(table, row, 1, texts);
  table.SetCellColor(FaceColorColumn, row, face.Szin);
}

int AppendNewEntryRow(ITable& table, const TableLayout& layout, std::int32_t number) {
  table.AddRows(1);
  // The added row is the last one, so its index is the new count minus one.
  const int row = table.RowCount() - 1;
  table.SetCellBold(0, row);
  // A running-number column numbers itself, so column 0 then stays bold without text.
  if (layout.Columns[0].Kind != ColumnKind::RunningNumber) table.SetCellText(0, row, std::to_string(number));
  for (int column = 1; column < layout.ColumnCount(); ++column) table.SetCellText(column, row, "?");
  return row;
}

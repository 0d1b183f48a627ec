/*
 * Builds a fixed ProjectState holding one large solid from a seeded `std::mt19937`, so every run
 * yields the same elements. Index patterns make each case appear: labels, bound coordinates, signs
 * and layers. FillEagerly writes a table cell by cell through ITable's setters for the chosen
 * layout to give a reference fill, and VertexNamesEagerly gives the names one by one. Cells turns
 * any cell reader into strings that compare directly.
 */
#include "tests/support/TableGoldens.h"

#include <cstdio>
#include <random>

#include "model/CheckedAccess.h"
#include "model/tables/CellTexts.h"
#include "platform/core/NumberText.h"

namespace table_goldens {

ProjectState Project() {
  ProjectState state;
  state.KonstansBetuk = {'A', 'B', 'C'};
  state.KonstansErtekek = {1.5f, -2, 1.0f / 3};
  state.KonstansBetuHalmaz.set('A');
  state.KonstansBetuHalmaz.set('C');  // B bound coordinates show their value
  tAlakzat& solid = state.Alakzatok.emplace_back();
  solid.Nev = "Golden";
  state.AlakzatSzam = 1;
  state.AktAlakzat = 0;
  solid.CsucsCimkek = {"P", "Q", "long vertex label"};
  solid.ElCimkek = {"e"};
  solid.LapCimkek = {"base", "top"};
  solid.Foliak = {{1, "Front"}, {0, "Hidden"}, {1, ""}, {0, "Also hidden"}};
  // For a given seed, the `std::mt19937` sequence is fixed by the standard, so the goldens repeat
  // exactly.
  std::mt19937 random(20261210);
  // Both zeros are present, so X and Z values can be positive zero, negative zero, or tied.
  const float values[] = {0.0f, -0.0f, 1.0f / 128, -1.0f / 128, 2.5e-7f, 12345.678f, -0.5f, 3.0f};
  // Each call advances the shared generator, so the order of all calls below fixes every value.
  const auto pick = [&](auto& list) { return list[random() % std::size(list)]; };
  constexpr int kVertices = 2600;
  for (int i = 0; i < kVertices; ++i) {
    tCsucs v;
    v.X = pick(values) * static_cast<float>(1 + i % 7);
    // Y falls strictly with the index: i = 3 gives -1.
    v.Y = -static_cast<float>(i) / 3;
    v.Z = pick(values);
    v.KonstansX = v.KonstansY = v.KonstansZ = KonstansNincs;
    // Every fifth vertex has KonstansX bound: i = 0, 10, 20 get 0, and i = 5, 15 get 1, which is
    // 'B', absent from KonstansBetuHalmaz.
    if (i % 5 == 0) v.KonstansX = static_cast<std::uint8_t>(i % 10 == 0 ? 0 : 1);
    // Every seventh vertex has KonstansZ bound to 2, which is 'C'.
    if (i % 7 == 0) v.KonstansZ = 2;
    v.ElojelX = i % 3 == 0 ? '-' : '+';
    v.ElojelZ = i % 2 == 0 ? '-' : '+';
    v.Szin = static_cast<TColor>(random() & 0xFFFFFF);
    v.Folia = static_cast<std::uint8_t>(i % 5);
    // Multiples of 11 take a label number 1 + i % 3: i = 0 gives 1, i = 11 gives 3, i = 22 gives
    // 2.
    v.Cimke = i % 11 == 0 ? 1 + i % 3 : 0;
    solid.Csucsok.push_back(v);
  }
  for (int i = 0; i < 1800; ++i) {
    tEl e;
    // Endpoints are numbered from 1 to kVertices, and both may pick the same vertex.
    e.Csucs1 = 1 + static_cast<std::int32_t>(random() % kVertices);
    e.Csucs2 = 1 + static_cast<std::int32_t>(random() % kVertices);
    e.Cimke = i % 13 == 0 ? 1 : 0;
    // Edge colours come from the index, not the generator.
    e.Szin = static_cast<TColor>(i);
    e.Folia = static_cast<std::uint8_t>(i % 5);
    solid.Elek.push_back(e);
  }
  for (int i = 0; i < 2100; ++i) {
    tLap f;
    // Faces have from 3 to 7 corners.
    const std::size_t corners = 3 + random() % 5;
    for (std::size_t k = 0; k < corners; ++k) f.Csucsok.push_back(1 + static_cast<std::int32_t>(random() % kVertices));
    // The index picks '+', '-' or the literal's terminating null, so every third face has no sign
    // character.
    f.Elojel = "+-\0"[i % 3];
    // Multiples of 9 are labelled 1 + i % 2: i = 0 gives 1, i = 9 gives 2.
    f.Cimke = i % 9 == 0 ? 1 + i % 2 : 0;
    f.Szin = static_cast<TColor>(random() & 0xFFFFFF);
    f.Folia = static_cast<std::uint8_t>(i % 5);
    solid.Lapok.push_back(f);
  }
  return state;
}

namespace {

int Count(std::size_t n) { return static_cast<int>(n); }

template <class Element, class AddTexts>
void ElementRowsEagerly(ITable& table, const std::vector<Element>& elements, const std::vector<std::string>& labels,
                        int colourColumn, AddTexts addTexts) {
  // All rows are added before any write, so each setter's row is in bounds.
  table.AddRows(Count(elements.size()));
  for (int i = 0; i < Count(elements.size()); ++i) {
    const Element& element = elements[static_cast<std::size_t>(i)];
    RowTexts texts;
    AppendOwnName(texts.Out(), labels, element.Cimke, i + 1);
    // EndText closes the name cell; addTexts then appends the remaining columns' texts.
    texts.EndText();
    addTexts(texts, element);
    table.SetCellBold(0, i);
    WriteRowTexts(table, i, 0, texts);
    table.SetCellColor(colourColumn, i, element.Szin);
  }
}

}  // namespace

void FillEagerly(const ProjectState& state, const TableLayout& layout, ITable& table) {
  table.Clear();
  const tAlakzat& solid = CurrentSolid(state);
  int rows = 0;
  // Layouts are compared by address, so any layout other than the four named objects fills the
  // constants table.
  if (&layout == &VerticesTable) {
    ElementRowsEagerly(table, solid.Csucsok, solid.CsucsCimkek, VertexColorColumn,
                       [&](RowTexts& texts, const tCsucs& v) { AddVertexTexts(texts, state, v); });
    rows = Count(solid.Csucsok.size());
  } else if (&layout == &EdgesTable) {
    ElementRowsEagerly(table, solid.Elek, solid.ElCimkek, EdgeColorColumn,
                       [&](RowTexts& texts, const tEl& e) { AddEdgeTexts(texts, solid, e); });
    rows = Count(solid.Elek.size());
  } else if (&layout == &FacesTable) {
    ElementRowsEagerly(table, solid.Lapok, solid.LapCimkek, FaceColorColumn,
                       [&](RowTexts& texts, const tLap& f) { AddFaceTexts(texts, solid, f); });
    rows = Count(solid.Lapok.size());
  } else if (&layout == &LayersTable) {
    rows = Count(solid.Foliak.size());
    table.AddRows(rows);
    for (int i = 0; i < rows; ++i) {
      const tFolia& layer = solid.Foliak[static_cast<std::size_t>(i)];
      table.SetCellBold(0, i);
      table.SetCellChecked(LayerVisibleColumn, i, layer.Lathato != 0);
      table.SetCellText(LayerNameColumn, i, layer.Nev);
    }
  } else {
    rows = Count(state.KonstansBetuk.size());
    table.AddRows(rows);
    for (int i = 0; i < rows; ++i) {
      table.SetCellBold(0, i);
      table.SetCellText(1, i, std::string(1, state.KonstansBetuk[static_cast<std::size_t>(i)]));
      // `.at` throws if there are fewer values than letters; Project gives three of each.
      table.SetCellText(2, i, FormatFixedLocal(state.KonstansErtekek.at(static_cast<std::size_t>(i)), 6));
    }
  }
  // The new-entry row is numbered one past the element rows.
  AppendNewEntryRow(table, layout, rows + 1);
}

std::vector<std::string> VertexNamesEagerly(const ProjectState& state) {
  const tAlakzat& solid = CurrentSolid(state);
  std::vector<std::string> names;
  for (std::size_t i = 0; i < solid.Csucsok.size(); ++i)
    names.push_back(OwnName(solid.CsucsCimkek, solid.Csucsok[i].Cimke, static_cast<std::int32_t>(i + 1)));
  return names;
}

std::vector<std::string> Cells(int rows, int columns, const std::function<TableCell(int col, int row)>& cellAt) {
  std::vector<std::string> cells;
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < columns; ++c) {
      const TableCell cell = cellAt(c, r);
      char colour[16];
      // The colour is written as eight upper-case hex digits, 255 giving "#000000FF"; 16 bytes
      // hold '#', the digits and the terminator.
      std::snprintf(colour, sizeof colour, "#%08X", static_cast<unsigned>(cell.Color));
      // Row 0, column 1, bold and unchecked gives, for example, "0:1 P|#000000FF|B|-".
      cells.push_back(std::to_string(r) + ":" + std::to_string(c) + " " + cell.Text + "|" + colour + "|" +
                      (cell.Bold ? "B" : "-") + "|" + (cell.Checked ? "x" : "-"));
    }
  }
  return cells;
}

}  // namespace table_goldens

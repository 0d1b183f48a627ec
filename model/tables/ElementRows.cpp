#include "model/tables/ElementRows.h"

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/CheckedAccess.h"
#include "model/tables/CellTexts.h"
#include "model/tables/RowBlocks.h"
#include "model/tables/TableLayouts.h"
#include "model/tables/UpdateBracket.h"

namespace {

int Count(std::size_t n) { return static_cast<int>(n); }

// For the tables whose rows are all there is to write.
void NothingMore(std::span<const std::string_view>) {}

// Each row: column 0 bold with the element's own name, the element's texts
// from column 1 on, the colour of its colour cell; then `alsoWrite` with the
// row's texts.
template <class Element, class AddTexts, class AlsoWrite>
void FillElementRows(ITable& table, const std::vector<Element>& elements, const std::vector<std::string>& labels,
                     int colourColumn, std::size_t elementTexts, int workers, AddTexts addTexts,
                     AlsoWrite alsoWrite) {
  const std::size_t rowTexts = 1 + elementTexts;
  UpdateBracket bracket(table);
  table.AddRows(Count(elements.size()));
  FillRowsInBlocks(
      Count(elements.size()), workers,
      [&](int i, RowTexts& texts) {
        const Element& element = elements[static_cast<std::size_t>(i)];
        AppendOwnName(texts.Out(), labels, element.Cimke, i + 1);
        texts.EndText();
        addTexts(texts, element);
      },
      [&](const RowBlock& block) {
        std::array<std::string_view, kMaxRowTexts> views;
        const auto row = std::span(views).first(rowTexts);
        for (int r = 0; r < block.Rows; ++r) {
          const int i = block.First + r;
          block.Texts.ViewsOf(static_cast<std::size_t>(r) * rowTexts, row);
          table.SetCellBold(0, i);
          table.SetRowTexts(i, 0, row);
          table.SetCellColor(colourColumn, i, elements[static_cast<std::size_t>(i)].Szin);
          alsoWrite(row);
        }
      });
}

}  // namespace

void FillVertexRows(ITable& table, IItemList& edgeList, IItemList& faceList, const ProjectState& state,
                    const tAlakzat& solid, int workers) {
  UpdateBracket edgeBracket(edgeList);
  UpdateBracket faceBracket(faceList);
  edgeList.Clear();
  faceList.Clear();
  FillElementRows(
      table, solid.Csucsok, solid.CsucsCimkek, CsucsSzinOszlop, kVertexTexts, workers,
      [&](RowTexts& texts, const tCsucs& vertex) {
        // The lists name a vertex as the cells of other elements do
        // (VertexName): by its own name, which the row begins with, except
        // that a negative label number is refused there.
        if (vertex.Cimke < 0) LabelAt(solid.CsucsCimkek, vertex.Cimke);
        AddVertexTexts(texts, state, vertex);
      },
      [&](std::span<const std::string_view> texts) {
        const std::string name(texts[0]);
        edgeList.Add(name);
        faceList.Add(name);
      });
}

void FillEdgeRows(ITable& table, const tAlakzat& solid, int workers) {
  FillElementRows(
      table, solid.Elek, solid.ElCimkek, ElSzinOszlop, kEdgeTexts, workers,
      [&](RowTexts& texts, const tEl& edge) { AddEdgeTexts(texts, solid, edge); }, NothingMore);
}

void FillFaceRows(ITable& table, const tAlakzat& solid, int workers) {
  FillElementRows(
      table, solid.Lapok, solid.LapCimkek, LapSzinOszlop, kFaceTexts, workers,
      [&](RowTexts& texts, const tLap& face) { AddFaceTexts(texts, solid, face); }, NothingMore);
}

#include "model/tables/RowSources.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "model/CheckedAccess.h"
#include "model/tables/CellTexts.h"
#include "model/tables/RowTexts.h"
#include "model/tables/TableLayouts.h"
#include "platform/core/NumberText.h"
#include "platform/core/ParallelSearch.h"

namespace {

int Count(std::size_t n) { return static_cast<int>(n); }

const tAlakzat* SolidOf(const ProjectState& state, int solid) {
  return solid >= 0 && solid < SolidCount(state) ? &state.Alakzatok[static_cast<std::size_t>(solid)] : nullptr;
}

void SetText(std::span<TableCell> cells, int column, std::string_view text) {
  if (column < Count(cells.size())) cells[static_cast<std::size_t>(column)].Text.assign(text);
}

void EntryRow(std::span<TableCell> cells, const TableLayout& layout, int number) {
  if (cells.empty()) return;
  cells[0].Bold = true;
  if (layout.Columns[0].Kind != ColumnKind::RunningNumber) cells[0].Text = std::to_string(number);
  for (std::size_t column = 1; column < cells.size(); ++column) cells[column].Text = "?";
}

// A failure while making a row (the model changed since the fill) leaves
// it empty rather than reaching the window.
template <class Make>
void Guarded(std::span<TableCell> cells, Make make) {
  try {
    make();
  } catch (...) {
    for (TableCell& cell : cells) cell = {};
  }
}

// Element `row` of a solid: own name, texts, colour; past them the entry row.
template <class Element, class AddTexts>
RowSource ElementRows(const ProjectState& state, int solid, const TableLayout& layout,
                      std::vector<Element> tAlakzat::*elements, std::vector<std::string> tAlakzat::*labels,
                      int colourColumn, AddTexts addTexts) {
  return [&state, solid, &layout, elements, labels, colourColumn, addTexts](int row, std::span<TableCell> cells) {
    const tAlakzat* s = SolidOf(state, solid);
    if (!s || row < 0) return;
    const std::vector<Element>& list = s->*elements;
    if (row == Count(list.size())) EntryRow(cells, layout, row + 1);
    if (row >= Count(list.size())) return;
    Guarded(cells, [&] {
      const Element& element = list[static_cast<std::size_t>(row)];
      // One buffer per thread: a page of rows costs no allocation.
      thread_local RowTexts texts;
      texts.Clear();
      AppendOwnName(texts.Out(), s->*labels, element.Cimke, row + 1);
      texts.EndText();
      addTexts(texts, *s, element);
      std::array<std::string_view, kMaxRowTexts> views;
      const auto used = std::span(views).first(texts.Count());
      texts.ViewsOf(0, used);
      for (std::size_t c = 0; c < used.size(); ++c) SetText(cells, static_cast<int>(c), used[c]);
      if (!cells.empty()) cells[0].Bold = true;
      if (colourColumn < Count(cells.size())) cells[static_cast<std::size_t>(colourColumn)].Color = element.Szin;
    });
  };
}

// A vertex whose label number is none or one of its list: its row can be
// shown and other elements' cells can name it.
bool VertexLabelShowable(const tCsucs& v, std::uint32_t labels) {
  // A negative number turns into one past any list.
  return static_cast<std::uint32_t>(v.Cimke) <= labels;
}

// The vertices that other elements' cells can name (a number of the solid
// whose label, if any, is in its list), worked out in one pass: a table of
// a million faces asks for four million of them.
class NameableVertices {
 public:
  // `showable`: the solid's ShowableVertexRows, all of them nameable.
  NameableVertices(const tAlakzat& solid, int showable) : count_(static_cast<std::uint32_t>(solid.Csucsok.size())) {
    if (showable == Count(solid.Csucsok.size())) return;
    const auto labels = static_cast<std::uint32_t>(solid.CsucsCimkek.size());
    ok_.reserve(solid.Csucsok.size());
    for (const tCsucs& v : solid.Csucsok) ok_.push_back(VertexLabelShowable(v, labels) ? 1 : 0);
  }
  bool operator()(std::int32_t number) const {
    // Numbers below 1 wrap round past every vertex.
    const std::uint32_t index = static_cast<std::uint32_t>(number) - 1U;
    return index < count_ && (ok_.empty() || ok_[index] != 0);
  }

 private:
  std::uint32_t count_;
  std::vector<char> ok_;  // empty while every vertex is nameable
};

// The fewest rows worth testing on several threads: starting and joining
// them costs up to a millisecond or two on a busy machine, which a shorter
// table does not win back.
constexpr std::size_t kSerialRows = std::size_t{1} << 18;

// Elements past a label list's length cannot show their own name.
bool OwnLabelShowable(std::int32_t label, int labels) { return label <= labels; }

}  // namespace

RowSource VertexRows(const ProjectState& state, int solid) {
  return ElementRows(state, solid, VerticesTable, &tAlakzat::Csucsok, &tAlakzat::CsucsCimkek, VertexColorColumn,
                     [&state](RowTexts& texts, const tAlakzat&, const tCsucs& v) { AddVertexTexts(texts, state, v); });
}

RowSource EdgeRows(const ProjectState& state, int solid) {
  return ElementRows(state, solid, EdgesTable, &tAlakzat::Elek, &tAlakzat::ElCimkek, EdgeColorColumn,
                     [](RowTexts& texts, const tAlakzat& s, const tEl& e) { AddEdgeTexts(texts, s, e); });
}

RowSource FaceRows(const ProjectState& state, int solid) {
  return ElementRows(state, solid, FacesTable, &tAlakzat::Lapok, &tAlakzat::LapCimkek, FaceColorColumn,
                     [](RowTexts& texts, const tAlakzat& s, const tLap& f) { AddFaceTexts(texts, s, f); });
}

RowSource LayerRows(const ProjectState& state, int solid) {
  return [&state, solid](int row, std::span<TableCell> cells) {
    const tAlakzat* s = SolidOf(state, solid);
    if (!s || row < 0) return;
    if (row == Count(s->Foliak.size())) EntryRow(cells, LayersTable, row + 1);
    if (row >= Count(s->Foliak.size()) || cells.size() <= static_cast<std::size_t>(LayerNameColumn)) return;
    const tFolia& layer = s->Foliak[static_cast<std::size_t>(row)];
    cells[0].Bold = true;
    cells[LayerVisibleColumn].Checked = layer.Lathato != 0;
    cells[LayerNameColumn].Text = layer.Nev;
  };
}

RowSource ConstantRows(const ProjectState& state) {
  return [&state](int row, std::span<TableCell> cells) {
    const int constants = Count(std::min(state.KonstansBetuk.size(), state.KonstansErtekek.size()));
    if (row < 0 || cells.size() < 3) return;
    if (row == constants) EntryRow(cells, ConstantsTable, row + 1);
    if (row >= constants) return;
    cells[0].Bold = true;
    cells[1].Text.assign(1, state.KonstansBetuk[static_cast<std::size_t>(row)]);
    cells[2].Text = FormatFixedLocal(state.KonstansErtekek[static_cast<std::size_t>(row)], 6);
  };
}

ItemTextSource VertexNames(const ProjectState& state, int solid) {
  return [&state, solid](int index) -> std::string {
    const tAlakzat* s = SolidOf(state, solid);
    if (!s || index < 0 || index >= Count(s->Csucsok.size())) return {};
    try {
      return OwnName(s->CsucsCimkek, s->Csucsok[static_cast<std::size_t>(index)].Cimke, index + 1);
    } catch (...) {
      return {};
    }
  };
}

int ShowableVertexRows(const tAlakzat& solid) {
  // The check lists refuse a negative label number that a row would show
  // as the vertex's number.
  const auto labels = static_cast<std::uint32_t>(solid.CsucsCimkek.size());
  return Count(FirstFailing(solid.Csucsok.size(), kSerialRows,
                            [&](std::size_t i) { return !VertexLabelShowable(solid.Csucsok[i], labels); }));
}

int ShowableEdgeRows(const tAlakzat& solid, int showableVertices) {
  const NameableVertices nameable(solid, showableVertices);
  const int labels = Count(solid.ElCimkek.size());
  return Count(FirstFailing(solid.Elek.size(), kSerialRows, [&](std::size_t i) {
    const tEl& e = solid.Elek[i];
    return !OwnLabelShowable(e.Cimke, labels) || !nameable(e.Csucs1) || !nameable(e.Csucs2);
  }));
}

int ShowableFaceRows(const tAlakzat& solid, int showableVertices) {
  const NameableVertices nameable(solid, showableVertices);
  const int labels = Count(solid.LapCimkek.size());
  return Count(FirstFailing(solid.Lapok.size(), kSerialRows, [&](std::size_t i) {
    const tLap& f = solid.Lapok[i];
    if (!OwnLabelShowable(f.Cimke, labels)) return true;
    for (const std::int32_t v : f.Csucsok)
      if (!nameable(v)) return true;
    return false;
  }));
}

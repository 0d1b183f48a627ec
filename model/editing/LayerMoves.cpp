/*
 * Moves the selected rows of the layer table one place up or down. The layer records are swapped
 * in the list while a LayerPermutation composes the same swaps on layer numbers. One Renumber pass
 * per element kind then maps each vertex, edge and face layer through the permutation and rewrites
 * the changed cells. Finally the table is refilled and its selection rebuilt one row further on.
 */
#include "model/editing/LayerMoves.h"

#include <array>
#include <cstdint>
#include <numeric>
#include <string>
#include <utility>
#include <vector>

#include "model/CheckedAccess.h"
#include "model/ControlNames.h"
#include "model/ProjectLifecycle.h"
#include "model/tables/TableFilling.h"
#include "model/tables/TableLayouts.h"
#include "model/tables/UpdateBracket.h"

namespace {

constexpr int kUp = -1;
constexpr int kDown = 1;

// True while any vertex, edge, face or layer add or edit is pending.
bool LayerNumbersHeld(const ProjectState& s) {
  return s.CsucsFelvetel || s.CsucsSzerkesztes || s.ElFelvetel || s.ElSzerkesztes || s.LapFelvetel ||
         s.LapSzerkesztes || s.FoliaFelvetel || s.FoliaSzerkesztes;
}

// Where each layer number ends up after a series of swaps of adjacent
// numbers, composed as the swaps are made.
class LayerPermutation {
 public:
  LayerPermutation() {
    std::iota(newNumber_.begin(), newNumber_.end(), 0);
    std::iota(holder_.begin(), holder_.end(), 0);
  }
  // holder_ records which old number sits at each new number. After two holders swap, only their
  // two newNumber_ entries change. Example: Swap(2, 3) then Swap(1, 2) maps old 1→2, 2→3 and 3→1,
  // which is the Down move of layers 1 and 2 past layer 3.
  void Swap(int a, int b) {
    std::swap(holder_[static_cast<std::size_t>(a)], holder_[static_cast<std::size_t>(b)]);
    newNumber_[holder_[static_cast<std::size_t>(a)]] = static_cast<std::uint8_t>(a);
    newNumber_[holder_[static_cast<std::size_t>(b)]] = static_cast<std::uint8_t>(b);
  }
  std::uint8_t operator[](std::uint8_t layer) const { return newNumber_[layer]; }

 private:
  std::array<std::uint8_t, 256> newNumber_{};  // old number -> new number
  std::array<std::uint8_t, 256> holder_{};     // new number -> old number
};

template <class Element>
void Renumber(std::vector<Element>& elements, const LayerPermutation& moved,
              const std::array<std::string, 256>& texts, ITable& table, int column) {
  UpdateBracket bracket(table);
  const int rows = table.RowCount();
  for (int j = 0; j < static_cast<int>(elements.size()); ++j) {
    std::uint8_t& layer = elements[static_cast<std::size_t>(j)].Folia;
    const std::uint8_t now = moved[layer];
    if (now == layer) continue;
    layer = now;
    // A table that could not show every element (a damaged label) has no
    // row to write.
    if (j < rows) table.SetCellText(column, j, texts[now]);
  }
}

bool MoveLayers(ProjectState& state, Host& host, int direction) {
  if (!HasCurrentSolid(state) || LayerNumbersHeld(state)) return false;
  tAlakzat& solid = CurrentSolid(state);
  ITable& table = host.Table(LayersTable.Control);
  const int layers = static_cast<int>(solid.Foliak.size());
  const int blockedRow = direction == kUp ? 0 : layers - 1;
  // Fewer than two layers, or a selected row at the blocked end, returns before anything changes.
  if (layers < 2 || table.RowSelected(blockedRow)) return false;

  const int current = table.CurrentRow();
  std::vector<int> moved;
  LayerPermutation numbers;
  const int first = direction == kUp ? 0 : layers - 1;
  // Rows are visited starting from the end they move toward, so a block of selected rows carries
  // the same unselected neighbour across it one swap at a time. The selection is read from the
  // table, which this loop leaves unchanged.
  for (int r = first; r >= 0 && r < layers; r -= direction) {
    if (!table.RowSelected(r)) continue;
    moved.push_back(r);
    std::swap(solid.Foliak[static_cast<std::size_t>(r)], solid.Foliak[static_cast<std::size_t>(r + direction)]);
    // Row r holds layer r + 1, so layer 0 is never swapped.
    numbers.Swap(r + 1, r + 1 + direction);
  }

  // Built once, on the first call.
  static const std::array<std::string, 256> texts = [] {
    std::array<std::string, 256> all;
    for (std::size_t i = 0; i < all.size(); ++i) all[i] = std::to_string(i);
    return all;
  }();
  Renumber(solid.Csucsok, numbers, texts, host.Table(VerticesTable.Control), VertexLayerColumn);
  Renumber(solid.Elek, numbers, texts, host.Table(EdgesTable.Control), EdgeLayerColumn);
  Renumber(solid.Lapok, numbers, texts, host.Table(FacesTable.Control), FaceLayerColumn);

  // The rows show the records where they are now; the marks follow them.
  FoliaAdatokBetoltese(state, host);
  table.SetCurrentRow(current + direction);
  table.SetRowSelected(current + direction, false);
  for (int r : moved) table.SetRowSelected(r + direction, true);
  if (direction == kUp && table.RowSelected(0)) host.SetEnabled(f_Main::tb_FoliaFel, false);
  if (direction == kDown && table.RowSelected(layers - 1)) host.SetEnabled(f_Main::tb_FoliaLe, false);
  Modositas(state, host, state.AktAlakzat);
  host.Repaint();
  // The result reports moved rows only; Modositas and the repaint above run either way.
  return !moved.empty();
}

}  // namespace

bool MoveLayerRowsUp(ProjectState& state, Host& host) { return MoveLayers(state, host, kUp); }
bool MoveLayerRowsDown(ProjectState& state, Host& host) { return MoveLayers(state, host, kDown); }

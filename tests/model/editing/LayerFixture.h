#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "model/tables/TableLayouts.h"
#include "tests/model/EditingFixture.h"

namespace editing_test {

// The fixture of the layer tests: a solid whose elements each sit on a layer
// of their own, so that any renumbering shows in every element and in its
// layer cell.
class LayerTest : public EditingTest {
 protected:
  // Four layers ("one" and "three" visible); vertex, edge and face j (0..4)
  // on layer j. The tables are left for each test to load.
  void AddLayeredElements() {
    tAlakzat& s = Solid();
    s.Foliak = {{1, "one"}, {0, "two"}, {1, "three"}, {0, "four"}};
    for (std::uint8_t j = 0; j <= 4; ++j) {
      s.Csucsok.push_back(Vertex(j, 0, 0, j));
      s.Elek.push_back(Edge(1, 2, j));
      s.Lapok.push_back(Face({1, 2, 3}, j));
    }
  }
  // The layers of the vertices, then the edges, then the faces.
  std::vector<int> Layers() {
    std::vector<int> out;
    for (const tCsucs& v : Solid().Csucsok) out.push_back(v.Folia);
    for (const tEl& e : Solid().Elek) out.push_back(e.Folia);
    for (const tLap& f : Solid().Lapok) out.push_back(f.Folia);
    return out;
  }
  // The layer cells of the five vertex, edge and face rows, in that order.
  std::vector<std::string> LayerCells() {
    std::vector<std::string> out;
    for (int j = 0; j <= 4; ++j) out.push_back(Table(VerticesTable).CellText(VertexLayerColumn, j));
    for (int j = 0; j <= 4; ++j) out.push_back(Table(EdgesTable).CellText(EdgeLayerColumn, j));
    for (int j = 0; j <= 4; ++j) out.push_back(Table(FacesTable).CellText(FaceLayerColumn, j));
    return out;
  }
};

}  // namespace editing_test

// A batch deletion must leave exactly what deleting its elements one by one
// (each position lowered by the number already deleted) leaves, on solids
// with every oddity the records allow. The one-by-one deletions below are
// the plain element-at-a-time procedures, kept here as the reference.

#include <algorithm>
#include <bit>
#include <random>

#include "model/editing/EdgeEditing.h"
#include "model/editing/FaceDeletion.h"
#include "model/editing/LayerEditing.h"
#include "model/editing/VertexDeletion.h"
#include "model/geometry/FaceAnalysis.h"
#include "model/geometry/Normals.h"
#include "model/tables/TableFilling.h"
#include "tests/model/EditingFixture.h"

namespace {

using namespace editing_test;

// A solid of random vertices, faces of 3 to 6 vertices (repeats included,
// concave ones with their triangles), edges (loops included) and layers;
// with `strayNumbers`, some edge ends and triangle corners name no vertex,
// and one edge and one face carry the marks of a removal (vertex number 0).
tAlakzat RandomSolid(std::mt19937& random, bool strayNumbers) {
  const int vertices = 30, faces = 50, edges = 40, layers = 6;
  std::uniform_real_distribution<float> coordinate(-5, 5);
  std::uniform_int_distribution<int> number(1, vertices), layer(0, layers), corners(3, 6), percent(0, 99);
  tAlakzat a;
  for (int l = 0; l < layers; ++l) a.Foliak.push_back({1, "L" + std::to_string(l + 1)});
  for (int v = 0; v < vertices; ++v)
    a.Csucsok.push_back(Vertex(coordinate(random), coordinate(random), coordinate(random),
                               static_cast<std::uint8_t>(layer(random))));
  for (int f = 0; f < faces; ++f) {
    std::vector<std::int32_t> list;
    for (int k = corners(random); k > 0; --k) list.push_back(number(random));
    a.Lapok.push_back(Face(list, static_cast<std::uint8_t>(layer(random))));
    a.Lapok.back().Szin = static_cast<TColor>(f);
  }
  for (int e = 0; e < edges; ++e) {
    const std::int32_t first = number(random);
    a.Elek.push_back(Edge(first, percent(random) < 10 ? first : number(random), static_cast<std::uint8_t>(layer(random))));
    a.Elek.back().Szin = static_cast<TColor>(e);
  }
  ProjectState analysed = fixtures::With(a);
  FakeHost host;
  LapokElemzese(analysed, host, 0, 0);
  NormalisokSzamitasa(analysed, 0);
  a = analysed.Alakzatok[0];
  if (strayNumbers) {
    for (tEl& edge : a.Elek)
      if (percent(random) < 10) edge.Csucs2 = vertices + 1 + percent(random) % 5;
    for (tLap& face : a.Lapok)
      for (tHaromszog& t : face.Haromszogek)
        if (percent(random) < 10) t.Csucs3 = vertices + 1 + percent(random) % 5;
    a.Elek[5].Csucs1 = a.Elek[5].Csucs2 = 0;
    a.Lapok[7].Csucsok.front() = 0;
  }
  return a;
}

// Random strictly ascending positions below `count`, about one in `every`.
std::vector<int> RandomPositions(std::mt19937& random, std::size_t count, int every) {
  std::uniform_int_distribution<int> pick(0, every - 1);
  std::vector<int> positions;
  for (std::size_t i = 0; i < count; ++i)
    if (pick(random) == 0) positions.push_back(static_cast<int>(i));
  return positions;
}

// Two copies of one random project, each with its own window.
struct Twins {
  explicit Twins(const tAlakzat& solid) : batch(fixtures::With(solid)), single(fixtures::With(solid)) {
    for (auto [state, host] : {std::pair{&batch, &batchHost}, std::pair{&single, &singleHost}}) {
      CsucsAdatokBetoltese(*state, *host);
      ElAdatokBetoltese(*state, *host);
      LapAdatokBetoltese(*state, *host);
    }
  }
  void ExpectSame() {
    const tAlakzat &a = batch.Alakzatok[0], &b = single.Alakzatok[0];
    EXPECT_EQ(a, b);
    // Equal floats may still differ in sign of zero: normals must match bit for bit.
    ASSERT_EQ(a.Csucsok.size(), b.Csucsok.size());
    for (std::size_t v = 0; v < a.Csucsok.size(); ++v)
      for (auto n : {&tCsucs::NX, &tCsucs::NY, &tCsucs::NZ})
        EXPECT_EQ(std::bit_cast<std::uint32_t>(a.Csucsok[v].*n), std::bit_cast<std::uint32_t>(b.Csucsok[v].*n)) << v;
    EXPECT_EQ(batch.MaradoElemSzam, single.MaradoElemSzam);
    for (const char* table : {"sg_Csucsok", "sg_Elek", "sg_Lapok"})
      EXPECT_EQ(batchHost.FakeTableNamed(table).Texts(), singleHost.FakeTableNamed(table).Texts()) << table;
    for (const char* list : {"clb_ElCsucsok", "clb_LapCsucsok"})
      EXPECT_EQ(batchHost.FakeListNamed(list).Texts(), singleHost.FakeListNamed(list).Texts()) << list;
  }
  ProjectState batch, single;
  FakeHost batchHost, singleHost;
};

// One by one, each position lowered by the number already deleted.
template <class DeleteOne>
void OneByOne(const std::vector<int>& positions, DeleteOne deleteOne) {
  for (std::size_t k = 0; k < positions.size(); ++k) deleteOne(positions[k] - static_cast<int>(k));
}

namespace one_at_a_time {

// The face moves out, the later ones down; its vertices scan every face.
void RemoveFace(ProjectState& state, int index) {
  tAlakzat& solid = state.Alakzatok[0];
  const std::vector<std::int32_t> removed = solid.Lapok[static_cast<std::size_t>(index)].Csucsok;
  solid.Lapok.erase(solid.Lapok.begin() + index);
  --state.MaradoElemSzam;
  for (std::int32_t v : removed) {
    const Vec3 n = CsucsNormalis(state, 0, v - 1);
    tCsucs& vertex = solid.Csucsok[static_cast<std::size_t>(v - 1)];
    vertex.NX = n.X, vertex.NY = n.Y, vertex.NZ = n.Z;
  }
}

// Edges and faces on the vertex are marked (0-0, first entry 0) and dropped
// with any marked before; higher numbers drop by one.
void RemoveVertex(ProjectState& state, FakeHost& host, int index) {
  tAlakzat& solid = state.Alakzatok[0];
  const std::int32_t v = index + 1;
  const auto renumber = [v](std::int32_t& number) {
    if (number > v) --number;
  };
  solid.Csucsok.erase(solid.Csucsok.begin() + index);
  for (tEl& edge : solid.Elek) {
    if (edge.Csucs1 == v || edge.Csucs2 == v) {
      edge.Csucs1 = edge.Csucs2 = 0;
    } else {
      renumber(edge.Csucs1);
      renumber(edge.Csucs2);
    }
  }
  std::erase_if(solid.Elek, [](const tEl& edge) { return edge.Csucs1 == 0 && edge.Csucs2 == 0; });
  for (tLap& face : solid.Lapok) {
    if (std::find(face.Csucsok.begin(), face.Csucsok.end(), v) != face.Csucsok.end()) {
      face.Csucsok.front() = 0;
      continue;
    }
    for (std::int32_t& number : face.Csucsok) renumber(number);
    for (tHaromszog& t : face.Haromszogek) {
      renumber(t.Csucs1);
      renumber(t.Csucs2);
      renumber(t.Csucs3);
    }
  }
  std::erase_if(solid.Lapok, [](const tLap& face) { return !face.Csucsok.empty() && face.Csucsok.front() == 0; });
  for (const char* name : {"clb_ElCsucsok", "clb_LapCsucsok"}) {
    FakeItemList& list = host.FakeListNamed(name);
    if (list.Count() > 0) list.Delete(list.Count() - 1);
  }
}

void RemoveEdge(ProjectState& state, int index) {
  auto& edges = state.Alakzatok[0].Elek;
  std::move(edges.begin() + index + 1, edges.end(), edges.begin() + index);
  --state.MaradoElemSzam;
}

// Elements of the layer go to the base layer, higher ones down by one, each
// change shown in the element's row at once.
template <class Element>
void MoveDown(std::vector<Element>& elements, std::uint8_t d, FakeTable& table, int column) {
  for (int j = 0; j < static_cast<int>(elements.size()); ++j) {
    std::uint8_t& layer = elements[static_cast<std::size_t>(j)].Folia;
    if (layer == d) {
      layer = 0;
      table.SetCellText(column, j, "0");
    } else if (layer > d) {
      --layer;
      table.SetCellText(column, j, std::to_string(layer));
    }
  }
}

void RemoveLayer(ProjectState& state, FakeHost& host, int index) {
  tAlakzat& solid = state.Alakzatok[0];
  const auto d = static_cast<std::uint8_t>(index + 1);
  solid.Foliak.erase(solid.Foliak.begin() + index);
  MoveDown(solid.Csucsok, d, host.FakeTableNamed("sg_Csucsok"), VertexLayerColumn);
  MoveDown(solid.Elek, d, host.FakeTableNamed("sg_Elek"), EdgeLayerColumn);
  MoveDown(solid.Lapok, d, host.FakeTableNamed("sg_Lapok"), FaceLayerColumn);
}

}  // namespace one_at_a_time

class BatchDeletionTest : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override { SetDecimalSeparator('.'); }
  std::mt19937 random{static_cast<std::mt19937::result_type>(GetParam())};
};

TEST_P(BatchDeletionTest, FacesLeaveTheOneByOneStateWithTheVertexByVertexNormals) {
  const tAlakzat solid = RandomSolid(random, false);
  const std::vector<int> positions = RandomPositions(random, solid.Lapok.size(), 4);
  Twins twins(solid);
  twins.batch.MaradoElemSzam = twins.single.MaradoElemSzam = static_cast<std::int32_t>(solid.Lapok.size());
  DeleteFaces(twins.batch, positions);
  OneByOne(positions, [&](int i) { one_at_a_time::RemoveFace(twins.single, i); });
  twins.ExpectSame();
}

TEST_P(BatchDeletionTest, VerticesLeaveTheOneByOneState) {
  for (bool stray : {false, true}) {
    const tAlakzat solid = RandomSolid(random, stray);
    const std::vector<int> positions = RandomPositions(random, solid.Csucsok.size(), 5);
    Twins twins(solid);
    DeleteVertices(twins.batch, twins.batchHost, positions);
    OneByOne(positions, [&](int i) { one_at_a_time::RemoveVertex(twins.single, twins.singleHost, i); });
    twins.ExpectSame();
  }
}

TEST_P(BatchDeletionTest, EdgesLeaveTheOneByOneState) {
  const tAlakzat solid = RandomSolid(random, false);
  const std::vector<int> positions = RandomPositions(random, solid.Elek.size(), 3);
  Twins twins(solid);
  twins.batch.MaradoElemSzam = twins.single.MaradoElemSzam = static_cast<std::int32_t>(solid.Elek.size());
  DeleteEdges(twins.batch, positions);
  OneByOne(positions, [&](int i) { one_at_a_time::RemoveEdge(twins.single, i); });
  for (ProjectState* state : {&twins.batch, &twins.single})
    state->Alakzatok[0].Elek.resize(static_cast<std::size_t>(state->MaradoElemSzam));
  twins.ExpectSame();
}

TEST_P(BatchDeletionTest, LayersLeaveTheOneByOneStateAndCells) {
  const tAlakzat solid = RandomSolid(random, false);
  const std::vector<int> positions = RandomPositions(random, solid.Foliak.size(), 2);
  Twins twins(solid);
  DeleteLayers(twins.batch, twins.batchHost, positions);
  OneByOne(positions, [&](int i) { one_at_a_time::RemoveLayer(twins.single, twins.singleHost, i); });
  twins.ExpectSame();
}

INSTANTIATE_TEST_SUITE_P(Seeds, BatchDeletionTest, ::testing::Range(1, 25));

TEST(BatchDeletionPositionsTest, UnorderedRepeatedOrOutOfRangePositionsAreRefused) {
  for (const std::vector<int>& positions : {std::vector<int>{2, 1}, {1, 1}, {-1}, {8}}) {
    std::mt19937 random(3);
    ProjectState state = fixtures::With(RandomSolid(random, false));
    state.Alakzatok[0].Csucsok.resize(8);
    FakeHost host;
    const tAlakzat before = state.Alakzatok[0];
    EXPECT_THROW(DeleteVertices(state, host, positions), std::out_of_range);
    EXPECT_EQ(state.Alakzatok[0], before);
  }
}

}  // namespace

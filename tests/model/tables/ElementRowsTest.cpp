// The element tables filled on worker threads hold exactly what the serial
// fill writes: every text, bold cell and colour, and the vertex lists.
#include "model/tables/ElementRows.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "model/tables/TableLayouts.h"
#include "platform/core/NumberText.h"
#include "tests/support/FakeItemList.h"
#include "tests/support/FakeTable.h"

namespace {

// A solid of several row blocks with everything a cell can show: labelled
// and numbered elements, coordinates bound to constants (with a sign, or to
// a letter no longer defined) or plain with ties and negative zero, colours,
// layers, faces of three to seven vertices and the sign of each face.
struct Fixture {
  ProjectState state;
  tAlakzat solid;

  Fixture() {
    state.KonstansBetuk = {'A', 'B'};
    state.KonstansErtekek = {1.5f, -2};
    state.KonstansBetuHalmaz.set('A');
    solid.CsucsCimkek = {"P", "Q", "long vertex label"};
    solid.ElCimkek = {"e"};
    solid.LapCimkek = {"base", "top"};
    std::mt19937 random(20261210);
    const float values[] = {0.0f, -0.0f, 1.0f / 128, -1.0f / 128, 2.5e-7f, 12345.678f, -0.5f, 3.0f};
    const auto pick = [&](auto& list) { return list[random() % std::size(list)]; };
    constexpr int kVertices = 2600;
    for (int i = 0; i < kVertices; ++i) {
      tCsucs v;
      v.X = pick(values) * static_cast<float>(1 + i % 7);
      v.Y = -static_cast<float>(i) / 3;
      v.Z = pick(values);
      v.KonstansX = v.KonstansY = v.KonstansZ = KonstansNincs;
      if (i % 5 == 0) v.KonstansX = static_cast<std::uint8_t>(i % 10 == 0 ? 0 : 1);
      v.ElojelX = i % 3 == 0 ? '-' : '+';
      v.Szin = static_cast<TColor>(random() & 0xFFFFFF);
      v.Folia = static_cast<std::uint8_t>(i % 4);
      v.Cimke = i % 11 == 0 ? 1 + i % 3 : 0;
      solid.Csucsok.push_back(v);
    }
    for (int i = 0; i < 1800; ++i) {
      tEl e;
      e.Csucs1 = 1 + static_cast<std::int32_t>(random() % kVertices);
      e.Csucs2 = 1 + static_cast<std::int32_t>(random() % kVertices);
      e.Cimke = i % 13 == 0 ? 1 : 0;
      e.Szin = static_cast<TColor>(i);
      e.Folia = static_cast<std::uint8_t>(i % 2);
      solid.Elek.push_back(e);
    }
    for (int i = 0; i < 2100; ++i) {
      tLap f;
      const std::size_t corners = 3 + random() % 5;
      for (std::size_t k = 0; k < corners; ++k)
        f.Csucsok.push_back(1 + static_cast<std::int32_t>(random() % kVertices));
      f.Elojel = "+-\0"[i % 3];
      f.Cimke = i % 9 == 0 ? 1 + i % 2 : 0;
      f.Szin = static_cast<TColor>(random() & 0xFFFFFF);
      f.Folia = static_cast<std::uint8_t>(i % 3);
      solid.Lapok.push_back(f);
    }
  }
};

FakeTable MakeTable(const TableLayout& layout) {
  std::vector<ColumnKind> kinds;
  for (const ColumnLayout& column : layout.Columns) kinds.push_back(column.Kind);
  return FakeTable(kinds);
}

struct Cell {
  std::string text;
  TColor color;
  bool bold;
  bool operator==(const Cell&) const = default;
};

std::vector<Cell> Cells(const FakeTable& table) {
  std::vector<Cell> cells;
  for (int r = 0; r < table.RowCount(); ++r)
    for (int c = 0; c < table.ColumnCount(); ++c) {
      const FakeTable::Cell& cell = table.At(c, r);
      cells.push_back({cell.Text, cell.Color, cell.Bold});
    }
  return cells;
}

struct Filled {
  std::vector<Cell> vertices, edges, faces;
  std::vector<std::string> edgeList, faceList;
};

Filled Fill(const Fixture& f, int workers) {
  FakeTable vertices = MakeTable(CsucsTabla), edges = MakeTable(ElTabla), faces = MakeTable(LapTabla);
  FakeItemList edgeList, faceList;
  edgeList.Add("stale");
  FillVertexRows(vertices, edgeList, faceList, f.state, f.solid, workers);
  FillEdgeRows(edges, f.solid, workers);
  FillFaceRows(faces, f.solid, workers);
  return {Cells(vertices), Cells(edges), Cells(faces), edgeList.Texts(), faceList.Texts()};
}

TEST(ElementRows, WorkerThreadsFillExactlyWhatTheSerialFillDoes) {
  SetDecimalSeparator(',');
  const Fixture fixture;
  const Filled serial = Fill(fixture, 0);
  ASSERT_EQ(serial.vertices.size(), 6 * fixture.solid.Csucsok.size());
  EXPECT_EQ(serial.vertices[0].text, "P");   // a labelled vertex
  EXPECT_EQ(serial.vertices[1].text, "-A");  // a bound coordinate
  EXPECT_EQ(serial.edgeList.size(), fixture.solid.Csucsok.size());  // the stale item is gone
  EXPECT_EQ(serial.edgeList, serial.faceList);
  for (const int workers : {1, 3, 7}) {
    const Filled parallel = Fill(fixture, workers);
    EXPECT_TRUE(parallel.vertices == serial.vertices) << workers << " workers";
    EXPECT_TRUE(parallel.edges == serial.edges) << workers << " workers";
    EXPECT_TRUE(parallel.faces == serial.faces) << workers << " workers";
    EXPECT_TRUE(parallel.edgeList == serial.edgeList && parallel.faceList == serial.faceList) << workers;
  }
  SetDecimalSeparator('.');
}

}  // namespace

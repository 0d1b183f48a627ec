/*
 * Tests the Tools commands: colouring vertices from their coordinates, colouring edges and faces
 * from vertex averages, random colours, merging equal vertices, binding coordinates to constants
 * and the check-option toggles. Each test runs on the fixture's cube plus a second, small solid.
 * That solid's marked colour 0x123456 shows whether a command reached past the current solid, and
 * ticking tb_MultiVezerlo widens the scope to every solid. Results are checked in the solids, in
 * the vertex, edge and face tables, and in the host calls the commands make.
 */
#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "model/commands/ColorGenerators.h"
#include "model/commands/ToolsCommands.h"
#include "model/tables/TableFilling.h"
#include "tests/model/EditingFixture.h"

namespace {

using editing_test::Edge;
using editing_test::Face;
using editing_test::Vertex;

class ToolsCommandsTest : public editing_test::EditingTest {
 protected:
  void SetUp() override {
    EditingTest::SetUp();
    MakeCube();
    // A second solid the current solid's scope must leave alone.
    tAlakzat& other = state.Alakzatok.emplace_back();
    // The first and third vertices coincide, so a scope that reaches this solid has a duplicate to
    // merge. The second vertex's Z of 8 gives a constant to locate.
    other.Csucsok = {Vertex(0, 0, 0), Vertex(2, 4, 8), Vertex(0, 0, 0)};
    other.Elek = {Edge(1, 2)};
    other.Lapok = {Face({1, 2, 3})};
    for (auto& v : other.Csucsok) v.Szin = 0x123456;
    // The solid count is raised and the tables are reloaded, so the tables hold this solid's rows
    // before any command runs.
    state.AlakzatSzam = 2;
    CsucsAdatokBetoltese(state, host);
    ElAdatokBetoltese(state, host);
    LapAdatokBetoltese(state, host);
  }
  tAlakzat& Other() { return state.Alakzatok[1]; }
};

TEST_F(ToolsCommandsTest, CoordinateColoursOfTheUnitCube) {
  VertexColorsFromCoordinates(state, host);
  EXPECT_EQ(Solid().Csucsok[0].Szin, 0u);           // (0,0,0)
  EXPECT_EQ(Solid().Csucsok[7].Szin, 0x00FFFFFFu);  // (1,1,1)
  // X lands in the low byte and Y in the next one, so (1,1,1) fills all three bytes.
  EXPECT_EQ(Solid().Csucsok[1].Szin, 0x000000FFu);  // (1,0,0)
  EXPECT_EQ(Solid().Csucsok[2].Szin, 0x0000FF00u);  // (0,1,0)
  EXPECT_EQ(Table(VerticesTable).At(VertexColorColumn, 7).Color, 0x00FFFFFFu);
  EXPECT_EQ(Table(VerticesTable).UpdateCount(), 0);
  EXPECT_EQ(Other().Csucsok[1].Szin, 0x123456u);  // out of scope
  EXPECT_TRUE(state.Modositott);
  EXPECT_EQ(host.CountCalls("Repaint"), 1);
}

TEST_F(ToolsCommandsTest, CoordinateColoursRoundHalvesToEvenAndSurviveAFlatSolid) {
  host.SetChecked("tb_MultiVezerlo", true);
  // X over 0..2: 0.5 of 255 is 127.5, which rounds to 128; Y and Z have no range.
  Other().Csucsok = {Vertex(0, 3, 3), Vertex(2, 3, 3), Vertex(1, 3, 3)};
  // A solid with no vertices must pass through the every-solid scope unchanged.
  state.Alakzatok.emplace_back();  // a solid without vertices
  state.AlakzatSzam = 3;
  VertexColorsFromCoordinates(state, host);
  EXPECT_EQ(Other().Csucsok[0].Szin, 0u);
  EXPECT_EQ(Other().Csucsok[1].Szin, 0xFFu);
  EXPECT_EQ(Other().Csucsok[2].Szin, 128u);
  EXPECT_EQ(Solid().Csucsok[7].Szin, 0x00FFFFFFu);
  EXPECT_TRUE(state.Alakzatok[2].Csucsok.empty());
}

TEST_F(ToolsCommandsTest, EdgeAndFaceColoursAreAveragesHalvesToEven) {
  Solid().Csucsok[0].Szin = 0x00000001;
  Solid().Csucsok[1].Szin = 0x00000002;  // edge (1,2): 1.5 -> 2
  Solid().Csucsok[2].Szin = 0x00000A03;
  Solid().Csucsok[3].Szin = 0x00000004;  // edge (3,4): 3.5 -> 4; green 5
  // Face 1;3;4;2: red (1 + 3 + 4 + 2) / 4 = 2.5 -> 2, green 10 / 4 = 2.5 -> 2.
  EdgeAndFaceColorsFromVertices(state, host);
  EXPECT_EQ(Solid().Elek[0].Szin, 0x00000002u);
  EXPECT_EQ(Solid().Elek[1].Szin, 0x00000504u);
  EXPECT_EQ(Solid().Lapok[0].Szin, 0x00000202u);
  EXPECT_EQ(Table(EdgesTable).At(EdgeColorColumn, 1).Color, 0x00000504u);
  EXPECT_EQ(Table(FacesTable).At(FaceColorColumn, 0).Color, 0x00000202u);
  EXPECT_EQ(Other().Lapok[0].Szin, 0u);  // out of scope

  // With every solid in scope, each of the other solid's vertices carries 0x123456, so every mean
  // is that colour again.
  host.SetChecked("tb_MultiVezerlo", true);
  EdgeAndFaceColorsFromVertices(state, host);
  EXPECT_EQ(Other().Lapok[0].Szin, 0x123456u);
  EXPECT_EQ(Other().Elek[0].Szin, 0x123456u);
}

TEST_F(ToolsCommandsTest, RandomColoursDrawRedGreenBlueInTurn) {
  std::deque<std::uint8_t> draws;
  for (int i = 0; i < 100; ++i) draws.push_back(static_cast<std::uint8_t>(i));
  const RandomByte random = [&] {
    const std::uint8_t next = draws.front();
    draws.pop_front();
    return next;
  };
  RandomVertexColors(state, host, random);
  // Each vertex takes three draws, red into the low byte first. Vertex 0 takes 0, 1, 2 and vertex
  // 7 takes 21, 22, 23 (0x15 to 0x17).
  EXPECT_EQ(Solid().Csucsok[0].Szin, 0x00020100u);
  EXPECT_EQ(Solid().Csucsok[7].Szin, 0x00171615u);
  EXPECT_EQ(Table(VerticesTable).At(VertexColorColumn, 7).Color, 0x00171615u);
  host.SetChecked("tb_MultiVezerlo", true);
  RandomFaceColors(state, host, random);
  // Face draws continue from 24. The cube's six faces take 24 to 41, so the other solid's first
  // face gets 42, 43, 44; its vertices keep their colour because only faces are recoloured.
  EXPECT_EQ(Solid().Lapok[0].Szin, 0x001A1918u);
  EXPECT_EQ(Other().Lapok[0].Szin, 0x002C2B2Au);
  EXPECT_EQ(Other().Csucsok[0].Szin, 0x123456u);
  EXPECT_EQ(Table(FacesTable).At(FaceColorColumn, 0).Color, 0x001A1918u);
  EXPECT_TRUE(state.Modositott);

  // The clock-seeded source gives bytes of every size.
  const RandomByte clock = ClockSeededRandomByte();
  bool low = false, high = false;
  for (int i = 0; i < 1000; ++i) {
    const std::uint8_t b = clock();
    low |= b < 64;
    high |= b >= 192;
  }
  EXPECT_TRUE(low && high);
}

TEST_F(ToolsCommandsTest, FilteringEqualVerticesFollowsTheScope) {
  // Vertex 9 repeats vertex 8 at (1,1,1), so the added edge (9,1) must be renumbered to the kept
  // vertex 8.
  Solid().Csucsok.push_back(Vertex(1, 1, 1));
  Solid().Elek.push_back(Edge(9, 1));
  FilterEqualVertices(state, host);
  EXPECT_EQ(Solid().Csucsok.size(), 8u);
  EXPECT_EQ(Solid().Elek.back().Csucs1, 8);
  EXPECT_EQ(Other().Csucsok.size(), 3u);
  EXPECT_EQ(Table(VerticesTable).RowCount(), 9);
  EXPECT_EQ(List("clb_ElCsucsok").Count(), 8);
  EXPECT_NE(Solid().Csucsok[0].NX, 0);  // normals recomputed
  EXPECT_EQ(host.CountCalls("AnimacioStop"), 1);
  EXPECT_EQ(host.CountCalls("BusyCursor"), 1);
  EXPECT_EQ(host.CountCalls("DefaultCursor"), 1);
  EXPECT_TRUE(state.Modositott);

  host.SetChecked("tb_MultiVezerlo", true);
  FilterEqualVertices(state, host);
  EXPECT_EQ(Other().Csucsok.size(), 2u);
  // The other solid's third vertex equals its first, so it is removed and the face's last entry 3
  // becomes 1.
  EXPECT_EQ(Other().Lapok[0].Csucsok, (std::vector<std::int32_t>{1, 2, 1}));
}

TEST_F(ToolsCommandsTest, LocatingConstantsBindsTheCoordinates) {
  state.KonstansBetuk = {'a'};
  state.KonstansErtekek = {8};
  host.SetChecked("tb_MultiVezerlo", true);
  LocateConstantValues(state, host);
  // Z = 8 matches the constant 'a', the first entry, so the index is 0 with sign '+'; X = 2
  // matches no constant.
  EXPECT_EQ(Other().Csucsok[1].KonstansZ, 0);
  EXPECT_EQ(Other().Csucsok[1].ElojelZ, '+');
  EXPECT_EQ(Other().Csucsok[1].KonstansX, KonstansNincs);
  EXPECT_EQ(host.CountCalls("AnimacioStop"), 1);
  EXPECT_TRUE(state.Modositott);
}

TEST_F(ToolsCommandsTest, ControlTogglesCopyTheirTickOnly) {
  host.SetChecked("mi_AzonosSikMetszoSokszoglapok", true);
  host.SetChecked("mi_SikTores", true);
  CoplanarPolygonsFilterToggled(state, host);
  SelfIntersectingFacesFilterToggled(state, host);
  CoplanarVerticesFilterToggled(state, host);
  // Only the two ticked items set their flags, and none of the toggles marks the project as
  // changed.
  EXPECT_TRUE(state.KontrollAzonosSik);
  EXPECT_FALSE(state.KontrollOnatmetszes);
  EXPECT_TRUE(state.KontrollSikTores);
  EXPECT_FALSE(state.Modositott);
}

}  // namespace

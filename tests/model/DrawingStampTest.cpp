/*
 * Tests DrawingStamp as carried by each tAlakzat. Copying or assigning a solid gives it a new
 * stamp value, while moving keeps it. RenewFor records a change confined to given faces and
 * vertices, and TouchedSince collects what such changes touched after a stamp, as long as no
 * unconfined Renew came between and the record is still kept. The last two tests check which
 * project routines renew the stamps of which of three solids.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

#include "fixtures/FakeHost.h"
#include "fixtures/model/GeometryFixtures.h"
#include "model/ProjectLifecycle.h"
#include "model/editing/DeleteCommands.h"
#include "model/editing/EdgeEditing.h"
#include "model/editing/EdgesFromFaces.h"
#include "model/editing/EditHighlights.h"
#include "model/editing/ElementReversal.h"
#include "model/editing/FaceEditing.h"
#include "model/editing/LayerMoves.h"
#include "model/editing/RowMoves.h"
#include "model/editing/VertexEntry.h"
#include "model/tables/TableFilling.h"
#include "model/tables/TableLayouts.h"

namespace {

TEST(DrawingStamp, ACopyIsAnotherSolidToTheDrawingWhileAMovedSolidKeepsItsStamp) {
  tAlakzat a = fixtures::Polygon({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
  const std::uint64_t stamp = a.Stamp.Value();
  tAlakzat copy = a;
  // A copy counts as another solid to the drawing, yet operator== still finds the two equal, so
  // stamps play no part in equality.
  EXPECT_NE(copy.Stamp.Value(), stamp);
  EXPECT_TRUE(copy == a) << "stamps are no part of the solid";
  tAlakzat assigned;
  assigned = a;
  EXPECT_NE(assigned.Stamp.Value(), stamp);
  // Each copy draws a fresh value, so two copies of one solid also differ.
  EXPECT_NE(assigned.Stamp.Value(), copy.Stamp.Value());
  tAlakzat moved = std::move(a);
  EXPECT_EQ(moved.Stamp.Value(), stamp);

  // A solid deleted from the list: those after it keep theirs as they move.
  std::vector<tAlakzat> solids(3);
  const std::uint64_t third = solids[2].Stamp.Value();
  // Erasing the front element moves the later ones down, and moving keeps their stamps: the old
  // third solid is now at index 1 with its value.
  solids.erase(solids.begin());
  EXPECT_EQ(solids[1].Stamp.Value(), third);
}

// Confined changes in a row tell the drawing what they touched since any
// stamp among theirs; another change, or a stamp from before it, tells
// nothing, and a copy starts with no such changes.
TEST(DrawingStamp, ConfinedChangesTellWhatTheyTouchedSinceAStampOfTheirRow) {
  DrawingStamp stamp;
  const std::uint64_t before = stamp.Value();
  // Renew is an unconfined change; the two RenewFor calls after it are confined ones.
  stamp.Renew();
  const std::uint64_t first = stamp.Value();
  stamp.RenewFor({4, 7});
  const std::uint64_t second = stamp.Value();
  stamp.RenewFor({7}, 2);
  EXPECT_GT(stamp.Value(), second);
  ASSERT_TRUE(stamp.TouchedSince(first));
  // TouchedSince(first) gathers both confined changes in order, duplicates kept: {4, 7} then {7}
  // gives {4, 7, 7}. Only the second change named a vertex, 2.
  EXPECT_EQ(stamp.TouchedSince(first)->Faces, (std::vector<int>{4, 7, 7}));
  EXPECT_EQ(stamp.TouchedSince(first)->Vertices, std::vector<int>{2});
  ASSERT_TRUE(stamp.TouchedSince(second));
  // From second, only the last change, {7}, counts.
  EXPECT_EQ(stamp.TouchedSince(second)->Faces, std::vector<int>{7});
  EXPECT_FALSE(stamp.TouchedSince(before)) << "a change of another kind came between";
  EXPECT_FALSE(stamp.TouchedSince(stamp.Value())) << "nothing was written at the stamp yet";

  // A copy and an assignment start with no recorded changes; only the move carries them over.
  EXPECT_FALSE(DrawingStamp(stamp).TouchedSince(first));
  DrawingStamp assigned;
  assigned = stamp;
  EXPECT_FALSE(assigned.TouchedSince(first));
  const DrawingStamp moved = std::move(stamp);
  EXPECT_TRUE(moved.TouchedSince(first));

  DrawingStamp renewed = moved;
  const std::uint64_t edited = renewed.Value();
  renewed.RenewFor({1});
  renewed.Renew();
  // The Renew after the confined change discards the record, so nothing can be told since edited.
  EXPECT_FALSE(renewed.TouchedSince(edited));
}

// A drawing that missed many edits writes the solid whole.
TEST(DrawingStamp, OnlyTheLatestConfinedChangesAreKept) {
  DrawingStamp stamp;
  const std::uint64_t first = stamp.Value();
  std::uint64_t recent = 0;
  // Forty confined changes in a row; recent is taken before change 30, leaving ten after it.
  for (int change = 0; change < 40; ++change) {
    if (change == 30) recent = stamp.Value();
    stamp.RenewFor({change});
  }
  // The record keeps fewer than forty changes, so a stamp that old tells nothing and the drawing
  // must write the whole solid.
  EXPECT_FALSE(stamp.TouchedSince(first));
  ASSERT_TRUE(stamp.TouchedSince(recent));
  // Changes 30 to 39 are still held, one face each.
  EXPECT_EQ(stamp.TouchedSince(recent)->Faces.size(), 10u);
}

TEST(DrawingStamp, TheRoutinesEveryChangeEndsWithRenewTheStampsOfWhatMayHaveChanged) {
  struct Case {
    const char* name;
    std::function<void(ProjectState&, FakeHost&)> run;
    std::vector<bool> renewed;  // of each of the three solids
  };
  // Expected results are per index, with solid 1 current. Modositas renews every solid whether or
  // not Modositott was already set, or only the solid given to it. Highlighting a vertex's faces
  // touches only the current solid, while a constant's faces touch all three.
  const Case cases[] = {
      {"marked modified", [](ProjectState& s, FakeHost& h) { Modositas(s, h); }, {true, true, true}},
      {"marked modified again",
       [](ProjectState& s, FakeHost& h) {
         s.Modositott = true;
         Modositas(s, h);
       },
       {true, true, true}},
      {"marked modified for one solid", [](ProjectState& s, FakeHost& h) { Modositas(s, h, 2); }, {false, false, true}},
      // The fillers show the solids and change none.
      {"the solid list filled", [](ProjectState& s, FakeHost& h) { AlakzatListaBetoltese(s, h); },
       {false, false, false}},
      {"the current solid's views filled", [](ProjectState& s, FakeHost& h) { LoadCurrentSolidViews(s, h); },
       {false, false, false}},
      {"a vertex's faces highlighted", [](ProjectState& s, FakeHost&) { HighlightFacesOfVertex(s, 1); },
       {false, true, false}},
      {"a constant's faces highlighted", [](ProjectState& s, FakeHost&) { HighlightFacesOfConstant(s, 0); },
       {true, true, true}},
      {"the highlights cleared", [](ProjectState& s, FakeHost&) { ClearFaceHighlights(s.Alakzatok[0]); },
       {true, false, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ProjectState state;
    FakeHost host;
    for (int i = 0; i < 3; ++i) state.Alakzatok.push_back(fixtures::Polygon({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}));
    state.AlakzatSzam = 3;
    state.AktAlakzat = 1;
    std::vector<std::uint64_t> before;
    for (const tAlakzat& a : state.Alakzatok) before.push_back(a.Stamp.Value());
    c.run(state, host);
    std::vector<bool> renewed;
    // A stamp is renewed when its value differs from the one read before the call.
    for (std::size_t i = 0; i < 3; ++i) renewed.push_back(state.Alakzatok[i].Stamp.Value() != before[i]);
    EXPECT_EQ(renewed, c.renewed);
  }
}

// Each case is a different editing routine run on a copy of the same three-solid project. Every
// case must change the current solid, index 1, and renew its stamp alone.
TEST(DrawingStamp, AnEditOfTheCurrentSolidRenewsItsStampAndNoOthers) {
  struct Case {
    const char* name;
    const TableLayout* clicked;  // its first row made current and selected first
    std::function<void(ProjectState&, FakeHost&)> run;
  };
  const Case cases[] = {
      {"vertex added", nullptr,
       [](ProjectState& s, FakeHost& h) {
         h.SetText("fe_UjCsucsX", "5");
         h.SetText("fe_UjCsucsY", "5");
         h.SetText("fe_UjCsucsZ", "5");
         s.CsucsFelvetel = true;
         UjCsucsFelvetele(s, h);
       }},
      {"edge added", nullptr,
       [](ProjectState& s, FakeHost& h) {
         s.ElFelvetel = true;
         UjElFelvetele(s, h);
       }},
      {"edge modified", nullptr,
       [](ProjectState& s, FakeHost& h) {
         s.ElSzerkesztes = true;
         s.SzerkEl = 1;
         ElModositasa(s, h);
       }},
      {"face added", nullptr,
       [](ProjectState& s, FakeHost& h) {
         s.LapFelvetel = true;
         s.UjLapCsucsok = {1, 3, 7};
         UjLapFelvetele(s, h);
       }},
      {"face modified", nullptr,
       [](ProjectState& s, FakeHost& h) {
         s.LapSzerkesztes = true;
         s.SzerkLap = 1;
         s.UjLapCsucsok = {2, 3, 4, 1};
         LapModositasa(s, h);
       }},
      {"vertex deleted", &VerticesTable,
       [](ProjectState& s, FakeHost& h) { DeleteVerticesCommand(s, h, DeleteScope::CurrentRow); }},
      {"edge deleted", &EdgesTable,
       [](ProjectState& s, FakeHost& h) { DeleteEdgesCommand(s, h, DeleteScope::CurrentRow); }},
      {"face deleted", &FacesTable,
       [](ProjectState& s, FakeHost& h) { DeleteFacesCommand(s, h, DeleteScope::CurrentRow); }},
      {"layer deleted", &LayersTable,
       [](ProjectState& s, FakeHost& h) { DeleteLayersCommand(s, h, DeleteScope::CurrentRow); }},
      {"layer moved", &LayersTable, [](ProjectState& s, FakeHost& h) { MoveLayerRowsDown(s, h); }},
      {"row moved", &EdgesTable,
       [](ProjectState& s, FakeHost& h) { MoveSelectedRows(s, h, ElementKind::Edge, MoveDirection::Down); }},
      {"edge reversed", &EdgesTable, [](ProjectState& s, FakeHost& h) { ReverseSelectedEdges(s, h); }},
      {"face reversed", &FacesTable, [](ProjectState& s, FakeHost& h) { ReverseSelectedFaces(s, h); }},
      {"face's vertices rotated", &FacesTable,
       [](ProjectState& s, FakeHost& h) { RotateCurrentFace(s, h, RotateDirection::Front); }},
      {"edges made from the current solid's faces", nullptr,
       [](ProjectState& s, FakeHost& h) { EdgesFromFaces(s, h, false); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ProjectState state;
    FakeHost host;
    for (int i = 0; i < 3; ++i) {
      // Each of the three solids is an identical cube, so any renewal of solids 0 or 2 would come
      // from the routine itself and not from the data.
      tAlakzat& solid = state.Alakzatok.emplace_back(fixtures::Cube());
      solid.Elek = {tEl{1, 2, 0, 0, 0}, tEl{2, 3, 0, 0, 0}};  // the faces' other sides are missing
      solid.Foliak = {{1, "a"}, {1, "b"}};
      solid.Csucsok[0].Folia = 1;
    }
    state.AlakzatSzam = 3;
    state.AktAlakzat = 1;
    state.UjElCsucs1 = 1;  // the edge editors' ends: two vertices no edge joins yet
    state.UjElCsucs2 = 7;
    // The views are filled before the edit so the tables that the delete, move, reverse and rotate
    // commands read already hold the current solid's rows.
    LoadCurrentSolidViews(state, host);
    // The copy gets a new stamp, but equality ignores stamps, so the later comparison sees only
    // the edit.
    const tAlakzat unedited = state.Current();
    if (c.clicked) {
      // The table is looked up by its layout's Control name, and its first row is made current and
      // selected so the CurrentRow and selected-row commands have one row to act on.
      FakeTable& table = host.FakeTableNamed(std::string(c.clicked->Control));
      table.SetCurrentRow(0);
      table.SetRowSelected(0, true);
    }
    std::vector<std::uint64_t> before;
    for (const tAlakzat& a : state.Alakzatok) before.push_back(a.Stamp.Value());
    c.run(state, host);
    // This guards against a case that passes only because it changed nothing.
    EXPECT_FALSE(state.Current() == unedited) << "the edit must change the current solid";
    std::vector<bool> renewed;
    for (std::size_t i = 0; i < 3; ++i) renewed.push_back(state.Alakzatok[i].Stamp.Value() != before[i]);
    EXPECT_EQ(renewed, (std::vector<bool>{false, true, false}));
  }
}

}  // namespace

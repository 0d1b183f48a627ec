#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "fixtures/FakeHost.h"
#include "fixtures/model/GeometryFixtures.h"
#include "model/ProjectLifecycle.h"
#include "model/editing/EditHighlights.h"
#include "model/tables/TableFilling.h"

namespace {

TEST(DrawingStamp, ACopyIsAnotherSolidToTheDrawingWhileAMovedSolidKeepsItsStamp) {
  tAlakzat a = fixtures::Polygon({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
  const std::uint64_t stamp = a.Stamp.Value();
  tAlakzat copy = a;
  EXPECT_NE(copy.Stamp.Value(), stamp);
  EXPECT_TRUE(copy == a) << "stamps are no part of the solid";
  tAlakzat assigned;
  assigned = a;
  EXPECT_NE(assigned.Stamp.Value(), stamp);
  EXPECT_NE(assigned.Stamp.Value(), copy.Stamp.Value());
  tAlakzat moved = std::move(a);
  EXPECT_EQ(moved.Stamp.Value(), stamp);

  // A solid deleted from the list: those after it keep theirs as they move.
  std::vector<tAlakzat> solids(3);
  const std::uint64_t third = solids[2].Stamp.Value();
  solids.erase(solids.begin());
  EXPECT_EQ(solids[1].Stamp.Value(), third);
}

TEST(DrawingStamp, TheRoutinesEveryChangeEndsWithRenewTheStampsOfWhatMayHaveChanged) {
  struct Case {
    const char* name;
    std::function<void(ProjectState&, FakeHost&)> run;
    std::vector<bool> renewed;  // of each of the three solids
  };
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
    for (std::size_t i = 0; i < 3; ++i) renewed.push_back(state.Alakzatok[i].Stamp.Value() != before[i]);
    EXPECT_EQ(renewed, c.renewed);
  }
}

}  // namespace

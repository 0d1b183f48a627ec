/*
 * Checks BuildSolidOfRevolution, which fills a solid with vertices on a sphere of radius r plus
 * their edges and faces from the counts n and m. It also checks ForgastestGeneralas, which
 * validates the parameters, reuses or adds the target solid in the project, builds it and sets
 * face signs and normals. In every row of the counts table the vertex, edge and face counts
 * satisfy V - E + F = 2. Bad counts throw invalid_argument. In ForgastestGeneralas a bad radius
 * instead shows a message and throws SilentAbort, both before the project changes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "constructions/core/revolution/SolidOfRevolution.h"
#include "fixtures/FakeHost.h"
#include "platform/core/SilentAbort.h"
#include "tests/constructions/core/SolidInvariants.h"

namespace {

// Distinct colours and sizes let later checks tell which dialog field landed in which solid field.
RevolutionOptions Look() {
  RevolutionOptions b;
  b.VertexColor = 0x000011;
  b.EdgeColor = 0x002200;
  b.FaceColor = 0x330000;
  b.VertexSize = 4.5f;
  b.EdgeWidth = 1.5f;
  return b;
}

// BuildSolidOfRevolution is called directly, so its output is checked for invariants only after
// every face has been given a placeholder sign.
tAlakzat Build(int n, int m, double r, RevolutionOptions b = Look()) {
  tAlakzat a;
  BuildSolidOfRevolution(a, n, m, r, b);
  for (tLap& f : a.Lapok) f.Elojel = '+';  // signs are the caller's
  CheckSolidInvariants(a);
  return a;
}

struct CountCase {
  int n, m;
  std::size_t vertices, edges, faces;
};

class RevolutionCounts : public ::testing::TestWithParam<CountCase> {};

// An inscribed solid that faces outward has a positive volume below the sphere's 4/3·π·r³. Every
// vertex must lie on the sphere within a relative 1e-5.
TEST_P(RevolutionCounts, ClosedOutwardSurfaceOnTheSphere) {
  const CountCase c = GetParam();
  const double r = 3;
  const tAlakzat a = Build(c.n, c.m, r);
  EXPECT_EQ(a.Csucsok.size(), c.vertices);
  EXPECT_EQ(a.Elek.size(), c.edges);
  EXPECT_EQ(a.Lapok.size(), c.faces);
  CheckClosedSurface(a);
  EXPECT_GT(SignedVolume(a), 0);
  EXPECT_LT(SignedVolume(a), 4.0 / 3 * std::numbers::pi * r * r * r);
  for (const tCsucs& v : a.Csucsok) {
    EXPECT_NEAR(std::sqrt(double(v.X) * v.X + double(v.Y) * v.Y + double(v.Z) * v.Z), r, 1e-5 * r);
  }
}

// The rows fit 2 + (n/2 - 1)·m vertices for even n and 1 + (n - 1)/2·m for odd n. For example,
// 50x50 gives 2 + 24·50 = 1202 and 7x4 gives 1 + 3·4 = 13. n = 150 is the largest n accepted.
INSTANTIATE_TEST_SUITE_P(Table, RevolutionCounts,
                         ::testing::Values(CountCase{3, 3, 4, 6, 4}, CountCase{3, 5, 6, 10, 6}, CountCase{4, 3, 5, 9, 6},
                                           CountCase{4, 4, 6, 12, 8}, CountCase{5, 3, 7, 12, 7},
                                           CountCase{6, 3, 8, 15, 9}, CountCase{7, 4, 13, 24, 13},
                                           CountCase{50, 50, 1202, 2450, 1250},
                                           CountCase{150, 150, 11102, 22350, 11250}));

// Vertices 1, 2, 3 run in the xy plane from (0, 1, 0) to (0, -1, 0). Vertices 4 to 6 repeat vertex
// 2 turned about the y axis, giving the unit octahedron of volume 4/3.
TEST(SolidOfRevolution, FourByFourIsTheOctahedron) {
  const tAlakzat a = Build(4, 4, 1);
  const float expected[][3] = {{0, 1, 0}, {-1, 0, 0}, {0, -1, 0}, {0, 0, 1}, {1, 0, 0}, {0, 0, -1}};
  ASSERT_EQ(a.Csucsok.size(), 6u);
  for (std::size_t i = 0; i < 6; ++i) {
    EXPECT_NEAR(a.Csucsok[i].X, expected[i][0], 1e-6) << i;
    EXPECT_NEAR(a.Csucsok[i].Y, expected[i][1], 1e-6) << i;
    EXPECT_NEAR(a.Csucsok[i].Z, expected[i][2], 1e-6) << i;
  }
  EXPECT_NEAR(SignedVolume(a), 4.0 / 3, 1e-6);
  for (const tLap& f : a.Lapok) EXPECT_EQ(f.Csucsok.size(), 3u);
}

// For odd n the profile ends off the axis, so its last ring is closed by one face. That face lists
// the ring 2, 6, 5, 4, 3 backwards.
TEST(SolidOfRevolution, OddPolygonGetsABottomPolygon) {
  const tAlakzat a = Build(3, 5, 1);
  ASSERT_EQ(a.Lapok.size(), 6u);
  EXPECT_EQ(a.Lapok.back().Csucsok, (std::vector<std::int32_t>{2, 6, 5, 4, 3}));
}

std::vector<std::array<std::int32_t, 2>> Edges(const tAlakzat& a) {
  std::vector<std::array<std::int32_t, 2>> e;
  for (const tEl& edge : a.Elek) e.push_back({edge.Csucs1, edge.Csucs2});
  return e;
}

std::vector<std::vector<std::int32_t>> Faces(const tAlakzat& a) {
  std::vector<std::vector<std::int32_t>> f;
  for (const tLap& l : a.Lapok) f.push_back(l.Csucsok);
  return f;
}

// With m = 2 each ring is two opposite points, so the solid is flat in z = 0. Each cap becomes a
// single triangle, and the square lists no 2–4 ring edge.
TEST(SolidOfRevolution, TwoSegmentsGiveAFlatSolid) {
  const tAlakzat square = Build(4, 2, 1);
  EXPECT_EQ(square.Csucsok.size(), 4u);
  EXPECT_EQ(Edges(square), (std::vector<std::array<std::int32_t, 2>>{{1, 2}, {2, 3}, {1, 4}, {3, 4}}));
  EXPECT_EQ(Faces(square), (std::vector<std::vector<std::int32_t>>{{2, 4, 1}, {2, 3, 4}}));
  for (const tCsucs& v : square.Csucsok) EXPECT_NEAR(v.Z, 0, 1e-6);

  const tAlakzat triangle = Build(3, 2, 1);
  EXPECT_EQ(Edges(triangle), (std::vector<std::array<std::int32_t, 2>>{{1, 2}, {2, 3}, {1, 3}}));
  EXPECT_EQ(Faces(triangle), (std::vector<std::vector<std::int32_t>>{{2, 3, 1}}));
}

// Every edge and face in the order and direction of the index formulas:
// profile edges, rings (closing edge before the last ring side), top cap,
// bottom, bands.
TEST(SolidOfRevolution, ElementListsFollowTheIndexFormulas) {
  // Vertices after the first profile are numbered ring by ring. For 5x4 the profile is 1, 2, 3,
  // the ring of 2 is 2, 4, 5, 6 and the ring of 3 is 3, 7, 8, 9.
  const struct {
    int n, m;
    std::vector<std::array<std::int32_t, 2>> edges;
    std::vector<std::vector<std::int32_t>> faces;
  } cases[] = {
      {4, 3,
       {{1, 2}, {2, 3}, {2, 4}, {5, 2}, {4, 5}, {1, 4}, {1, 5}, {3, 4}, {3, 5}},
       {{2, 4, 1}, {4, 5, 1}, {5, 2, 1}, {2, 3, 4}, {4, 3, 5}, {5, 3, 2}}},
      {5, 4,
       {{1, 2}, {2, 3}, {2, 4}, {4, 5}, {6, 2}, {5, 6}, {3, 7}, {7, 8}, {9, 3}, {8, 9}, {1, 4}, {1, 5}, {1, 6},
        {4, 7}, {5, 8}, {6, 9}},
       {{2, 4, 1}, {4, 5, 1}, {5, 6, 1}, {6, 2, 1}, {3, 9, 8, 7}, {2, 3, 7, 4}, {4, 7, 8, 5}, {5, 8, 9, 6},
        {6, 9, 3, 2}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.n) + "x" + std::to_string(c.m));
    const tAlakzat a = Build(c.n, c.m, 1);
    EXPECT_EQ(Edges(a), c.edges);
    EXPECT_EQ(Faces(a), c.faces);
    CheckClosedSurface(a);
  }
}

// Leaving edges out yields the same face lists, and leaving faces out keeps every edge.
TEST(SolidOfRevolution, EdgesAndFacesCanBeLeftOut) {
  RevolutionOptions b = Look();
  b.AddFaces = false;
  const tAlakzat edgesOnly = Build(6, 5, 2, b);
  EXPECT_EQ(edgesOnly.Elek.size(), Build(6, 5, 2).Elek.size());
  EXPECT_TRUE(edgesOnly.Lapok.empty());
  b.AddFaces = true;
  b.AddEdges = false;
  const tAlakzat facesOnly = Build(6, 5, 2, b);
  EXPECT_TRUE(facesOnly.Elek.empty());
  EXPECT_EQ(Faces(facesOnly), Faces(Build(6, 5, 2)));
}

// Per-element colours are copied from the dialog, and the label, foil and smooth-shading settings
// start at 0.
TEST(SolidOfRevolution, ElementsAndSettingsFollowTheDialog) {
  const tAlakzat a = Build(5, 4, 2);
  EXPECT_EQ(a.CsucsMeretAlak, 4.5f);
  EXPECT_EQ(a.ElVastagsagAlak, 1.5f);
  EXPECT_EQ(a.CsucsCimkeMutat, 0);
  EXPECT_EQ(a.AlapCsucsSzin, 0x000011u);
  EXPECT_EQ(a.AlapFolia, 0);
  EXPECT_EQ(a.SimaArnyalas, 0);
  for (const tCsucs& v : a.Csucsok) {
    EXPECT_EQ(v.Szin, 0x000011u);
    EXPECT_EQ(v.KonstansY, KonstansNincs);
    EXPECT_EQ(v.ElojelX, '+');
    EXPECT_EQ(v.Folia, 0);
  }
  for (const tEl& e : a.Elek) EXPECT_EQ(e.Szin, 0x002200u);
  for (const tLap& f : a.Lapok) {
    EXPECT_EQ(f.Szin, 0x330000u);
    EXPECT_EQ(f.Konvex, 1);
    EXPECT_EQ(f.Onmetszo, 0);
    EXPECT_TRUE(f.Haromszogek.empty());
  }
}

// Rejected inputs are an n of 2 or 151, an m of 1, and radii of 1e39, which no float holds, and
// 1.1e18; the solid stays empty. r = 1e18 is still accepted even with m = 150.
TEST(SolidOfRevolution, CountsAndRadiusOutOfRangeAreRejected) {
  tAlakzat a;
  EXPECT_THROW(BuildSolidOfRevolution(a, 2, 5, 1, Look()), std::invalid_argument);
  EXPECT_THROW(BuildSolidOfRevolution(a, 5, 1, 1, Look()), std::invalid_argument);
  EXPECT_THROW(BuildSolidOfRevolution(a, 151, 5, 1, Look()), std::invalid_argument);
  EXPECT_THROW(BuildSolidOfRevolution(a, 5, 5, 1e39, Look()), std::invalid_argument);
  EXPECT_THROW(BuildSolidOfRevolution(a, 5, 5, 1.1e18, Look()), std::invalid_argument);
  EXPECT_TRUE(a.Csucsok.empty());
  // The largest radius still gives finite normals.
  ProjectState state;
  FakeHost host;
  ForgastestGeneralas(state, host, 4, 150, 1e18, Look());
  CheckSolidInvariants(state.Current());
}

class ForgastestGeneralasTest : public ::testing::Test {
 protected:
  ProjectState state;
  FakeHost host;

  // The added solid becomes current. A solid without vertices is the one case ForgastestGeneralas
  // reuses.
  void AddSolid(const std::string& name, bool withVertex) {
    tAlakzat a;
    a.Nev = name;
    if (withVertex) a.Csucsok.emplace_back();
    state.Alakzatok.push_back(a);
    state.AlakzatSzam = static_cast<int>(state.Alakzatok.size());
    state.AktAlakzat = state.AlakzatSzam - 1;
  }
};

TEST_F(ForgastestGeneralasTest, EmptyProjectGetsANewSolid) {
  ForgastestGeneralas(state, host, 4, 4, 1, Look());
  ASSERT_EQ(state.AlakzatSzam, 1);
  EXPECT_EQ(state.AktAlakzat, 0);
  EXPECT_EQ(state.Current().Nev, "Rotational Solid");
  EXPECT_EQ(state.Current().Csucsok.size(), 6u);
  EXPECT_TRUE(state.Modositott);
  // The tables show the new solid, each with its empty new row.
  EXPECT_EQ(host.FakeTableNamed("sg_Csucsok").RowCount(), 7);
  EXPECT_EQ(host.FakeTableNamed("sg_Elek").RowCount(), 13);
  EXPECT_EQ(host.FakeTableNamed("sg_Lapok").RowCount(), 9);
  // The last five host calls must come in this order, ending with the cursor reset and a repaint.
  const std::vector<std::string> tail(host.Calls.end() - 5, host.Calls.end());
  EXPECT_EQ(tail, (std::vector<std::string>{"MenukEngedelyezese", "SetCaption", "SzerkesztoMezokTorlese",
                                            "DefaultCursor", "Repaint"}));
  CheckSolidInvariants(state.Current());
}

// The sign of a face is read on the axis of its normal's largest component:
// '+' when the face turns positively about that axis. Checked against the
// face's area vector, skipping faces where two axes nearly tie.
TEST_F(ForgastestGeneralasTest, SignsAndNormalsFollowTheOutwardFaces) {
  for (auto [n, m] : {std::pair{3, 5}, std::pair{4, 4}, std::pair{7, 6}, std::pair{50, 50}}) {
    SCOPED_TRACE(std::to_string(n) + "x" + std::to_string(m));
    state = ProjectState();
    ForgastestGeneralas(state, host, n, m, 2, Look());
    const tAlakzat& a = state.Current();
    CheckSolidInvariants(a);
    for (const tLap& f : a.Lapok) {
      double area[3] = {0, 0, 0}, centre[3] = {0, 0, 0};
      for (std::size_t i = 0; i < f.Csucsok.size(); ++i) {
        const tCsucs& p = a.Csucsok[static_cast<std::size_t>(f.Csucsok[i] - 1)];
        const tCsucs& q = a.Csucsok[static_cast<std::size_t>(f.Csucsok[(i + 1) % f.Csucsok.size()] - 1)];
        area[0] += double(p.Y) * q.Z - double(p.Z) * q.Y;
        area[1] += double(p.Z) * q.X - double(p.X) * q.Z;
        area[2] += double(p.X) * q.Y - double(p.Y) * q.X;
        centre[0] += p.X;
        centre[1] += p.Y;
        centre[2] += p.Z;
      }
      // Outward unit normal.
      EXPECT_NEAR(std::hypot(f.NX, f.NY, f.NZ), 1, 1e-6);
      // The solid is centred on the origin, so an outward normal has a positive dot product with
      // the vertex sum of its face. The sign needs no division by the vertex count.
      EXPECT_GT(f.NX * centre[0] + f.NY * centre[1] + f.NZ * centre[2], 0);
      // axis becomes the component of the area vector with the largest magnitude, the first one
      // winning ties.
      std::size_t axis = 0;
      for (std::size_t k = 1; k < 3; ++k)
        if (std::fabs(area[k]) > std::fabs(area[axis])) axis = k;
      bool tie = false;
      for (std::size_t k = 0; k < 3; ++k)
        tie = tie || (k != axis && std::fabs(std::fabs(area[k]) - std::fabs(area[axis])) < 1e-5 * std::fabs(area[axis]));
      if (!tie) {
        EXPECT_EQ(f.Elojel, area[axis] >= 0 ? '+' : '-');
      }
    }
  }
}

// The empty current solid is overwritten and renamed, so the count stays at 2.
TEST_F(ForgastestGeneralasTest, CurrentSolidWithoutVerticesIsReused) {
  AddSolid("First", true);
  AddSolid("Empty", false);
  ForgastestGeneralas(state, host, 4, 4, 1, Look());
  EXPECT_EQ(state.AlakzatSzam, 2);
  EXPECT_EQ(state.AktAlakzat, 1);
  EXPECT_EQ(state.Current().Nev, "Rotational Solid");
  EXPECT_EQ(state.Current().Csucsok.size(), 6u);
  EXPECT_EQ(state.Alakzatok[0].Nev, "First");
}

// Even with the first solid current, the new one goes to index 2 and becomes current, and the
// first solid keeps its vertex.
TEST_F(ForgastestGeneralasTest, CurrentSolidWithVerticesGetsANewSolidAfterIt) {
  AddSolid("First", true);
  AddSolid("Second", true);
  state.AktAlakzat = 0;
  ForgastestGeneralas(state, host, 4, 4, 1, Look());
  EXPECT_EQ(state.AlakzatSzam, 3);
  EXPECT_EQ(state.AktAlakzat, 2);
  EXPECT_EQ(state.Current().Nev, "Rotational Solid");
  EXPECT_EQ(state.Alakzatok[0].Csucsok.size(), 1u);
}

TEST_F(ForgastestGeneralasTest, RadiusNotGreaterThanZeroIsRefused) {
  for (double r : {0.0, -1.0}) {
    // Each refusal shows one message with a single OK button before throwing SilentAbort. Two
    // calls therefore leave two messages and still no solid.
    EXPECT_THROW(ForgastestGeneralas(state, host, 4, 4, r, Look()), SilentAbort);
  }
  EXPECT_EQ(state.AlakzatSzam, 0);
  EXPECT_FALSE(state.Modositott);
  ASSERT_EQ(host.Messages.size(), 2u);
  EXPECT_EQ(host.Messages[0].Text, "The Radius must be Greater than 0!");
  EXPECT_EQ(host.Messages[0].Caption, "Error in the Parameters");
  EXPECT_EQ(host.Messages[0].Captions, std::vector<std::string>{"OK"});
}

// Refused before anything is built: the empty current solid keeps its name
// and no solid is added.
TEST_F(ForgastestGeneralasTest, RefusedParametersChangeNothing) {
  AddSolid("Empty", false);
  // Only the radius check shows a message; the count checks throw invalid_argument silently. The
  // busy cursor is never shown because every check comes before it.
  EXPECT_THROW(ForgastestGeneralas(state, host, 4, 4, 1e19, Look()), SilentAbort);
  ASSERT_EQ(host.Messages.size(), 1u);
  EXPECT_EQ(host.Messages[0].Text, "The Radius is too Large!");
  EXPECT_EQ(host.Messages[0].Caption, "Error in the Parameters");
  EXPECT_THROW(ForgastestGeneralas(state, host, 151, 4, 1, Look()), std::invalid_argument);
  EXPECT_THROW(ForgastestGeneralas(state, host, 4, 1, 1, Look()), std::invalid_argument);
  EXPECT_EQ(state.AlakzatSzam, 1);
  EXPECT_EQ(state.Current().Nev, "Empty");
  EXPECT_FALSE(state.Modositott);
  EXPECT_EQ(host.CountCalls("BusyCursor"), 0);
}

}  // namespace

#include "model/editing/FaceChecks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>

#include "fixtures/FakeHost.h"
#include "fixtures/model/GeometryFixtures.h"
#include "model/geometry/Predicates.h"

namespace {

using fixtures::Solid;
using fixtures::With;

struct FaceChecksTest : ::testing::Test {
  // Runs a check on `subject` in the project's only solid.
  template <class Check>
  bool On(std::vector<std::int32_t> subject, Check check) {
    state.UjLapCsucsok = std::move(subject);
    return check();
  }
  // The reader a command builds once, with the window's pending edits.
  EditedVertexReader Reader() const { return {state, host}; }
  ProjectState state;
  FakeHost host;
};

TEST_F(FaceChecksTest, IdenticalFaceMatchesAnyStartInEitherDirection) {
  state = With(Solid({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 1}}, {{3, 2, 1, 4}, {1, 2, 5}}));
  struct Case {
    std::vector<std::int32_t> subject;
    int skip;
    bool identical;
  } cases[] = {
      {{1, 2, 3, 4}, NoSkippedFace, true},   // the other direction, another start
      {{4, 3, 2, 1}, NoSkippedFace, true},   // another start
      {{2, 1, 4, 3}, NoSkippedFace, true},
      {{1, 2, 4, 3}, NoSkippedFace, false},  // other edges
      {{1, 2, 3, 4}, 0, false},               // the face itself left out
      {{5, 1, 2}, 0, true},
      {{1, 2, 3}, NoSkippedFace, false},     // fewer vertices
      {{1, 2, 3, 4, 5}, NoSkippedFace, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(On(c.subject, [&] { return IsIdenticalFace(state, 0, c.skip); }), c.identical)
        << ::testing::PrintToString(c.subject);
}

TEST_F(FaceChecksTest, CoplanarOverlapNeedsCrossingEdgesInTheSamePlane) {
  // Stored: the square 1-2-3-4 in z = 0 and the same square lifted to z = 1.
  state = With(Solid({{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0},    // 1..4
                      {4, 0, 0}, {4, 2, 0}, {4, 4, 0}, {2, 4, 0},    // 5..8
                      {1, -1, 0}, {3, -1, 0}, {3, 1, 0}, {1, 1, 0},  // 9..12
                      {0, 0, 1}, {2, 0, 1}, {2, 2, 1}, {0, 2, 1},    // 13..16
                      {1, 3, 0}, {1, -3, 0}, {3, 0, 0}},             // 17..19
                     {{1, 2, 3, 4}, {13, 14, 15, 16}}));
  struct Case {
    const char* name;
    std::vector<std::int32_t> subject;
    int skip;
    bool overlaps;
  } cases[] = {
      {"shares an edge", {2, 5, 6, 3}, NoSkippedFace, false},
      {"shares an edge, triangle turning alike", {2, 5, 3}, NoSkippedFace, false},
      {"shares an edge, triangle turning opposite", {3, 5, 2}, NoSkippedFace, false},
      {"shares a vertex", {3, 8, 7, 6}, NoSkippedFace, false},
      // Edges meeting at the common vertex touch without crossing, whichever
      // way the two faces turn.
      {"shares a vertex, turning alike", {3, 6, 7, 8}, NoSkippedFace, false},
      {"overlaps a corner", {9, 10, 11, 12}, NoSkippedFace, true},
      {"an edge through the interior", {17, 18, 19}, NoSkippedFace, true},
      {"the crossed face left out", {9, 10, 11, 12}, 0, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(On(c.subject, [&] { return OverlapsCoplanarFace(state, Reader(), 0, c.skip); }), c.overlaps) << c.name;
}

TEST_F(FaceChecksTest, CoplanarOverlapIsBlindInPlanesWhoseNormalSumsToZero) {
  // Two overlapping squares in the plane x = y: every orientation is 0 or 2.
  state = With(Solid({{0, 0, 0}, {2, 2, 0}, {2, 2, 2}, {0, 0, 2}, {1, 1, -1}, {3, 3, -1}, {3, 3, 1}, {1, 1, 1}},
                     {{1, 2, 3, 4}}));
  EXPECT_FALSE(On({5, 6, 7, 8}, [&] { return OverlapsCoplanarFace(state, Reader(), 0, NoSkippedFace); }));
}

// The check as defined: every edge pair of the subject and of each stored face
// in its plane (outer loop the face's edges), four PontIranyitas values each.
bool EveryEdgePairCrossing(const ProjectState& state, const EditedVertexReader& reader, int skipFace) {
  const auto& l = state.UjLapCsucsok;
  const long long n = static_cast<long long>(l.size());
  const SubjectPlane plane(state, reader, 0);
  const auto crossing = [](int p, int q) { return (p == -1) != (q == -1); };
  bool overlaps = false;
  for (int face = 0; face < static_cast<int>(state.Current().Lapok.size()); ++face) {
    const auto& g = state.Current().Lapok[static_cast<std::size_t>(face)].Csucsok;
    const long long m = static_cast<long long>(g.size());
    if (m < 3 || face == skipFace || !plane.Contains(g[0]) || !plane.Contains(g[1]) || !plane.Contains(g[2]))
      continue;
    for (long long b = 0; b < m; ++b)
      for (long long a = 0; a < n; ++a) {
        const std::int32_t a0 = AtPosition(l, a), a1 = AtPosition(l, a + 1);
        const std::int32_t b0 = AtPosition(g, b), b1 = AtPosition(g, b + 1);
        if (a0 == b0 || a0 == b1 || a1 == b0 || a1 == b1) continue;
        if (crossing(PontIranyitas(state, reader, a, a + 1, b, face, -1, 0),
                     PontIranyitas(state, reader, a, a + 1, b + 1, face, -1, 0)) &&
            crossing(PontIranyitas(state, reader, b, b + 1, a, -1, face, 0),
                     PontIranyitas(state, reader, b, b + 1, a + 1, -1, face, 0)))
          overlaps = true;
      }
  }
  return overlaps;
}

TEST_F(FaceChecksTest, CoplanarOverlapIsEveryEdgePairTestedWithPontIranyitas) {
  // Faces and subjects of 3 to 6 corners drawn from a 5 x 5 grid of points
  // in three planes (the last one x = y, where the check is blind), with
  // shared vertices, touching and collinear corners.
  const fixtures::P planes[][2] = {{{1, 0, 0}, {0, 1, 0}}, {{1, 0, 1}, {0, 1, 2}}, {{1, 1, 0}, {0, 0, 1}}};
  std::mt19937 random(7);
  const auto corners = [&random] {
    std::vector<std::int32_t> all(25);
    std::iota(all.begin(), all.end(), 1);
    std::shuffle(all.begin(), all.end(), random);
    all.resize(std::uniform_int_distribution<std::size_t>(3, 6)(random));
    return all;
  };
  int found[2] = {0, 0};
  for (const auto& axes : planes) {
    tAlakzat grid;
    for (int u = 0; u < 5; ++u)
      for (int v = 0; v < 5; ++v)
        grid.Csucsok.push_back(fixtures::PlainVertex(u * axes[0].X + v * axes[1].X, u * axes[0].Y + v * axes[1].Y,
                                                     u * axes[0].Z + v * axes[1].Z));
    for (int trial = 0; trial < 50; ++trial) {
      state = With(grid);
      for (int f = 0; f < 4; ++f) state.Current().Lapok.emplace_back().Csucsok = corners();
      const int skip = std::uniform_int_distribution<int>(-1, 3)(random);
      const bool expected = On(corners(), [&] { return EveryEdgePairCrossing(state, Reader(), skip); });
      EXPECT_EQ(OverlapsCoplanarFace(state, Reader(), 0, skip), expected)
          << ::testing::PrintToString(state.UjLapCsucsok) << " trial " << trial;
      ++found[expected];
    }
  }
  EXPECT_GT(found[0], 10);
  EXPECT_GT(found[1], 10);
}

TEST_F(FaceChecksTest, SelfIntersection) {
  state = With(Solid({{0, 0, 0}, {1, 1, 0}, {1, 0, 0}, {0, 1, 0},                   // 1..4
                      {0, 0, 0}, {4, 0, 0}, {4, 2, 0}, {2, 0, 0}, {0, 2, 0},        // 5..9
                      // 10..17: a convex octagon whose corners 11 and 12 lie
                      // within the tolerance of their neighbours' line.
                      {0, 0, 0}, {0.5f, -0.0004f, 0}, {1, -0.0002f, 0}, {1.04f, 0.0018f, 0}, {1.2f, 1, 0},
                      {0.5f, 1.3f, 0}, {0, 1, 0}, {-0.2f, 0.5f, 0}}));
  struct Case {
    const char* name;
    std::vector<std::int32_t> subject;
    bool crosses;
  } cases[] = {
      {"bow-tie", {1, 2, 3, 4}, true},
      {"convex order", {1, 3, 2, 4}, false},
      {"triangle", {1, 2, 3}, false},
      {"a vertex on a non-adjacent edge", {5, 6, 7, 8, 9}, true},
      {"vertices within the tolerance of a non-adjacent edge's line", {10, 11, 12, 13, 14, 15, 16, 17}, false},
      {"the same with two corners swapped", {10, 11, 12, 13, 15, 14, 16, 17}, true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(On(c.subject, [&] { return CrossesItself(state, Reader(), 0); }), c.crosses) << c.name;
}

TEST_F(FaceChecksTest, CollinearVerticesOnlyWhenExactlyOnALine) {
  state = With(Solid({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {1, 1, 0}, {2, 0.001f, 0}}));
  struct Case {
    const char* name;
    std::vector<std::int32_t> subject;
    bool collinear;
  } cases[] = {
      {"first triple", {1, 2, 3, 4}, true},
      {"wrapping round the end", {3, 4, 1, 2}, true},
      {"a triangle", {1, 2, 3}, true},
      {"nearly on the line", {1, 2, 5, 4}, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(On(c.subject, [&] { return HasCollinearVertices(state, Reader(), 0); }), c.collinear) << c.name;
}

TEST_F(FaceChecksTest, PlaneBreakOfStoredFaces) {
  state = With(Solid({{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {1, 3, 1}, {0, 2, 0}, {1, 3, 0}},
                     {{1, 2, 3, 4, 5}, {1, 2, 3, 6, 5}, {1, 2, 4}}));
  EXPECT_TRUE(BreaksPlane(state, Reader(), 0, 0, 3));
  EXPECT_TRUE(BreaksPlane(state, Reader(), 0, 0, 0));
  EXPECT_FALSE(BreaksPlane(state, Reader(), 0, 0, 4));  // the vertex off the plane is at position 3
  EXPECT_FALSE(BreaksPlane(state, Reader(), 0, 1, 0));
  EXPECT_FALSE(BreaksPlane(state, Reader(), 0, 2, 0));  // a triangle never breaks its plane
}

}  // namespace

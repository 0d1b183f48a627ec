/*
 * Checks RemoveDuplicateEdgesAndFaces on one solid held in a ProjectState. An edge joining the
 * same two vertices as an earlier one, in either order, is dropped. So is a face whose vertex list
 * is an earlier face's cycle, started elsewhere or read backwards. The first occurrence stays,
 * with its other fields. When the last argument is true, the kept element's label text gathers the
 * texts of its dropped repeats. Lists and Ends flatten a solid so it can be compared in one
 * expectation.
 */
#include <gtest/gtest.h>

#include "constructions/core/transformations/DuplicateRemoval.h"
#include "tests/constructions/core/transformations/TransformFixtures.h"

namespace {

using namespace transform_fixtures;

std::vector<std::vector<std::int32_t>> Lists(const tAlakzat& a) {
  std::vector<std::vector<std::int32_t>> out;
  for (const tLap& l : a.Lapok) out.push_back(l.Csucsok);
  return out;
}

std::vector<std::pair<int, int>> Ends(const tAlakzat& a) {
  std::vector<std::pair<int, int>> out;
  for (const tEl& e : a.Elek) out.emplace_back(e.Csucs1, e.Csucs2);
  return out;
}

TEST(RemoveDuplicateEdgesAndFacesTest, TheLaterRepeatGoes) {
  tAlakzat a;
  for (int i = 0; i < 5; ++i) a.Csucsok.push_back(Vertex(static_cast<float>(i), 0, 0));
  // Edge(2,1) repeats (1,2) reversed, the second (4,4) repeats the loop, and (1,3) is new.
  a.Elek = {Edge(1, 2), Edge(2, 3), Edge(2, 1), Edge(3, 2), Edge(1, 2), Edge(4, 4), Edge(4, 4), Edge(1, 3)};
  // {4,1,2,3} is {1,2,3,4} turned, and {2,1,4,3} is its reverse started at 2, so both go;
  // {1,3,2,4} is another cycle and stays. {1,2,1} is {1,1,2} turned, while {2,1,2} holds other
  // vertices and stays.
  a.Lapok = {Face({1, 2, 3}), Face({2, 3, 1}), Face({3, 2, 1}), Face({1, 2, 3, 4}), Face({1, 3, 2, 4}),
             Face({4, 1, 2, 3}), Face({2, 1, 4, 3}), Face({1, 2, 4}), Face({1, 1, 2}), Face({1, 2, 1}),
             Face({2, 1, 2})};
  ProjectState st = ProjectOf({a});

  RemoveDuplicateEdgesAndFaces(st, 0, true);

  const tAlakzat& r = st.Alakzatok[0];
  EXPECT_EQ(Ends(r), (std::vector<std::pair<int, int>>{{1, 2}, {2, 3}, {4, 4}, {1, 3}}));
  EXPECT_EQ(Lists(r), (std::vector<std::vector<std::int32_t>>{
                          {1, 2, 3}, {1, 2, 3, 4}, {1, 3, 2, 4}, {1, 2, 4}, {1, 1, 2}, {2, 1, 2}}));
}

TEST(RemoveDuplicateEdgesAndFacesTest, TheKeptElementCollectsTheLabelsOfItsRepeats) {
  tAlakzat a;
  for (int i = 0; i < 4; ++i) a.Csucsok.push_back(Vertex(static_cast<float>(i), 0, 0));
  a.ElCimkek = {"a", "b", "c"};
  // Labels index ElCimkek from 1, so edge 1 kept as "a" gathers "b" and "c"; the third edge's 0
  // adds nothing.
  a.Elek = {Edge(1, 2, 1), Edge(2, 1, 2), Edge(1, 2, 0), Edge(2, 1, 3)};
  a.LapCimkek = {"P", "Q"};
  a.Lapok = {Face({1, 2, 3}, 0), Face({3, 1, 2}, 1), Face({1, 2, 3, 4}, 1), Face({4, 3, 2, 1}, 2)};

  ProjectState on = ProjectOf({a});
  RemoveDuplicateEdgesAndFaces(on, 0, true);
  EXPECT_EQ(on.Alakzatok[0].ElCimkek, (std::vector<std::string>{"a = b = c", "b", "c"}));
  // A kept face without a label collects nothing; label texts stay in the list.
  EXPECT_EQ(on.Alakzatok[0].LapCimkek, (std::vector<std::string>{"P = Q", "Q"}));
  EXPECT_EQ(on.Alakzatok[0].Elek.size(), 1u);
  EXPECT_EQ(on.Alakzatok[0].Lapok.size(), 2u);

  ProjectState off = ProjectOf({a});
  RemoveDuplicateEdgesAndFaces(off, 0, false);
  EXPECT_EQ(off.Alakzatok[0].ElCimkek, a.ElCimkek);
  EXPECT_EQ(off.Alakzatok[0].LapCimkek, a.LapCimkek);
  EXPECT_EQ(off.Alakzatok[0].Elek.size(), 1u);
}

TEST(RemoveDuplicateEdgesAndFacesTest, KeptFacesKeepTheirOtherFieldsAndOrder) {
  tAlakzat a = UnitCube();
  a.Lapok[3].Szin = 0x00ABCDEF;
  a.Lapok[3].Haromszogek.resize(2);
  // A reversed cycle of face 4, so it goes and face 4 keeps its colour and triangles.
  a.Lapok.push_back(Face({7, 8, 4, 3}));  // the back face read backwards
  ProjectState st = ProjectOf({a});
  RemoveDuplicateEdgesAndFaces(st, 0, true);
  ASSERT_EQ(st.Alakzatok[0].Lapok.size(), 6u);
  EXPECT_EQ(st.Alakzatok[0].Lapok[3].Szin, 0x00ABCDEFu);
  EXPECT_EQ(st.Alakzatok[0].Lapok[3].Haromszogek.size(), 2u);
  EXPECT_EQ(Lists(st.Alakzatok[0]), Lists(UnitCube()));
}

}  // namespace

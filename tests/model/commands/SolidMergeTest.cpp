/*
 * Tests merging all solids of the project into the first one, comparing the result with
 * ReferenceMerge, a slow linear scan that follows the same rules. Merged takes a copy of the
 * solids before MergeSolids runs, builds the reference from that copy, and compares after
 * WithoutNormals clears the normals and descriptions, which the reference does not rebuild. Other
 * tests pin down the refusal with one solid, exact float matching, which repeated edge or face is
 * kept, how layer numbers shift or drop near the 255 limit, and the guard while a face is being
 * entered.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "model/commands/SolidMerge.h"
#include "tests/model/EditingFixture.h"

namespace {

using editing_test::Edge;
using editing_test::Face;
using editing_test::Vertex;

// The merge as a plain scan, step by step: a linear search per vertex
// (highest match among the vertices there before the solid), edges and
// faces marked against every earlier one. With the layer rules we chose:
// base-layer elements stay on 0, those of a refused layer append go to 0.
tAlakzat ReferenceMerge(std::vector<tAlakzat> solids) {
  // Solids after the first are folded in one at a time, so each later solid matches against
  // everything merged so far, not only the first solid.
  tAlakzat r = solids[0];
  for (std::size_t i = 1; i < solids.size(); ++i) {
    const tAlakzat& s = solids[i];
    const auto n = static_cast<std::int32_t>(r.Csucsok.size());
    // Layer numbers are 8-bit, so a solid's layers are appended only when the total stays at or
    // under 255. shift is the merged layer count before appending: with 1 layer in r, an element
    // of s on layer 2 goes to 2 + 1 = 3. Without room, every layer becomes 0.
    const bool fit = r.Foliak.size() + s.Foliak.size() <= 255;
    const auto shift = static_cast<std::uint8_t>(r.Foliak.size());
    const auto layer = [&](std::uint8_t l) -> std::uint8_t { return l == 0 || !fit ? 0 : l + shift; };
    std::vector<std::int32_t> matched, target;
    for (std::size_t j = 0; j < s.Csucsok.size(); ++j) {
      const tCsucs& v = s.Csucsok[j];
      // The loop does not stop at the first hit, so found ends as the highest-numbered equal
      // vertex. Only the n vertices present before this solid are searched, so two equal vertices
      // of the same solid both become new.
      std::int32_t found = 0;
      for (std::int32_t k = 1; k <= n; ++k) {
        const tCsucs& c = r.Csucsok[static_cast<std::size_t>(k - 1)];
        if (c.X == v.X && c.Y == v.Y && c.Z == v.Z) found = k;
      }
      if (found) {
        matched.push_back(static_cast<std::int32_t>(j + 1));
        target.push_back(found);
        continue;
      }
      // A new vertex keeps its other fields but loses its label and normals.
      tCsucs copy = v;
      copy.Folia = layer(v.Folia);
      copy.Cimke = 0;
      copy.NX = copy.NY = copy.NZ = 0;
      r.Csucsok.push_back(copy);
    }
    // Maps an old vertex number of s to its merged number. A matched vertex takes its target; any
    // other is appended after the n existing ones, less one for each matched vertex numbered below
    // it. Example: n = 4 and s vertex 2 matched to 3 give 1 to 5, 2 to 3, and 3 to 3 + 4 - 1 = 6.
    const auto renumber = [&](std::int32_t v) {
      std::int32_t c = 0;
      for (std::size_t m = 0; m < matched.size(); ++m) {
        if (matched[m] == v) return target[m];
        if (matched[m] < v) ++c;
      }
      return v + n - c;
    };
    for (tEl e : s.Elek) {
      e.Csucs1 = renumber(e.Csucs1);
      e.Csucs2 = renumber(e.Csucs2);
      e.Folia = layer(e.Folia);
      e.Cimke = 0;
      r.Elek.push_back(e);
    }
    for (tLap f : s.Lapok) {
      for (auto& v : f.Csucsok) v = renumber(v);
      for (auto& t : f.Haromszogek) {
        t.Csucs1 = renumber(t.Csucs1);
        t.Csucs2 = renumber(t.Csucs2);
        t.Csucs3 = renumber(t.Csucs3);
        t.NX = t.NY = t.NZ = 0;
      }
      f.Folia = layer(f.Folia);
      f.NX = f.NY = f.NZ = 0;
      f.Cimke = 0;
      r.Lapok.push_back(f);
    }
    // Layer names are appended only after the elements, so shift still holds the count from before
    // this solid.
    if (fit) r.Foliak.insert(r.Foliak.end(), s.Foliak.begin(), s.Foliak.end());
  }
  // An edge equal to any earlier one, in either direction, is marked by zeroing both ends and
  // removed afterwards, so the first occurrence is the one kept.
  for (std::size_t e = 1; e < r.Elek.size(); ++e)
    for (std::size_t g = 0; g < e; ++g) {
      const tEl &a = r.Elek[e], &b = r.Elek[g];
      if ((a.Csucs1 == b.Csucs1 && a.Csucs2 == b.Csucs2) || (a.Csucs1 == b.Csucs2 && a.Csucs2 == b.Csucs1)) {
        r.Elek[e].Csucs1 = r.Elek[e].Csucs2 = 0;
        break;
      }
    }
  std::erase_if(r.Elek, [](const tEl& e) { return e.Csucs1 == 0 && e.Csucs2 == 0; });
  // Two faces match only when they have the same length and one vertex list is a rotation of the
  // other in the same direction; a reversed list counts as a different face. A matched face gets 0
  // as its first vertex and is removed after the scan.
  for (std::size_t f = 1; f < r.Lapok.size(); ++f)
    for (std::size_t g = 0; g < f; ++g) {
      const auto &a = r.Lapok[f].Csucsok, &b = r.Lapok[g].Csucsok;
      if (a.size() != b.size() || a.empty()) continue;
      bool same = false;
      for (std::size_t s = 0; s < a.size() && !same; ++s) {
        same = true;
        for (std::size_t k = 0; k < a.size() && same; ++k) same = a[(k + s) % a.size()] == b[k];
      }
      if (same) {
        r.Lapok[f].Csucsok[0] = 0;
        break;
      }
    }
  std::erase_if(r.Lapok, [](const tLap& f) { return !f.Csucsok.empty() && f.Csucsok[0] == 0; });
  return r;
}

class SolidMergeTest : public editing_test::EditingTest {
 protected:
  // Appends an empty solid with the given name and keeps AlakzatSzam equal to the list size, since
  // the commands read that count.
  tAlakzat& Add(const std::string& name) {
    state.Alakzatok.emplace_back().Nev = name;
    state.AlakzatSzam = static_cast<std::int32_t>(state.Alakzatok.size());
    return state.Alakzatok.back();
  }
  // The unit cube moved by dx, faces outward (counter-clockwise seen from
  // outside) unless `inward`.
  static tAlakzat Cube(float dx, bool inward = false) {
    tAlakzat s;
    // Bit 0 of i gives x, bit 1 gives y and bit 2 gives z, so vertex i + 1 is the corner (dx + b0,
    // b1, b2); the edge and face tables below use these numbers.
    for (int i = 0; i < 8; ++i) s.Csucsok.push_back(Vertex(dx + (i & 1), (i >> 1) & 1, (i >> 2) & 1));
    const int edges[12][2] = {{1, 2}, {3, 4}, {5, 6}, {7, 8}, {1, 3}, {2, 4}, {5, 7}, {6, 8}, {1, 5}, {2, 6}, {3, 7}, {4, 8}};
    for (const auto& e : edges) s.Elek.push_back(Edge(e[0], e[1]));
    std::vector<std::vector<std::int32_t>> faces = {{1, 3, 4, 2}, {5, 6, 8, 7}, {1, 2, 6, 5},
                                                    {3, 7, 8, 4}, {1, 5, 7, 3}, {2, 4, 8, 6}};
    for (auto& f : faces) {
      if (inward) std::reverse(f.begin(), f.end());
      s.Lapok.push_back(Face(f));
    }
    return s;
  }
  tAlakzat Merged() {
    // The copy is taken before MergeSolids replaces the list with the single merged solid.
    std::vector<tAlakzat> solids(state.Alakzatok.begin(), state.Alakzatok.end());
    MergeSolids(state, host);
    EXPECT_EQ(state.AlakzatSzam, 1);
    EXPECT_EQ(state.Alakzatok.size(), 1u);
    return ReferenceMerge(solids);
  }
  // The merged solid without the normals the merge recomputes.
  static tAlakzat WithoutNormals(tAlakzat s) {
    for (auto& v : s.Csucsok) v.NX = v.NY = v.NZ = 0;
    for (auto& f : s.Lapok) {
      f.NX = f.NY = f.NZ = 0;
      for (auto& t : f.Haromszogek) t.NX = t.NY = t.NZ = 0;
    }
    // The merge wraps descriptions and origins in numbered headers, which the reference does not
    // build, so both are cleared as well.
    s.Leiras.clear();
    s.Eredet.clear();
    return s;
  }
};

TEST_F(SolidMergeTest, OneSolidIsWrappedThenRefused) {
  Solid().Leiras = "desc";
  Solid().Eredet = "origin";
  // With only one solid the description and origin are still wrapped before the warning, yet the
  // project is not marked modified.
  MergeSolids(state, host);
  EXPECT_EQ(Solid().Leiras, "[1] \u00BB\rdesc\r");
  EXPECT_EQ(Solid().Eredet, "[1] \u00BB\rorigin\r");
  ASSERT_EQ(host.Messages.size(), 1u);
  EXPECT_EQ(host.Messages[0].Text, "There is only One Solid in the Project!");
  EXPECT_EQ(host.Messages[0].Caption, "Not Enough Data");
  EXPECT_EQ(host.Messages[0].Type, MsgDlgType::Warning);
  EXPECT_EQ(host.Messages[0].Captions, std::vector<std::string>{"OK"});
  EXPECT_FALSE(state.Modositott);
  EXPECT_EQ(state.AlakzatSzam, 1);
  EXPECT_EQ(host.CountCalls("AnimacioStop"), 1);
}

TEST_F(SolidMergeTest, TwoCubesSharingAFace) {
  for (bool inward : {false, true}) {
    SCOPED_TRACE(inward ? "second cube inward" : "both outward");
    // State and fixture are reset so that each pass starts from the same two cubes.
    state = ProjectState{};
    EditingTest::SetUp();
    Solid() = Cube(0);
    Solid().Nev = "Solid";
    // Moved by 1 the second cube's face 1;5;7;3 lies on the first's 2;4;8;6.
    // Listed inward it runs the same way round, outward the other way.
    Add("Second") = Cube(1, inward);
    state.AktAlakzat = 1;
    // 8 + 8 vertices less the 4 shared give 12, and 12 + 12 edges less the 4 on the shared face
    // give 20. Inward, the second cube's shared face is a rotation of the first cube's and is
    // dropped, leaving 11 faces; outward it is reversed and kept.
    const tAlakzat expected = Merged();
    EXPECT_EQ(Solid().Csucsok.size(), 12u);
    EXPECT_EQ(Solid().Elek.size(), 20u);
    EXPECT_EQ(Solid().Lapok.size(), inward ? 11u : 12u);
    EXPECT_TRUE(WithoutNormals(Solid()) == WithoutNormals(expected));
    EXPECT_EQ(state.AktAlakzat, 0);
    EXPECT_EQ(Solid().Nev, "Solid");
  }
  EXPECT_TRUE(state.Modositott);
  // These counts come from the last pass, the inward one: 12 vertices and 11 faces, each table
  // with its new row.
  EXPECT_EQ(host.Table("sg_Csucsok").RowCount(), 13);
  EXPECT_EQ(host.Table("sg_Lapok").RowCount(), 12);
  EXPECT_EQ(host.FakeListNamed("clb_AlakzatLista").Texts(), std::vector<std::string>{"1. Solid"});
  EXPECT_EQ(host.CountCalls("Repaint"), 2);
  EXPECT_GE(host.CountCalls("ProcessMessages"), 6);
  EXPECT_EQ(host.CountCalls("BusyCursor"), host.CountCalls("DefaultCursor"));
  EXPECT_NE(Solid().Lapok[0].NZ, 0);  // normals recomputed
}

TEST_F(SolidMergeTest, ExactEqualityOnly) {
  Solid().Csucsok = {Vertex(1, 2, 3), Vertex(0, 0, 0), Vertex(1, 2, 3)};
  tAlakzat& s = Add("S");
  s.Csucsok = {Vertex(1, 2, 3), Vertex(std::nextafter(1.f, 2.f), 2, 3), Vertex(-0.f, 0, -0.f), Vertex(5, 5, 5),
               Vertex(5, 5, 5)};
  s.Elek = {Edge(1, 4), Edge(2, 5), Edge(3, 2)};
  tAlakzat& t = Add("T");
  t.Csucsok = {Vertex(5, 5, 5)};
  t.Elek = {Edge(1, 1)};
  const tAlakzat expected = Merged();
  // 1,2,3 matches the highest equal vertex (3); 1 ulp apart is new; -0 is 0;
  // S's two equal vertices are both new; T's matches the later of them.
  EXPECT_EQ(Solid().Csucsok.size(), 6u);
  // S's Edge(1,4) becomes (3,5), Edge(2,5) becomes (4,6) and Edge(3,2) becomes (2,4); T's
  // Edge(1,1) becomes (6,6).
  EXPECT_EQ(Solid().Elek[0].Csucs1, 3);
  EXPECT_EQ(Solid().Elek[0].Csucs2, 5);
  EXPECT_EQ(Solid().Elek[1].Csucs1, 4);
  EXPECT_EQ(Solid().Elek[1].Csucs2, 6);
  EXPECT_EQ(Solid().Elek[2].Csucs1, 2);
  EXPECT_EQ(Solid().Elek.back().Csucs1, 6);
  EXPECT_EQ(Solid().Elek.back().Csucs2, 6);
  EXPECT_TRUE(WithoutNormals(Solid()) == WithoutNormals(expected));
}

TEST_F(SolidMergeTest, RepeatedEdgesAndFacesKeepTheFirst) {
  Solid().Csucsok = {Vertex(0, 0, 0), Vertex(1, 0, 0), Vertex(0, 1, 0), Vertex(1, 1, 0)};
  Solid().Elek = {Edge(1, 2), Edge(2, 3), Edge(2, 1)};  // repeated inside R too
  Solid().Elek[0].Szin = 7;
  Solid().Lapok = {Face({1, 2, 3}), Face({2, 3, 1}), Face({3, 2, 1})};
  tAlakzat& s = Add("S");
  s.Csucsok = {Vertex(1, 1, 0), Vertex(0, 1, 0), Vertex(1, 0, 0)};
  s.Elek = {Edge(2, 3), Edge(1, 2)};
  s.Lapok = {Face({2, 3, 1}), Face({1, 2, 3})};
  const tAlakzat expected = Merged();
  std::vector<std::vector<std::int32_t>> edges, faces;
  for (const tEl& e : Solid().Elek) edges.push_back({e.Csucs1, e.Csucs2});
  for (const tLap& f : Solid().Lapok) faces.push_back(f.Csucsok);
  // R's (2,1) repeats (1,2) reversed and goes. S's vertices map to 4, 3 and 2, so its (2,3)
  // becomes (3,2), a repeat of (2,3), and its (1,2) becomes the new (4,3).
  EXPECT_EQ(edges, (std::vector<std::vector<std::int32_t>>{{1, 2}, {2, 3}, {4, 3}}));
  // The first occurrence survives with its own fields.
  EXPECT_EQ(Solid().Elek[0].Szin, 7u);
  // S's 1;2;3 became 4;3;2, the same way round as its 3;2;4 before it.
  EXPECT_EQ(faces, (std::vector<std::vector<std::int32_t>>{{1, 2, 3}, {3, 2, 1}, {3, 2, 4}}));
  EXPECT_TRUE(WithoutNormals(Solid()) == WithoutNormals(expected));
}

TEST_F(SolidMergeTest, LayersDescriptionsAndWhatIsDropped) {
  Solid().Foliak = {{1, "r1"}};
  Solid().Leiras = "R";
  Solid().CsucsCimkek = {"keep"};
  Solid().Csucsok = {Vertex(0, 0, 0, 1)};
  Solid().Csucsok[0].Cimke = 1;
  tAlakzat& s = Add("S");
  s.Foliak = {{0, "s1"}, {1, "s2"}};
  s.Leiras = "Sd";
  s.Eredet = "So";
  s.CsucsCimkek = {"gone"};
  s.Csucsok = {Vertex(1, 0, 0, 0), Vertex(2, 0, 0, 2)};
  s.Csucsok[1].Cimke = 1;
  s.Csucsok[1].KonstansX = 0;
  s.Csucsok[1].ElojelX = '-';
  s.Elek = {Edge(1, 2, 1)};
  s.Lapok = {Face({1, 2, 2}, 2)};
  s.AnimLepesek.resize(2);
  MergeSolids(state, host);
  // R has 1 layer and S has 2, so they fit and S's layer numbers shift by 1.
  EXPECT_EQ(Solid().Foliak, (std::vector<tFolia>{{1, "r1"}, {0, "s1"}, {1, "s2"}}));
  EXPECT_EQ(Solid().Csucsok[1].Folia, 0);  // the base layer stays
  EXPECT_EQ(Solid().Csucsok[2].Folia, 3);
  EXPECT_EQ(Solid().Csucsok[2].Cimke, 0);
  EXPECT_EQ(Solid().Csucsok[2].KonstansX, 0);
  EXPECT_EQ(Solid().Csucsok[2].ElojelX, '-');
  EXPECT_EQ(Solid().Elek[0].Folia, 2);
  EXPECT_EQ(Solid().Lapok[0].Folia, 3);
  EXPECT_EQ(Solid().CsucsCimkek, std::vector<std::string>{"keep"});
  // S's animation steps are not carried over.
  EXPECT_TRUE(Solid().AnimLepesek.empty());
  // Each part is a numbered header, a line break, its text and a line break, and parts are
  // separated by one more line break. R's empty origin still gets its header.
  EXPECT_EQ(Solid().Leiras, "[1] \u00BB\rR\r\r[2] \u00BB\rSd\r");
  EXPECT_EQ(Solid().Eredet, "[1] \u00BB\r\r\r[2] \u00BB\rSo\r");
}

TEST_F(SolidMergeTest, NoLayerPointsPastTheListAfterTheLimit) {
  for (int l = 0; l < 200; ++l) Solid().Foliak.push_back({1, "r"});
  tAlakzat& s = Add("S");
  for (int l = 0; l < 100; ++l) s.Foliak.push_back({1, "s"});
  s.Csucsok = {Vertex(1, 0, 0, 100), Vertex(2, 0, 0, 56), Vertex(3, 0, 0, 0)};
  s.Elek = {Edge(1, 2, 57)};
  s.Lapok = {Face({1, 2, 3}, 99)};
  tAlakzat& t = Add("T");
  for (int l = 0; l < 55; ++l) t.Foliak.push_back({1, "t"});
  t.Csucsok = {Vertex(4, 0, 0, 55), Vertex(5, 0, 0, 200)};  // 200: past T's own list
  const tAlakzat expected = Merged();
  // 200 + 100 exceeds 255, so S's layers are dropped and all its elements go to layer 0. Then 200
  // + 55 is exactly 255, so T's layers are appended with a shift of 200.
  EXPECT_EQ(Solid().Foliak.size(), 255u);  // S's did not fit, T's did
  for (const tCsucs& v : Solid().Csucsok) EXPECT_LE(v.Folia, Solid().Foliak.size());
  EXPECT_EQ(Solid().Csucsok[0].Folia, 0);
  EXPECT_EQ(Solid().Elek[0].Folia, 0);
  EXPECT_EQ(Solid().Lapok[0].Folia, 0);
  // T's vertex on its layer 55 becomes 255, and the one on 200, past T's own list, ends on 0.
  EXPECT_EQ(Solid().Csucsok[3].Folia, 255);
  EXPECT_EQ(Solid().Csucsok[4].Folia, 0);
}

TEST_F(SolidMergeTest, SameResultAsTheScan) {
  std::mt19937 random(2026);
  // Coordinates are -1, 0 or 1, so vertices of different solids often coincide and the matching
  // gets exercised.
  const auto coordinate = [&] { return static_cast<float>(static_cast<int>(random() % 3) - 1); };
  for (int round = 0; round < 20; ++round) {
    state = ProjectState{};
    EditingTest::SetUp();
    const int solids = 2 + static_cast<int>(random() % 3);
    for (int k = 0; k < solids; ++k) {
      tAlakzat& s = k == 0 ? Solid() : Add("S");
      const int vertices = 1 + static_cast<int>(random() % 12);
      for (int l = 0; l < static_cast<int>(random() % 4); ++l) s.Foliak.push_back({1, std::to_string(l)});
      // Layers stay within each solid's own list, 0 included.
      const auto layer = [&] { return static_cast<std::uint8_t>(random() % (s.Foliak.size() + 1)); };
      for (int v = 0; v < vertices; ++v) s.Csucsok.push_back(Vertex(coordinate(), coordinate(), coordinate(), layer()));
      const auto number = [&] { return static_cast<std::int32_t>(1 + random() % static_cast<unsigned>(vertices)); };
      for (int e = 0; e < 10; ++e) s.Elek.push_back(Edge(number(), number(), layer()));
      for (int f = 0; f < 8; ++f) {
        tLap face = Face({number(), number(), number(), number()}, layer());
        // Faces keep 3 or 4 of the drawn numbers, and a number may repeat within a face.
        face.Csucsok.resize(3 + random() % 2);
        face.Haromszogek = {{number(), number(), number(), 1, 1, 1}};
        face.Szin = static_cast<TColor>(random());
        s.Lapok.push_back(face);
      }
    }
    const tAlakzat expected = Merged();
    ASSERT_TRUE(WithoutNormals(Solid()) == WithoutNormals(expected)) << "round " << round;
  }
}

TEST_F(SolidMergeTest, NothingWhileAnEditIsPending) {
  Add("S");
  // While a face is being entered the merge does nothing at all, not even the description
  // wrapping.
  state.LapFelvetel = true;
  MergeSolids(state, host);
  EXPECT_EQ(state.AlakzatSzam, 2);
  EXPECT_TRUE(Solid().Leiras.empty());
}

}  // namespace

/*
 * Checks the texts the data tree shows for a solid: the names of the solid, category and element
 * nodes, and the detail lines for a vertex, an edge and a face. The fixture puts one solid named
 * "Cube" into a ProjectState and makes it current. AddVertex appends plain vertices and returns
 * each one's 1-based number, which edges and faces then use to name it. Number texts follow the
 * process-wide decimal separator, so it is set back to '.' before and after each test.
 */
#include "model/tables/DataTreeTexts.h"

#include <gtest/gtest.h>

#include "fixtures/model/GeometryFixtures.h"
#include "platform/core/NumberText.h"

namespace {

class DataTreeTextsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The separator is global state and every expected text below assumes '.', whatever an earlier
    // test left behind.
    SetDecimalSeparator('.');
    tAlakzat& s = state.Alakzatok.emplace_back();
    s.Nev = "Cube";
    // The count and the current index are kept in step with the one solid just added, so the
    // category and element texts can reach it through index 0.
    state.AlakzatSzam = 1;
    state.AktAlakzat = 0;
  }
  // One test switches to ','. The setting outlives the test, so it is restored here for the tests
  // that follow.
  void TearDown() override { SetDecimalSeparator('.'); }
  tAlakzat& Solid() { return state.Alakzatok[0]; }
  int AddVertex(float x, float y, float z) {
    Solid().Csucsok.push_back(fixtures::PlainVertex(x, y, z));
    // The size after the push is the new vertex's number: the first vertex is 1, not 0, as edges
    // and faces expect.
    return static_cast<int>(Solid().Csucsok.size());
  }
  ProjectState state;
};

TEST_F(DataTreeTextsTest, AVertexShowsItsDistanceFromTheOriginWithTheSystemSeparator) {
  AddVertex(3, 4, 0);
  // (3, 4, 0) lies sqrt(9 + 16) = 5 from the origin, printed with six decimals; the second check
  // shows only the separator changes.
  EXPECT_EQ(ElementLines(state, 0, TreeCategory::Vertices, 0), std::vector<std::string>{"OP = 5.000000"});
  SetDecimalSeparator(',');
  EXPECT_EQ(ElementLines(state, 0, TreeCategory::Vertices, 0), std::vector<std::string>{"OP = 5,000000"});
}

TEST_F(DataTreeTextsTest, AnEdgeShowsItsDirectionInThreeParametricLines) {
  const int a = AddVertex(1, 1, 1);
  const int b = AddVertex(2, 3, 5);
  Solid().Elek.push_back({a, b});
  // The direction is the end point minus the start point: (2, 3, 5) - (1, 1, 1) = (1, 2, 4).
  EXPECT_EQ(ElementLines(state, 0, TreeCategory::Edges, 0),
            (std::vector<std::string>{"X = X0 + 1.000000 * t", "Y = Y0 + 2.000000 * t", "Z = Z0 + 4.000000 * t"}));
  Solid().Elek.push_back({a, 9});
  // Only vertices 1 and 2 exist, so an edge naming vertex 9 throws rather than printing a line.
  EXPECT_THROW(ElementLines(state, 0, TreeCategory::Edges, 1), std::out_of_range);
}

TEST_F(DataTreeTextsTest, AFaceShowsItsPlaneEquationAndItsShapeFlag) {
  const int a = AddVertex(0, 0, 2);
  const int b = AddVertex(3, 0, 2);
  const int c = AddVertex(0, 3, 2);
  tLap face;
  face.Csucsok = {a, b, c};
  face.Konvex = 1;
  Solid().Lapok.push_back(face);
  // The normal is (b - a) x (c - a) = (3, 0, 0) x (0, 3, 0) = (0, 0, 9), and D = -(normal · a) =
  // -(9 * 2) = -18. With Konvex 1 and the other flags left at their defaults, no flag line
  // follows.
  const std::vector<std::string> equation{"Ax + By + Cz + D = 0", "A = 0.000000", "B = 0.000000", "C = 9.000000",
                                          "D = -18.000000"};
  EXPECT_EQ(ElementLines(state, 0, TreeCategory::Faces, 0), equation);

  struct Flag {
    std::uint8_t Konvex, Onmetszo, NemSik;
    const char* Line;
  };
  // Only one flag line is added, checked in order. Konvex 0 gives "(Concave)" even with the other
  // two flags set. Onmetszo then wins over NemSik, and NemSik alone gives "(\"Plane-Break\")".
  const Flag flags[] = {{0, 1, 1, "(Concave)"}, {1, 1, 1, "(Self-Intersecting)"}, {1, 0, 1, "(\"Plane-Break\")"}};
  for (const Flag& flag : flags) {
    SCOPED_TRACE(flag.Line);
    // The same face is reused, so all three flags are written on every pass; nothing from the
    // previous case carries over.
    tLap& f = Solid().Lapok[0];
    f.Konvex = flag.Konvex;
    f.Onmetszo = flag.Onmetszo;
    f.NemSik = flag.NemSik;
    std::vector<std::string> lines = equation;
    lines.emplace_back(flag.Line);
    EXPECT_EQ(ElementLines(state, 0, TreeCategory::Faces, 0), lines);
  }
}

TEST_F(DataTreeTextsTest, NodesAreNamedByNumberOrByLabelWithTheHungarianNoun) {
  AddVertex(0, 0, 0);
  AddVertex(1, 0, 0);
  Solid().CsucsCimkek = {"A"};
  // Cimke is a 1-based index into CsucsCimkek. Vertex 1 keeps its default and is named by number,
  // while vertex 2 with Cimke 1 takes "A".
  Solid().Csucsok[1].Cimke = 1;
  // Three identical edges; only the first gets a label, so the third shows the numbered form.
  Solid().Elek = {{1, 2}, {1, 2}, {1, 2}};
  Solid().ElCimkek = {"e"};
  Solid().Elek[0].Cimke = 1;
  tLap face;
  face.Cimke = 1;
  Solid().Lapok.push_back(face);
  Solid().LapCimkek = {"ABC"};

  EXPECT_EQ(SolidNodeText(Solid(), 0), "1. Cube");
  EXPECT_STREQ(CategoryNodeText(TreeCategory::Vertices), "The Distance of the Vertices From the Origin");
  EXPECT_STREQ(CategoryNodeText(TreeCategory::Edges), "Parametic Equation of the Edges");
  EXPECT_STREQ(CategoryNodeText(TreeCategory::Faces), "General Equation of the Faces");
  EXPECT_EQ(ElementNodeText(Solid(), TreeCategory::Vertices, 0), "1. Vertex");
  // A labelled element shows its quoted label with the Hungarian noun; an unlabelled one shows its
  // 1-based number with the English noun.
  EXPECT_EQ(ElementNodeText(Solid(), TreeCategory::Vertices, 1), "\"A\" csúcs");
  EXPECT_EQ(ElementNodeText(Solid(), TreeCategory::Edges, 0), "\"e\" él");
  EXPECT_EQ(ElementNodeText(Solid(), TreeCategory::Edges, 2), "3. Edge");
  EXPECT_EQ(ElementNodeText(Solid(), TreeCategory::Faces, 0), "\"ABC\" lap");
  // A label number past its list names the element by its number.
  Solid().Elek[1].Cimke = 5;
  // Cimke 5 points past the one-entry ElCimkek list, and the text falls back to "2. Edge" without
  // throwing.
  EXPECT_EQ(ElementNodeText(Solid(), TreeCategory::Edges, 1), "2. Edge");
  EXPECT_EQ(TreeElementCount(Solid(), TreeCategory::Edges), 3);
}

}  // namespace

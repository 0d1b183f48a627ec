/*
 * Tests InsertVertexOnLine, which appends to the current solid a vertex lying at a ratio along the
 * line between two ends. Each end is either a vertex number or, with number 0, typed coordinates.
 * On success it marks the project modified and has the host clear its editors, repaint and refresh
 * the vertex table. Invalid input shows one warning through the host and throws SilentAbort,
 * leaving the solid as it was.
 */
#include <gtest/gtest.h>

#include "constructions/core/vertexonline/VertexOnLine.h"
#include "fixtures/FakeHost.h"
#include "platform/core/SilentAbort.h"
#include "tests/constructions/core/SolidInvariants.h"

namespace {

class VertexOnLineTest : public ::testing::Test {
 protected:
  ProjectState state;
  FakeHost host;

  void SetUp() override {
    // The third vertex's 1/3 and 20000 make float rounding visible in the typed-end test.
    state.Alakzatok.push_back(SolidOf({{0, 0, 0}, {2, 0, 0}, {1.0f / 3, 20000, 0}}, {}));
    state.AlakzatSzam = 1;
    state.AktAlakzat = 0;
  }
  // Refers to vertex n by its number, with no coordinates.
  static LineEnd Vertex(int n) { return {n, {}}; }
};

TEST_F(VertexOnLineTest, RatioTable) {
  const struct {
    float ratio;
    float x;
  } cases[] = {{0.5f, 1}, {2, 4}, {-1, -2}, {0.33f, 0.66f}, {1000, 2000}};
  for (const auto& c : cases) {
    InsertVertexOnLine(state, host, Vertex(1), Vertex(2), c.ratio, 0xABCDEF);
    const tCsucs& v = state.Current().Csucsok.back();
    EXPECT_EQ(v.X, c.x) << c.ratio;
    EXPECT_EQ(v.Y, 0);
    EXPECT_EQ(v.Z, 0);
  }
  // Three vertices plus one per case make 8, and each insertion clears the editors and repaints
  // once; the vertex table then shows 9 rows.
  EXPECT_EQ(state.Current().Csucsok.size(), 8u);
  EXPECT_TRUE(host.Messages.empty());
  EXPECT_TRUE(state.Modositott);
  EXPECT_EQ(host.CountCalls("SzerkesztoMezokTorlese"), 5);
  EXPECT_EQ(host.CountCalls("Repaint"), 5);
  EXPECT_EQ(host.FakeTableNamed("sg_Csucsok").RowCount(), 9);
  CheckSolidInvariants(state.Current());
}

TEST_F(VertexOnLineTest, RatioZeroOrOneIsRefused) {
  // Only exactly 0 and 1 are refused, and each refusal shows its own warning.
  for (float r : {0.0f, 1.0f}) {
    EXPECT_THROW(InsertVertexOnLine(state, host, Vertex(1), Vertex(2), r, 0), SilentAbort);
  }
  EXPECT_EQ(state.Current().Csucsok.size(), 3u);
  EXPECT_FALSE(state.Modositott);
  ASSERT_EQ(host.Messages.size(), 2u);
  EXPECT_EQ(host.Messages[0].Text, "Az arány nem lehet 0 és 1!");
  EXPECT_EQ(host.Messages[0].Caption, "Invalid Value");
  EXPECT_EQ(host.Messages[0].Type, MsgDlgType::Warning);
  EXPECT_EQ(host.Messages[0].Captions, std::vector<std::string>{"OK"});
}

TEST_F(VertexOnLineTest, NewVertexIsAPlainNumberOfTheChosenColour) {
  InsertVertexOnLine(state, host, Vertex(1), Vertex(2), 0.5f, 0xABCDEF);
  const tCsucs& v = state.Current().Csucsok.back();
  EXPECT_EQ(v.Szin, 0xABCDEFu);
  EXPECT_EQ(v.KonstansX, KonstansNincs);
  EXPECT_EQ(v.KonstansY, KonstansNincs);
  EXPECT_EQ(v.KonstansZ, KonstansNincs);
  EXPECT_EQ(v.ElojelX, '+');
  EXPECT_EQ(v.ElojelZ, '+');
  EXPECT_EQ(v.Folia, 0);
  EXPECT_EQ(v.Cimke, 0);
}

TEST_F(VertexOnLineTest, NumberedEndIsReadExactlyAndTypedEndAsGiven) {
  InsertVertexOnLine(state, host, Vertex(3), {0, {1, 2, 3}}, 0.25f, 0);
  const float ax = 1.0f / 3;
  const auto expected = [](float a, float b) {
    // Recomputes the result in the order of precision the insertion is expected to use. The
    // difference is taken in double and rounded to float, then multiplied by the ratio and offset
    // by a, which pins the exact float result.
    return static_cast<float>(double(static_cast<float>(double(b) - a)) * 0.25f + a);
  };
  const tCsucs& v = state.Current().Csucsok.back();
  EXPECT_EQ(v.X, expected(ax, 1));
  EXPECT_EQ(v.Y, expected(20000, 2));
  EXPECT_EQ(v.Z, expected(0, 3));
}

TEST_F(VertexOnLineTest, NumberBeyondTheCurrentSolidIsRefused) {
  // Vertex 4 lies beyond the three vertices, and with AktAlakzat -1 there is no current solid at
  // all; both give the same message.
  EXPECT_THROW(InsertVertexOnLine(state, host, Vertex(1), Vertex(4), 0.5f, 0), SilentAbort);
  state.AktAlakzat = -1;
  EXPECT_THROW(InsertVertexOnLine(state, host, {0, {}}, {0, {1, 1, 1}}, 0.5f, 0), SilentAbort);
  ASSERT_EQ(host.Messages.size(), 2u);
  EXPECT_EQ(host.Messages[0].Text, "There aren't Enough Vertices in the Solid!");
  EXPECT_EQ(host.Messages[0].Caption, "Not Enough Data");
  EXPECT_EQ(state.Alakzatok[0].Csucsok.size(), 3u);
}

}  // namespace

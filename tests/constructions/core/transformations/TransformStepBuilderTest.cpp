/*
 * Tests the step builder, which turns a filled-in transformation page into a stored step or a
 * warning. BuildTransformStep reads a TransformPage (page, option, value, element number, up to
 * three point rows and a direction) against the source solid. It returns an optional step, an
 * optional warning and, for lengths it derives itself, the extent it shows.
 * TransformOptionShortfall checks that the solid has enough faces, edges or vertices for an
 * option, and ShowTransformMessage shows one TransformMessage through the host. VertexAtPoint
 * finds a vertex by exact coordinates, and the comma-locale fixture sets ',' and restores '.'
 * around its test.
 */
#include <gtest/gtest.h>

#include "constructions/core/transformations/TransformStepBuilder.h"
#include "fixtures/FakeHost.h"
#include "platform/core/NumberText.h"
#include "tests/constructions/core/transformations/TransformFixtures.h"

namespace {

using namespace transform_fixtures;

// Vertices 1 (0,0,0), 2 (3,0,0), 3 (0,4,0), 4 (0,0,1), 5 (0.004,0,0),
// 6 (1,1,1) and 7 just beside 6 (its edits show the same six decimals);
// edges 1-2 (3 long), 2-3 (5), 1-5 (0.004), 1-6 (1.73...).
tAlakzat Source() {
  tAlakzat a;
  // Vertex 7 differs from vertex 6 only in its seventh decimal, so once coordinates are rounded to
  // six decimals the two look equal.
  a.Csucsok = {Vertex(0, 0, 0), Vertex(3, 0, 0), Vertex(0, 4, 0),       Vertex(0, 0, 1),
               Vertex(0.004f, 0, 0), Vertex(1, 1, 1), Vertex(1.0000001f, 1, 1)};
  a.Elek = {Edge(1, 2), Edge(2, 3), Edge(1, 5), Edge(1, 6)};
  a.Lapok = {Face({1, 2, 3}), Face({1, 3, 4})};
  return a;
}

// A row that shows vertex `n` in its edits, or a typed point.
TransformPointRow VertexRow(int n) {
  // Vertex numbers are 1-based, hence n - 1.
  const tCsucs v = Source().Csucsok[static_cast<std::size_t>(n - 1)];
  // Rounding each coordinate to six decimals gives what the edit shows, so vertex 7 reads 1, 1, 1.
  // The row keeps the vertex number, and the ReflectPlaneOfVertices case shows that the builder
  // then stores the vertex's exact coordinates rather than the rounded ones.
  return {n, {std::round(v.X * 1e6) / 1e6, std::round(v.Y * 1e6) / 1e6, std::round(v.Z * 1e6) / 1e6}};
}
// Vertex number 0 marks a typed point with no vertex behind it.
TransformPointRow Typed(double x, double y, double z) { return {0, {x, y, z}}; }

// Defaults are a value of 0, element 1, no point rows and direction 0; pages that do not use a
// field leave it at its default.
TransformPage Page(int page, int option, double value = 0, int element = 1,
                   std::array<TransformPointRow, 3> points = {}, int direction = 0) {
  TransformPage p;
  p.Page = page, p.Option = option, p.Value = value, p.ElementNumber = element;
  p.Points = points, p.Direction = direction;
  return p;
}

// Expected step fields, with the three points zero unless a case gives them.
struct Built {
  int kind, parameter;
  float measure;
  int elem;
  std::array<float, 3> p1{}, p2{}, p3{};
};

// The step and the message are each optional; an extent is expected only where the builder derives
// a length from an edge or two points.
struct BuildCase {
  const char* name;
  TransformPage page;
  std::optional<Built> step;
  std::optional<TransformMessage> message;
  std::optional<double> extent = std::nullopt;
};

class BuildTransformStepTest : public testing::TestWithParam<BuildCase> {};

// The warning must be present exactly when the case expects one, and its texts are compared only
// when both exist. The extent is compared as std::optional<double>, so nullopt must meet nullopt.
// The ASSERT stops the test before it dereferences a step that is missing.
TEST_P(BuildTransformStepTest, StepOrMessage) {
  const BuildCase& c = GetParam();
  const TransformBuildResult r = BuildTransformStep(c.page, Source());
  EXPECT_EQ(r.Warning.has_value(), c.message.has_value());
  if (c.message && r.Warning) {
    EXPECT_EQ(r.Warning->Text, c.message->Text);
    EXPECT_EQ(r.Warning->Caption, c.message->Caption);
  }
  EXPECT_EQ(r.Extent, c.extent);
  ASSERT_EQ(r.Step.has_value(), c.step.has_value());
  if (!c.step) return;
  EXPECT_EQ(r.Step->Tipus, c.step->kind);
  EXPECT_EQ(r.Step->Parameter, c.step->parameter);
  EXPECT_EQ(r.Step->Mertek, c.step->measure);
  EXPECT_EQ(r.Step->Elem, c.step->elem);
  EXPECT_EQ(r.Step->Pont1, c.step->p1);
  EXPECT_EQ(r.Step->Pont2, c.step->p2);
  EXPECT_EQ(r.Step->Pont3, c.step->p3);
}

// Three typed points on the plane z = 2, used for a reflection through a plane given by points.
const std::array<TransformPointRow, 3> kTypedPlane{Typed(0, 0, 2), Typed(1, 0, 2), Typed(0, 1, 2)};

// Reflect, translate and rotate map options 0 to 4 onto codes 1 to 5. Scale adds the option's tens
// digit to direction + 1, so option 0 with direction 3 gives 14 and option 1 with direction 6
// gives 27. Edge 2 runs from (3,0,0) to (0,4,0), so its length 5 replaces the value 0, and edge 4
// gives 1.732…, rounded to 1.73. Edge 3 is 0.004 long and rounds to 0.00, which gives
// ZeroTranslation. In RotateAboutSamePointsBeforeTheAngle the angle is 0 too, yet TwoVerticesEqual
// is reported, so the points are checked before the angle.
INSTANTIATE_TEST_SUITE_P(
    Pages, BuildTransformStepTest,
    testing::Values(
        // Reflect: no value; the face spin and the points are stored whatever the item.
        BuildCase{"ReflectXY", Page(ReflectPage, 0), Built{1, 1, 0, 1}, std::nullopt},
        BuildCase{"ReflectXZKeepsTheFaceSpin", Page(ReflectPage, 2, 0, 2), Built{1, 3, 0, 2}, std::nullopt},
        BuildCase{"ReflectFace", Page(ReflectPage, 3, 0, 2), Built{1, 4, 0, 2}, std::nullopt},
        BuildCase{"ReflectTypedPlane", Page(ReflectPage, 4, 0, 1, kTypedPlane),
                  Built{1, 5, 0, 1, {0, 0, 2}, {1, 0, 2}, {0, 1, 2}}, std::nullopt},
        BuildCase{"ReflectPlaneOfVertices", Page(ReflectPage, 4, 0, 1, {VertexRow(2), Typed(0, 4, 0), VertexRow(7)}),
                  Built{1, 5, 0, 1, {3, 0, 0}, {0, 4, 0}, {1.0000001f, 1, 1}}, std::nullopt},
        BuildCase{"ReflectSamePoints", Page(ReflectPage, 4, 0, 1, {Typed(1, 2, 3), Typed(0, 0, 0), Typed(1, 2, 3)}),
                  std::nullopt, ThreeVerticesEqual},
        BuildCase{"ReflectVerticesThatLookTheSame",
                  Page(ReflectPage, 4, 0, 1, {VertexRow(6), VertexRow(1), VertexRow(7)}), std::nullopt,
                  ThreeVerticesEqual},
        BuildCase{"ReflectXYDoesNotCompareThePoints", Page(ReflectPage, 0, 0, 1, {}), Built{1, 1, 0, 1}, std::nullopt},
        // Translate: the extent; an edge's or two points' length rounded as the edit shows it.
        BuildCase{"TranslateX", Page(TranslatePage, 0, 1.5), Built{2, 1, 1.5f, 1}, std::nullopt},
        BuildCase{"TranslateYNegative", Page(TranslatePage, 1, -2), Built{2, 2, -2, 1}, std::nullopt},
        BuildCase{"TranslateZero", Page(TranslatePage, 2, 0), std::nullopt, ZeroTranslation},
        BuildCase{"TranslateAlongEdge", Page(TranslatePage, 3, 0, 2), Built{2, 4, 5, 2}, std::nullopt, 5.0},
        BuildCase{"TranslateAlongSlantedEdge", Page(TranslatePage, 3, 9, 4), Built{2, 4, 1.73f, 4}, std::nullopt, 1.73},
        BuildCase{"TranslateAlongTinyEdge", Page(TranslatePage, 3, 7, 3), std::nullopt, ZeroTranslation, 0.0},
        BuildCase{"TranslateByTwoPoints", Page(TranslatePage, 4, 0, 1, {Typed(0, 0, 0), Typed(3, 4, 0)}),
                  Built{2, 5, 5, 1, {0, 0, 0}, {3, 4, 0}}, std::nullopt, 5.0},
        BuildCase{"TranslateByVertexAndPoint", Page(TranslatePage, 4, 0, 1, {VertexRow(3), Typed(0, 4, 1)}),
                  Built{2, 5, 1, 1, {0, 4, 0}, {0, 4, 1}}, std::nullopt, 1.0},
        BuildCase{"TranslateBySamePoints", Page(TranslatePage, 4, 0, 1, {Typed(1, 1, 1), Typed(1, 1, 1)}), std::nullopt,
                  TwoVerticesEqual},
        // Rotate: the angle.
        BuildCase{"RotateZ", Page(RotatePage, 2, 45), Built{3, 3, 45, 1}, std::nullopt},
        BuildCase{"RotateXNegative", Page(RotatePage, 0, -30), Built{3, 1, -30, 1}, std::nullopt},
        BuildCase{"RotateZero", Page(RotatePage, 1, 0), std::nullopt, ZeroRotation},
        BuildCase{"RotateAboutEdge", Page(RotatePage, 3, 30, 2), Built{3, 4, 30, 2}, std::nullopt},
        BuildCase{"RotateAboutTwoPoints", Page(RotatePage, 4, 90, 1, {VertexRow(1), Typed(0, 1, 1)}),
                  Built{3, 5, 90, 1, {0, 0, 0}, {0, 1, 1}}, std::nullopt},
        BuildCase{"RotateAboutSamePointsBeforeTheAngle", Page(RotatePage, 4, 0, 1, {Typed(2, 2, 2), Typed(2, 2, 2)}),
                  std::nullopt, TwoVerticesEqual},
        // Scale: the factor, the centre and the direction.
        BuildCase{"ScaleFromOriginXZ", Page(ScalePage, 0, 2, 1, {}, 3), Built{4, 14, 2, 0}, std::nullopt},
        BuildCase{"ScaleFromVertexZ", Page(ScalePage, 1, 0.5, 1, {VertexRow(2)}, 6), Built{4, 27, 0.5f, 2, {3, 0, 0}},
                  std::nullopt},
        BuildCase{"ScaleFromTypedPointXYZ", Page(ScalePage, 1, -1, 1, {Typed(1, 2, 3)}, 0),
                  Built{4, 21, -1, 0, {1, 2, 3}}, std::nullopt},
        BuildCase{"ScaleByZero", Page(ScalePage, 0, 0), std::nullopt, ZeroScale}),
    [](const testing::TestParamInfo<BuildCase>& info) { return info.param.name; });

// A face reflection needs one face, and three-point reflection needs four vertices, so 3 are too
// few. Edge options need one edge and two-point options need three vertices. Scaling from a vertex
// needs one vertex, while the coordinate-plane and axis options need nothing.
TEST(TransformOptionShortfallTest, ElementsEachOptionNeeds) {
  struct Case {
    int page, option;
    std::size_t vertices, edges, faces;
    std::optional<TransformMessage> message;
  } cases[] = {
      {ReflectPage, 0, 0, 0, 0, std::nullopt},   {ReflectPage, 3, 3, 3, 0, NotEnoughFaces},
      {ReflectPage, 3, 3, 3, 1, std::nullopt},   {ReflectPage, 4, 3, 3, 1, NotEnoughVertices},
      {ReflectPage, 4, 4, 0, 0, std::nullopt},   {TranslatePage, 3, 4, 0, 1, NotEnoughEdges},
      {TranslatePage, 3, 2, 1, 0, std::nullopt}, {TranslatePage, 4, 2, 1, 1, NotEnoughVertices},
      {TranslatePage, 4, 3, 0, 0, std::nullopt}, {RotatePage, 3, 4, 0, 1, NotEnoughEdges},
      {RotatePage, 3, 2, 1, 0, std::nullopt},    {RotatePage, 4, 2, 1, 1, NotEnoughVertices},
      {RotatePage, 4, 3, 0, 0, std::nullopt},    {ScalePage, 1, 0, 0, 0, NotEnoughVertices},
      {ScalePage, 1, 1, 0, 0, std::nullopt},     {ScalePage, 0, 0, 0, 0, std::nullopt},
      {RotatePage, 2, 0, 0, 0, std::nullopt},
  };
  for (const Case& c : cases) {
    tAlakzat a;
    // Only the counts are read here, so default-constructed elements are enough.
    a.Csucsok.resize(c.vertices);
    a.Elek.resize(c.edges);
    a.Lapok.resize(c.faces);
    EXPECT_EQ(TransformOptionShortfall(c.page, c.option, a), c.message)
        << c.page << "/" << c.option << " with " << c.vertices << " vertices";
  }
}

// Each message's text and caption are compared exactly as the message defines them.
TEST(TranszfmUzenetTest, TextsAndCaptionsAsWritten) {
  const std::pair<TransformMessage, std::pair<const char*, const char*>> cases[] = {
      {NotEnoughFaces, {"There aren't Enough Faces to Add this Transformation!", "Not Enough Data"}},
      {NotEnoughEdges, {"There aren't Enough Edges to Add this Transformation!", "Not Enough Data"}},
      {NotEnoughVertices, {"There aren't Enough Vertices to Add this Transformation!", "Not Enough Data"}},
      {ThreeVerticesEqual, {"The Three Vertices must be Different!", "Error in the Parameterss"}},
      {TwoVerticesEqual, {"The Two Vertices must be Different!", "Error in the Parameterss"}},
      {ZeroTranslation, {"The Extent of the Translation must be Greater than 0!", "Error in the Parameters"}},
      {ZeroRotation, {"The Angle of the Rotation must be Greater than 0!", "Error in the Parameters"}},
      {ZeroScale, {"The Scale Factor must be Greater than 0!", "Error in the Parameters"}},
  };
  for (const auto& [message, texts] : cases) {
    EXPECT_EQ(message.Text, texts.first);
    EXPECT_EQ(message.Caption, texts.second);
  }
}

// Showing a message is expected to produce exactly one warning box, with a single OK button
// captioned "OK".
TEST(TranszfmUzenetTest, AWarningWithOneOkButton) {
  FakeHost host;
  ShowTransformMessage(host, ThreeVerticesEqual);
  ASSERT_EQ(host.Messages.size(), 1u);
  EXPECT_EQ(host.Messages[0].Text, "The Three Vertices must be Different!");
  EXPECT_EQ(host.Messages[0].Caption, "Error in the Parameterss");
  EXPECT_EQ(host.Messages[0].Type, MsgDlgType::Warning);
  EXPECT_EQ(host.Messages[0].Buttons, static_cast<MsgDlgButtons>(mbOK));
  EXPECT_EQ(host.Messages[0].Captions, std::vector<std::string>{"OK"});
}

// VertexAtPoint returns the highest 1-based number whose coordinates equal the point exactly, or 0
// when none do. The appended (3,0,0) is vertex 8 and beats vertex 2, and vertex 7 is told apart
// from vertex 6 by its seventh decimal.
TEST(VertexAtPointTest, TheHighestVertexAtExactlyThePoint) {
  tAlakzat a = Source();
  a.Csucsok.push_back(Vertex(3, 0, 0));
  EXPECT_EQ(VertexAtPoint(a, {3, 0, 0}), 8);
  EXPECT_EQ(VertexAtPoint(a, {1, 1, 1}), 6);
  EXPECT_EQ(VertexAtPoint(a, {1.0000001f, 1, 1}), 7);
  EXPECT_EQ(VertexAtPoint(a, {0, 4, 0.5f}), 0);
}

}  // namespace

// The extent edit shows a length with the locale's separator and reads it back.
class CommaLocaleTest : public testing::Test {
 protected:
  void SetUp() override { SetDecimalSeparator(','); }
  void TearDown() override { SetDecimalSeparator('.'); }
};

// With ',' set, edge 4's length 1.732… is shown as "1,73" and still read back as 1.73. The points
// (0,0,0) and (1,1,0) are 1.414… apart, which gives 1.41.
TEST_F(CommaLocaleTest, LengthsAreReadBackAsTheExtentEditShowsThem) {
  const TransformBuildResult edge = BuildTransformStep(Page(TranslatePage, 3, 0, 4), Source());
  ASSERT_TRUE(edge.Step.has_value());
  EXPECT_EQ(edge.Step->Mertek, 1.73f);
  EXPECT_EQ(edge.Extent, 1.73);
  const TransformBuildResult points =
      BuildTransformStep(Page(TranslatePage, 4, 0, 1, {Typed(0, 0, 0), Typed(1, 1, 0)}), Source());
  ASSERT_TRUE(points.Step.has_value());
  EXPECT_EQ(points.Step->Mertek, 1.41f);
}

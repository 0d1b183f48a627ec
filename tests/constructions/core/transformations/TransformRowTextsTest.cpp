/*
 * Checks TransformRowTexts, which turns one step into the four texts of a listing row: the kind's
 * name, the parameter text, the source element and the extent. Each case runs twice, once with '.'
 * and once with ',' as the decimal separator. The expected extent is written with '.' and has its
 * dots replaced for the second run. TearDown puts '.' back so a failing case does not leave ','
 * set for the tests after it.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "constructions/core/transformations/TransformRowTexts.h"
#include "platform/core/NumberText.h"

namespace {

// One listing row: the step's kind, parameter code, measure and element as input, and the four
// texts the row must show.
struct RowCase {
  int kind, parameter;
  float measure;
  int element;
  const char* transformation;
  const char* parameterText;
  const char* source;
  const char* extent;  // with '.' as the decimal separator
};

// The suite name is used as it stands; the fixture exists only for its TearDown.
class TranszformacioSorTest : public testing::TestWithParam<RowCase> {
 protected:
  void TearDown() override { SetDecimalSeparator('.'); }
};

TEST_P(TranszformacioSorTest, TextsOfTheRow) {
  const RowCase& c = GetParam();
  tTranszformacio t;
  t.Tipus = c.kind, t.Parameter = c.parameter, t.Mertek = c.measure, t.Elem = c.element;
  // Running both separators inside one case shows that the extent follows whichever separator is
  // set at the moment of the call.
  for (char separator : {'.', ','}) {
    SetDecimalSeparator(separator);
    const TransformRow row = TransformRowTexts(t);
    std::string extent = c.extent;
    // Only the extent carries a number, so only it is rewritten; for example "1.50" becomes "1,50"
    // and "45.00°" becomes "45,00°".
    if (separator == ',') std::replace(extent.begin(), extent.end(), '.', ',');
    EXPECT_EQ(row.Transformation, c.transformation);
    EXPECT_EQ(row.Parameter, c.parameterText);
    EXPECT_EQ(row.Source, c.source);
    EXPECT_EQ(row.Extent, extent) << separator;
  }
}

// The extent has two decimals, so 0.125 shows as "0.13", rotations add "°" and reflections show
// "-". Specified-element codes name the element, as in "12. Edge" or "7. csúcs", while point-based
// codes show "Coordinates". For kind 4 the tens digit picks origin (1) or a specified vertex (2),
// and the units digit 1 to 7 picks the axes from XYZ down to Z. Codes 21 and 27 with element 0
// show "Coordinates", whereas element 7 shows "7. csúcs".
INSTANTIATE_TEST_SUITE_P(
    Codes, TranszformacioSorTest,
    testing::Values(RowCase{1, 1, 0, 1, "Reflect", "to XY Plane", "-", "-"},
                    RowCase{1, 2, 0, 1, "Reflect", "to YZ Plane", "-", "-"},
                    RowCase{1, 3, 0, 1, "Reflect", "to XZ Plane", "-", "-"},
                    RowCase{1, 4, 0, 3, "Reflect", "to Specified Face", "3. Face", "-"},
                    RowCase{1, 5, 0, 1, "Reflect", "to Plane of 3 Vertices", "Coordinates", "-"},
                    RowCase{2, 1, 1.5f, 1, "Translate", "along X Axes", "-", "1.50"},
                    RowCase{2, 2, -2, 1, "Translate", "along Y Axes", "-", "-2.00"},
                    RowCase{2, 3, 0.125f, 1, "Translate", "along Z Axes", "-", "0.13"},
                    RowCase{2, 4, 1.41f, 12, "Translate", "along Specified Edge", "12. Edge", "1.41"},
                    RowCase{2, 5, 3, 0, "Translate", "along Edge of 2 Vertices", "Coordinates", "3.00"},
                    RowCase{3, 1, 45, 1, "Rotate", "around X Axes", "-", "45.00°"},
                    RowCase{3, 2, -90, 1, "Rotate", "around Y Axes", "-", "-90.00°"},
                    RowCase{3, 3, 12.5f, 1, "Rotate", "around Z Axes", "-", "12.50°"},
                    RowCase{3, 4, 30, 7, "Rotate", "around Specified Edge", "7. Edge", "30.00°"},
                    RowCase{3, 5, 180, 0, "Rotate", "around Edge of 2 Vertices", "Coordinates", "180.00°"},
                    RowCase{4, 11, 2, 0, "Nyújtás", "from Origin (XYZ)", "-", "2.00"},
                    RowCase{4, 12, 2, 0, "Nyújtás", "from Origin (XY)", "-", "2.00"},
                    RowCase{4, 13, 2, 0, "Nyújtás", "from Origin (YZ)", "-", "2.00"},
                    RowCase{4, 14, 2, 0, "Nyújtás", "from Origin (XZ)", "-", "2.00"},
                    RowCase{4, 15, 2, 0, "Nyújtás", "from Origin (X)", "-", "2.00"},
                    RowCase{4, 16, 2, 0, "Nyújtás", "from Origin (Y)", "-", "2.00"},
                    RowCase{4, 17, 0.5f, 0, "Nyújtás", "from Origin (Z)", "-", "0.50"},
                    RowCase{4, 21, 2, 0, "Nyújtás", "from Specified Vertex (XYZ)", "Coordinates", "2.00"},
                    RowCase{4, 22, 2, 7, "Nyújtás", "from Specified Vertex (XY)", "7. csúcs", "2.00"},
                    RowCase{4, 23, 2, 7, "Nyújtás", "from Specified Vertex (YZ)", "7. csúcs", "2.00"},
                    RowCase{4, 24, 2, 7, "Nyújtás", "from Specified Vertex (XZ)", "7. csúcs", "2.00"},
                    RowCase{4, 25, 2, 7, "Nyújtás", "from Specified Vertex (X)", "7. csúcs", "2.00"},
                    RowCase{4, 26, 2, 7, "Nyújtás", "from Specified Vertex (Y)", "7. csúcs", "2.00"},
                    RowCase{4, 27, -3, 0, "Nyújtás", "from Specified Vertex (Z)", "Coordinates", "-3.00"},
                    // A known kind with an unknown code names only the kind; an unknown kind nothing.
                    RowCase{1, 6, 0, 1, "Reflect", "", "", ""}, RowCase{2, 0, 1, 1, "Translate", "", "", ""},
                    RowCase{3, 9, 1, 1, "Rotate", "", "", ""}, RowCase{4, 18, 1, 1, "Nyújtás", "", "", ""},
                    RowCase{4, 31, 1, 1, "Nyújtás", "", "", ""}, RowCase{0, 1, 1, 1, "", "", "", ""},
                    RowCase{5, 1, 1, 1, "", "", "", ""}));

}  // namespace

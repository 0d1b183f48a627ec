#pragma once
#include <array>
#include <optional>

#include "constructions/core/transformations/TransformPageMessages.h"
#include "model/Records.h"

// The four parameter pages of the Transformations dialog and the step each
// makes. The dialog reads its controls into a `TransformPage` (values as
// the edits read them back: two decimals for the extent, angle and factor,
// six for coordinates) and stores the step built from it.

// The pages, in order; their option combo's items give the step's code.
enum TransformPageKind : int { ReflectPage = 0, TranslatePage = 1, RotatePage = 2, ScalePage = 3 };

// Option items that need elements of the source solid.
inline constexpr int OptionGivenElement = 3;    // reflect: face; translate, rotate: edge
inline constexpr int OptionTwoOrThreePoints = 4;  // reflect: three points; translate, rotate: two
inline constexpr int OptionGivenCenter = 1;  // scale about a vertex or typed point

// What an option needs in the source solid: at least one face for a face
// reflection, one edge for an edge translation or rotation, four vertices
// for the plane of three points, three for the line of two points, one for
// a scale centre. The warning when the solid has less, nullopt otherwise.
std::optional<TransformMessage> TransformOptionShortfall(int page, int option, const tAlakzat& source);

// One point row: its vertex-number spin edit (0: the typed point) and its
// three coordinate edits, which show the vertex's coordinates otherwise.
struct TransformPointRow {
  int Vertex = 0;
  std::array<double, 3> Coordinates{};
};

struct TransformPage {
  int Page = ReflectPage;
  int Option = 0;         // the page's option combo
  int Direction = 0;      // the scale direction combo: XYZ, XY, YZ, XZ, X, Y, Z
  double Value = 0;       // extent, angle or scale factor
  int ElementNumber = 1;  // the face or edge spin edit of the page
  // Reflect: rows 1..3; translate and rotate: rows 1 and 2; scale: the
  // centre in row 1, whose spin is the step's element number.
  std::array<TransformPointRow, 3> Points{};
};

// The result of building: the step, or the warning that stops the store.
// `Extent` is what the extent edit shows after an edge or two-point
// translation: the length, rounded to the edit's two decimals.
struct TransformBuildResult {
  std::optional<tTranszformacio> Step;
  std::optional<TransformMessage> Warning;
  std::optional<double> Extent;
};

// Builds and checks the step of the active page. A point row stands for the
// typed coordinates when its spin is 0, else for the exact coordinates of
// that vertex of the source solid; equal points are judged by the
// coordinate edits. Only a value that is exactly 0 is refused; negative
// extents, angles and factors pass.
TransformBuildResult BuildTransformStep(const TransformPage& page, const tAlakzat& source);

// The number of the source solid's vertex at exactly this point (the highest
// of several), 0 when there is none: a stored point is shown by its vertex
// again when its step is loaded for modifying.
int VertexAtPoint(const tAlakzat& source, const std::array<float, 3>& point);

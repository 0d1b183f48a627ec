/*
 * Builds the four column texts of one transformation step's row. Reflection, translation and
 * rotation share one table-driven builder keyed by a parameter code 1..5. Scaling packs a centre
 * and a direction into its parameter and has its own builder. Codes outside the known ranges leave
 * every text after the kind empty.
 */
#include "constructions/core/transformations/TransformRowTexts.h"

#include <array>

#include "platform/core/NumberText.h"

namespace {

constexpr const char* kDash = "-";
constexpr const char* kCoordinates = "Coordinates";
constexpr const char* kScale = "Nyújtás";
constexpr std::array<const char*, 7> kDirections{"XYZ", "XY", "YZ", "XZ", "X", "Y", "Z"};

// For example 7 and ". Edge" give "7. Edge".
std::string Numbered(std::int32_t n, const char* what) { return std::to_string(n) + what; }

// The codes 1..5 of reflection, translation and rotation.
struct PlaneOrAxisTexts {
  const char* Kind;
  std::array<const char*, 5> Parameter;
  const char* Element;  // the source text after the element number for code 4
  bool Extent;
  const char* Unit;
};

constexpr PlaneOrAxisTexts kReflect{"Reflect",
                                    {"to XY Plane", "to YZ Plane", "to XZ Plane", "to Specified Face",
                                     "to Plane of 3 Vertices"},
                                    ". Face",
                                    false,
                                    ""};
constexpr PlaneOrAxisTexts kTranslate{"Translate",
                                      {"along X Axes", "along Y Axes", "along Z Axes", "along Specified Edge",
                                       "along Edge of 2 Vertices"},
                                      ". Edge",
                                      true,
                                      ""};
constexpr PlaneOrAxisTexts kRotate{"Rotate",
                                   {"around X Axes", "around Y Axes", "around Z Axes", "around Specified Edge",
                                    "around Edge of 2 Vertices"},
                                   ". Edge",
                                   true,
                                   "°"};

TransformRow PlaneOrAxis(const PlaneOrAxisTexts& t, const tTranszformacio& step) {
  TransformRow row{t.Kind, "", "", ""};
  const int code = step.Parameter;
  if (code < 1 || code > 5) return row;
  row.Parameter = t.Parameter[static_cast<std::size_t>(code - 1)];
  // Code 4 names the chosen element by number, code 5 the entered coordinates, and codes 1..3 have
  // no source and show a dash.
  row.Source = code == 4 ? Numbered(step.Elem, t.Element) : code == 5 ? kCoordinates : kDash;
  // Reflection has no extent and shows a dash; rotation appends its unit, so 30 becomes 30.00 with
  // the locale's separator and a degree sign.
  row.Extent = t.Extent ? FormatFixedLocal(step.Mertek, 2) + t.Unit : kDash;
  return row;
}

TransformRow Scale(const tTranszformacio& step) {
  TransformRow row{kScale, "", "", ""};
  // Tens digit is the centre, units the direction: 23 gives centre 2, a specified vertex, and
  // direction 3, "YZ".
  const int centre = step.Parameter / 10, direction = step.Parameter % 10;
  if ((centre != 1 && centre != 2) || direction < 1 || direction > 7) return row;
  const std::string axes = std::string(" (") + kDirections[static_cast<std::size_t>(direction - 1)] + ")";
  if (centre == 1) {
    row.Parameter = "from Origin" + axes;
    row.Source = kDash;
  } else {
    row.Parameter = "from Specified Vertex" + axes;
    // Elem 0 means the centre was given as coordinates rather than a vertex number.
    row.Source = step.Elem == 0 ? kCoordinates : Numbered(step.Elem, ". csúcs");
  }
  row.Extent = FormatFixedLocal(step.Mertek, 2);
  return row;
}

}  // namespace

TransformRow TransformRowTexts(const tTranszformacio& step) {
  switch (step.Tipus) {
    case TransformReflect: return PlaneOrAxis(kReflect, step);
    case TransformTranslate: return PlaneOrAxis(kTranslate, step);
    case TransformRotate: return PlaneOrAxis(kRotate, step);
    case TransformScale: return Scale(step);
  }
  // Reached for any Tipus outside the four cases, giving every text empty.
  return {};
}

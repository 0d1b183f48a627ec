/*
 * Computes new colours for vertices, edges or faces of every solid in scope, from random draws,
 * from coordinates or from vertex colours. Each generator builds a colour function and hands it to
 * Recolor, which writes the element and, only for the current solid, its table cell. TableFor
 * decides whether a table is involved. An empty scope returns before Finish, so the project is
 * then neither modified nor repainted.
 */
#include "model/commands/ColorGenerators.h"

#include <chrono>
#include <memory>
#include <random>
#include <vector>

#include "model/CheckedAccess.h"
#include "model/ProjectLifecycle.h"
#include "model/commands/SolidScope.h"
#include "model/tables/TableLayouts.h"
#include "model/tables/UpdateBracket.h"
#include "platform/core/Rounding.h"

namespace {

TColor Rgb(std::int64_t red, std::int64_t green, std::int64_t blue) {
  // Each channel keeps only its low 8 bits, so 256 gives 0 and -1 gives 255.
  return static_cast<TColor>((red & 0xFF) | (green & 0xFF) << 8 | (blue & 0xFF) << 16);
}

int Channel(TColor color, int shift) { return static_cast<int>((color >> shift) & 0xFF); }

// Where `value` lies between `low` and `high`, as 0..255, halves to even;
// 0 when the range is empty.
std::int64_t Scaled(float value, float low, float high) {
  const double range = static_cast<double>(high) - low;
  if (range == 0) return 0;
  // Value 1 between 0 and 4 gives 63.75, rounded to 64; value 2 gives 127.5, rounded to 128.
  return RoundHalfEven((static_cast<double>(value) - low) * 255 / range);
}

// Gives each element of `elements` the colour `colorOf`(element) and, for
// the current solid, its table row the same colour.
template <class Element, class ColorOf>
void Recolor(std::vector<Element>& elements, ITable* table, int column, ColorOf colorOf) {
  // The bracket lives until the function returns, so all rows are written within one update;
  // without a table no bracket is opened.
  std::unique_ptr<UpdateBracket<ITable>> bracket;
  if (table) bracket = std::make_unique<UpdateBracket<ITable>>(*table);
  for (std::size_t j = 0; j < elements.size(); ++j) {
    const TColor color = colorOf(elements[j]);
    elements[j].Szin = color;
    if (table) table->SetCellColor(column, static_cast<int>(j), color);
  }
}

// The table of the current solid's elements, or none for another solid.
ITable* TableFor(const ProjectState& state, Host& host, int solid, const TableLayout& layout) {
  // The tables show only the current solid, so other solids change in the model alone.
  return solid == state.AktAlakzat ? &host.Table(layout.Control) : nullptr;
}

void Finish(ProjectState& state, Host& host) {
  Modositas(state, host);
  host.Repaint();
}

void RandomColors(ProjectState& state, Host& host, bool faces, const RandomByte& random) {
  const std::vector<int> solids = SolidsInScope(state, host);
  if (solids.empty()) return;
  const auto draw = [&](const auto&) {
    // Separate declarations keep the draw order red, green, blue, which the arguments of a single
    // call would not guarantee.
    const std::uint8_t red = random(), green = random(), blue = random();
    return Rgb(red, green, blue);
  };
  for (int s : solids) {
    tAlakzat& solid = state.Alakzatok[static_cast<std::size_t>(s)];
    if (faces)
      Recolor(solid.Lapok, TableFor(state, host, s, FacesTable), FaceColorColumn, draw);
    else
      Recolor(solid.Csucsok, TableFor(state, host, s, VerticesTable), VertexColorColumn, draw);
  }
  Finish(state, host);
}

}  // namespace

RandomByte ClockSeededRandomByte() {
  // Every copy of the returned function shares the engine, so all copies continue one sequence.
  auto engine = std::make_shared<std::mt19937>(
      static_cast<std::mt19937::result_type>(std::chrono::system_clock::now().time_since_epoch().count()));
  return [engine] { return static_cast<std::uint8_t>(std::uniform_int_distribution<int>(0, 255)(*engine)); };
}

void VertexColorsFromCoordinates(ProjectState& state, Host& host) {
  const std::vector<int> solids = SolidsInScope(state, host);
  if (solids.empty()) return;
  for (int s : solids) {
    tAlakzat& solid = state.Alakzatok[static_cast<std::size_t>(s)];
    if (solid.Csucsok.empty()) continue;
    // Both bounds start at the first vertex and widen axis by axis.
    tCsucs low = solid.Csucsok.front(), high = low;
    for (const tCsucs& v : solid.Csucsok) {
      if (v.X > high.X) high.X = v.X;
      if (v.X < low.X) low.X = v.X;
      if (v.Y > high.Y) high.Y = v.Y;
      if (v.Y < low.Y) low.Y = v.Y;
      if (v.Z > high.Z) high.Z = v.Z;
      if (v.Z < low.Z) low.Z = v.Z;
    }
    Recolor(solid.Csucsok, TableFor(state, host, s, VerticesTable), VertexColorColumn, [&](const tCsucs& v) {
      return Rgb(Scaled(v.X, low.X, high.X), Scaled(v.Y, low.Y, high.Y), Scaled(v.Z, low.Z, high.Z));
    });
  }
  Finish(state, host);
}

void EdgeAndFaceColorsFromVertices(ProjectState& state, Host& host) {
  const std::vector<int> solids = SolidsInScope(state, host);
  if (solids.empty()) return;
  for (int s : solids) {
    tAlakzat& solid = state.Alakzatok[static_cast<std::size_t>(s)];
    Recolor(solid.Lapok, TableFor(state, host, s, FacesTable), FaceColorColumn, [&](const tLap& f) {
      if (f.Csucsok.empty()) return f.Szin;
      std::int64_t sum[3] = {0, 0, 0};
      for (std::int32_t number : f.Csucsok)
        for (int c = 0; c < 3; ++c) sum[c] += Channel(VertexAt(solid, number).Szin, 8 * c);
      const double n = static_cast<double>(f.Csucsok.size());
      // Red channels 10 and 11 give 10.5, which rounds to 10.
      return Rgb(RoundHalfEven(sum[0] / n), RoundHalfEven(sum[1] / n), RoundHalfEven(sum[2] / n));
    });
    // Edges take their colours from the vertices, not from the new face colours.
    Recolor(solid.Elek, TableFor(state, host, s, EdgesTable), EdgeColorColumn, [&](const tEl& e) {
      const TColor a = VertexAt(solid, e.Csucs1).Szin, b = VertexAt(solid, e.Csucs2).Szin;
      const auto mean = [&](int shift) { return RoundHalfEven((Channel(a, shift) + Channel(b, shift)) / 2.0); };
      return Rgb(mean(0), mean(8), mean(16));
    });
  }
  Finish(state, host);
}

void RandomVertexColors(ProjectState& state, Host& host, const RandomByte& random) {
  RandomColors(state, host, false, random);
}

void RandomFaceColors(ProjectState& state, Host& host, const RandomByte& random) {
  RandomColors(state, host, true, random);
}

/*
 * Times only the delete-selected command on the face table. Each iteration copies the prepared
 * solid, reloads the vertex and face tables of a fake host and selects rows, all outside the
 * timing, so every run deletes from the same starting state.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "model/DeleteCommands.h"
#include "model/TableFilling.h"
#include "model/TableLayouts.h"
#include "tests/support/FakeHost.h"

namespace {

// A grid of 100 x 100 cells cut into 20000 triangles; every tenth face
// selected in the face table and deleted with the delete-selected command.
void DeleteSelectedFaces(benchmark::State& bench) {
  ProjectState original;
  original.Alakzatok.emplace_back();
  original.AlakzatSzam = 1;
  original.AktAlakzat = 0;
  tAlakzat& solid = original.Akt();
  const int n = 100;
  for (int i = 0; i <= n; ++i) {
    for (int j = 0; j <= n; ++j) {
      tCsucs v;
      v.X = static_cast<float>(i), v.Y = static_cast<float>(j);
      v.KonstansX = v.KonstansY = v.KonstansZ = KonstansNincs;
      v.ElojelX = v.ElojelY = v.ElojelZ = '+';
      solid.Csucsok.push_back(v);
    }
  }
  // Vertices are numbered from 1 in row-major order over the 101 × 101 grid, so (i, j) = (2, 3) is
  // 2 × 101 + 3 + 1 = 206.
  const auto number = [n](int i, int j) { return i * (n + 1) + j + 1; };
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < n; ++j) {
      // Each cell is split along its diagonal from (i, j) to (i + 1, j + 1), giving 2 × 100 × 100
      // = 20,000 faces.
      tLap lower, upper;
      lower.Csucsok = {number(i, j), number(i + 1, j), number(i + 1, j + 1)};
      upper.Csucsok = {number(i, j), number(i + 1, j + 1), number(i, j + 1)};
      lower.NZ = upper.NZ = 1;
      solid.Lapok.push_back(lower);
      solid.Lapok.push_back(upper);
    }
  }
  FakeHost host;
  // Every table layout is defined on the host before the loading calls below fill the tables.
  for (const TableLayout* layout : AdatTablak) host.DefineTable(std::string(layout->Control), layout->ColumnCount());
  const int faces = static_cast<int>(solid.Lapok.size());
  for (auto _ : bench) {
    bench.PauseTiming();
    // A fresh copy is needed each run because the deletion changes the solid.
    ProjectState state = original;
    CsucsAdatokBetoltese(state, host);
    LapAdatokBetoltese(state, host);
    ITable& table = host.Table(LapTabla.Control);
    // Rows 0, 10, …, 19,990 are selected, 2,000 of the 20,000 faces.
    for (int row = 0; row < faces; row += 10) table.SetRowSelected(row, true);
    table.SetCurrentRow(0);
    bench.ResumeTiming();
    LapTorlesParancs(state, host, DeleteScope::SelectedRows);
  }
}
BENCHMARK(DeleteSelectedFaces)->Unit(benchmark::kMillisecond);

}  // namespace

/*
 * Times the face table's delete-selected command on a flat 100 x 100 grid of 20000 triangles. Each
 * iteration copies the prebuilt solid, refills the vertex and face tables and selects every tenth
 * face row with the timing paused. As a result, only the command itself is measured.
 */
#include <benchmark/benchmark.h>

#include "model/editing/DeleteCommands.h"
#include "model/tables/TableFilling.h"
#include "model/tables/TableLayouts.h"
#include "tests/model/GeometryFixtures.h"
#include "tests/support/FakeHost.h"

namespace {

// A grid of 100 x 100 cells cut into 20000 triangles; every tenth face
// selected in the face table and deleted with the delete-selected command.
void DeleteSelectedFaces(benchmark::State& bench) {
  ProjectState original = fixtures::With(tAlakzat{});
  tAlakzat& solid = original.Akt();
  const int n = 100;
  for (int i = 0; i <= n; ++i)
    for (int j = 0; j <= n; ++j)
      solid.Csucsok.push_back(fixtures::PlainVertex(static_cast<float>(i), static_cast<float>(j), 0));
  fixtures::AddGridTriangles(solid, n);
  for (tLap& face : solid.Lapok) face.NZ = 1;
  FakeHost host;
  const int faces = static_cast<int>(solid.Lapok.size());
  for (auto _ : bench) {
    bench.PauseTiming();
    ProjectState state = original;
    // The tables are refilled from the fresh copy because the previous iteration's deletion
    // changed them.
    CsucsAdatokBetoltese(state, host);
    LapAdatokBetoltese(state, host);
    ITable& table = host.Table(LapTabla.Control);
    // Rows 0, 10, 20 and so on are selected, which gives 2000 of the 20000 faces.
    for (int row = 0; row < faces; row += 10) table.SetRowSelected(row, true);
    table.SetCurrentRow(0);
    bench.ResumeTiming();
    LapTorlesParancs(state, host, DeleteScope::SelectedRows);
  }
}
BENCHMARK(DeleteSelectedFaces)->Unit(benchmark::kMillisecond);

}  // namespace

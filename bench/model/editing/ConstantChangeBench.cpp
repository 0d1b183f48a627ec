#include <benchmark/benchmark.h>

#include <string>

#include "fixtures/TextlessHost.h"
#include "fixtures/model/GeometryFixtures.h"
#include "model/editing/ConstantEditing.h"
#include "model/tables/TableLayouts.h"

namespace {

// A 50 x 50 grid of cells, each cut into two triangles (5000 faces), whose
// vertices all have Z bound to constant K (value 1), with the sign '-' on
// every third one, so that the surface folds up and down.
ProjectState FoldedSheet() {
  ProjectState state = fixtures::With(tAlakzat{});
  state.KonstansBetuk = {'K'};
  state.KonstansErtekek = {1};
  tAlakzat& solid = state.Current();
  const int n = 50;
  for (int i = 0; i <= n; ++i) {
    for (int j = 0; j <= n; ++j) {
      tCsucs v = fixtures::PlainVertex(static_cast<float>(i), static_cast<float>(j), 0);
      v.KonstansZ = 0;
      v.ElojelZ = (i * 7 + j * 13) % 3 == 0 ? '-' : '+';
      v.Z = v.ElojelZ == '+' ? 1.0f : -1.0f;
      solid.Csucsok.push_back(v);
    }
  }
  fixtures::AddGridTriangles(solid, n);
  return state;
}

// Changes K from 1 to 2 and back, every face being touched, with the check
// options as the argument says (0 all clear, 1 all set).
void ChangeConstant(benchmark::State& bench) {
  ProjectState state = FoldedSheet();
  const bool checks = bench.range(0) != 0;
  state.KontrollSikTores = state.KontrollAzonosSik = state.KontrollOnatmetszes = checks;
  TextlessHost host;
  host.Table(FacesTable.Control).AddRows(static_cast<int>(state.Current().Lapok.size()) + 1);
  const char* values[] = {"2", "1"};
  int next = 0;
  for (auto _ : bench) {
    state.KonstansSzerkesztes = true;
    state.SzerkKonstans = 0;
    for (tLap& face : state.Current().Lapok) face.Kiemelt = 1;
    host.ControlNamed("fe_KonstansErtek").Text = values[next];
    next = 1 - next;
    KonstansModositasa(state, host);
  }
  bench.SetItemsProcessed(bench.iterations() * static_cast<std::int64_t>(state.Current().Lapok.size()));
}
BENCHMARK(ChangeConstant)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

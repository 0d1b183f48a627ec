#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "files/import/ImportRun.h"
#include "files/import/ImportSetup.h"
#include "fixtures/TextlessHost.h"
#include "model/ProjectState.h"

namespace {

// A Vexor Text file of `cubes` unit cubes side by side, each a solid of its
// own with eight vertices, twelve edges and six faces, as the export writes
// them.
std::string CubesFile(int cubes) {
  std::string text = "Vexor Text\r\n";
  for (int i = 0; i < cubes; ++i) {
    const std::string x0 = std::to_string(2 * i) + ".000000", x1 = std::to_string(2 * i + 1) + ".000000";
    text += "Solid [ # Cube " + std::to_string(i + 1) + "\r\n V:=[ # Vertices\r\n";
    for (const std::string& x : {x0, x1})
      for (const char* yz : {"0.000000, 0.000000", "1.000000, 0.000000", "1.000000, 1.000000", "0.000000, 1.000000"})
        text += "    [" + x + ", " + yz + "]\r\n";
    text += "    ]\r\n E:=[ # Edges\r\n";
    for (const char* e : {"1,2", "2,3", "3,4", "4,1", "5,6", "6,7", "7,8", "8,5", "1,5", "2,6", "3,7", "4,8"})
      text += "    [" + std::string(e) + "]\r\n";
    text += "    ]\r\n F:=[ # Faces\r\n";
    for (const char* f : {"1,4,3,2", "5,6,7,8", "1,2,6,5", "2,3,7,6", "3,4,8,7", "4,1,5,8"})
      text += "    [" + std::string(f) + "]\r\n";
    text += "    ]\r\n]\r\n";
  }
  return text;
}

// The whole Processing button of the Vexor Text mode into a new project:
// every cube appended as a solid, then completed and shown. Appending
// without refreshing the views per solid keeps it linear in the solids.
void BM_VexorTextCubesRun(benchmark::State& bench) {
  const int cubes = static_cast<int>(bench.range(0));
  ImportOptions options;
  options.fe_File =
      (std::filesystem::temp_directory_path() / ("vexor_cubes_bench_" + std::to_string(cubes) + ".vxt")).string();
  std::ofstream(options.fe_File, std::ios::binary) << CubesFile(cubes);
  for (auto _ : bench) {
    ProjectState state;
    TextlessHost host;
    const ImportResult result = RunImport(state, host, ImportMode::VexorText, options);
    benchmark::DoNotOptimize(state.Alakzatok.data());
    if (result.FilledSolids.size() != static_cast<std::size_t>(cubes)) bench.SkipWithError("cubes missing");
  }
  std::remove(options.fe_File.c_str());
  bench.SetItemsProcessed(bench.iterations() * cubes);
}

BENCHMARK(BM_VexorTextCubesRun)->Arg(5'000)->Arg(10'000)->Unit(benchmark::kMillisecond);

}  // namespace

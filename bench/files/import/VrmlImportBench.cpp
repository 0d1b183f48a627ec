#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "files/import/ImportJob.h"
#include "files/import/ImportProgress.h"
#include "files/import/ImportRun.h"
#include "files/import/ImportSetup.h"
#include "files/import/VrmlImport.h"
#include "fixtures/TextlessHost.h"
#include "model/ProjectState.h"

namespace {

// One solid on a square grid of vertices: `faces` triangles (every tenth
// written with two indices, so the clean-up turns it into an edge when no
// edge joins its vertices yet), `edges` edges, per-face colours by index.
std::string GridScene(int faces, int edges) {
  const int side = 400;
  std::string text = "#VRML V1.0 ascii\nDEF Solid1 Separator {  # Grid\n  MaterialBinding {value PER_FACE_INDEXED}\n";
  text += "  Coordinate3 {\n      point [\n";
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x)
      text += "             " + std::to_string(x) + ".000000  " + std::to_string(y) + ".000000  0.000000,\n";
  text += "            ]\n  }\n";
  text += "  DEF FaceColor Material {\n          diffuseColor [\n";
  text += "                         1.000000 0.000000 0.000000,  # 1.\n";
  text += "                         0.000000 1.000000 0.000000,  # 2.\n                       ]\n  }\n";
  text += "  IndexedFaceSet {\n    coordIndex [\n";
  for (int f = 0; f < faces; ++f) {
    const int cell = f % ((side - 1) * (side - 1));
    const int v = cell / (side - 1) * side + cell % (side - 1);
    if (f % 10 == 9) text += "              " + std::to_string(v) + ", " + std::to_string(v + side) + ", -1,\n";
    else text += "              " + std::to_string(v) + ", " + std::to_string(v + 1) + ", " + std::to_string(v + side) + ", -1,\n";
  }
  text += "               ]\n    materialIndex [\n";
  for (int f = 0; f < faces; ++f) text += f % 5 == 4 ? "0,\n" : "1, ";
  text += "                  ]\n  }\n";
  text += "  DEF EdgeColor Material {\n          emissiveColor 0.000000 0.000000 1.000000\n  }\n";
  text += "  IndexedLineSet {\n    coordIndex [\n";
  for (int e = 0; e < edges; ++e) {
    const int v = e % (side * side - 1);
    text += "                " + std::to_string(v) + ",  " + std::to_string(v + 1) + ",  -1,\n";
  }
  text += "               ]\n  }\n} # End of Grid\n";
  return text;
}

// The reader alone on the preview's lines, into a new project.
ProjectState ReadVrml(const ImportOptions& options) {
  ProjectState state;
  TextlessHost host;
  ImportResult result;
  ImportProgress progress(host);
  ImportJob job{state, host, options, progress, result};
  VRMLImport(job);
  return state;
}

void BM_VrmlImport(benchmark::State& bench) {
  const int count = static_cast<int>(bench.range(0));
  const std::string scene = GridScene(count, count);
  ImportOptions options;
  options.re_Forras = scene;
  for (auto _ : bench) {
    const ProjectState state = ReadVrml(options);
    benchmark::DoNotOptimize(state.Alakzatok.data());
    if (state.Alakzatok.size() != 1) bench.SkipWithError("no solid");
  }
  bench.SetItemsProcessed(bench.iterations() * 2 * count);
}

// The same scene with each line ended by LF (0), CR LF (1) or CR alone (2),
// as files from other systems end them: the reading costs the same.
void BM_VrmlLineEnds(benchmark::State& bench) {
  const char* const ends[] = {"\n", "\r\n", "\r"};
  std::string scene;
  for (const char c : GridScene(100'000, 100'000)) {
    if (c == '\n') scene += ends[bench.range(0)];
    else scene += c;
  }
  ImportOptions options;
  options.re_Forras = scene;
  for (auto _ : bench) benchmark::DoNotOptimize(ReadVrml(options).Alakzatok.data());
}

// The whole Processing button: the reader, then the face analysis, normals
// and origin note of the solid, and the tables.
void BM_VrmlImportRun(benchmark::State& bench) {
  const int count = static_cast<int>(bench.range(0));
  const std::string scene = GridScene(count, count);
  ImportOptions options;
  options.fe_File = (std::filesystem::temp_directory_path() / "vexor_import_bench.wrl").string();
  std::ofstream(options.fe_File, std::ios::binary) << scene;
  options.re_Forras = scene;
  for (auto _ : bench) {
    ProjectState state;
    TextlessHost host;
    const ImportResult result = RunImport(state, host, ImportMode::Vrml1, options);
    benchmark::DoNotOptimize(state.Alakzatok.data());
    if (result.FilledSolids.size() != 1) bench.SkipWithError("no solid");
  }
  std::remove(options.fe_File.c_str());
  bench.SetItemsProcessed(bench.iterations() * 2 * count);
}

// One line of `count` opening braces, each a word of its own: every one opens
// a node, so the time per bracket shows whether the scan stays linear.
void BM_VrmlBracketLine(benchmark::State& bench) {
  const auto count = static_cast<std::size_t>(bench.range(0));
  std::string line;
  for (std::size_t i = 0; i < count; ++i) line += "{ ";
  const std::string scene = "#VRML V1.0 ascii\n" + line;
  ImportOptions options;
  options.re_Forras = scene;
  for (auto _ : bench) benchmark::DoNotOptimize(ReadVrml(options).Alakzatok.data());
  bench.SetItemsProcessed(bench.iterations() * static_cast<std::int64_t>(count));
}

BENCHMARK(BM_VrmlImport)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VrmlLineEnds)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VrmlBracketLine)->Arg(10'000)->Arg(80'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VrmlImportRun)->Arg(100'000)->Unit(benchmark::kMillisecond);

}  // namespace

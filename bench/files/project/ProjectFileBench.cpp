/*
 * Times saving and opening one large project, both as the bare encode-and-write and
 * read-and-decode steps and as the whole ProjectMentes and ProjectBetoltes routines. All four
 * benchmarks share the grid solid that LargeProject builds once, and each writes to the same file
 * name in the temp directory, which BenchFile removes afterwards. The open benchmarks first write
 * the file outside the timed loop. Each benchmark runs a fixed three iterations, reported in
 * milliseconds.
 */
#include <benchmark/benchmark.h>

#include <filesystem>

#include "files/project/FileAccess.h"
#include "files/project/ProjectFile.h"
#include "files/project/ProjectFiles.h"
#include "fixtures/TextlessHost.h"
#include "platform/core/AtomicFile.h"

namespace {

// The same version is given to EncodeProject and DecodeProject.
constexpr double kVersion = 2.1;

// One solid of a grid surface: 1000 × 1000 vertices, 500 000 quadrilaterals
// (every other cell), with the edges of those faces left out.
const std::vector<tAlakzat>& LargeProject() {
  // A function-local static, built on the first call only; every later benchmark reuses it.
  static const std::vector<tAlakzat> solids = [] {
    constexpr int n = 1000;
    tAlakzat a;
    a.Nev = "Rács";
    a.Csucsok.resize(static_cast<std::size_t>(n) * n);
    for (int y = 0; y < n; ++y)
      for (int x = 0; x < n; ++x) {
        tCsucs& c = a.Csucsok[static_cast<std::size_t>(y) * n + x];
        c.X = static_cast<float>(x);
        c.Y = static_cast<float>(y);
        // Heights run from 0 to 6; for example x = 3 and y = 5 give 15 % 7 = 1.
        c.Z = static_cast<float>((x * y) % 7);
        c.ElojelX = c.ElojelY = c.ElojelZ = '+';
        c.KonstansX = c.KonstansY = c.KonstansZ = KonstansNincs;
        c.NZ = 1;
      }
    a.Lapok.reserve(500000);
    // Each row starts at x = y % 2 and steps by two, so filled cells alternate like a
    // checkerboard: even rows give 500 faces and odd rows 499, and the size check caps the total
    // at 500,000.
    for (int y = 0; y + 1 < n && a.Lapok.size() < 500000; ++y)
      for (int x = (y % 2); x + 1 < n && a.Lapok.size() < 500000; x += 2) {
        // v is the 1-based number of the cell's lower-left vertex, and the corners go round the
        // cell; x = 0, y = 0 gives 1, 2, 1002, 1001.
        const std::int32_t v = y * n + x + 1;
        tLap f;
        f.Csucsok = {v, v + 1, v + n + 1, v + n};
        f.Konvex = 1;
        f.Elojel = '+';
        f.NZ = 1;
        a.Lapok.push_back(std::move(f));
      }
    return std::vector<tAlakzat>{std::move(a)};
  }();
  return solids;
}

// The benchmark's project file, removed again when the benchmark ends.
class BenchFile {
 public:
  // A fixed name, so every benchmark overwrites the same file.
  BenchFile() : path_((std::filesystem::temp_directory_path() / "vexor_bench_project.vxr").string()) {}
  ~BenchFile() { std::filesystem::remove(path_); }
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

void BM_SaveProject(benchmark::State& state) {
  const auto& solids = LargeProject();
  const BenchFile file;
  const std::string& path = file.Path();
  // Encoding sits inside the loop, so each iteration times encoding plus writing.
  for (auto _ : state) WriteWholeFile(path, EncodeProject(solids, 1, SceneBlock{}, kVersion));
  // The size of the file the last iteration wrote.
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(path));
}

void BM_OpenProject(benchmark::State& state) {
  const BenchFile file;
  const std::string& path = file.Path();
  WriteWholeFile(path, EncodeProject(LargeProject(), 1, SceneBlock{}, kVersion));
  for (auto _ : state) {
    const auto bytes = ReadWholeFile(path);
    // DoNotOptimize keeps the decode from being dropped as unused.
    benchmark::DoNotOptimize(DecodeProject(bytes, kVersion));
  }
}

// The whole routines, with the window's tables refilled after the open.
ProjectState LargeState() {
  ProjectState state;
  // Each state gets its own copy of the shared solids.
  state.Alakzatok = LargeProject();
  state.AlakzatSzam = 1;
  state.AktAlakzat = 0;
  return state;
}

void BM_ProjectMentes(benchmark::State& bench) {
  ProjectState state = LargeState();
  TextlessHost host;
  const BenchFile file;
  const std::string& path = file.Path();
  // Each iteration saves the same state, overwriting the previous file.
  for (auto _ : bench) ProjectMentes(state, host, path);
}

void BM_ProjectBetoltes(benchmark::State& bench) {
  ProjectState saved = LargeState();
  TextlessHost saver;
  const BenchFile file;
  const std::string& path = file.Path();
  ProjectMentes(saved, saver, path);
  for (auto _ : bench) {
    // A fresh state and host are made untimed for each iteration, so every open starts from an
    // empty project.
    bench.PauseTiming();
    ProjectState state;
    TextlessHost host;
    host.UseDefaultSettings();
    bench.ResumeTiming();
    ProjectBetoltes(state, host, path);
    // A wrong solid count marks the benchmark as failed.
    if (state.AlakzatSzam != 1) bench.SkipWithError("The project did not open");
  }
}

}  // namespace

// A fixed three iterations keeps the slow large-file runs short.
BENCHMARK(BM_SaveProject)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_OpenProject)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ProjectMentes)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ProjectBetoltes)->Unit(benchmark::kMillisecond)->Iterations(3);

// The import dialog's preview filled with the VRML 1.0 file of the test
// torus, as the chosen file fills it, and its text then read in place as the
// import reads it, at 100,000 and 1,000,000 faces.
#include <benchmark/benchmark.h>

#include <QApplication>

#include <filesystem>

#include "bench/files/peers/PeerFiles.h"
#include "bench/support/PeakMemory.h"
#include "files/dialogs/PreviewEdit.h"

namespace {

void BM_PreviewLoad(benchmark::State& bench) {
  const PeerFiles files(static_cast<int>(bench.range(0)));
  TPreviewEdit preview;
  preview.resize(528, 176);
  preview.show();
  const auto load = [&](TPreviewEdit& edit) {
    edit.LoadFile(files.Vrml());
    benchmark::DoNotOptimize(edit.Text().data());
  };
  for (auto _ : bench) {
    load(preview);
    QApplication::processEvents();
  }
  bench.counters["lines"] = preview.LineCount();
  // The memory the first load adds at its peak, beside the file's size.
  bench.counters["file MiB"] = static_cast<double>(std::filesystem::file_size(files.Vrml())) / (1 << 20);
  TPreviewEdit fresh;
  bench.counters["peak MiB"] = static_cast<double>(AddedPeakKiB([&] { load(fresh); })) / 1024;
}
BENCHMARK(BM_PreviewLoad)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

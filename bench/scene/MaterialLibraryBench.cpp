/*
 * Both benchmarks fill a TGLMaterialLibrary through FillLibrary. The lookup times FindLibMaterial
 * among 10,000 materials. The loading one saves 1,000 materials once before timing, then has a
 * fresh library read that snapshot on every iteration.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "scene/GLMaterialLibrary.h"

// Looking a name up among many library materials, and reading a library
// back from its stream.
namespace {

void FillLibrary(TGLMaterialLibrary& library, int count) {
  for (int i = 0; i < count; ++i) {
    TGLLibMaterial& libMaterial = library.Materials().Add();
    libMaterial.SetName("Material " + std::to_string(i));
    // Shininess cycles through 0 to 128, so the saved materials differ in more than their names.
    libMaterial.Material().FrontProperties().SetShininess(i % 129);
  }
}

void BM_FindLibMaterial(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  TGLMaterialLibrary library(nullptr);
  FillLibrary(library, count);
  // The last one: every other name is passed first.
  const std::string last = "Material " + std::to_string(count - 1);
  for (auto _ : state) benchmark::DoNotOptimize(library.FindLibMaterial(last));
}
BENCHMARK(BM_FindLibMaterial)->Arg(10'000);

void BM_LoadLibrary(benchmark::State& state) {
  TGLMaterialLibrary source(nullptr);
  FillLibrary(source, static_cast<int>(state.range(0)));
  TStringStream saved;
  source.SaveToStream(saved);
  const std::string bytes = saved.DataString();
  for (auto _ : state) {
    // A new library per iteration, so each load starts from an empty one rather than the previous
    // load's result.
    TGLMaterialLibrary library(nullptr);
    TStringStream stream(bytes);
    library.LoadFromStream(stream);
    benchmark::DoNotOptimize(library.Materials().Count());
  }
  // Throughput counts the whole snapshot once per iteration: 2,000 iterations of a 50,000-byte
  // snapshot report 100,000,000 bytes.
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(bytes.size()));
}
BENCHMARK(BM_LoadLibrary)->Arg(1'000)->Unit(benchmark::kMillisecond);

}  // namespace

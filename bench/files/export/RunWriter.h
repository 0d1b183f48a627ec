#pragma once
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string_view>

#include "files/export/ExportContext.h"
#include "files/export/ExportText.h"
#include "model/ProjectState.h"

// Runs a writer over the project into a text that discards its bytes after
// counting them. The benchmark's argument is the triangulation flag.
template <typename Write>
void RunWriter(benchmark::State& bench, const ProjectState& st, Write write) {
  ExportContext context;
  context.DateText = "2025.01.01. 12:00:00";
  const bool triangulate = bench.range(0) != 0;
  std::int64_t bytes = 0;
  for (auto _ : bench) {
    ExportText out([&bytes](std::string_view b) { bytes += static_cast<std::int64_t>(b.size()); });
    write(out, st, context, triangulate);
    out.Flush();
  }
  bench.SetBytesProcessed(bytes);
  bench.counters["faces"] = static_cast<double>(st.Alakzatok[0].Lapok.size());
}

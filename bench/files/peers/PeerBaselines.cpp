#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/files/peers/PeakMemory.h"
#include "bench/files/peers/PeerFiles.h"
#include "bench/files/peers/PeerOperations.h"

// Generates the closed test solid at 10k, 100k and 1M faces, times our VRML
// import, project open and OBJ and STL exports beside Coin3D and assimp
// doing the same on the same files, then prints each ratio with its target
// and the peak memory each side adds.

namespace {

// One side of a comparison on the files of one size.
using Operation = std::function<void()>;

struct Comparison {
  std::string What;
  std::string Peer;
  double Target;  // ours / peer at most
  int Faces;
  Operation Ours;
  Operation Theirs;
};

std::string Name(const Comparison& c, const std::string& side) {
  return c.What + "/" + side + "/" + std::to_string(c.Faces);
}

// Remembers every run's time per iteration in milliseconds while printing as usual.
class RecordingReporter : public benchmark::ConsoleReporter {
 public:
  std::map<std::string, double> Milliseconds;
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs)
      Milliseconds[run.run_name.function_name] = run.GetAdjustedRealTime() * 1e3 / benchmark::GetTimeUnitMultiplier(run.time_unit);
    ConsoleReporter::ReportRuns(runs);
  }
};

std::vector<Comparison> Comparisons(const std::vector<std::unique_ptr<PeerFiles>>& sizes) {
  std::vector<Comparison> all;
  for (const auto& files : sizes) {
    const PeerFiles& f = *files;
    const int faces = static_cast<int>(f.Project().Alakzatok[0].Lapok.size());
    auto state = std::make_shared<ProjectState>(f.Project());
    auto asRead = std::make_shared<AssimpScene>(f.Obj(), false);
    auto triangles = std::make_shared<AssimpScene>(f.Obj(), true);
    all.push_back({"VrmlImport", "Coin3D", 1.0, faces, [&f] { OurVrmlImport(f.Vrml()); },
                   [&f] { CoinReadAndTessellate(f.Vrml()); }});
    all.push_back({"OpenVsObjRead", "assimp", 0.1, faces, [&f] { OurProjectOpen(f.ProjectFile()); },
                   [&f] { AssimpReadObj(f.Obj()); }});
    all.push_back({"ObjExport", "assimp", 0.2, faces, [&f, state] { OurObjExport(*state, f.Output("ours.obj")); },
                   [&f, asRead] { AssimpExport(*asRead, "obj", f.Output("peer.obj")); }});
    all.push_back({"StlExport", "assimp", 0.2, faces, [&f, state] { OurStlExport(*state, f.Output("ours.stl")); },
                   [&f, triangles] { AssimpExport(*triangles, "stl", f.Output("peer.stl")); }});
  }
  return all;
}

void PrintRatios(const std::vector<Comparison>& comparisons, const std::map<std::string, double>& ms) {
  std::printf("\n%-14s %-7s %8s %11s %11s %7s %7s %10s %10s %6s\n", "operation", "peer", "faces", "ours ms", "peer ms",
              "ratio", "target", "ours MiB", "peer MiB", "ratio");
  for (const Comparison& c : comparisons) {
    const auto ours = ms.find(Name(c, "Ours")), theirs = ms.find(Name(c, c.Peer));
    if (ours == ms.end() || theirs == ms.end()) continue;
    const double oursMiB = PeakMemoryKiB(c.Ours) / 1024.0, theirsMiB = PeakMemoryKiB(c.Theirs) / 1024.0;
    std::printf("%-14s %-7s %8d %11.1f %11.1f %7.3f %7.2f %10.1f %10.1f %6.2f\n", c.What.c_str(), c.Peer.c_str(),
                c.Faces, ours->second, theirs->second, ours->second / theirs->second, c.Target, oursMiB, theirsMiB,
                oursMiB / theirsMiB);
  }
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  CoinInit();
  std::vector<std::unique_ptr<PeerFiles>> sizes;
  for (int faces : {10'000, 100'000, 1'000'000}) sizes.push_back(std::make_unique<PeerFiles>(faces));
  const std::vector<Comparison> comparisons = Comparisons(sizes);
  for (const Comparison& c : comparisons) {
    for (const auto& [side, operation] : {std::pair{std::string("Ours"), c.Ours}, std::pair{c.Peer, c.Theirs}})
      benchmark::RegisterBenchmark(Name(c, side).c_str(),
                                   [operation](benchmark::State& state) {
                                     for (auto _ : state) operation();
                                   })
          ->Unit(benchmark::kMillisecond)
          ->UseRealTime();
  }
  RecordingReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  PrintRatios(comparisons, reporter.Milliseconds);
  benchmark::Shutdown();
  return 0;
}

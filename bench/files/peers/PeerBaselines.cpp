#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/support/PeakMemory.h"
#include "bench/support/RunTimings.h"
#include "bench/files/peers/PeerFiles.h"
#include "bench/files/peers/PeerOperations.h"

// Generates the closed test solid at 10k, 100k and 1M faces, times our VRML
// import (with the plane check ticked, as the dialog opens), project open
// and OBJ and STL exports beside Coin3D and assimp doing the same on the
// same mesh (assimp reading a plain OBJ), then prints each ratio with its
// target, the spread of the runs, and the peak memory each side adds,
// measured in a process of its own. At 1M faces each side runs three times.

namespace {

using Operation = std::function<void()>;
// Makes a side's inputs ready (a model or a scene to write) and gives the
// operation to time or to measure.
using Preparation = std::function<Operation()>;

struct Comparison {
  std::string What;
  std::string Peer;
  double Target;  // ours / peer at most
  Preparation Ours;
  Preparation Theirs;
};

std::vector<Comparison> Comparisons(const PeerFiles& f) {
  return {
      {"VrmlImport", "Coin3D", 1.0, [&f] { return Operation([&f] { OurVrmlImport(f.Vrml()); }); },
       [&f] { return Operation([&f] { CoinReadAndTessellate(f.Vrml()); }); }},
      {"OpenVsObjRead", "assimp", 0.1, [&f] { return Operation([&f] { OurProjectOpen(f.ProjectFile()); }); },
       [&f] { return Operation([&f] { AssimpReadObj(f.PlainObj()); }); }},
      {"ObjExport", "assimp", 0.2,
       [&f] {
         auto state = std::make_shared<ProjectState>(f.Project());
         return Operation([&f, state] { OurObjExport(*state, f.Output("ours.obj")); });
       },
       [&f] {
         auto scene = std::make_shared<AssimpScene>(f.PlainObj(), false);
         return Operation([&f, scene] { AssimpExport(*scene, "obj", f.Output("peer.obj")); });
       }},
      {"StlExport", "assimp", 0.2,
       [&f] {
         auto state = std::make_shared<ProjectState>(f.Project());
         return Operation([&f, state] { OurStlExport(*state, f.Output("ours.stl")); });
       },
       // STL holds triangles: the peer writes the mesh cut into them, as ours does.
       [&f] {
         auto scene = std::make_shared<AssimpScene>(f.PlainObj(), true);
         return Operation([&f, scene] { AssimpExport(*scene, "stl", f.Output("peer.stl")); });
       }},
  };
}

std::string Name(const Comparison& c, const std::string& side, int faces) {
  return c.What + "/" + side + "/" + std::to_string(faces);
}

// The arguments that make this program measure one side in a process of its own.
constexpr const char* kMeasureOption = "--peak-memory";

long MeasuredKiB(const Comparison& c, const std::string& side, const PeerFiles& f) {
  return PeakKiBInOwnProcess({kMeasureOption, c.What, side, std::to_string(f.Faces()), f.Folder()});
}

void PrintRatios(const std::vector<std::unique_ptr<PeerFiles>>& sizes, const std::map<std::string, Timings>& ms) {
  std::printf("\n%-14s %-7s %8s %11s %13s %11s %13s %7s %7s %10s %10s %6s\n", "operation", "peer", "faces", "ours ms",
              "ours spread", "peer ms", "peer spread", "ratio", "target", "ours MiB", "peer MiB", "ratio");
  for (const auto& files : sizes) {
    for (const Comparison& c : Comparisons(*files)) {
      const auto ours = ms.find(Name(c, "Ours", files->Faces())), theirs = ms.find(Name(c, c.Peer, files->Faces()));
      if (ours == ms.end() || theirs == ms.end()) continue;
      const double oursMiB = MeasuredKiB(c, "Ours", *files) / 1024.0;
      const double theirsMiB = MeasuredKiB(c, c.Peer, *files) / 1024.0;
      const double oursMs = ours->second.Mean(), theirsMs = theirs->second.Mean();
      std::printf("%-14s %-7s %8d %11.1f %13s %11.1f %13s %7.3f %7.2f %10.1f %10.1f %6.2f\n", c.What.c_str(),
                  c.Peer.c_str(), files->Faces(), oursMs, ours->second.Spread().c_str(), theirsMs,
                  theirs->second.Spread().c_str(), oursMs / theirsMs, c.Target, oursMiB, theirsMiB, oursMiB / theirsMiB);
    }
  }
}

// The measuring process: <what> <side> <faces> <folder>; prints the KiB.
int MeasureOne(char** argv) {
  const PeerFiles files(std::atoi(argv[3]), argv[4]);
  for (const Comparison& c : Comparisons(files)) {
    if (c.What != argv[1]) continue;
    const Operation operation = std::string(argv[2]) == "Ours" ? c.Ours() : c.Theirs();
    std::printf("%ld\n", AddedPeakKiB(operation));
    files.RemoveOutputs();
    return 0;
  }
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  CoinInit();
  if (argc == 6 && std::strcmp(argv[1], kMeasureOption) == 0) return MeasureOne(argv + 1);
  benchmark::Initialize(&argc, argv);
  std::vector<std::unique_ptr<PeerFiles>> sizes;
  for (int faces : {10'000, 100'000, 1'000'000}) sizes.push_back(std::make_unique<PeerFiles>(faces));
  for (const auto& files : sizes) {
    for (const Comparison& c : Comparisons(*files)) {
      for (const auto& [side, prepare] : {std::pair{std::string("Ours"), c.Ours}, std::pair{c.Peer, c.Theirs}}) {
        benchmark::internal::Benchmark* bench =
            benchmark::RegisterBenchmark(Name(c, side, files->Faces()).c_str(),
                                         [prepare = prepare, &f = *files](benchmark::State& state) {
                                           const Operation operation = prepare();
                                           for (auto _ : state) operation();
                                           f.RemoveOutputs();
                                         })
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime();
        // A run of the largest takes about a second: three of them give the spread.
        if (files->Faces() >= 1'000'000) bench->Repetitions(3);
      }
    }
  }
  RecordingReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  PrintRatios(sizes, reporter.Milliseconds);
  benchmark::Shutdown();
  return 0;
}

// The whole program started on the million-face test project up to its
// first frame, beside `assimp info FILE -r` reading the plain OBJ of the
// same mesh, alternating in the same run. Each start is a fresh process
// under the display the benchmark runs under (xvfb-run); the first frame is
// the one the program's test state file tells, with the solid opened, at
// the time the program noted at its showing. Beside the times, each
// process's peak memory: the program's at its first frame (the peak the
// system noted for it by then), assimp's at its end (/usr/bin/time).
// Prints every run, the medians, their ratios and the targets. Run it also
// under `taskset -c 0,1`: both processes start from it and keep its cores.
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QJsonArray>
#include <QProcess>

#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/files/peers/PeerFiles.h"
#include "bench/support/PeakMemory.h"
#include "bench/support/RunFigures.h"
#include "platform/core/MonotonicClock.h"
#include "tests/e2e/ProgramDriver.h"

namespace {

constexpr int kFaces = 1'000'000;
constexpr int kRuns = 5;
constexpr double kTimeTarget = 0.5, kMemoryTarget = 1.1;
// The state file is read this often while waiting for the first frame.
constexpr int kPollMs = 5;

// A run's time and peak memory.
struct Run {
  double Ms = 0, MiB = 0;
};

// /usr/bin/time's peak (in KiB) of the process it ran, from its file.
double TimedPeakMiB(const QString& file) {
  std::ifstream in(file.toStdString());
  double kib = 0;
  if (!(in >> kib)) throw std::runtime_error("no peak from /usr/bin/time");
  return kib / 1024;
}

Run AssimpInfo(const std::string& file, const QString& peakFile) {
  QProcess assimp;
  assimp.setStandardOutputFile(QProcess::nullDevice());
  assimp.setStandardErrorFile(QProcess::nullDevice());
  QElapsedTimer timer;
  timer.start();
  assimp.start("/usr/bin/time", {"-f", "%M", "-o", peakFile, "assimp", "info", QString::fromStdString(file), "-r"});
  if (!assimp.waitForFinished(120000) || assimp.exitCode() != 0) throw std::runtime_error("assimp info failed");
  const double ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
  return {ms, TimedPeakMiB(peakFile)};
}

// The peak memory the system noted for a running process so far.
double PeakMiB(qint64 pid) {
  const long kib = PeakKiBOfProcess(std::to_string(pid));
  if (kib < 0) throw std::runtime_error("no peak memory of the program");
  return static_cast<double>(kib) / 1024;
}

// From just before the start to the first frame's showing as the program
// tells it, on the clock both processes share: the state file's own
// writing and its reading here are not the program's start.
Run FirstFrame(const std::string& project) {
  ProgramDriver program;
  const double started = MonotonicMs();
  if (!program.Start({QString::fromStdString(project)})) throw std::runtime_error("the program did not start");
  const bool shown = program.WaitForState(
      [](const QJsonObject& state) { return state["framed"].toBool() && state["solids"].toArray().size() == 1; },
      120000, kPollMs);
  if (!shown) throw std::runtime_error("no first frame with the solid opened");
  return {program.State()["framedAt"].toDouble() - started, PeakMiB(program.ProcessId())};
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  const PeerFiles files(kFaces);
  const QString peakFile = QString::fromStdString(files.Output("assimp-peak.txt"));
  std::printf("load before %s\n", Load().c_str());
  std::vector<double> programMs, programMiB, assimpMs, assimpMiB;
  try {
    for (int run = 0; run < kRuns; ++run) {
      const Run assimp = AssimpInfo(files.PlainObj(), peakFile);
      const Run program = FirstFrame(files.ProjectFile());
      assimpMs.push_back(assimp.Ms), assimpMiB.push_back(assimp.MiB);
      programMs.push_back(program.Ms), programMiB.push_back(program.MiB);
      std::printf("run %d: program %8.1f ms %6.1f MiB, assimp %8.1f ms %6.1f MiB, ratios %.3f %.3f\n", run + 1,
                  program.Ms, program.MiB, assimp.Ms, assimp.MiB, program.Ms / assimp.Ms, program.MiB / assimp.MiB);
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  std::printf("load after %s\n", Load().c_str());
  PrintMedian("program to first frame", programMs, "ms ");
  PrintMedian("assimp info -r", assimpMs, "ms ");
  PrintMedian("program's peak at first frame", programMiB, "MiB");
  PrintMedian("assimp's peak", assimpMiB, "MiB");
  PrintRatio("time, ratio of medians", Median(programMs), Median(assimpMs), kTimeTarget);
  PrintRatio("peak memory, ratio of medians", Median(programMiB), Median(assimpMiB), kMemoryTarget);
  return 0;
}

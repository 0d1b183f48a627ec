// The whole program started on the million-face test project up to its
// first frame, beside `assimp info FILE -r` reading the plain OBJ of the
// same mesh, alternating in the same run. Each start is a fresh process
// under the display the benchmark runs under (xvfb-run); the first frame is
// the one the program's test state file tells, with the solid opened, at
// the time the program noted at its showing.
// Prints every run, the medians, their ratio and the target.
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QJsonArray>
#include <QProcess>

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/files/peers/PeerFiles.h"
#include "bench/support/RunFigures.h"
#include "platform/core/MonotonicClock.h"
#include "tests/e2e/ProgramDriver.h"

namespace {

constexpr int kFaces = 1'000'000;
constexpr int kRuns = 5;
constexpr double kTarget = 0.5;
// The state file is read this often while waiting for the first frame.
constexpr int kPollMs = 5;

double AssimpInfoMs(const std::string& file) {
  QProcess assimp;
  assimp.setStandardOutputFile(QProcess::nullDevice());
  assimp.setStandardErrorFile(QProcess::nullDevice());
  QElapsedTimer timer;
  timer.start();
  assimp.start("assimp", {"info", QString::fromStdString(file), "-r"});
  if (!assimp.waitForFinished(120000) || assimp.exitCode() != 0) throw std::runtime_error("assimp info failed");
  return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

// From just before the start to the first frame's showing as the program
// tells it, on the clock both processes share: the state file's own
// writing and its reading here are not the program's start.
double FirstFrameMs(const std::string& project) {
  ProgramDriver program;
  const double started = MonotonicMs();
  if (!program.Start({QString::fromStdString(project)})) throw std::runtime_error("the program did not start");
  const bool shown = program.WaitForState(
      [](const QJsonObject& state) { return state["framed"].toBool() && state["solids"].toArray().size() == 1; },
      120000, kPollMs);
  if (!shown) throw std::runtime_error("no first frame with the solid opened");
  return program.State()["framedAt"].toDouble() - started;
}

void Summary(const char* what, const std::vector<double>& ms) {
  std::printf("%-28s median %8.1f ms  min %8.1f  max %8.1f\n", what, Median(ms),
              *std::min_element(ms.begin(), ms.end()), *std::max_element(ms.begin(), ms.end()));
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  const PeerFiles files(kFaces);
  std::printf("load before %s\n", Load().c_str());
  std::vector<double> program, assimp;
  try {
    for (int run = 0; run < kRuns; ++run) {
      assimp.push_back(AssimpInfoMs(files.PlainObj()));
      program.push_back(FirstFrameMs(files.ProjectFile()));
      std::printf("run %d: program %8.1f ms, assimp %8.1f ms, ratio %.3f\n", run + 1, program.back(), assimp.back(),
                  program.back() / assimp.back());
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  std::printf("load after %s\n", Load().c_str());
  Summary("program to first frame", program);
  Summary("assimp info -r", assimp);
  const double ratio = Median(program) / Median(assimp);
  std::printf("%-28s %8.3f  target %.2f  %s\n", "ratio of medians", ratio, kTarget, ratio <= kTarget ? "ok" : "OVER");
  return 0;
}
